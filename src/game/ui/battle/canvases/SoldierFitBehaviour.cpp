#include "game/ui/battle/canvases/SoldierFitBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"

#include <algorithm>

namespace Halberd {

void SoldierFitBehaviour::Describe(TypeBuilder<SoldierFitBehaviour>& type)
{
    type.Field("bodyHeight", &Self::bodyHeight);
    type.Field("designHeight", &Self::_designHeight);
    type.Field("minScale", &Self::_minScale);
    type.Field("maxScale", &Self::_maxScale);
    type.Field("headroom", &Self::_headroom);
    type.Field("gaugesHeight", &Self::_gaugesHeight);
    type.Field("above", &Self::_above);
    type.Field("scaled", &Self::_scaled);
}

float SoldierFitBehaviour::ScaleFor(float soldierHeight) const
{
    return std::clamp(soldierHeight / _designHeight, _minScale, _maxScale);
}

void SoldierFitBehaviour::Fit(float soldierHeight, float headHeight)
{
    const float scale = ScaleFor(soldierHeight);
    Owner().transform.SetLocalScale(Vector3(scale, scale, 1));
    auto& rect = Owner().RequireComponent<Engine::RectTransform>();
    const float bottom = headHeight + _headroom * scale;
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, bottom});
    if (_above) {
        _above->SetAnchoredPosition({_above->AnchoredPosition().x, bottom + _gaugesHeight * scale});
    }
    for (const Handle<Engine::RectTransform>& marker : _scaled) {
        if (marker) {
            marker->Owner().transform.SetLocalScale(Vector3(scale, scale, 1));
        }
    }
}

} // namespace Halberd
