#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class GroundProjector;
}

namespace Halberd {

/// The ring drawn on the ground under a soldier while it is selected for an order. Its picture is made the first time
/// it is shown.
class SoldierMarkerComponent final : public Component
{
    DECLARE_TYPE(SoldierMarkerComponent, Component);

public:
    static void Describe(TypeBuilder<SoldierMarkerComponent>& type);

    void Show();
    void Hide();
    bool IsShown() const;

private:
    /// Metres from the soldier's feet to the ring.
    float _radius = 0.6f;
    Color _color = Color::WHITE;
    Handle<Engine::GroundProjector> _renderer;
};

} // namespace Halberd
