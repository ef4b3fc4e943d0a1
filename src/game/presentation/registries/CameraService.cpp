/*
 * Keeps the table of camera views in CameraModel up to date from commands, and switches their
 * cameras by kind. Views are keyed by their runtime class, so registering and unregistering must
 * name the same exact class. Activation goes through the whole table and drops entries whose view
 * is gone.
 */
#include "game/presentation/registries/CameraService.h"

#include "engine/logging/LiveLogger.h"
#include "engine/render/scene/Camera.h"

namespace Halberd {

CameraService::CameraService()
{
    BindCommand(&CameraService::RegisterCameraCommandHandler);
    BindCommand(&CameraService::UnregisterCameraCommandHandler);
    BindCommand(&CameraService::ActivateCameraCommandHandler);
}

void CameraService::RegisterCameraCommandHandler(const RegisterCameraCommand& command)
{
    if (!command.cameraView) {
        LiveLogger::LogError("CameraModel:Cannot register null reference.");
        return;
    }
    _cameraModel->cameraViews.Set(&command.cameraView.GetObject()->GetType(), command.cameraView);
}

void CameraService::UnregisterCameraCommandHandler(const UnregisterCameraCommand& command)
{
    if (!_cameraModel->cameraViews.Remove(command.cameraType)) {
        LiveLogger::LogWarning("CameraModel:Cannot unregister " +
                               (command.cameraType ? command.cameraType->Name() : ""));
    }
}

void CameraService::ActivateCameraCommandHandler(const ActivateCameraCommand& command)
{
    for (const TypeInfo* type : _cameraModel->cameraViews.Keys()) {
        const Handle<ICameraView> view = _cameraModel->cameraViews.GetOr(type, nullptr);
        if (!view) {
            _cameraModel->cameraViews.Remove(type);
            continue;
        }
        // If no view is of the wanted kind, all the cameras found end up disabled and
        // SetActiveCamera is not called.
        const bool isWanted = view->Kind() == command.cameraKind;
        // A view may have no camera at the moment; it can still be made the active one below.
        if (Camera* camera = view->GetCamera()) {
            camera->SetEnabled(isWanted);
        }
        if (isWanted) {
            _cameraModel->SetActiveCamera(*type);
        }
    }
}

} // namespace Halberd
