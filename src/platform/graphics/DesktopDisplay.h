#pragma once

#include <string>

namespace Engine {

/// The display that the game's window and the web view's toolkit draw on: the X display that DISPLAY names, or a
/// Wayland compositor's. The game cannot go on once its X server has gone, and the system's libraries meet that badly:
/// the toolkit ends the process without a word, and the graphics driver, when the server goes while it asks its first
/// questions, reads an answer that never came and falls over a bad address. So the game watches the display itself
/// and, once it has gone, says so and stops.
namespace DesktopDisplay {

/// Such as ":99", or empty where DISPLAY names none.
std::string Name();

/// From here on, a connection to the display that breaks ends the game with an error line that says so, and a fatal
/// signal that comes once the display has gone ends it so too. Each part of the game that opens the display calls it
/// first.
void StopWhenGone();

/// Whether the display that the game watches, a local one, no longer takes connections; false before it watches one.
/// A signal handler may call it.
bool IsGone();

/// Whether no X server takes connections at the display that DISPLAY names, watched or not: on the socket of a display
/// of this machine, or at the port of a display of a host, such as "localhost:10.0" of a remote shell. False for a name
/// in a form that the game does not know, which only Xlib can tell. Opens no library.
bool IsSilent();

/// How the X server of the display that DISPLAY names meets the game.
enum class Welcome
{
    TAKES_THE_GAME,
    /// DISPLAY names none, or no server answers there, or one that is going answers nothing more.
    NO_ANSWER,
    /// A server answers, but will not let the game in: one that is another's, or whose key the game lacks.
    REFUSES_THE_GAME
};

/// Opens the display and closes it again, as the game's window would open it. Where it cannot, the server is asked
/// whether it answers at all.
Welcome Meet();

/// Whether a Wayland compositor takes connections at the socket that WAYLAND_DISPLAY names, in XDG_RUNTIME_DIR unless
/// it is a path of its own, or has handed the game a connection in WAYLAND_SOCKET. Opens no library.
bool IsWaylandAnswering();

/// Where the game looks for the Wayland compositor, for a message that none answers: the socket, or the name and why
/// it leads to none.
std::string WaylandPlace();

/// Writes that the display has gone and ends the process with a failure, flushing nothing. A signal handler may call
/// it.
[[noreturn]] void SayGoneAndStop();

} // namespace DesktopDisplay
} // namespace Engine
