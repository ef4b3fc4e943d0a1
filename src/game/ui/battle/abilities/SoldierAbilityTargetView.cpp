/*
 * Spawns one marker under the view's own object and passes the abilityTargeted events of the
 * agent's FeedbackModule on to it. SetAgent creates the marker and listens for added modules,
 * OnModuleAdded binds the event once the module exists, and OnCustomDestroy unbinds it.
 */
#include "game/ui/battle/abilities/SoldierAbilityTargetView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/ui/battle/abilities/SoldierAbilityTargetBehaviour.h"

namespace Halberd {

void SoldierAbilityTargetView::Describe(TypeBuilder<SoldierAbilityTargetView>& type)
{
    type.Field("abilityTemplate", &Self::_abilityTemplate);
}

void SoldierAbilityTargetView::SetAgent(Quillon::Environment& environment, Quillon::Agent& agent)
{
    // The first agent stays: a later call must not spawn a second marker.
    if (_agent) {
        return;
    }
    _environment = &environment;
    _agent = &agent;
    SceneObject& marker = Instantiate(*_abilityTemplate, &Owner());
    _abilityTargetBehaviour = &marker.RequireComponent<SoldierAbilityTargetBehaviour>();
    _feedbackModule = agent.GetModule<FeedbackModule>();
    agent.moduleAdded.SetBound({this, &Self::OnModuleAdded}, true);
    // A module that is already on the agent is bound at once by calling the handler directly.
    if (_feedbackModule) {
        OnModuleAdded(agent, *_feedbackModule);
    }
}

void SoldierAbilityTargetView::OnCustomDestroy()
{
    AbstractSoldierView::OnCustomDestroy();
    if (_feedbackModule) {
        _feedbackModule->abilityTargeted.Unbind({this, &Self::OnAbilityTargeted});
    }
}

void SoldierAbilityTargetView::OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule&)
{
    // This runs for whichever module was added, so the feedback module is looked up by type and
    // the argument is ignored.
    _feedbackModule = agent.GetModule<FeedbackModule>();
    if (_feedbackModule) {
        _feedbackModule->abilityTargeted.SetBound({this, &Self::OnAbilityTargeted}, true);
    }
}

void SoldierAbilityTargetView::OnAbilityTargeted(Quillon::Agent&, const AbilityConfig& config)
{
    if (_abilityTargetBehaviour) {
        _abilityTargetBehaviour->Activate(config);
    }
}

} // namespace Halberd
