#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class ScreenMatchMode
{
    /// Follows the screen's width, its height or a blend of the two.
    MATCH_WIDTH_OR_HEIGHT,
    /// The canvas is never smaller than the reference, either way.
    EXPAND,
};
ENUM_NAMES(ScreenMatchMode, MATCH_WIDTH_OR_HEIGHT, EXPAND)

/// Scales the root canvas beside it with the screen. Without one, a canvas unit is a pixel.
class CanvasScaler final : public Component
{
    DECLARE_TYPE(CanvasScaler, Component);

public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    /// Pixels per canvas unit.
    float ScaleFactorFor(Vector2 screenSize) const;

    /// The screen that the canvas was designed for.
    Vector2 referenceResolution{1136, 640};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT;
    /// 0 keeps the reference width and 1 the reference height.
    float matchWidthOrHeight = 0;
};

} // namespace Engine
