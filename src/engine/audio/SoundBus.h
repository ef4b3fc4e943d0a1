#pragma once

#include "base/object/Handle.h"

#include <string>

namespace Engine {

enum class SoundStop
{
    IMMEDIATE,
    FADE_OUT
};

/// A volume control that a group of sounds passes through, such as "bus:/music/bgm". It feeds the bus above it.
class SoundBus final : public Object
{
public:
    explicit SoundBus(Handle<SoundBus> parent) : _parent(parent) {}

    /// The bus's place in the mix, which its bank sets, from 0 to 1: the sounds that pass through are made at the
    /// loudness that they have alone, and the buses' levels leave room for them together.
    float level = 1;
    /// The player's, on top of the level. 1 leaves the sound as it is.
    float volume = 1;
    bool isMuted = false;

    /// The effect of this bus and all above it.
    float Gain() const { return isMuted ? 0 : level * volume * (_parent ? _parent->Gain() : 1); }

    /// True also for the bus itself.
    bool IsWithin(const SoundBus& other) const { return this == &other || (_parent && _parent->IsWithin(other)); }

private:
    Handle<SoundBus> _parent;
};

} // namespace Engine
