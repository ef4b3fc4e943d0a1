/*
 * Numbers the keys and mouse buttons from zero without gaps, so that Input can use them directly
 * as indices into its arrays of switches.
 */
#pragma once

#include "base/types/Enum.h"

namespace Engine {

// clang-format off
/// The keys that the game can ask about. Escape stands for a phone's back button.
enum class Key
{
    NONE,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    DIGIT_0, DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    ESCAPE, ENTER, TAB, SPACE, BACKSPACE, DELETE, HOME, END, PAGE_UP, PAGE_DOWN, LEFT, RIGHT, UP, DOWN,
    // RIGHT_ALT has to stay last: KEY_COUNT is derived from it, and a key after it would index
    // past the end of Input's array.
    LEFT_SHIFT, RIGHT_SHIFT, LEFT_CONTROL, RIGHT_CONTROL, LEFT_ALT, RIGHT_ALT,
};
// Repeats the enumerators in the same order, so a new key goes into both lists.
ENUM_NAMES(Key, NONE,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    DIGIT_0, DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    ESCAPE, ENTER, TAB, SPACE, BACKSPACE, DELETE, HOME, END, PAGE_UP, PAGE_DOWN, LEFT, RIGHT, UP, DOWN,
    LEFT_SHIFT, RIGHT_SHIFT, LEFT_CONTROL, RIGHT_CONTROL, LEFT_ALT, RIGHT_ALT)
// clang-format on

inline constexpr int KEY_COUNT = static_cast<int>(Key::RIGHT_ALT) + 1;

enum class MouseButton
{
    LEFT,
    RIGHT,
    // The last button sets the count: MIDDLE is 2, which makes three switches.
    MIDDLE
};

inline constexpr int MOUSE_BUTTON_COUNT = static_cast<int>(MouseButton::MIDDLE) + 1;

} // namespace Engine
