/*
 * Equips a newly created deployed agent with its modules, then ties it to the agent that deployed
 * it. The parent and the agent can arrive in either order: each entry point stores its own side,
 * and the shared attach step returns early until both handles are live. Attaching can run again
 * for each new parent, so whatever depends on the parent belongs in that step and not in
 * PostInitialization.
 */
#include "game/battle/assembly/DeployedAgentPostAgentCreationController.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Team.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/FxModules.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/helpers/battle/EnvironmentExtension.h"

namespace Halberd {

void DeployedAgentPostAgentCreationController::Describe(TypeBuilder<DeployedAgentPostAgentCreationController>& type)
{
    type.Field("_hasTargetModule", &Self::_hasTargetModule);
    type.Field("_canBeTargeted", &Self::_canBeTargeted);
}

void DeployedAgentPostAgentCreationController::UpdateParent(Quillon::Agent& parent, bool addToParentTeam)
{
    _parent = &parent;
    _addToParentTeam = addToParentTeam;
    // Before PostInitialization there is no agent yet; the parent and the flag just stored are
    // then picked up at its end.
    if (_self) {
        UpdateParent();
    }
}

void DeployedAgentPostAgentCreationController::PostInitialization(Quillon::Agent& agent)
{
    _self = &agent;
    agent.AddModule(New<AbilityFxModule>(EnvironmentExtension::GetService<HB_FxService>(*agent.GetEnvironment())));
    if (_hasTargetModule) {
        agent.AddModule(New<TargetModule>());
    }
    if (_canBeTargeted) {
        const auto statuses = New<StatusModule>();
        agent.AddModule(New<HealthModule>(1.0f));
        agent.AddModule(statuses);
        statuses->AddStatus(StatusKind::INVINCIBLE, -1, agent);
    }
    // Listeners hear this before the call below attaches a parent; agentInitialized follows only
    // when a parent is known, and again at each later attachment.
    agentCreated.Execute(agent);
    UpdateParent();
}

void DeployedAgentPostAgentCreationController::UpdateParent()
{
    Quillon::Agent* parent = _parent.Get();
    Quillon::Agent* self = _self.Get();
    if (!parent || !self) {
        return;
    }
    Ref<FamilyModule> family = self->GetModule<FamilyModule>();
    // A reused agent keeps its family module, and only the parent in it is replaced.
    if (!family) {
        family = New<FamilyModule>();
        self->AddModule(family);
    }
    family->SetParent(*parent);
    // A pooled agent still has the copy of an earlier parent's stats, which would stay first of its kind.
    if (const Ref<StatModule> parentStats = parent->GetModule<StatModule>()) {
        if (const Ref<StatModule> previous = self->GetModule<StatModule>()) {
            self->RemoveModule<StatModule>();
            previous->Dispose();
        }
        self->AddModule(New<StatModule>(*parentStats));
    }
    if (_addToParentTeam && parent->team) {
        parent->team->Add(*self);
    }
    if (_canBeTargeted) {
        if (const Ref<HealthModule> health = self->GetModule<HealthModule>()) {
            health->Revive();
        }
    }
    agentInitialized.Execute(*self);
}

} // namespace Halberd
