/*
 * Derives one scale from the soldier's height on the screen and applies it to the gauges and
 * markers, then places the gauges above the head and the unscaled widgets above the gauges.
 * Horizontal positions are left alone.
 */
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
    type.Field("topBand", &Self::_topBand);
    type.Field("aboveReach", &Self::_aboveReach);
    type.Field("above", &Self::_above);
    type.Field("scaled", &Self::_scaled);
}

float SoldierFitBehaviour::ScaleFor(float soldierHeight) const
{
    // With the default values, a height of 32 gives 0.5, raised to 0.6, and a height of 96 gives
    // 1.5, cut to 1.2.
    return std::clamp(soldierHeight / _designHeight, _minScale, _maxScale);
}

void SoldierFitBehaviour::Fit(float soldierHeight, float headHeight, float screenTop)
{
    const float scale = ScaleFor(soldierHeight);
    Owner().transform.SetLocalScale(Vector3(scale, scale, 1));
    auto& rect = Owner().RequireComponent<Engine::RectTransform>();
    const float bottom = headHeight + _headroom * scale;
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, bottom});
    if (_above) {
        // Never lower than the gauges' foot: a soldier that high up still has its numbers over it.
        const float underBand = screenTop - _topBand - _aboveReach;
        const float aboveGauges = bottom + _gaugesHeight * scale;
        // With the gauges' foot at 56, their top at 96 and the band's limit at 70, the widgets
        // stand at 70. If the limit were 40, they would stand at 56.
        _above->SetAnchoredPosition({_above->AnchoredPosition().x, std::max(std::min(aboveGauges, underBand), bottom)});
    }
    for (const Handle<Engine::RectTransform>& marker : _scaled) {
        if (marker) {
            marker->Owner().transform.SetLocalScale(Vector3(scale, scale, 1));
        }
    }
}

} // namespace Halberd
