#pragma once

#include "framework/game/Service.h"
#include "game/data/cameras/CameraModel.h"
#include "game/presentation/registries/CameraCommands.h"

namespace Halberd {

/// Keeps the camera views of CameraModel, and lets one kind of them draw at a time.
class CameraService final : public Service
{
    DECLARE_TYPE(CameraService, Service);

public:
    CameraService();

private:
    void RegisterCameraCommandHandler(const RegisterCameraCommand& command);
    void UnregisterCameraCommandHandler(const UnregisterCameraCommand& command);
    void ActivateCameraCommandHandler(const ActivateCameraCommand& command);

    Handle<CameraModel> _cameraModel = GetModel<CameraModel>();
};

} // namespace Halberd
