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

    /// 1 leaves the sound as it is.
    float volume = 1;
    bool isMuted = false;

    /// The effect of this bus and all above it.
    float Gain() const { return isMuted ? 0 : volume * (_parent ? _parent->Gain() : 1); }

    /// True also for the bus itself.
    bool IsWithin(const SoundBus& other) const { return this == &other || (_parent && _parent->IsWithin(other)); }

private:
    Handle<SoundBus> _parent;
};

} // namespace Engine
