#include "engine/ui/canvas/CanvasScaler.h"

namespace Engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type)
{
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
    type.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const
{
    const Vector2 ratio = screenSize / Math::Max(referenceResolution, Vector2(1));
    if (screenMatchMode == ScreenMatchMode::EXPAND) {
        return std::min(ratio.x, ratio.y);
    }
    // A geometric blend, so that twice the width and half the height cancel out.
    const float match = Math::Clamp01(matchWidthOrHeight);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

} // namespace Engine
