#include "platform/web/UrlSchemes.h"

#include "engine/web/Url.h"

#include <algorithm>

namespace Engine {

bool IsRegisteredUrl(const std::vector<std::string>& schemes, const std::string& url)
{
    const Url parsed = Url::Parse(url);
    const bool isWeb = parsed.scheme == "http" || parsed.scheme == "https";
    return std::ranges::any_of(schemes, [&](const std::string& scheme) {
        const bool isHost = scheme.find(':') == std::string::npos;
        return isHost ? isWeb && parsed.authority && parsed.Host() == scheme : url.starts_with(scheme);
    });
}

} // namespace Engine
