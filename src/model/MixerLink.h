#pragma once

#include <memory>
#include <vector>

namespace orva
{

class Parameter;
class WriteBatch;

using WriteBatches = std::vector<std::shared_ptr<WriteBatch>>;

/** What the change queue needs from the connection to a mixer. The OSC layer
    implements it; without one the editor is offline. All calls come from the
    queue thread. */
class MixerLink
{
public:
    virtual ~MixerLink() = default;

    virtual bool isConnected() const noexcept = 0;
    /** Sends one parameter's value to the mixer. */
    virtual void sendParameter (const Parameter& param) noexcept = 0;
    /** Sends a value that the batches wait to see confirmed; the link
        resolves param in each of them, sooner or later. One that cannot
        tell what the mixer got counts it as not sent. */
    virtual void sendParameter (const Parameter& param, const WriteBatches& batches) noexcept;
    /** Applies one packet that the mixer sent to the tree. */
    virtual void applyPacket (const char* data, int size) noexcept = 0;
};

} // namespace orva
