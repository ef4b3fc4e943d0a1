/*
 * Remembers where the pointer was on press and accepts a click only if it has barely moved since,
 * so dragging the view across a button does not click it.
 */
#include "game/ui/hub/HUBEntityButton.h"

#include "base/object/Global.h"
#include "engine/input/Input.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/Screen.h"

namespace Halberd {

void HUBEntityButton::OnCustomPress(HB_ButtonState& state, bool isPressed)
{
    if (!isPressed) {
        return;
    }
    const Input& input = Global<Input>();
    if (!Global<SharedSymbols>().IS_ON_DEVICE) {
        _oldPos = input.MousePosition();
    } else if (input.TouchCount() == 1) {
        _oldPos = input.FirstTouch()->position;
    }
}

bool HUBEntityButton::OnCustomClick()
{
    const Input& input = Global<Input>();
    if (!Global<SharedSymbols>().IS_ON_DEVICE) {
        _dir = input.MousePosition() - _oldPos;
        return Math::Length(_dir) < 1;
    }
    if (input.TouchCount() != 1) {
        return false;
    }
    _dir = input.FirstTouch()->position - _oldPos;
    const Vector2 screen(Global<Screen>().Size());
    // Each axis is held to its own screen side: on 2000 by 1000 pixels, a finger may move under 20
    // across and under 10 down.
    return std::abs(_dir.x) < THRESHOLD * screen.x && std::abs(_dir.y) < THRESHOLD * screen.y;
}

} // namespace Halberd
