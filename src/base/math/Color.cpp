/*
 * Converts colours to and from HTML text. FromHtml sends text with a leading '#' to the digit
 * parser and the rest to the name table, and both build a packed 0xRRGGBBAA value for FromPacked.
 * Unreadable text gives an empty optional. Writing goes through ToByte, so channels beyond 0..1
 * are clamped first.
 */
#include "base/math/Color.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace Base {
namespace {

struct NamedColor
{
    std::string_view name;
    std::uint32_t rgb;
};

constexpr NamedColor NAMED_COLORS[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},
    {"fuchsia", 0xFF00FF}, {"gray", 0x808080},   {"green", 0x008000},  {"grey", 0x808080},  {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000}, {"orange", 0xFFA500},
    {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},  {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
};

Color FromPacked(std::uint32_t rgba)
{
    return Color::FromBytes(rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF);
}

std::optional<Color> FromName(std::string_view name)
{
    // Only the table's letter is converted to upper case, so names in NAMED_COLORS must be
    // lower-case letters.
    const auto sameLetter = [](char any, char lower) { return any == lower || any == lower - 'a' + 'A'; };
    for (const NamedColor& color : NAMED_COLORS) {
        if (std::ranges::equal(name, color.name, sameLetter)) {
            // The shift makes room for full opacity: orange, 0xFFA500, becomes 0xFFA500FF.
            return FromPacked(color.rgb << 8 | 0xFF);
        }
    }
    return std::nullopt;
}

std::optional<Color> FromHexDigits(std::string_view digits)
{
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    std::string full;
    for (const char digit : digits) {
        // Short forms double each digit: "F80" becomes "FF8800", and the step below makes it
        // "FF8800FF".
        full.append(isShort ? 2 : 1, digit);
    }
    if (full.size() == 6) {
        full += "FF";
    }

    std::uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    // Eight digits always fit in 32 bits. from_chars stops at the first character that is not a
    // hex digit, so stopping before the end means bad input.
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    return FromPacked(rgba);
}

} // namespace

std::optional<Color> Color::FromHtml(std::string_view text)
{
    return text.starts_with('#') ? FromHexDigits(text.substr(1)) : FromName(text);
}

std::uint8_t Color::ToByte(float channel)
{
    // Clamping comes first because a value outside 0..255 would wrap in the cast.
    return static_cast<std::uint8_t>(Math::RoundToInt(Math::Clamp01(channel) * 255.0f));
}

std::string Color::ToHtmlRgb() const
{
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::ToHtmlRgba() const
{
    return fmt::format("{}{:02X}", ToHtmlRgb(), ToByte(a));
}

} // namespace Base
