#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

namespace orva
{

/** The bundled mixer simulator as a demo mixer: started on loopback as a
    child process that ends with the editor (also when the editor dies). */
class DemoMixer
{
public:
    static constexpr const char* address = "127.0.0.1";
    static constexpr const char* name = "ORVA-Demo";

    DemoMixer() = default;
    ~DemoMixer();

    /** Finds the simulator beside the editor and starts it; false with a
        reason in error when it cannot. */
    bool start (juce::String& error);
    void stop();
    bool isRunning() const;

    /** Where the simulator is looked for. */
    static juce::File findSimulator();

private:
    int pid = -1;

    JUCE_DECLARE_NON_COPYABLE (DemoMixer)
};

} // namespace orva
