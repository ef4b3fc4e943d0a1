/*
 * Builds the credits roll once from the configuration and shows it while the application is in
 * CreditsState. OnCustomTesselReady fetches the model and the state service, and
 * InitializationComplete then follows the state machine, creates the lines and arms the exit
 * button. Leaving through that button restores the earlier state, stops following the states and
 * puts the scroll back to the top.
 */
#include "game/ui/settings/CreditsView.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/states/StateMachine.h"
#include "game/data/credits/CreditsConfigModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/ui/system/widgets/ShellWidgets.h"

namespace Halberd {

void CreditsView::Describe(TypeBuilder<CreditsView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("scrollRect", &Self::_scrollRect).Required();
    type.Field("content", &Self::_content).Required();
    type.Field("copyrightLine", &Self::_copyrightLine).Required();
    type.Field("exitButton", &Self::_exitButton).Required();
    type.Field("entityLineTemplate", &Self::_entityLineTemplate).Required();
    type.Field("teamLineTemplate", &Self::_teamLineTemplate).Required();
    type.Field("jobTitleLineTemplate", &Self::_jobTitleLineTemplate).Required();
    type.Field("nameLineTemplate", &Self::_nameLineTemplate).Required();
}

void CreditsView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _stateProxyService = GetService<ApplicationStateProxyService>();
    _creditsModel = GetModel<CreditsConfigModel>();
    // Needs the credits model fetched above, since it builds the roll straight away.
    InitializationComplete();
}

void CreditsView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void CreditsView::OnEnable()
{
    Super::OnEnable();
    _scrollRect->SetEnabled(true);
}

void CreditsView::OnDisable()
{
    Super::OnDisable();
    // The scroll view may already be gone when the view is disabled as part of being torn down.
    if (_scrollRect) {
        _scrollRect->SetEnabled(false);
    }
}

/// Removing first binds the handler once, however often the view is set up.
void CreditsView::InitializationComplete()
{
    StateMachine().onStateChanged.RemoveAll(this);
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    SetCreditsGUI();
    InitExitButton();
}

void CreditsView::SetCreditsGUI()
{
    for (const CreditLine& line : _creditsModel->credits) {
        // The name template is the fallback, so a line of any type other than the three tested
        // below looks like a name.
        const Template* lineTemplate = _nameLineTemplate.Get();
        if (line.type == CreditLineType::Entity) {
            lineTemplate = _entityLineTemplate.Get();
        } else if (line.type == CreditLineType::Team) {
            lineTemplate = _teamLineTemplate.Get();
        } else if (line.type == CreditLineType::JobTitle) {
            lineTemplate = _jobTitleLineTemplate.Get();
        }
        SceneObject& object = Instantiate(*lineTemplate, _content.Get());
        // Each of the four templates must carry a CreditLineGUIElement on its root object, or this
        // lookup fails.
        object.RequireComponent<CreditLineGUIElement>().SetValue(line.value, true);
    }
    _copyrightLine->SetAsLastSibling();
}

void CreditsView::InitExitButton()
{
    _exitButton->InitButton();
    _exitButton->SetState(0, {.callback = {this, &Self::GoBack}});
    _exitButton->ChangeState(0);
}

void CreditsView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    // Runs on every change of state, so the same line shows the roll on entering the credits and
    // hides it on entering another state.
    _root->SetActive(to.Is<CreditsState>());
}

void CreditsView::GoBack(int)
{
    // The state is restored while the handler is still bound, so a change reported during this
    // call can still hide the root. Resetting first would cut the view off before that.
    _stateProxyService->RestoreState();
    ResetCredits();
}

/// After this the view no longer follows the states: the screen is on its way out.
void CreditsView::ResetCredits()
{
    StateMachine().onStateChanged.RemoveAll(this);
    _scrollRect->SetVerticalNormalizedPosition(SCROLL_CONTENT_TOP_POSITION);
}

} // namespace Halberd
