/*
 * Sets a rectangle's size from what its content asks for or from a fixed ratio. Layout arranges
 * the horizontal axis before the vertical one, so a height measured here can build on the width
 * already set. The ratio fitter ignores which axis is being arranged and does the same work in
 * both passes.
 */
#include "engine/ui/layout/Fitters.h"

namespace Engine {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type)
{
    type.Property("horizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit);
    type.Property("verticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
}

void ContentSizeFitter::Arrange(Axis axis)
{
    const FitMode mode = axis == Axis::HORIZONTAL ? _horizontalFit : _verticalFit;
    // An unconstrained axis is left untouched, so something else may set its size.
    if (mode != FitMode::UNCONSTRAINED) {
        const LayoutSize size = Layout::Measure(Owner(), axis);
        GetRectTransform().SetSize(axis, mode == FitMode::MIN_SIZE ? size.min : size.preferred);
    }
}

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type)
{
    type.Property("mode", &AspectRatioFitter::Mode, &AspectRatioFitter::SetMode);
    type.Property("aspectRatio", &AspectRatioFitter::AspectRatio, &AspectRatioFitter::SetAspectRatio);
}

void AspectRatioFitter::Arrange(Axis axis)
{
    // Keeps a ratio of 0, a negative one, an infinity or a NaN out of the divisions below.
    if (!std::isfinite(_aspectRatio) || _aspectRatio <= 0) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    if (_mode == AspectMode::WIDTH_CONTROLS_HEIGHT) {
        // A width of 300 at a ratio of 1.5 gives a height of 200.
        rect.SetSize(Axis::VERTICAL, rect.Size().x / _aspectRatio);
    } else if (_mode == AspectMode::HEIGHT_CONTROLS_WIDTH) {
        rect.SetSize(Axis::HORIZONTAL, rect.Size().y * _aspectRatio);
    } else {
        FitToParent();
    }
}

void AspectRatioFitter::FitToParent() const
{
    RectTransform& rect = GetRectTransform();
    const Vector2 room = rect.Parent() ? rect.Parent()->Size() : Vector2();
    // Both candidates are widths. A parent of 400 by 300 and a ratio of 2 give 400 and 600:
    // fitting takes 400 by 200, enveloping 600 by 300.
    const auto [smaller, larger] = std::minmax({room.x, room.y * _aspectRatio});
    const float width = _mode == AspectMode::FIT_IN_PARENT ? smaller : larger;

    // Stretched anchors make every resize of the parent reach this rectangle, and so this fitter.
    rect.SetAnchors(Vector2(0), Vector2(1));
    rect.SetAnchoredPosition({});
    // With stretched anchors the delta counts from the parent's size: 400 by 200 in a parent of
    // 400 by 300 is (0, -100).
    rect.SetSizeDelta(Vector2(width, width / _aspectRatio) - room);
}

} // namespace Engine
