#include "platform/window/SdlKeys.h"

#include <SDL_keycode.h>
#include <SDL_mouse.h>

namespace Engine {

namespace {

/// `count` codes that follow each other, as their keys do.
struct KeyRun
{
    int firstCode;
    Key firstKey;
    int count = 1;
};

constexpr KeyRun KEY_RUNS[] = {
    {SDLK_a, Key::A, 26},
    {SDLK_0, Key::DIGIT_0, 10},
    {SDLK_F1, Key::F1, 12},
    {SDLK_ESCAPE, Key::ESCAPE},
    {SDLK_AC_BACK, Key::ESCAPE},
    {SDLK_RETURN, Key::ENTER},
    {SDLK_KP_ENTER, Key::ENTER},
    {SDLK_TAB, Key::TAB},
    {SDLK_SPACE, Key::SPACE},
    {SDLK_BACKSPACE, Key::BACKSPACE},
    {SDLK_DELETE, Key::DELETE},
    {SDLK_HOME, Key::HOME},
    {SDLK_END, Key::END},
    {SDLK_PAGEUP, Key::PAGE_UP},
    {SDLK_PAGEDOWN, Key::PAGE_DOWN},
    {SDLK_LEFT, Key::LEFT},
    {SDLK_RIGHT, Key::RIGHT},
    {SDLK_UP, Key::UP},
    {SDLK_DOWN, Key::DOWN},
    {SDLK_LSHIFT, Key::LEFT_SHIFT},
    {SDLK_RSHIFT, Key::RIGHT_SHIFT},
    {SDLK_LCTRL, Key::LEFT_CONTROL},
    {SDLK_RCTRL, Key::RIGHT_CONTROL},
    {SDLK_LALT, Key::LEFT_ALT},
    {SDLK_RALT, Key::RIGHT_ALT},
};

} // namespace

std::optional<Key> KeyFromSdl(int keyCode)
{
    for (const KeyRun& run : KEY_RUNS) {
        if (keyCode >= run.firstCode && keyCode < run.firstCode + run.count) {
            return static_cast<Key>(static_cast<int>(run.firstKey) + keyCode - run.firstCode);
        }
    }
    return std::nullopt;
}

std::optional<MouseButton> MouseButtonFromSdl(int button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::LEFT;
    case SDL_BUTTON_RIGHT:
        return MouseButton::RIGHT;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::MIDDLE;
    default:
        return std::nullopt;
    }
}

} // namespace Engine
