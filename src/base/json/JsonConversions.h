#pragma once

#include "base/json/Json.h"
#include "base/text/Numbers.h"

#include <concepts>
#include <string>

namespace Base {

/// Converts a simple value as leniently as can be done without guessing:
///  - a real goes to the nearest integer, halves to the even one, and OverflowError is thrown if a number does not fit;
///  - a text is parsed, and FormatError is thrown if that fails;
///  - a boolean is 1 or 0, and any number but 0 is true;
///  - null is 0 or false;
///  - an array or an object throws CastError.
template <typename T>
T ConvertTo(const Json& value)
{
    if (value.IsText()) {
        return Numbers::Parse<T>(value.AsText());
    }
    if (value.IsNull() || value.IsBool()) {
        return static_cast<T>(value.IsBool() && value.AsBool());
    }
    if constexpr (std::same_as<T, bool> || std::floating_point<T>) {
        return static_cast<T>(value.AsDouble());
    } else if (value.IsInteger()) {
        return value.IsInt64() ? Numbers::Narrow<T>(value.AsInt64()) : Numbers::Narrow<T>(value.AsUInt64());
    } else {
        return Numbers::RoundChecked<T>(value.AsDouble());
    }
}

/// Null gives the empty text, a boolean "True" or "False", a real its general format.
template <>
std::string ConvertTo(const Json& value);

} // namespace Base
