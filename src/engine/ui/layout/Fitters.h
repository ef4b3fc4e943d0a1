#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

enum class FitMode
{
    UNCONSTRAINED,
    MIN_SIZE,
    PREFERRED_SIZE
};
ENUM_NAMES(FitMode, UNCONSTRAINED, MIN_SIZE, PREFERRED_SIZE)

/// Gives its rectangle the size that the text, image or group on it asks for. It grows away from its pivot.
class ContentSizeFitter final : public LayoutController
{
    DECLARE_TYPE(ContentSizeFitter, LayoutController);

public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    FitMode HorizontalFit() const { return _horizontalFit; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetHorizontalFit(FitMode mode) { SetLayoutValue(_horizontalFit, mode); }
    void SetVerticalFit(FitMode mode) { SetLayoutValue(_verticalFit, mode); }

    void Arrange(Axis axis) override;

private:
    FitMode _horizontalFit = FitMode::UNCONSTRAINED;
    FitMode _verticalFit = FitMode::UNCONSTRAINED;
};

enum class AspectMode
{
    WIDTH_CONTROLS_HEIGHT,
    HEIGHT_CONTROLS_WIDTH,
    FIT_IN_PARENT,
    ENVELOPE_PARENT
};
ENUM_NAMES(AspectMode, WIDTH_CONTROLS_HEIGHT, HEIGHT_CONTROLS_WIDTH, FIT_IN_PARENT, ENVELOPE_PARENT)

/// Keeps its rectangle in shape.
class AspectRatioFitter final : public LayoutController
{
    DECLARE_TYPE(AspectRatioFitter, LayoutController);

public:
    static void Describe(TypeBuilder<AspectRatioFitter>& type);

    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode) { SetLayoutValue(_mode, mode); }

    /// Width over height. A ratio that is not a positive number leaves the rectangle alone.
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio) { SetLayoutValue(_aspectRatio, ratio); }

    void Arrange(Axis axis) override;

private:
    void FitToParent() const;

    AspectMode _mode = AspectMode::FIT_IN_PARENT;
    float _aspectRatio = 1;
};

} // namespace Engine
