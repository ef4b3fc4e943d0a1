#pragma once

#include "base/Namespaces.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The one hash of parameter names, state names and state paths such as "Base Layer.Walk.Left" (32-bit FNV-1a).
constexpr int AnimationHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) {
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }
    return static_cast<int>(hash);
}

/// Stands for "no state" and "no name".
inline constexpr int EMPTY_ANIMATION_HASH = AnimationHash("");

/// An argument that may be given as a name or as its hash.
struct AnimationName
{
    constexpr AnimationName(int nameHash) : hash(nameHash) {}
    constexpr AnimationName(const char* name) : hash(AnimationHash(name)) {}
    constexpr AnimationName(std::string_view name) : hash(AnimationHash(name)) {}
    AnimationName(const std::string& name) : hash(AnimationHash(name)) {}

    int hash;
};

} // namespace Engine
