/*
 * Shows and hides a ground projector that the first Show adds to the owner. Hide just disables it,
 * so a later Show can reuse it.
 */
#include "game/ui/battle/SoldierMarkerComponent.h"

#include "engine/effects/GroundProjector.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

void SoldierMarkerComponent::Describe(TypeBuilder<SoldierMarkerComponent>& type)
{
    type.Field("radius", &SoldierMarkerComponent::_radius);
    type.Field("color", &SoldierMarkerComponent::_color);
}

void SoldierMarkerComponent::Show()
{
    if (!_renderer) {
        auto& renderer = Owner().AddComponent<Engine::GroundProjector>();
        // Radius and colour are read only here: changing the fields later does not alter an
        // existing projector.
        renderer.orthographicSize = _radius;
        renderer.color = _color;
        _renderer = &renderer;
    }
    _renderer->SetEnabled(true);
}

void SoldierMarkerComponent::Hide()
{
    if (_renderer) {
        _renderer->SetEnabled(false);
    }
}

bool SoldierMarkerComponent::IsShown() const
{
    return _renderer && _renderer->IsEnabled();
}

} // namespace Halberd
