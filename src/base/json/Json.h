#pragma once

#include "base/containers/OrderedMap.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Base {

/// A JSON value, and the game's one type for loosely typed data. Copies are deep; members keep their order.
/// The `As...` readers are strict and throw CastError; JsonConversions.h has the lenient ones.
class Json
{
public:
    using Array = std::vector<Json>;
    using Members = OrderedMap<std::string, Json>;

    /// How Parse reads a text.
    enum class Syntax
    {
        /// The standard grammar; anything else is refused.
        STANDARD,
        /// For the AI's files and the server's answers: commas are optional, unknown escapes vanish, and a malformed
        /// object or array reads as null, as does one nested deeper than MAX_DEPTH. Whatever follows the first value
        /// is ignored, and a byte order mark is not skipped. Only a bad "\u" escape and a malformed number with a
        /// decimal point are refused.
        LENIENT
    };

    /// Documents nested deeper than this are refused, so that no walk over one can exhaust the stack.
    static constexpr int MAX_DEPTH = 256;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(unsigned value);
    Json(long value);
    Json(unsigned long value);
    Json(long long value);
    Json(unsigned long long value);
    /// Keeps the float's shortest decimal form, so that 0.1f is written as 0.1 and reads back as the same float.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Members members);

    /// A pointer would otherwise turn into a bool.
    Json(const void*) = delete;

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Reads one document. Of members with the same name the last wins. Throws FormatError.
    static Json Parse(std::string_view text, Syntax syntax = Syntax::STANDARD);

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    /// True for a number written or made without a fraction or an exponent.
    bool IsInteger() const { return IsInt64() || std::holds_alternative<std::uint64_t>(_value); }
    /// True for every integer but those above the signed range.
    bool IsInt64() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsText() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    /// "null", "a boolean", "an integer" and so on, for messages.
    std::string_view KindName() const;

    bool AsBool() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    /// Accepts any number.
    double AsDouble() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The member, or null if it is missing or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Throws KeyNotFoundError, or CastError if this is no object.
    const Json& At(std::string_view key) const;
    Json& At(std::string_view key);

    /// Adds or replaces a member and returns it. A null value becomes an object first.
    Json& Set(std::string key, Json value);

    /// Appends an item and returns it. A null value becomes an array first.
    Json& Add(Json item);

    /// On one line, without spaces. Whole doubles keep a ".0"; NaN and the infinities are written as quoted names.
    std::string ToText() const;
    std::string ToIndentedText() const;

    /// Numbers compare by value, whatever their kind. The order of members does not count.
    bool operator==(const Json& other) const;

private:
    static Json ParseStandard(std::string_view text);
    static Json ParseLenient(std::string_view text);

    [[noreturn]] void ThrowNot(std::string_view expected) const;

    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array, Members> _value;
};

/// Made once, in the optimised base, so that code built without optimisation reads and writes documents at the same
/// speed.
extern template class OrderedMap<std::string, Json>;

} // namespace Base
