#include "ChangeMessage.h"

#include "Parameter.h"

namespace orva
{

ChangeMessage ChangeMessage::meters (MeterStream stream, const int16_t* values) noexcept
{
    // Byte 1 of a meter record has always been 1.
    return { ChangeType::meters, 1, streamNumber (stream), const_cast<int16_t*> (values) };
}

ChangeMessage ChangeMessage::tick() noexcept
{
    // Byte 1 of a tick has always been 3.
    return { ChangeType::tick, 3, 0, nullptr };
}

ChangeMessage ChangeMessage::packet (char* copy, int size) noexcept
{
    return { ChangeType::packet, 0, size, copy };
}

ChangeMessage ChangeMessage::job (TextJob* job) noexcept
{
    return { ChangeType::textJob, 0, 0, job };
}

void ChangeMessage::markShown() noexcept
{
    if (recordType == ChangeType::mixerChange)
        recordType = ChangeType::localChange;
}

Parameter* ChangeMessage::parameter() const noexcept
{
    if (! isParameterChange() || pointer == nullptr)
        return nullptr;

    // Parameter records carry the parameter itself, or a node's ready-made
    // code with its parameter; both are tree nodes.
    auto* node = static_cast<TreeNode*> (pointer);
    return node->isParameter() ? static_cast<Parameter*> (node) : nullptr;
}

std::optional<MeterStream> ChangeMessage::meterStream() const noexcept
{
    if (recordType != ChangeType::meters || number >= meterStreamCount)
        return std::nullopt;
    return (MeterStream) number;
}

const int16_t* ChangeMessage::meterValues (MeterStream stream) const noexcept
{
    return meterStream() == stream ? static_cast<const int16_t*> (pointer) : nullptr;
}

const char* ChangeMessage::packetData() const noexcept
{
    return recordType == ChangeType::packet ? static_cast<const char*> (pointer) : nullptr;
}

TextJob* ChangeMessage::textJob() const noexcept
{
    return recordType == ChangeType::textJob ? static_cast<TextJob*> (pointer) : nullptr;
}

} // namespace orva
