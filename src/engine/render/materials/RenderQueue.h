#pragma once

#include "base/Namespaces.h"

/// Lower queues are drawn first. Any number will do; these are the landmarks.
namespace Engine::RenderQueue {

inline constexpr int GEOMETRY = 2000;
/// Up to here things cast shadows and are drawn from near to far. The sky follows, and then the rest from far to near.
inline constexpr int LAST_OPAQUE = 2500;
inline constexpr int TRANSPARENT = 3000;

} // namespace Engine::RenderQueue
