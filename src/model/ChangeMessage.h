#pragma once

#include "MeterStream.h"

#include <cstdint>
#include <optional>

namespace orva
{

class Parameter;
class TextJob;

/** What a change record announces. The values are the letters the records
    have always carried, so a record keeps its size and its bytes. */
enum class ChangeType : char
{
    none = 0,
    localChange = 'N',  // a local setter changed a parameter
    mixerChange = 'I',  // a value came from the mixer: shown, never sent back
    packet = 'O',       // a received packet the queue thread applies
    textJob = 'X',      // a text job the queue thread applies line by line
    tick = 'T',         // the heartbeat's time tick
    meters = 'M'        // new values of one meter stream
};

/** The fixed-size record that announces every change. It is copied by value
    everywhere so that posting one never allocates.

    Its payload is read through the accessor of its type only: a meter
    record has no parameter and a parameter record no meter values, so a page
    cannot mistake one for the other. */
class ChangeMessage
{
public:
    ChangeMessage() noexcept = default;
    /** A record as the tree announces it: a node's kind and id with the
        changed parameter, or any other type with its raw payload. */
    ChangeMessage (ChangeType type, int nodeKind, int id, void* payload) noexcept
        : recordType (type), kind ((uint8_t) nodeKind), number ((uint16_t) id), pointer (payload) {}

    static ChangeMessage meters (MeterStream stream, const int16_t* values) noexcept;
    static ChangeMessage tick() noexcept;
    /** A received packet of size bytes; the record owns the copy. */
    static ChangeMessage packet (char* copy, int size) noexcept;
    static ChangeMessage job (TextJob* job) noexcept;

    ChangeType type() const noexcept { return recordType; }
    /** A local change or a value from the mixer. */
    bool isParameterChange() const noexcept
    {
        return recordType == ChangeType::localChange || recordType == ChangeType::mixerChange;
    }
    /** Shows a value that came from the mixer as an ordinary change. */
    void markShown() noexcept;

    /** The changed parameter of a parameter record; null for any other. */
    Parameter* parameter() const noexcept;
    /** The kind and id of the node a parameter record is announced for; -1
        for any other record, so that they match no node. */
    int nodeKind() const noexcept { return isParameterChange() ? kind : -1; }
    int nodeId() const noexcept { return isParameterChange() ? number : -1; }
    /** True for a parameter record announced for this node. */
    bool isFor (int nodeKindToMatch, int nodeIdToMatch) const noexcept
    {
        return isParameterChange() && kind == nodeKindToMatch && number == nodeIdToMatch;
    }

    /** The stream of a meter record; nothing for any other. */
    std::optional<MeterStream> meterStream() const noexcept;
    /** The stream's values if this is a meter record of that stream, else null. */
    const int16_t* meterValues (MeterStream stream) const noexcept;

    const char* packetData() const noexcept;
    int packetSize() const noexcept { return recordType == ChangeType::packet ? number : 0; }
    TextJob* textJob() const noexcept;

    /** The payload whatever the type: for the queue's own bookkeeping. */
    void* payload() const noexcept { return pointer; }

    bool operator== (const ChangeMessage&) const = default;

private:
    ChangeType recordType = ChangeType::none;
    uint8_t kind = 0;
    uint16_t number = 0;
    void* pointer = nullptr;
};

/** Where announcements go: the change queue fills this in. Until a tree has a
    sink, its changes are not posted anywhere. */
class ChangeSink
{
public:
    virtual ~ChangeSink() = default;
    virtual void post (const ChangeMessage& message, bool dedupe) = 0;
    /** Whether a mixer is connected and decides the tree's values itself;
        without one the tree computes what the mixer would. */
    virtual bool isConnected() const noexcept { return false; }
};

} // namespace orva
