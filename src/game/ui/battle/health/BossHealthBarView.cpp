/*
 * Finds the boss among the soldiers joining a battle and connects its health and shields to one
 * bar. Control runs through events: a world is found or awaited, its teams report new agents, and
 * an agent still being assembled is awaited until its config can be read. Once the boss is
 * recognised, the bar is initialised, the feed is bound to it and the container is shown; the
 * boss's death hides the container again. Handlers are bound in stages, so OnDestroy undoes
 * whichever stages were reached.
 */
#include "game/ui/battle/health/BossHealthBarView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/data/battle/BoundaryParser.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/ui/battle/health/HealthBarBehaviour.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::Environment;
using Quillon::EnvironmentManager;

void BossHealthBarView::Describe(TypeBuilder<BossHealthBarView>& type)
{
    type.Field("healthBarBehaviour", &Self::healthBarBehaviour);
    type.Field("container", &Self::container);
}

void BossHealthBarView::Initialize()
{
    // Hidden from the start, because the panel has nothing to show until a boss is recognised.
    if (container) {
        container->SetActive(false);
    }
    if (const Ref<Environment> world = EnvironmentManager::Instance().GetEnvironment(0)) {
        BindEnvironment(*world);
        return;
    }
    // Remembers that the manager's event is bound, so OnDestroy knows whether there is something
    // to unbind there.
    _isEnvironmentAwaited = true;
    EnvironmentManager::Instance().environmentAdded.SetBound({this, &Self::OnEnvironmentAdded}, true);
}

void BossHealthBarView::RefreshHealthBar()
{
    if (healthBarBehaviour) {
        healthBarBehaviour->Refresh();
    }
}

void BossHealthBarView::OnDestroy()
{
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    }
    if (environment) {
        environment->paused.Unbind({this, &Self::OnEnvironmentPaused});
        environment->resumed.Unbind({this, &Self::OnEnvironmentResumed});
        // Mirrors BindEnvironment: a handler bound there needs its counterpart here, or the world
        // could call a view that is gone.
        for (const Ref<Quillon::Team>& team : environment->Teams()) {
            team->agentAdded.Unbind({this, &Self::OnAgentAdded});
        }
    }
    // Soldiers can lose their body or vanish while awaited, so both are checked before reaching
    // for the assembly component.
    for (const Handle<Agent>& agent : _awaitedAgents) {
        if (agent && agent->HasBody()) {
            if (auto* assembly = agent->actor->sceneObject->GetComponent<SoldierPostAgentCreationController>()) {
                assembly->initialized.Unbind({this, &Self::OnAgentInitialized});
            }
        }
    }
    _awaitedAgents.clear();
    UnbindModules();
}

void BossHealthBarView::OnEnvironmentAdded(int layerId)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    // One world is enough: the view stops listening before it binds, so later worlds don't replace
    // the first.
    worlds.environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    _isEnvironmentAwaited = false;
    if (const Ref<Environment> world = worlds.GetEnvironment(layerId)) {
        BindEnvironment(*world);
    }
}

void BossHealthBarView::BindEnvironment(Environment& world)
{
    environment = &world;
    world.paused.SetBound({this, &Self::OnEnvironmentPaused}, true);
    world.resumed.SetBound({this, &Self::OnEnvironmentResumed}, true);
    // Covers the teams present now and the agents added from now on. Agents already in a team
    // aren't gone through, so this has to run before the boss joins.
    for (const Ref<Quillon::Team>& team : world.Teams()) {
        team->agentAdded.SetBound({this, &Self::OnAgentAdded}, true);
    }
}

void BossHealthBarView::OnAgentAdded(Agent& agent)
{
    if (agent.jobName != JobHelper::SOLDIER) {
        return;
    }
    auto* assembly =
        agent.HasBody() ? agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>() : nullptr;
    // An agent without a body or an assembly component has nothing to wait for, so it is handled
    // at once, like one already assembled.
    if (!assembly || assembly->initialize()) {
        OnAgentInitialized(agent);
        return;
    }
    _awaitedAgents.push_back(&agent);
    assembly->initialized.SetBound({this, &Self::OnAgentInitialized}, true);
}

// Reached from the assembly's event or straight from OnAgentAdded. In the second case there is no
// binding and no awaited entry for the agent, and the two clean-up steps find nothing to remove.
void BossHealthBarView::OnAgentInitialized(Agent& agent)
{
    if (agent.HasBody()) {
        if (auto* assembly = agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>()) {
            assembly->initialized.Unbind({this, &Self::OnAgentInitialized});
        }
    }
    std::erase_if(_awaitedAgents, [&agent](const Handle<Agent>& awaited) { return awaited.Get() == &agent; });

    const Ref<Quillon::BlackboardModule> blackboard = agent.GetModule<Quillon::BlackboardModule>();
    const Ref<SoldierConfig> config =
        blackboard ? blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER) : nullptr;
    // Ordinary soldiers end here, already off the awaited list. An agent without a blackboard or a
    // soldier config is treated the same way.
    if (!config || config->id != SoldierConfigHelper::BOSS_ID) {
        return;
    }
    // If another boss was shown before, its handlers go before the handles are overwritten;
    // afterwards the old modules could no longer be reached from here.
    UnbindModules();
    _healthModule = agent.GetModule<HealthModule>();
    _shieldModule = agent.GetModule<ShieldModule>();
    if (!_healthModule || !healthBarBehaviour) {
        return;
    }
    _healthModule->killed.SetBound({this, &Self::OnKilled}, true);
    // Init comes before the feed is bound, so the first change lands on a bar that already has its
    // maximum and starting health. The container is shown last, once the bar is ready.
    healthBarBehaviour->Init(_healthModule->MaxHealth(), _healthModule->Health(), {});
    _feed->Bind(*_healthModule, _shieldModule.Get(), *healthBarBehaviour);
    if (container) {
        container->SetActive(true);
    }
}

// Serves both a change of boss and OnDestroy, so it has to work when no boss was ever bound.
void BossHealthBarView::UnbindModules()
{
    if (_healthModule) {
        _healthModule->killed.Unbind({this, &Self::OnKilled});
    }
    _feed->Unbind();
}

// Drops the death handler and hides the panel only. The feed stays bound until UnbindModules runs
// for the next boss or on destruction.
void BossHealthBarView::OnKilled(HealthModule& module)
{
    module.killed.Unbind({this, &Self::OnKilled});
    if (container) {
        container->SetActive(false);
    }
}

void BossHealthBarView::OnEnvironmentPaused(Environment&)
{
    if (healthBarBehaviour) {
        // Only the flag changes; the feed stays bound, so values arriving during the pause still
        // reach the bar.
        healthBarBehaviour->isPaused = true;
    }
}

void BossHealthBarView::OnEnvironmentResumed(Environment&)
{
    if (healthBarBehaviour) {
        healthBarBehaviour->isPaused = false;
    }
}

} // namespace Halberd
