#pragma once

#include <string>
#include <string_view>

namespace Halberd::StringExtension {

/// "AppClosed" gives "App_Closed".
std::string ToUnderscore(std::string_view text);

/// Drops every line feed and carriage return.
std::string RemoveLineJump(std::string_view text);

} // namespace Halberd::StringExtension
