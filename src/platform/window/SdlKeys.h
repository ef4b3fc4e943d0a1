#pragma once

#include "engine/input/Key.h"

namespace Engine {

// Nothing for those that the game does not know.

std::optional<Key> KeyFromSdl(int keyCode);
std::optional<MouseButton> MouseButtonFromSdl(int button);

} // namespace Engine
