#pragma once

#include "base/Namespaces.h"

#include <string>
#include <string_view>
#include <vector>

/// Byte-exact operations on UTF-8 text. Case and sorting are in Unicode.h, counting by character in Utf8.h.
namespace Base::Strings {

constexpr std::string_view WHITE_SPACE = " \t\n\r\v\f";

enum class EmptyPieces
{
    KEEP,
    DROP
};

constexpr bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

constexpr bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

std::string Trim(std::string_view text, std::string_view characters = WHITE_SPACE);
std::string TrimStart(std::string_view text, std::string_view characters = WHITE_SPACE);
std::string TrimEnd(std::string_view text, std::string_view characters = WHITE_SPACE);

/// Replaces every occurrence. An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// An empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::KEEP);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::KEEP);

/// Splits at "\r\n", "\r" and "\n".
std::vector<std::string> SplitLines(std::string_view text, EmptyPieces empty = EmptyPieces::KEEP);

/// Joins texts; fmt::join does it for anything else.
template <typename Texts>
std::string Join(const Texts& texts, std::string_view separator)
{
    std::string joined;
    std::string_view gap;
    for (const auto& text : texts) {
        joined += gap;
        joined += text;
        gap = separator;
    }
    return joined;
}

} // namespace Base::Strings
