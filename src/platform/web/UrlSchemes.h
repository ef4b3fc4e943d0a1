#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Whether a web view hands a navigation to `url` to its message callback, given the schemes added to it. A scheme
/// such as "exit://" takes every address that begins with it; a bare host such as "example.com" takes the web pages
/// of that host.
bool IsRegisteredUrl(const std::vector<std::string>& schemes, const std::string& url);

} // namespace Engine
