#pragma once

#include "base/Namespaces.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The name of a shader property or keyword, hashed. Make it `constexpr` where it is used every frame.
class PropertyId
{
public:
    constexpr PropertyId() = default;
    constexpr PropertyId(std::string_view name) { Append(name); }
    constexpr PropertyId(const char* name) { Append(name); }
    constexpr PropertyId(const std::string& name) { Append(name); }

    /// The id of this name followed by `suffix`.
    constexpr PropertyId WithSuffix(std::string_view suffix) const
    {
        PropertyId longer = *this;
        longer.Append(suffix);
        return longer;
    }

    bool operator==(const PropertyId&) const = default;

private:
    // FNV-1a.
    static constexpr uint32_t OFFSET_BASIS = 2166136261u;
    static constexpr uint32_t PRIME = 16777619u;

    constexpr void Append(std::string_view text)
    {
        for (const char character : text) {
            _hash = (_hash ^ static_cast<uint8_t>(character)) * PRIME;
        }
    }

    uint32_t _hash = OFFSET_BASIS;
};

/// The keywords that are switched on.
class KeywordSet
{
public:
    void Set(PropertyId keyword, bool isEnabled);
    bool Contains(PropertyId keyword) const;
    void Clear() { _enabled.clear(); }

private:
    std::vector<PropertyId> _enabled;
};

/// The properties that both code and most shaders know.
namespace ShaderProperties {

inline constexpr PropertyId MAIN_TEXTURE = "_MainTex";
inline constexpr PropertyId COLOR = "_Color";

} // namespace ShaderProperties

} // namespace Engine
