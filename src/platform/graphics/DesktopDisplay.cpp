#include "platform/graphics/DesktopDisplay.h"

#include "platform/SharedLibrary.h"

#include <X11/Xlib.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace Engine::DesktopDisplay {
namespace {

/// The folder of the local X servers' sockets: a server listens on the file ".../X99" of display 99, and first on the
/// same name in the abstract namespace.
constexpr std::string_view SOCKET_FOLDER = "/tmp/.X11-unix/X";

struct X11Library
{
    SharedLibrary library{"libX11.so.6", "The game's display cannot be watched"};

    LIBRARY_FUNCTION(library, XSetIOErrorHandler);
};

/// What a signal handler needs to look at the display and to say that it has gone, copied before it may be called, as
/// a handler may not look anything up. A handler can only reach a static; this is the program's one display.
struct WatchedDisplay
{
    std::array<char, sizeof(sockaddr_un::sun_path)> socketPath{};
    std::array<char, 512> message{};
    std::atomic<bool> isLocal = false;
    std::atomic<bool> isWatched = false;
};
constinit WatchedDisplay watched;

/// The display's number where DISPLAY names one of this machine by its socket, such as ":99", ":99.0" or "unix:99".
std::optional<std::string_view> LocalNumber(std::string_view name)
{
    const size_t colon = name.rfind(':');
    if (colon == std::string_view::npos || (colon != 0 && name.substr(0, colon) != "unix")) {
        return std::nullopt;
    }
    std::string_view number = name.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return number;
}

/// The socket that the X server of a display of this machine listens on, named as DISPLAY names it. None for a number
/// too long for a socket's name, in the abstract namespace too, which no server could listen on.
std::optional<std::string> LocalSocketPath(std::string_view name)
{
    const std::optional<std::string_view> number = LocalNumber(name);
    if (!number) {
        return std::nullopt;
    }
    std::string path = fmt::format("{}{}", SOCKET_FOLDER, *number);
    if (path.size() + 1 >= sizeof(sockaddr_un::sun_path)) {
        return std::nullopt;
    }
    return path;
}

/// The descriptors that a signal handler looks among for the game's connections to the display, which the window and
/// the toolkit open early, among the first.
constexpr int MOST_DESCRIPTORS_LOOKED_AT = 4096;

/// The socket of a display at `socketPath`, in the abstract namespace when `isAbstract`: its name begins with a zero
/// byte, and is as long as the length given says. The path is shorter than a socket's name may be.
socklen_t DisplayAddress(const char* socketPath, bool isAbstract, sockaddr_un& address)
{
    const size_t pathLength = std::strlen(socketPath);
    address = {};
    address.sun_family = AF_UNIX;
    const size_t start = isAbstract ? 1 : 0;
    std::memcpy(address.sun_path + start, socketPath, pathLength);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start + pathLength + (isAbstract ? 0 : 1));
}

/// Whether a server takes connections on the socket of a display at `socketPath`.
bool Answers(const char* socketPath, bool isAbstract)
{
    sockaddr_un address;
    const socklen_t length = DisplayAddress(socketPath, isAbstract, address);
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return true;
    }
    const bool isConnected = connect(probe, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(probe);
    return isConnected;
}

bool IsToTheDisplay(const sockaddr_un& peer, socklen_t peerLength)
{
    for (const bool isAbstract : {true, false}) {
        sockaddr_un address;
        const socklen_t length = DisplayAddress(watched.socketPath.data(), isAbstract, address);
        if (peerLength == length && std::memcmp(&peer, &address, length) == 0) {
            return true;
        }
    }
    return false;
}

/// Whether the server has closed one of the process's connections to the display: a server that is going may still
/// take new ones for a moment.
bool IsAConnectionClosed()
{
    for (int descriptor = 0; descriptor < MOST_DESCRIPTORS_LOOKED_AT; ++descriptor) {
        sockaddr_un peer = {};
        socklen_t length = sizeof peer;
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sun_family != AF_UNIX ||
            !IsToTheDisplay(peer, length)) {
            continue;
        }
        char byte = 0;
        const ssize_t peeked = recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            return true;
        }
    }
    return false;
}

/// Xlib calls it once a connection has broken, and ends the process should it return.
int OnConnectionBroken(Display*)
{
    std::fflush(nullptr);
    SayGoneAndStop();
}

} // namespace

std::string Name()
{
    const char* name = std::getenv("DISPLAY");
    return name ? name : "";
}

void StopWhenGone()
{
    const std::string name = Name();
    if (name.empty()) {
        return;
    }
    if (!watched.isWatched) {
        const std::string message = fmt::format(
            "error: The display {} has gone: its X server closed the game's connection, so the game stops\n", name);
        message.copy(watched.message.data(), watched.message.size() - 1);
        if (const std::optional<std::string> path = LocalSocketPath(name)) {
            path->copy(watched.socketPath.data(), watched.socketPath.size() - 1);
            watched.isLocal = true;
        }
        watched.isWatched = true;
    }
    LibraryTable<X11Library>().XSetIOErrorHandler(&OnConnectionBroken);
}

bool IsGone()
{
    if (!watched.isWatched || !watched.isLocal) {
        return false;
    }
    const char* socketPath = watched.socketPath.data();
    return IsAConnectionClosed() || (!Answers(socketPath, true) && !Answers(socketPath, false));
}

bool IsSilent()
{
    const std::optional<std::string> path = LocalSocketPath(Name());
    return path && !Answers(path->c_str(), true) && !Answers(path->c_str(), false);
}

void SayGoneAndStop()
{
    const size_t length = std::strlen(watched.message.data());
    // Nothing more can be done should the line not go out whole.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, watched.message.data(), length);
    _exit(EXIT_FAILURE);
}

} // namespace Engine::DesktopDisplay

/// The web view's toolkit puts a handler of its own in place as it opens the display, which ends the process without a
/// word when the display goes meanwhile. The game's program defines Xlib's function itself, and lets the libraries
/// that it opens see this one in place of Xlib's (`--export-dynamic-symbol`), so that the game's handler stays; the
/// game itself calls Xlib's own.
extern "C" XIOErrorHandler XSetIOErrorHandler(XIOErrorHandler)
{
    return &Engine::DesktopDisplay::OnConnectionBroken;
}
