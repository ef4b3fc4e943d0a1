#include "platform/web/DesktopInput.h"

#include "base/Error.h"
#include "base/text/Utf8.h"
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
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
}

} // namespace

void DesktopInput::Tap(Vector2Int point)
{
    Display* display = DesktopDisplay();
    XTestFakeMotionEvent(display, -1, point.x, point.y, CurrentTime);
    XTestFakeButtonEvent(display, LEFT_BUTTON, True, CurrentTime);
    XTestFakeButtonEvent(display, LEFT_BUTTON, False, CurrentTime);
    XFlush(display);
}

void DesktopInput::Type(std::string_view text)
{
    Display* display = DesktopDisplay();
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    for (const char32_t character : Utf8::Decode(text)) {
        const KeySym sign = DesktopToolkit::KeySignOf(character);
        const KeyCode key = XKeysymToKeycode(display, sign);
        if (key == 0) {
            throw InvalidOperationError(fmt::format("The keyboard has no key for U+{:04X}", uint32_t(character)));
        }
        const bool isShifted = XkbKeycodeToKeysym(display, key, 0, SHIFTED_LEVEL) == sign &&
                               XkbKeycodeToKeysym(display, key, 0, 0) != sign;
        if (isShifted) {
            XTestFakeKeyEvent(display, shift, True, CurrentTime);
        }
        PressKey(display, key);
        if (isShifted) {
            XTestFakeKeyEvent(display, shift, False, CurrentTime);
        }
    }
    XFlush(display);
}

} // namespace Engine
