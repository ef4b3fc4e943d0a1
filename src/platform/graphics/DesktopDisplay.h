#pragma once

#include <string>

namespace Engine {

/// The X display that the game's window and the web view's toolkit draw on, as DISPLAY names it. The game cannot go on
/// once its server has gone, and the system's libraries meet that badly: the toolkit ends the process without a word,
/// and the graphics driver, when the server goes while it asks its first questions, reads an answer that never came
/// and falls over a bad address. So the game watches the display itself and, once it has gone, says so and stops.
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

/// Whether DISPLAY names a display of this machine on which no X server takes connections, watched or not. False for
/// a display of another machine, which only a connection can tell. Opens no library.
bool IsSilent();

/// Writes that the display has gone and ends the process with a failure, flushing nothing. A signal handler may call
/// it.
[[noreturn]] void SayGoneAndStop();

} // namespace DesktopDisplay
} // namespace Engine
