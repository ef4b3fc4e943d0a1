#pragma once

#include "framework/commands/Command.h"
#include "game/data/cameras/ICameraView.h"

namespace Halberd {

/// Lists a view under its exact class, in place of an earlier one of that class.
struct RegisterCameraCommand : Command
{
    Handle<ICameraView> cameraView;
};

struct UnregisterCameraCommand : Command
{
    /// The exact class of the view.
    const TypeInfo* cameraType = nullptr;
};

/// Enables the registered cameras of one kind, and disables all the others.
struct ActivateCameraCommand : Command
{
    CameraKind cameraKind = CameraKind::NO_CAMERA;
};

} // namespace Halberd
