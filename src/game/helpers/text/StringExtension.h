#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Halberd::StringExtension {

/// Whether the text is neither missing nor empty.
inline bool IsValid(std::optional<std::string_view> text)
{
    return text && !text->empty();
}

/// "AppClosed" gives "App_Closed".
std::string ToUnderscore(std::string_view text);

/// The text with a word joiner wherever a line could otherwise break inside it, as between any two Japanese
/// characters, so that a name such as "ブラノック" moves to the next line whole. Latin names are left as they are.
std::string KeepWhole(std::string_view text);

/// Drops every line feed and carriage return.
std::string RemoveLineJump(std::string_view text);

/// The number that the text's leading decimal digits write: "12_boss" gives 12, and the empty text 0. Throws
/// FormatError for a text that starts with anything else, and for a number past an int.
int ReadLeadingNumber(std::string_view text);

} // namespace Halberd::StringExtension
