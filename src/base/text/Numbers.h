#pragma once

#include "base/Error.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Numbers to and from text, with "." for the decimal point and "," between thousands whatever the locale.
namespace Base::Numbers {

/// Reads an integer type, float, double or bool; nothing if the text is malformed or the value does not fit.
/// White space may surround the value and a number may have a sign. A bool is "true" or "false" in any case.
template <typename T>
std::optional<T> TryParse(std::string_view text);

template <>
std::optional<bool> TryParse(std::string_view text);

/// Throws FormatError where TryParse gives nothing.
template <typename T>
T Parse(std::string_view text)
{
    if (const std::optional<T> value = TryParse<T>(text)) {
        return *value;
    }
    throw FormatError("'" + std::string(text) + "' is not a valid value of its type");
}

/// The general format: at most 7 significant digits, in the form "1.5E+07" from 10^7 up and below 0.0001.
std::string ToText(float value);

/// The general format with 15 digits.
std::string ToText(double value);

/// Writes a number by a pattern. Halves round away from zero. Throws FormatError for an unknown pattern.
///
///     "G3"  3 significant digits     "F2"    2 decimals             "N0"    grouped thousands, no decimals
///     "D2"  at least 2 digits        "0.0#"  one or two decimals    "#,0"   grouped thousands
std::string Format(double value, std::string_view pattern);

/// Takes the float for its 7 significant digits, so that 2.675f is a half to round up.
std::string Format(float value, std::string_view pattern);

std::string Format(std::integral auto value, std::string_view pattern)
{
    return Format(static_cast<double>(value), pattern);
}

/// Throws OverflowError if the value does not fit.
template <std::integral T>
T Narrow(std::integral auto value)
{
    if (!std::in_range<T>(value)) {
        throw OverflowError(std::to_string(value) + " is out of range");
    }
    return static_cast<T>(value);
}

/// The nearest integer, halves going to the even one. Throws OverflowError if it does not fit.
template <std::integral T>
T RoundChecked(double value)
{
    const double rounded = std::nearbyint(value);
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const bool fits = rounded >= static_cast<double>(std::numeric_limits<T>::min()) && rounded < limit;
    if (!fits) {
        throw OverflowError(ToText(value) + " is out of range");
    }
    return static_cast<T>(rounded);
}

} // namespace Base::Numbers
