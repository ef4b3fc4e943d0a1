#pragma once

#include "base/object/Handle.h"

#include <optional>
#include <string>

namespace Engine {

enum class SoundStop
{
    IMMEDIATE,
    FADE_OUT
};

class SoundBus;

/// How a bus gives way to the sound of another, its key: its gain comes down by `decibels` over `attack` seconds while
/// the key carries sound, and comes back over `release` seconds once the key is quiet.
struct SoundDuck
{
    Handle<SoundBus> key;
    float decibels = 0;
    float attack = 0;
    float release = 0;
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
    /// Set where the bus ducks under another.
    std::optional<SoundDuck> duck;

    /// The effect of this bus and all above it.
    float Gain() const { return isMuted ? 0 : level * volume * DuckGain() * (_parent ? _parent->Gain() : 1); }

    /// What the duck leaves of the bus's gain at present: 1 where it has come back all the way or the bus has none.
    float DuckGain() const;
    /// Brings the duck's gain the seconds' way down, while the key carries sound, or back up.
    void FollowKey(bool isKeySounding, float seconds);

    /// True also for the bus itself.
    bool IsWithin(const SoundBus& other) const { return this == &other || (_parent && _parent->IsWithin(other)); }

private:
    Handle<SoundBus> _parent;
    /// How far the duck has brought the gain down.
    float _duckedDecibels = 0;
};

} // namespace Engine
