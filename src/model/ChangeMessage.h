#pragma once

#include "MeterStream.h"

#include <cstdint>

namespace orva
{

/** The fixed-size record that announces every change (letters 'N', 'I', 'O',
    'X', 'T', 'M'). It is copied by value everywhere so that posting one never
    allocates. */
struct ChangeMessage
{
    char letter = 0;
    uint8_t kind = 0;
    uint16_t id = 0;
    void* pointer = nullptr;

    bool operator== (const ChangeMessage&) const = default;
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
