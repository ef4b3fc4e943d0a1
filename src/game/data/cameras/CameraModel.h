#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"
#include "game/data/cameras/CameraRequests.h"
#include "game/data/cameras/ICameraView.h"

#include <optional>

namespace Halberd {

/// Where views, services and tree nodes meet over the cameras: which there are, which is active, and what the battle
/// camera is asked to do. A view is known by its exact class.
class CameraModel final : public StateModel
{
    DECLARE_TYPE(CameraModel, StateModel);

public:
    /// Null and NO_CAMERA while no view is active.
    Camera* ActiveCamera() const;
    CameraKind ActiveCameraKind() const;

    /// Does nothing for a class without a view.
    void SetActiveCamera(const TypeInfo& viewType);

    bool IsActiveCamera(CameraKind kind) const { return _activeCameraView && _activeCameraView->Kind() == kind; }

    template <class View>
    bool IsActiveCamera() const
    {
        return _activeCameraView && &_activeCameraView.GetObject()->GetType() == &TypeOf<View>();
    }

    /// Null when no such view is registered.
    template <class View>
    Camera* GetCamera() const
    {
        const Handle<ICameraView> view = FindView(TypeOf<View>());
        return view ? view->GetCamera() : nullptr;
    }

    template <class View>
    void RegisterAnimatorEnterState(int animationStateFullHash)
    {
        RegisterAnimatorEnterState(TypeOf<View>(), animationStateFullHash);
    }

    /// The hash of "Nothing" until the view has entered a state.
    template <class View>
    int GetLastAnimatorEnterState() const
    {
        return GetLastAnimatorEnterState(TypeOf<View>());
    }

    /// The shake starts now.
    void AddCameraShakeConfig(CameraShakeConfig shake);
    void AddCameraMoveConfig(CameraMoveConfig move);

    void Reset() override { cameraViews.Clear(); }

    OrderedMap<const TypeInfo*, Handle<ICameraView>> cameraViews;

    /// In the order of their requests. The battle cameras remove the finished ones.
    std::vector<CameraShakeConfig> cameraShakeConfigs;

    /// The last one that was requested.
    std::optional<CameraMoveConfig> cameraMoveConfig;

    Signal<Camera*> onActiveCameraChanged;
    Signal<> onCameraShakeConfigsAdded;
    Signal<> onCameraMoveNodeConfigAdded;
    Signal<ICameraView&, int> onCameraAnimatorEnterStateChanged;

private:
    Handle<ICameraView> FindView(const TypeInfo& viewType) const { return cameraViews.GetOr(&viewType, nullptr); }
    void RegisterAnimatorEnterState(const TypeInfo& viewType, int animationStateFullHash);
    int GetLastAnimatorEnterState(const TypeInfo& viewType) const;

    Handle<ICameraView> _activeCameraView;
    OrderedMap<const TypeInfo*, int> _animatorEnterStates;
};

} // namespace Halberd
