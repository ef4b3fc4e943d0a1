/*
 * Holds a colour as four floats, with arithmetic, blending and conversions from bytes and packed
 * hex. The operators and the blends treat opacity like the other channels and do not clamp their
 * results, so values may leave 0..1 on the way; ToByte brings them back into range when a colour
 * is written as text.
 */
#pragma once

#include "base/math/Scalar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// Red, green, blue and opacity, each nominally 0..1. `Color{}` is transparent black; `Color{r, g, b}` is opaque.
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
    {
        // Dividing by 255 rather than 256 makes a full byte exactly 1.
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    /// From 0xRRGGBB.
    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1.0f)
    {
        // The masks keep one byte each: 0xFFA500 gives 255, 165 and 0. The opaque alpha from
        // FromBytes is then replaced by the float given, which is not rounded to a byte.
        return FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF).WithAlpha(alpha);
    }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name such as "red", in either case.
    static std::optional<Color> FromHtml(std::string_view text);
    /// A channel clamped to 0..1 and rounded to 0..255.
    static std::uint8_t ToByte(float channel);

    /// "RRGGBB", without the '#'.
    std::string ToHtmlRgb() const;
    /// "RRGGBBAA", without the '#'.
    std::string ToHtmlRgba() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Adding two opaque colours gives an alpha of 2.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales opacity too; follow with WithAlpha to dim a colour and keep its alpha.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares floats exactly, so colours that round to the same bytes can still differ.
    bool operator==(const Color&) const = default;

    // Color is incomplete inside its own body, so these constants can only be declared here; their
    // values follow the struct.
    static const Color CLEAR;
    static const Color BLACK;
    static const Color GRAY;
    static const Color WHITE;
    static const Color RED;
    static const Color GREEN;
    static const Color BLUE;
    static const Color CYAN;
    static const Color MAGENTA;
    static const Color YELLOW;
};

// Being inline lets each source file that includes the header share one definition.
inline constexpr Color Color::CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::BLACK{0.0f, 0.0f, 0.0f};
// Not equal to the name "gray" in FromHtml, whose 128 / 255 is about 0.502.
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::WHITE{1.0f, 1.0f, 1.0f};
inline constexpr Color Color::RED{1.0f, 0.0f, 0.0f};
// Full green, whereas FromHtml reads "green" as the darker 0x008000.
inline constexpr Color Color::GREEN{0.0f, 1.0f, 0.0f};
inline constexpr Color Color::BLUE{0.0f, 0.0f, 1.0f};
inline constexpr Color Color::CYAN{0.0f, 1.0f, 1.0f};
inline constexpr Color Color::MAGENTA{1.0f, 0.0f, 1.0f};
inline constexpr Color Color::YELLOW{1.0f, 1.0f, 0.0f};

} // namespace Base

namespace Base::Math {

// Values of t outside 0..1 extrapolate: from 0.2 to 0.5 at t = 2, a channel reaches 0.8.
constexpr Color LerpUnclamped(Color from, Color to, float t)
{
    return from + (to - from) * t;
}

constexpr Color Lerp(Color from, Color to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

} // namespace Base::Math
