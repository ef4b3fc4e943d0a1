/*
 * Switches one scene object on or off by the class name of the current application state. The view
 * subscribes to the state machine once it is ready, and both the first check and later changes end
 * in the same test.
 */
#include "game/kit/toolkit/ApplicationStateRootView.h"

#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"

namespace Halberd {

void ApplicationStateRootView::Describe(TypeBuilder<ApplicationStateRootView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("applicationStateEnum", &Self::_applicationStateEnum);
}

void ApplicationStateRootView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // Applies the state that is already current, without waiting for the next change.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void ApplicationStateRootView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void ApplicationStateRootView::ApplicationStateChangedHandler(StateController*, StateController& next)
{
    CheckViewActivate(&next);
}

void ApplicationStateRootView::CheckViewActivate(const StateController* state)
{
    // A missing state or an empty list hides the object.
    _root->SetActive(state && Contains(_applicationStateEnum, state->TypeName()));
}

} // namespace Halberd
