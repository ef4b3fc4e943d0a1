#pragma once

#include "base/math/Curve.h"
#include "engine/scene/Component.h"

namespace Halberd {

/// Sets the orthographic size of the camera beside it by the shape of the screen, so that a room drawn in a screen's
/// window grows into the height that a squarer screen gives that window; or the field of view of the virtual camera
/// beside it, so that a shot framed close on a wide screen still holds its width on a squarer one.
class ScreenShapeZoom final : public Component
{
    DECLARE_TYPE(ScreenShapeZoom, Component);

public:
    static void Describe(TypeBuilder<ScreenShapeZoom>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Place();

    /// Half the height that the camera sees, over the screen's width divided by its height.
    Curve _orthographicSize;
    /// The vertical field of view in degrees, over the same aspect.
    Curve _fieldOfView;
};

} // namespace Halberd
