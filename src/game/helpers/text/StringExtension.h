#pragma once

#include <string>
#include <string_view>

namespace Halberd::StringExtension {

/// "AppClosed" gives "App_Closed".
std::string ToUnderscore(std::string_view text);

/// The text with a word joiner wherever a line could otherwise break inside it, as between any two Japanese
/// characters, so that a name such as "ブラノック" moves to the next line whole. Latin names are left as they are.
std::string KeepWhole(std::string_view text);

/// Drops every line feed and carriage return.
std::string RemoveLineJump(std::string_view text);

} // namespace Halberd::StringExtension
