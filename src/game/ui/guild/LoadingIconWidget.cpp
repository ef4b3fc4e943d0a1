/*
 * Swaps a set of objects for an animated indicator and back. Showing stores the objects, hides
 * them and turns the indicator on; hiding starts a timed routine that reverses this after the
 * wait. The stored list and the handle of the pending routine are shared by both paths.
 */
#include "game/ui/guild/LoadingIconWidget.h"

#include "base/tasks/Routine.h"
#include "engine/animation/animator/Animator.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

void LoadingIconWidget::Describe(TypeBuilder<LoadingIconWidget>& type)
{
    type.Field("loadingIndicatorRoot", &Self::_loadingIndicatorRoot).Required();
    type.Field("processObjectsWaitTime", &Self::_processObjectsWaitTime);
    type.Field("animator", &Self::_animator);
}

void LoadingIconWidget::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    // Until this is set, hiding does nothing and showing only turns the indicator on.
    if (!_handleLoadingObjects) {
        _handleLoadingObjects = {this, &Self::TryToDisablePvPLoadingIndicator};
    }
}

void LoadingIconWidget::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // Stops a pending hide, and clearing the handler keeps later calls from starting another.
    ResetLoadingIndicator();
    _handleLoadingObjects = {};
}

void LoadingIconWidget::ShowLoadingWidget(std::vector<Handle<SceneObject>> objectsToDisable)
{
    _objToDisableOnIndicatorShows = std::move(objectsToDisable);
    BeginLoadingProcess();
}

void LoadingIconWidget::ShowLoadingWidget(Handle<SceneObject> objectToDisable)
{
    ShowLoadingWidget(std::vector{std::move(objectToDisable)});
}

void LoadingIconWidget::HideLoadingWidget()
{
    if (_handleLoadingObjects) {
        _handleLoadingObjects();
    }
}

void LoadingIconWidget::ResetLoadingIndicator()
{
    if (_hideRoutine) {
        _hideRoutine->Stop();
    }
    _hideRoutine = nullptr;
}

// Showing runs the hide handler first, so a second show while the indicator is up also ends with the content back.
void LoadingIconWidget::BeginLoadingProcess()
{
    if (_handleLoadingObjects) {
        _handleLoadingObjects();
    }
    ActivatePvPLoadingIndicator(true);
}

void LoadingIconWidget::ActivatePvPLoadingIndicator(bool indicatorShouldBeActivated)
{
    for (const Handle<SceneObject>& object : _objToDisableOnIndicatorShows) {
        if (object) {
            object->SetActive(!indicatorShouldBeActivated);
        }
    }
    _loadingIndicatorRoot->SetActive(indicatorShouldBeActivated);
    // Plays from time zero, so the animation restarts on every show.
    if (indicatorShouldBeActivated && _animator) {
        _animator->Play(LOADING_STATE, Animator::ANY_LAYER, 0.0f);
    }
}

void LoadingIconWidget::TryToDisablePvPLoadingIndicator()
{
    // Each call restarts the wait: with 0.5 seconds, hides at 0 and 0.3 bring the content back at
    // 0.8. If the widget or indicator is inactive, the objects return at once, without the
    // callback.
    if (Owner().IsActiveInHierarchy() && _loadingIndicatorRoot->IsActiveInHierarchy()) {
        ResetLoadingIndicator();
        _hideRoutine = StartRoutine(WaitPresumeTimeWhileServerProcessWarContainer());
        return;
    }
    for (const Handle<SceneObject>& object : _objToDisableOnIndicatorShows) {
        if (object) {
            object->SetActive(true);
        }
    }
}

Task<> LoadingIconWidget::WaitPresumeTimeWhileServerProcessWarContainer()
{
    co_await WaitSeconds(_processObjectsWaitTime);
    // Cleared before the callback, so a ResetLoadingIndicator called from there doesn't stop the
    // routine that is running it. The callback runs while the indicator still covers for the
    // content.
    _hideRoutine = nullptr;
    if (onObjectsHaveLoaded) {
        onObjectsHaveLoaded();
    }
    ActivatePvPLoadingIndicator(false);
}

} // namespace Halberd
