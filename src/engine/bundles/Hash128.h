#pragma once

#include "base/types/ValueCodec.h"

#include <array>

namespace Engine {

/// Names one version of a bundle. Its text is 32 hexadecimal digits.
struct Hash128
{
    /// Throws a FormatError.
    static Hash128 Parse(std::string_view text);
    static std::optional<Hash128> TryParse(std::string_view text);
    static Hash128 Of(std::string_view data);

    std::string ToText() const;
    bool operator==(const Hash128&) const = default;

    std::array<char, 16> bytes{};
};

} // namespace Engine

template <>
struct Base::ValueCodec<Engine::Hash128>
{
    static Engine::Hash128 Read(const Json& json) { return Engine::Hash128::Parse(json.AsText()); }
    static Json Write(const Engine::Hash128& hash) { return hash.ToText(); }
};
