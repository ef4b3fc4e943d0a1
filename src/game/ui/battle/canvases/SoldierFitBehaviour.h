#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Halberd {

/// Sizes the gauges of a soldier's canvas to the soldier as the camera shows it, and keeps them just over its head:
/// a far soldier gets a short bar close above it, a near one a longer bar, within the bounds given. What stands above
/// the gauges, such as the rising numbers, keeps its own size and moves with their top. The markers laid over the
/// soldier's body take the gauges' scale where they stand, about their pivots. The rising numbers of a soldier near the
/// top of the screen stay under the HUD's top band, coming down over the gauges rather than behind its panels.
class SoldierFitBehaviour final : public Component
{
    DECLARE_TYPE(SoldierFitBehaviour, Component);

public:
    static void Describe(TypeBuilder<SoldierFitBehaviour>& type);

    /// The scale that gives a soldier `soldierHeight` canvas units tall the look the layout was drawn for.
    float ScaleFor(float soldierHeight) const;

    /// All in canvas units, upwards from the canvas's anchor: the soldier's height on the screen, its head, and the
    /// top of the screen.
    void Fit(float soldierHeight, float headHeight, float screenTop);

    /// Metres from a soldier's feet to the top of its head.
    float bodyHeight = 1.8f;

private:
    /// The soldier's height, in canvas units, for which the gauges show at scale 1.
    float _designHeight = 64;
    float _minScale = 0.6f;
    float _maxScale = 1.2f;
    /// Canvas units at scale 1 between the head and the lowest gauge.
    float _headroom = 6;
    /// Canvas units at scale 1 from the bottom of the gauges to their top.
    float _gaugesHeight = 40;
    /// Canvas units down from the top of the screen that the HUD's top row takes, and how high the numbers climb above
    /// their anchor.
    float _topBand = 0;
    float _aboveReach = 0;
    Handle<Engine::RectTransform> _above;
    std::vector<Handle<Engine::RectTransform>> _scaled;
};

} // namespace Halberd
