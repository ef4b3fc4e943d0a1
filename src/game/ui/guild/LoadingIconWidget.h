#pragma once

#include "base/tasks/Task.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Halberd {

/// Stands in for some content while a guild screen waits for data. Hiding it waits a moment before the content comes
/// back, so that an answer that arrives at once does not make the content flicker.
class LoadingIconWidget final : public VantorComplientView
{
    DECLARE_TYPE(LoadingIconWidget, VantorComplientView);

public:
    static void Describe(TypeBuilder<LoadingIconWidget>& type);

    static constexpr char LOADING_STATE[] = "GenericLoadingMvLogo_BasicLoading";

    void ShowLoadingWidget(std::vector<Handle<SceneObject>> objectsToDisable);
    void ShowLoadingWidget(Handle<SceneObject> objectToDisable);
    void HideLoadingWidget();
    void ResetLoadingIndicator();

    /// Run after the delayed hide, when set.
    Action onObjectsHaveLoaded;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void BeginLoadingProcess();
    void ActivatePvPLoadingIndicator(bool indicatorShouldBeActivated);
    void TryToDisablePvPLoadingIndicator();
    Task<> WaitPresumeTimeWhileServerProcessWarContainer();

    Handle<SceneObject> _loadingIndicatorRoot;

    /// Seconds before the content comes back.
    float _processObjectsWaitTime = 0.5f;
    Handle<Animator> _animator;
    std::vector<Handle<SceneObject>> _objToDisableOnIndicatorShows;
    Handle<Routine> _hideRoutine;
    Action _handleLoadingObjects;
};

} // namespace Halberd
