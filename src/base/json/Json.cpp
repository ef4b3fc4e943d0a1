/*
 * Stores a JSON value in one variant and gives checked access to it. Constructors choose the
 * alternative, the strict readers test it and throw CastError through ThrowNot on a mismatch, and
 * the member and item functions go through AsObject and AsArray. Integers follow one rule that
 * reading and comparing rely on: the unsigned alternative holds just what the signed one cannot.
 */
#include "base/json/Json.h"

#include "base/Error.h"

#include <charconv>
#include <cmath>

namespace Base {
namespace {

// Goes through the shortest decimal text that identifies the float: 0.1f becomes "0.1" and then
// the double 0.1, where a plain cast would give 0.10000000149. NaN fails the final comparison and
// is returned by the plain conversion.
double WidenByDigits(float value)
{
    char digits[32];
    double wide = value;
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, wide);

    // Rounding twice can land on the neighbouring float.
    return static_cast<float>(wide) == value ? wide : value;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(std::int64_t{value}) {}
Json::Json(unsigned value) : _value(std::int64_t{value}) {}
Json::Json(long value) : _value(std::int64_t{value}) {}
Json::Json(unsigned long value) : Json(static_cast<unsigned long long>(value)) {}
Json::Json(long long value) : _value(std::int64_t{value}) {}
Json::Json(float value) : _value(WidenByDigits(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Prefers the signed alternative, so that 5 is stored alike whatever integer type it came from;
// only values from 2^63 up stay unsigned.
Json::Json(unsigned long long value)
{
    if (std::in_range<std::int64_t>(value)) {
        _value = static_cast<std::int64_t>(value);
    } else {
        _value = std::uint64_t{value};
    }
}

// The parameter is a complete value of its own before the old one is destroyed, so a document may
// be assigned one of its own members.
Json& Json::operator=(Json other) noexcept
{
    _value = std::move(other._value);
    return *this;
}

std::string_view Json::KindName() const
{
    // Indexed by the variant's alternative, so the order must match the declaration of `_value`;
    // both integer alternatives share a name.
    static constexpr std::string_view NAMES[] = {
        "null", "a boolean", "an integer", "an integer", "a real number", "a text", "an array", "an object",
    };
    return NAMES[_value.index()];
}

bool Json::AsBool() const
{
    if (!IsBool()) {
        ThrowNot("a boolean");
    }
    return std::get<bool>(_value);
}

std::int64_t Json::AsInt64() const
{
    if (!IsInt64()) {
        ThrowNot("a signed 64-bit integer");
    }
    return std::get<std::int64_t>(_value);
}

std::uint64_t Json::AsUInt64() const
{
    if (const auto* large = std::get_if<std::uint64_t>(&_value)) {
        return *large;
    }
    // Smaller values are held signed, so 5 passes here and -1 throws.
    if (!IsInt64() || AsInt64() < 0) {
        ThrowNot("an unsigned integer");
    }
    return static_cast<std::uint64_t>(AsInt64());
}

double Json::AsDouble() const
{
    if (!IsNumber()) {
        ThrowNot("a number");
    }
    if (const auto* real = std::get_if<double>(&_value)) {
        return *real;
    }
    return IsInt64() ? static_cast<double>(AsInt64()) : static_cast<double>(AsUInt64());
}

const std::string& Json::AsText() const
{
    if (!IsText()) {
        ThrowNot("a text");
    }
    return std::get<std::string>(_value);
}

const Json::Array& Json::AsArray() const
{
    if (!IsArray()) {
        ThrowNot("an array");
    }
    return std::get<Array>(_value);
}

Json::Array& Json::AsArray()
{
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Members& Json::AsObject() const
{
    if (!IsObject()) {
        ThrowNot("an object");
    }
    return std::get<Members>(_value);
}

Json::Members& Json::AsObject()
{
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const
{
    return IsObject() ? AsObject().Find(key) : nullptr;
}

Json* Json::Find(std::string_view key)
{
    return IsObject() ? AsObject().Find(key) : nullptr;
}

const Json& Json::At(std::string_view key) const
{
    return AsObject().At(key);
}

Json& Json::At(std::string_view key)
{
    return AsObject().At(key);
}

Json& Json::Set(std::string key, Json value)
{
    if (IsNull()) {
        _value = Members();
    }
    return AsObject().Set(std::move(key), std::move(value));
}

Json& Json::Add(Json item)
{
    if (IsNull()) {
        _value = Array();
    }
    return AsArray().emplace_back(std::move(item));
}

bool Json::operator==(const Json& other) const
{
    // Only an integer against a real needs converting, so 1 equals 1.0. Two integers in different
    // alternatives can never be equal, since their ranges do not overlap.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsDouble() == other.AsDouble();
    }
    return _value == other._value;
}

void Json::ThrowNot(std::string_view expected) const
{
    throw CastError("Expected " + std::string(expected) + " but found " + std::string(KindName()));
}

// The one instantiation that the header's extern declaration refers to.
template class OrderedMap<std::string, Json>;

} // namespace Base
