// An empty JUCE window that does nothing: what any JUCE program costs while
// it idles on the same display, measured beside the editor by editor_timing.

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>
#include <memory>

namespace
{
    /** Says when it is first painted, as the editor does. */
    class EmptyContent final : public juce::Component
    {
    public:
        EmptyContent() { setSize (1154, 729); }

        void paint (juce::Graphics& g) override
        {
            g.fillAll (juce::Colours::black);
            if (! painted)
                std::fputs ("first paint\n", stderr);
            painted = true;
        }

    private:
        bool painted = false;
    };

    class EmptyWindowApplication final : public juce::JUCEApplication
    {
    public:
        const juce::String getApplicationName() override { return "empty-window"; }
        const juce::String getApplicationVersion() override { return "1"; }

        void initialise (const juce::String&) override
        {
            window = std::make_unique<juce::DocumentWindow> ("empty window", juce::Colours::black, 0, true);
            window->setUsingNativeTitleBar (true);
            window->setContentOwned (new EmptyContent(), true);
            window->setVisible (true);
        }

        void shutdown() override { window.reset(); }

    private:
        std::unique_ptr<juce::DocumentWindow> window;
    };

    juce::JUCEApplicationBase* createApplication() { return new EmptyWindowApplication(); }
}

int main (int argc, char* argv[])
{
    juce::JUCEApplicationBase::createInstance = &createApplication;
    return juce::JUCEApplicationBase::main (argc, (const char**) argv);
}
