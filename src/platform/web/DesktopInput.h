#pragma once

#include "base/math/Vector.h"

#include <string_view>

namespace Engine {

/// A player's pointer and keyboard at the desktop, sent through the display server as real input is, so that the
/// desktop decides which window they reach. For a scripted play that works the desktop's own windows, such as the
/// web view's.
class DesktopInput
{
public:
    /// Desktop units from the top left of the screen.
    static void Tap(Vector2Int point);
    /// Throws an InvalidOperationError for a character that the keyboard has no key for.
    static void Type(std::string_view text);
};

} // namespace Engine
