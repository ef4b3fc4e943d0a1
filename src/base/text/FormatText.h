#pragma once

#include "base/Namespaces.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Base {

/// One argument of FormatText. It does not own its text.
class TextArgument
{
public:
    TextArgument(std::string_view text) : _value(text) {}
    TextArgument(const std::string& text) : _value(text) {}
    TextArgument(const char* text) : _value(std::string_view(text)) {}
    TextArgument(bool value) : TextArgument(value ? "True" : "False") {}
    TextArgument(std::signed_integral auto value) : _value(std::int64_t{value}) {}
    TextArgument(std::unsigned_integral auto value) : _value(std::uint64_t{value}) {}
    TextArgument(float value) : _value(value) {}
    TextArgument(double value) : _value(value) {}
    TextArgument(char) = delete;
    TextArgument(const void*) = delete;

    std::string ToText(std::string_view numberPattern) const;

private:
    std::variant<std::string_view, std::int64_t, std::uint64_t, float, double> _value;
};

std::string FormatTextWith(std::string_view pattern, std::initializer_list<TextArgument> arguments);

/// Fills a pattern that is only known at run time, such as a translated text; a literal one is for fmt::format.
/// "{0}" is the first argument, "{1:F2}" the second by a pattern of Numbers::Format, "{{" and "}}" are braces.
/// Anything else stays, as "{:PlayerName}" does. Throws FormatError for an index without an argument.
template <typename... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments)
{
    return FormatTextWith(pattern, {TextArgument(arguments)...});
}

} // namespace Base
