#pragma once

#include "base/object/Global.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Halberd {

/// Notes for everybody whether a pointer is down on its object.
class CanvasTouchManager final : public Component, public PressHandler
{
    DECLARE_TYPE(CanvasTouchManager, Component);

public:
    static bool IsTouched() { return Global<State>().isTouched; }

private:
    struct State
    {
        bool isTouched = false;
    };

    void OnStart() override { Global<State>().isTouched = false; }
    void OnPointerDown(const PointerEvent&) override { Global<State>().isTouched = true; }
    void OnPointerUp(const PointerEvent&) override { Global<State>().isTouched = false; }
};

/// Follows a drag sideways, a unit to the pixel.
class SoldierCarousel final : public Component, public DragHandler
{
    DECLARE_TYPE(SoldierCarousel, Component);

private:
    void OnDrag(const PointerEvent& event) override
    {
        const Vector3 position = GetTransform().Position();
        GetTransform().SetPosition({position.x + event.delta.x, position.y, 0});
    }
};

} // namespace Halberd
