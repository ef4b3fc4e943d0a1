#pragma once

#include "base/Error.h"
#include "base/json/Json.h"
#include "base/types/Enum.h"

#include <concepts>
#include <limits>

namespace Base {

/// Specialise this, beside T, to let fields be of a type that is read and written whole:
///
///     template <>
///     struct ValueCodec<Color>
///     {
///         static Color Read(const Json& json);
///         static Json Write(const Color& color);
///     };
template <class T>
struct ValueCodec;

namespace Detail {

int64_t ReadSigned(const Json& json, int64_t lowest, int64_t highest);
uint64_t ReadUnsigned(const Json& json, uint64_t highest);

} // namespace Detail

template <>
struct ValueCodec<bool>
{
    static bool Read(const Json& json) { return json.AsBool(); }
    static Json Write(bool value) { return value; }
};

template <std::signed_integral T>
struct ValueCodec<T>
{
    static T Read(const Json& json)
    {
        return static_cast<T>(Detail::ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }

    static Json Write(T value) { return static_cast<int64_t>(value); }
};

template <std::unsigned_integral T>
struct ValueCodec<T>
{
    static T Read(const Json& json)
    {
        return static_cast<T>(Detail::ReadUnsigned(json, std::numeric_limits<T>::max()));
    }
    static Json Write(T value) { return static_cast<uint64_t>(value); }
};

template <std::floating_point T>
struct ValueCodec<T>
{
    static T Read(const Json& json) { return static_cast<T>(json.AsDouble()); }
    static Json Write(T value) { return value; }
};

template <>
struct ValueCodec<std::string>
{
    static std::string Read(const Json& json) { return json.AsText(); }
    static Json Write(const std::string& value) { return value; }
};

template <>
struct ValueCodec<Json>
{
    static Json Read(const Json& json) { return json; }
    static Json Write(const Json& value) { return value; }
};

/// Read from a number, or from a name if it has a table; written as a number.
template <class E>
    requires std::is_enum_v<E>
struct ValueCodec<E>
{
    using Number = std::underlying_type_t<E>;

    static E Read(const Json& json)
    {
        if constexpr (NamedEnum<E>) {
            if (json.IsText()) {
                return ParseEnum<E>(json.AsText());
            }
        }
        return static_cast<E>(ValueCodec<Number>::Read(json));
    }

    static Json Write(E value) { return ValueCodec<Number>::Write(static_cast<Number>(value)); }
};

} // namespace Base
