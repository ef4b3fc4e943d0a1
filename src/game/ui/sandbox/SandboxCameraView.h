#pragma once

#include "game/ui/cameras/BaseCameraView.h"

namespace Halberd {

/// The sandbox's camera, of the default kind; the spawner puts it on the first camera of the scene.
class SandboxCameraView final : public BaseCameraView
{
    DECLARE_TYPE(SandboxCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<SandboxCameraView>&) {}
};

} // namespace Halberd
