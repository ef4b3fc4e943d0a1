/*
 * Opens links, holds back the screen saver and looks for a network on the game's behalf. The first
 * two go through SDL's functions, while the network check asks the system directly. A link that is
 * refused or fails to open leaves a warning in the console, and the caller is not told.
 */
#include "platform/device/DesktopHost.h"

#include "base/log/Console.h"
#include "platform/SharedLibrary.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace Engine {
namespace {

/// The functions of SDL that the desktop's services call. SDL is opened when first needed (see SdlWindow), not with the
/// program.
struct SdlLibrary
{
    // Stays first: members are initialised in the order of their declaration, and the functions
    // below use it.
    SharedLibrary library{"libSDL2-2.0.so.0", "The desktop cannot be reached"};

    LIBRARY_FUNCTION(library, SDL_OpenURL);
    LIBRARY_FUNCTION(library, SDL_GetError);
    LIBRARY_FUNCTION(library, SDL_DisableScreenSaver);
    LIBRARY_FUNCTION(library, SDL_EnableScreenSaver);
};

const SdlLibrary& Sdl()
{
    return LibraryTable<SdlLibrary>();
}

} // namespace

void DesktopHost::OpenUrl(const std::string& url)
{
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Console::Warning(fmt::format("'{}' is not a web address, and was not opened", url));
    } else if (Sdl().SDL_OpenURL(url.c_str()) != 0) {
        Console::Warning(fmt::format("'{}' could not be opened: {}", url, Sdl().SDL_GetError()));
    }
}

void DesktopHost::KeepScreenAwake(bool isKeptAwake)
{
    if (isKeptAwake) {
        Sdl().SDL_DisableScreenSaver();
    } else {
        Sdl().SDL_EnableScreenSaver();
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
        // The loopback runs even on a machine that is cut off, so it does not count. No outside
        // host is asked.
        isReachable |= (network->ifa_flags & IFF_RUNNING) && !(network->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(networks);
    return isReachable;
}

} // namespace Engine
