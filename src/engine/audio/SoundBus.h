#pragma once

#include "base/object/Handle.h"
#include "base/types/Type.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class SoundStop
{
    IMMEDIATE,
    FADE_OUT
};

/// How a bus gives way to another's sound, as a fight's music does under its gunfire: while the other bus, the key,
/// carries sound, the bus's gain comes down by `decibels` over `attack` seconds, and once the key is quiet it comes
/// back over `release` seconds.
struct SoundDuck
{
    static void Describe(TypeBuilder<SoundDuck>& type);

    /// The path of the key.
    std::string under;
    float decibels = 0;
    float attack = 0;
    float release = 0;
};

/// A volume control that a group of sounds passes through, such as "bus:/music/bgm". It feeds the bus above it.
class SoundBus final : public Object
{
public:
    /// The master bus's, which is above all others.
    static constexpr std::string_view MASTER_PATH = "bus:/";

    /// The path of the bus above that of a path below "bus:/": the path before its last '/', and "bus:/" itself for a
    /// bus right under it, such as "bus:/music".
    static std::string_view ParentPath(std::string_view path);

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
