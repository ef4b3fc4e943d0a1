#include "platform/graphics/DesktopDisplay.h"

#include "platform/SharedLibrary.h"

#include <X11/Xlib.h>
#include <fmt/format.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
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
    SharedLibrary library{"libX11.so.6", "The game's display cannot be reached or watched"};

    LIBRARY_FUNCTION(library, XOpenDisplay);
    LIBRARY_FUNCTION(library, XCloseDisplay);
    LIBRARY_FUNCTION(library, XSetIOErrorHandler);
};

/// The port of X display 0 of a host; display N listens on the port N above it.
constexpr int FIRST_DISPLAY_PORT = 6000;
constexpr int LAST_PORT = 65535;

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

/// The host and port of a display that DISPLAY names on a host, such as "localhost:10.0" or "tcp/10.0.0.2:0".
struct HostAddress
{
    std::string host;
    std::string port;
};

std::optional<HostAddress> HostAddressOf(std::string_view name)
{
    for (const std::string_view protocol : {"tcp/", "inet/", "inet6/"}) {
        if (name.starts_with(protocol)) {
            name.remove_prefix(protocol.size());
        }
    }
    const size_t colon = name.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || name.substr(0, colon) == "unix" ||
        name.find('/') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view number = name.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    constexpr size_t MOST_DIGITS = 5;
    if (number.empty() || number.size() > MOST_DIGITS ||
        number.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const int port = FIRST_DISPLAY_PORT + std::stoi(std::string(number));
    if (port > LAST_PORT) {
        return std::nullopt;
    }
    return HostAddress{.host = std::string(name.substr(0, colon)), .port = std::to_string(port)};
}

/// A connection to a server at one of the host's addresses, or -1 where none takes it.
int ConnectToHost(const HostAddress& address)
{
    const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &found) != 0) {
        return -1;
    }
    int connection = -1;
    for (const addrinfo* each = found; each && connection < 0; each = each->ai_next) {
        connection = socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
        if (connection >= 0 && connect(connection, each->ai_addr, each->ai_addrlen) != 0) {
            close(connection);
            connection = -1;
        }
    }
    freeaddrinfo(found);
    return connection;
}

bool HostAnswers(const HostAddress& address)
{
    const int connection = ConnectToHost(address);
    if (connection < 0) {
        return false;
    }
    close(connection);
    return true;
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

std::string WaylandName()
{
    const char* name = std::getenv("WAYLAND_DISPLAY");
    return name ? name : "";
}

/// The socket of the compositor that WAYLAND_DISPLAY names, in the session's folder unless it is a path of its own.
std::optional<std::string> WaylandSocketPath()
{
    std::string name = WaylandName();
    if (name.starts_with('/')) {
        return name;
    }
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (name.empty() || !folder || *folder != '/') {
        return std::nullopt;
    }
    return fmt::format("{}/{}", folder, name);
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

/// Connects the socket `probe` to the socket of a display at `socketPath`: whether a server took it.
bool ConnectsTo(int probe, const char* socketPath, bool isAbstract)
{
    sockaddr_un address;
    const socklen_t length = DisplayAddress(socketPath, isAbstract, address);
    return connect(probe, reinterpret_cast<const sockaddr*>(&address), length) == 0;
}

/// Whether a server takes connections on the socket of a display at `socketPath`.
bool Answers(const char* socketPath, bool isAbstract)
{
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return true;
    }
    const bool isConnected = ConnectsTo(probe, socketPath, isAbstract);
    close(probe);
    return isConnected;
}

/// A connection to the server of the display that DISPLAY names, as Xlib makes it, or -1 where none takes it.
int ConnectToDisplay()
{
    const std::string name = Name();
    if (const std::optional<HostAddress> address = HostAddressOf(name)) {
        return ConnectToHost(*address);
    }
    const std::optional<std::string> path = LocalSocketPath(name);
    if (!path) {
        return -1;
    }
    for (const bool isAbstract : {true, false}) {
        const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connection >= 0 && ConnectsTo(connection, path->c_str(), isAbstract)) {
            return connection;
        }
        if (connection >= 0) {
            close(connection);
        }
    }
    return -1;
}

/// Whether the server answers a client that brings no key with the protocol's first reply, which refuses it, takes it
/// or asks it for more. A server that takes connections as it goes answers nothing.
bool AnswersAClientWithoutAKey(int connection)
{
    // Least significant byte first, protocol 11.0, and a key of no kind and no length.
    constexpr std::array<unsigned char, 12> OPENING = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    constexpr unsigned char LAST_STATUS = 2;
    constexpr timeval MOST_WAIT = {.tv_sec = 5, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &MOST_WAIT, sizeof MOST_WAIT);
    if (send(connection, OPENING.data(), OPENING.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(OPENING.size())) {
        return false;
    }
    unsigned char status = LAST_STATUS + 1;
    return recv(connection, &status, 1, 0) == 1 && status <= LAST_STATUS;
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
    const std::string name = Name();
    if (const std::optional<std::string> path = LocalSocketPath(name)) {
        return !Answers(path->c_str(), true) && !Answers(path->c_str(), false);
    }
    if (const std::optional<HostAddress> address = HostAddressOf(name)) {
        return !HostAnswers(*address);
    }
    return false;
}

Welcome Meet()
{
    if (Name().empty()) {
        return Welcome::NO_ANSWER;
    }
    const X11Library& x11 = LibraryTable<X11Library>();
    if (Display* display = x11.XOpenDisplay(nullptr)) {
        x11.XCloseDisplay(display);
        return Welcome::TAKES_THE_GAME;
    }
    // Only once Xlib has failed: a server whose one client leaves before it has spoken starts again, and drops the
    // connections that come meanwhile, such as Xlib's would have been.
    const int connection = ConnectToDisplay();
    if (connection < 0) {
        return Welcome::NO_ANSWER;
    }
    const bool isAnswered = AnswersAClientWithoutAKey(connection);
    close(connection);
    return isAnswered ? Welcome::REFUSES_THE_GAME : Welcome::NO_ANSWER;
}

bool IsWaylandAnswering()
{
    if (std::getenv("WAYLAND_SOCKET")) {
        return true;
    }
    const std::optional<std::string> path = WaylandSocketPath();
    return path && path->size() < sizeof(sockaddr_un::sun_path) && Answers(path->c_str(), false);
}

std::string WaylandPlace()
{
    if (const std::optional<std::string> path = WaylandSocketPath()) {
        return *path;
    }
    const std::string name = WaylandName();
    return name.empty() ? "WAYLAND_DISPLAY, which is empty"
                        : fmt::format("{}, as XDG_RUNTIME_DIR names no folder", name);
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
