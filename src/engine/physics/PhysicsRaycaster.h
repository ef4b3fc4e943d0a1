#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/ui/events/PointerRaycaster.h"

namespace Engine {

/// Lets the pointer touch the colliders that the camera on its object sees, for as long as that camera is enabled.
class PhysicsRaycaster final : public Component, public PointerRaycaster
{
    DECLARE_TYPE(PhysicsRaycaster, Component);

public:
    static void Describe(TypeBuilder<PhysicsRaycaster>& type);

    std::optional<PointerHit> Raycast(Vector2 screenPoint) override;

    /// Narrows the camera's own layers.
    LayerMask eventMask = LayerMask::EVERYTHING;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
