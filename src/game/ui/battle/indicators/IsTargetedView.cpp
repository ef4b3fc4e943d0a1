/*
 * Keeps a marker under an agent of the blue team and tells it how many living agents aim at that
 * agent. SetAgent makes the marker and binds the events; from then on a change of the targeting
 * set, an opponent's death or the end of the deploy tag leads to Recount, which passes the count
 * to the marker. The agent's own death or the end of the view leads to RemoveMarker. Views of
 * other teams bind the opponents' deaths but hold no marker.
 */
#include "game/ui/battle/indicators/IsTargetedView.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Team.h"
#include "base/math/Rotation.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/modules/HealthModule.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/ui/battle/effects/TargetFxComponents.h"
#include "game/ui/battle/indicators/IsTargetedBehaviour.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::ArchetypeModule;
using Quillon::Environment;

void IsTargetedView::Describe(TypeBuilder<IsTargetedView>& type)
{
    type.Field("isTargetedTemplate", &Self::_isTargetedTemplate);
}

void IsTargetedView::SetAgent(Environment& environment, Agent& agent)
{
    // While an agent is set, a second call returns before it can bind again or make another
    // marker.
    if (_agent) {
        return;
    }
    // Both teams' views watch the other side's deaths: a death changes who aims at whom.
    const Ref<Quillon::Team> team = agent.team ? agent.team.Get() : environment.GetTeamByName(agent.teamName);
    const std::vector<Ref<Quillon::Team>> opponents =
        team ? team->GetOpponentTeams() : std::vector<Ref<Quillon::Team>>{};
    // Watches the first opponent team alone, and in it the agents whose job is SOLDIER and who
    // have a health module.
    if (!opponents.empty()) {
        for (const Ref<Agent>& opponent : opponents.front()->Agents()) {
            const Ref<HealthModule> health =
                opponent->jobName == JobHelper::SOLDIER ? opponent->GetModule<HealthModule>() : nullptr;
            if (health) {
                health->killed.SetBound({this, &Self::OnOppenentAgentKilled}, true);
                _opponentHealthModules.push_back(health);
            }
        }
    }
    _environment = &environment;
    _agent = &agent;
    // For other teams _healthModule stays null, which is how OnOppenentAgentKilled knows to skip
    // the recount.
    if (agent.teamName != TeamHelper::BLUE) {
        return;
    }

    SceneObject& marker = Instantiate(*_isTargetedTemplate);
    marker.transform.SetLocalPosition({0, 0.1f, 0});
    marker.transform.SetLocalRotation(Math::AngleAxis(180, {0, 1, 0}));
    _isTargetedBehaviour = &marker.RequireComponent<IsTargetedBehaviour>();
    _isTargetedBehaviour->Follower().Reset(agent, {0, 0});
    _isTargetedBehaviour->PrepareMotion();

    _archetypeModule = agent.GetModule<ArchetypeModule>();
    _healthModule = agent.GetModule<HealthModule>();
    if (_archetypeModule) {
        _archetypeModule->BindTagAdded(TagHelper::DEPLOY, {this, &Self::OnDeployTagAdded});
        _archetypeModule->BindTagRemoved(TagHelper::DEPLOY, {this, &Self::OnDeployTagRemoved});
        // The bindings report later changes, so the handler for the present state is called by
        // hand. The marker and both modules must be set by now, since the handlers use them.
        if (_archetypeModule->HasTag(TagHelper::DEPLOY)) {
            OnDeployTagAdded(*_archetypeModule);
        } else {
            OnDeployTagRemoved(*_archetypeModule);
        }
    }
    if (_healthModule) {
        _healthModule->killed.SetBound({this, &Self::OnKilled}, true);
    }
}

void IsTargetedView::OnCustomDestroy()
{
    AbstractSoldierView::OnCustomDestroy();
    // Must come before the module handles are cleared, because it unbinds through them.
    RemoveMarker();
    for (const Handle<HealthModule>& opponent : _opponentHealthModules) {
        if (opponent) {
            opponent->killed.Unbind({this, &Self::OnOppenentAgentKilled});
        }
    }
    _opponentHealthModules.clear();
    _archetypeModule = nullptr;
    _healthModule = nullptr;
}

void IsTargetedView::OnDeployTagAdded(ArchetypeModule&)
{
    // During deployment, changes of the targeting set are not listened to, so they do not bring
    // the hidden marker back.
    if (_healthModule) {
        _healthModule->targetedByAgentSetChanged.Unbind({this, &Self::OnTargetedByAgentSetChanged});
    }
    if (_isTargetedBehaviour) {
        _isTargetedBehaviour->UpdateCount(0, true);
    }
}

void IsTargetedView::OnDeployTagRemoved(ArchetypeModule&)
{
    if (_healthModule) {
        _healthModule->targetedByAgentSetChanged.SetBound({this, &Self::OnTargetedByAgentSetChanged}, true);
    }
    // The set may have changed while nothing listened, so the count is taken afresh.
    Recount();
}

void IsTargetedView::OnTargetedByAgentSetChanged(HealthModule&)
{
    Recount();
}

void IsTargetedView::OnOppenentAgentKilled(HealthModule& module)
{
    if (_healthModule) {
        Recount();
    }
    module.killed.Unbind({this, &Self::OnOppenentAgentKilled});
}

void IsTargetedView::OnKilled(HealthModule&)
{
    RemoveMarker();
}

void IsTargetedView::Recount()
{
    if (!_healthModule || !_isTargetedBehaviour) {
        return;
    }
    int count = 0;
    // Being in the set is not enough: with four agents aiming, one at zero health and one without
    // a body, the marker gets 2.
    for (const Ref<Agent>& aiming : _healthModule->TargetedByAgentSet()->Agents()) {
        const Ref<HealthModule> health = aiming->GetModule<HealthModule>();
        if (health && health->Health() > 0 && aiming->HasBody()) {
            ++count;
        }
    }
    _isTargetedBehaviour->UpdateCount(count, false);
}

// Runs at the agent's death and again from OnCustomDestroy. Clearing the behaviour handle lets the
// second run skip the marker, and makes a Recount set off by a later opponent's death return
// early.
void IsTargetedView::RemoveMarker()
{
    if (_archetypeModule) {
        _archetypeModule->UnbindTagAdded(TagHelper::DEPLOY, {this, &Self::OnDeployTagAdded});
        _archetypeModule->UnbindTagRemoved(TagHelper::DEPLOY, {this, &Self::OnDeployTagRemoved});
    }
    if (_healthModule) {
        _healthModule->killed.Unbind({this, &Self::OnKilled});
        _healthModule->targetedByAgentSetChanged.Unbind({this, &Self::OnTargetedByAgentSetChanged});
    }
    if (_isTargetedBehaviour) {
        _isTargetedBehaviour->Follower().Stop();
        _isTargetedBehaviour->Owner().Destroy();
        _isTargetedBehaviour = nullptr;
    }
}

} // namespace Halberd
