#pragma once

#include "base/Namespaces.h"

#include <cstddef>
#include <string>
#include <string_view>

/// Text by character, that is by code point. Malformed bytes read as REPLACEMENT.
namespace Base::Utf8 {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Reads the character at a byte offset and moves the offset past it. Throws IndexError at the end of the text.
char32_t Next(std::string_view text, std::size_t& offset);

/// A surrogate or a value beyond Unicode is written as REPLACEMENT.
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string FromUtf16(std::u16string_view units);

int Length(std::string_view text);

/// Holds no malformed bytes: no stray or missing continuation, overlong form, surrogate or value beyond Unicode.
bool IsValid(std::string_view text);

/// The text with each malformed sequence written as REPLACEMENT; a valid text comes back as it is.
std::string Mend(std::string_view text);

/// Counts in characters, and stops at the end of the text.
std::string Substring(std::string_view text, int start, int length);

std::string_view SkipByteOrderMark(std::string_view text);

} // namespace Base::Utf8
