#pragma once

#include "engine/ui/events/PointerEvent.h"

#include <optional>

namespace Engine {

/// Finds things to touch that are not on a canvas, such as colliders. They lie beneath every canvas.
class PointerRaycaster
{
public:
    virtual std::optional<PointerHit> Raycast(Vector2 screenPoint) = 0;

protected:
    ~PointerRaycaster() = default;
};

} // namespace Engine
