#include "platform/device/DesktopHost.h"

#include "base/log/Console.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace Engine {

void DesktopHost::OpenUrl(const std::string& url)
{
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Console::Warning(fmt::format("'{}' is not a web address, and was not opened", url));
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Console::Warning(fmt::format("'{}' could not be opened: {}", url, SDL_GetError()));
    }
}

void DesktopHost::KeepScreenAwake(bool isKeptAwake)
{
    if (isKeptAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool DesktopHost::IsInternetReachable() const
{
    ifaddrs* networks = nullptr;
    if (getifaddrs(&networks) != 0) {
        return false;
    }
    bool isReachable = false;
    for (const ifaddrs* network = networks; network; network = network->ifa_next) {
        isReachable |= (network->ifa_flags & IFF_RUNNING) && !(network->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(networks);
    return isReachable;
}

} // namespace Engine
