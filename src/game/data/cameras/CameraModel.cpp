/*
 * Records which camera view is active and passes requests for shakes, moves and animator states on
 * by signal. Views are looked up by type in cameraViews, and state is stored before the signal is
 * raised, so a listener that reads the model sees the new value.
 */
#include "game/data/cameras/CameraModel.h"

#include "game/helpers/animation/AnimatorHelper.h"

namespace Halberd {

Camera* CameraModel::ActiveCamera() const
{
    return _activeCameraView ? _activeCameraView->GetCamera() : nullptr;
}

CameraKind CameraModel::ActiveCameraKind() const
{
    return _activeCameraView ? _activeCameraView->Kind() : CameraKind::NO_CAMERA;
}

void CameraModel::SetActiveCamera(const TypeInfo& viewType)
{
    if (const Handle<ICameraView> view = FindView(viewType)) {
        _activeCameraView = view;
        onActiveCameraChanged.Execute(view->GetCamera());
    }
}

void CameraModel::AddCameraShakeConfig(CameraShakeConfig shake)
{
    // Overwrites a start time given by the caller, so progress counts from this request.
    shake.startTime = Time::Now();
    cameraShakeConfigs.push_back(shake);
    onCameraShakeConfigsAdded.Execute();
}

void CameraModel::AddCameraMoveConfig(CameraMoveConfig move)
{
    cameraMoveConfig = std::move(move);
    onCameraMoveNodeConfigAdded.Execute();
}

void CameraModel::RegisterAnimatorEnterState(const TypeInfo& viewType, int animationStateFullHash)
{
    // The hash is kept even without a registered view; only the signal needs one.
    _animatorEnterStates.Set(&viewType, animationStateFullHash);
    if (const Handle<ICameraView> view = FindView(viewType)) {
        onCameraAnimatorEnterStateChanged.Execute(*view, animationStateFullHash);
    }
}

int CameraModel::GetLastAnimatorEnterState(const TypeInfo& viewType) const
{
    return _animatorEnterStates.GetOr(&viewType, AnimatorHelper::CAMERA_NOTHING);
}

} // namespace Halberd
