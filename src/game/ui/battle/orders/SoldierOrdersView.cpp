#include "game/ui/battle/orders/SoldierOrdersView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/battle/BattleModel.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/wiring/events/OrderEvents.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::Environment;
using Quillon::EnvironmentManager;

void SoldierOrdersView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _battleModel = GetTesselModel<BattleModel>(this);

    const Ref<Environment> world = EnvironmentManager::Instance().GetEnvironment(0);
    if (world) {
        BindEnvironment(*world);
    } else {
        _isEnvironmentAwaited = true;
        EnvironmentManager::Instance().environmentAdded.SetBound({this, &Self::OnEnvironmentAdded}, true);
    }
    _battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
}

void SoldierOrdersView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    }
    if (_environment) {
        for (const Ref<Quillon::Team>& team : _environment->Teams()) {
            team->agentAdded.Unbind({this, &Self::OnAgentAdded});
        }
        _environment->agentRemoved.Unbind({this, &Self::OnAgentRemoved});
    }
}

void SoldierOrdersView::OnEnvironmentAdded(int layerId)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    worlds.environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    _isEnvironmentAwaited = false;
    if (const Ref<Environment> world = worlds.GetEnvironment(layerId)) {
        BindEnvironment(*world);
    }
}

void SoldierOrdersView::BindEnvironment(Environment& environment)
{
    // Agents already in the world were announced before the bar was there.
    _environment = &environment;
    for (const Ref<Quillon::Team>& team : environment.Teams()) {
        team->agentAdded.SetBound({this, &Self::OnAgentAdded}, true);
    }
    environment.agentRemoved.SetBound({this, &Self::OnAgentRemoved}, true);
}

void SoldierOrdersView::OnAgentAdded(Agent& agent)
{
    if (agent.jobName != JobHelper::SOLDIER || agent.teamName != TeamHelper::BLUE || !agent.HasBody()) {
        return;
    }
    auto* assembly = agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>();
    if (!assembly || assembly->initialize()) {
        OnAgentInitialized(agent);
        return;
    }
    assembly->initialized.SetBound({this, &Self::OnAgentInitialized}, true);
}

void SoldierOrdersView::OnAgentInitialized(Agent& agent)
{
    if (agent.HasBody()) {
        if (auto* assembly = agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>()) {
            assembly->initialized.Unbind({this, &Self::OnAgentInitialized});
        }
    }
    if (!AddUnique(_agentsId, agent.id)) {
        return;
    }
    // No population of this game builds the bar's entries: every soldier of the player casts by itself.
    if (const Ref<Quillon::ArchetypeModule> archetype = agent.GetModule<Quillon::ArchetypeModule>()) {
        archetype->AddTag(AbilityHelper::AUTO_CAST_TAG);
    }
}

void SoldierOrdersView::OnAgentRemoved(Agent& agent)
{
    if (!agent.HasBody()) {
        return;
    }
    if (auto* assembly = agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>()) {
        assembly->initialized.Unbind({this, &Self::OnAgentInitialized});
    }
}

void SoldierOrdersView::OnBattleStateChanged(BattleStateType state)
{
    if (state != BattleStateType::OUTRO) {
        return;
    }
    ReportTracking();
    Destroy();
}

void SoldierOrdersView::ReportTracking()
{
    Dispatch(New<SoldierOrdersEvent>(SoldierOrdersEvent::FILL_TRACKING, fullAuto, modeSwitches, autoSoldier,
                                     abilityTrigger));
}

void SoldierOrdersView::Destroy()
{
    _agentsId.clear();
}

} // namespace Halberd
