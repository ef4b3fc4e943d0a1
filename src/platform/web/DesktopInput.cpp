#include "platform/web/DesktopInput.h"

#include "base/Error.h"
#include "base/text/Utf8.h"
#include "platform/SharedLibrary.h"
#include "platform/web/DesktopToolkit.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr unsigned LEFT_BUTTON = 1;
/// The keyboard's level of a key's second sign, which the shift key reaches.
constexpr int SHIFTED_LEVEL = 1;

constexpr char INPUT_PURPOSE[] = "The desktop's input cannot be sent";

/// The functions of the display server's libraries that the input calls. They are opened with the first tap or key, not
/// with the game: only a scripted play that works a web view sends them, and every other process would look their
/// symbols up as it starts.
struct DisplayLibraries
{
    SharedLibrary x11{"libX11.so.6", INPUT_PURPOSE};
    SharedLibrary xtest{"libXtst.so.6", INPUT_PURPOSE};

    LIBRARY_FUNCTION(x11, XFlush);
    LIBRARY_FUNCTION(x11, XKeysymToKeycode);
    LIBRARY_FUNCTION(x11, XkbKeycodeToKeysym);
    LIBRARY_FUNCTION(xtest, XTestFakeKeyEvent);
    LIBRARY_FUNCTION(xtest, XTestFakeMotionEvent);
    LIBRARY_FUNCTION(xtest, XTestFakeButtonEvent);
};

const DisplayLibraries& Xlib()
{
    return LibraryTable<DisplayLibraries>();
}

Display* DesktopDisplay()
{
    Display* display = DesktopToolkit::XDisplay();
    if (!display) {
        throw InvalidOperationError("The desktop's input needs an X display");
    }
    return display;
}

void PressKey(Display* display, KeyCode key)
{
    Xlib().XTestFakeKeyEvent(display, key, True, CurrentTime);
    Xlib().XTestFakeKeyEvent(display, key, False, CurrentTime);
}

} // namespace

void DesktopInput::Tap(Vector2Int point)
{
    Display* display = DesktopDisplay();
    Xlib().XTestFakeMotionEvent(display, -1, point.x, point.y, CurrentTime);
    Xlib().XTestFakeButtonEvent(display, LEFT_BUTTON, True, CurrentTime);
    Xlib().XTestFakeButtonEvent(display, LEFT_BUTTON, False, CurrentTime);
    Xlib().XFlush(display);
}

void DesktopInput::Type(std::string_view text)
{
    Display* display = DesktopDisplay();
    const KeyCode shift = Xlib().XKeysymToKeycode(display, XK_Shift_L);
    for (const char32_t character : Utf8::Decode(text)) {
        const KeySym sign = DesktopToolkit::KeySignOf(character);
        const KeyCode key = Xlib().XKeysymToKeycode(display, sign);
        if (key == 0) {
            throw InvalidOperationError(fmt::format("The keyboard has no key for U+{:04X}", uint32_t(character)));
        }
        const bool isShifted = Xlib().XkbKeycodeToKeysym(display, key, 0, SHIFTED_LEVEL) == sign &&
                               Xlib().XkbKeycodeToKeysym(display, key, 0, 0) != sign;
        if (isShifted) {
            Xlib().XTestFakeKeyEvent(display, shift, True, CurrentTime);
        }
        PressKey(display, key);
        if (isShifted) {
            Xlib().XTestFakeKeyEvent(display, shift, False, CurrentTime);
        }
    }
    Xlib().XFlush(display);
}

} // namespace Engine
