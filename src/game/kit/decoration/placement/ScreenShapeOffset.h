#pragma once

#include "base/math/Curve.h"
#include "engine/scene/Component.h"

namespace Halberd {

/// Slides its object sideways by the shape of the screen, so that what a 3D room shows beside a screen's panels keeps
/// clear of them, and of the screen's edges, on a squarer screen as on a wide one.
class ScreenShapeOffset final : public Component
{
    DECLARE_TYPE(ScreenShapeOffset, Component);

public:
    static void Describe(TypeBuilder<ScreenShapeOffset>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Place();

    /// The local x, in the parent's units, over the screen's width divided by its height.
    Curve _offsetX;
};

} // namespace Halberd
