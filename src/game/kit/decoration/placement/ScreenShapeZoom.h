#pragma once

#include "base/math/Curve.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Halberd {

/// Sets the orthographic size of the camera beside it by the shape of the screen, so that a room drawn in a screen's
/// window grows into the height that a squarer screen gives that window; or the field of view of the virtual camera
/// beside it, or else of the camera itself, so that a shot framed close on a wide screen still holds its width on a
/// squarer one; or the scale of its own object, so that a panel's cards grow into the height that a squarer screen
/// leaves them. A panel that fills its parent, or a row that fills its width, is scaled about its middle and still
/// fills it.
///
/// A panel holding a row of cards that it names grows no more than lets the whole row fit across it, down to the
/// curve's least scale, under which the row scrolls as it did on the widest screens: on a tablet two cards stand large
/// and four still show side by side.
class ScreenShapeZoom final : public Component
{
    DECLARE_TYPE(ScreenShapeZoom, Component);

public:
    static void Describe(TypeBuilder<ScreenShapeZoom>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void Place();
    float ScaleFor(float aspect) const;

    /// Half the height that the camera sees, over the screen's width divided by its height.
    Curve _orthographicSize;
    /// The vertical field of view in degrees, over the same aspect.
    Curve _fieldOfView;
    /// The object's own scale, the same on every axis, over the same aspect.
    Curve _scale;
    /// The row inside the panel whose width the scale keeps inside the room, and that width when last placed.
    Handle<RectTransform> _row;
    float _rowWidth = 0;
    /// Whether the object's rectangle stretches over its parent's width, and its height.
    bool _fillsWidth = false;
    bool _fillsHeight = false;
};

} // namespace Halberd
