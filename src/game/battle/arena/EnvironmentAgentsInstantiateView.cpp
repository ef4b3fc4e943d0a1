/*
 * Spawns the battle's supervisor agents, counts them in and keeps the battle state tagged on some
 * of them. Battle state changes drive it: ARENA_SETUP spawns, BATTLE_END drops the agent
 * references, and other states go to TagSyncedAgents. An agent, its archetype module or a smart
 * object may appear later than its scene object, so the work continues in handlers of
 * agentCreated, moduleAdded and smartObjectCreated. Once the created agents reach
 * ExpectedAgentCount, supervisorsInstantiated is fired.
 */
#include "game/battle/arena/EnvironmentAgentsInstantiateView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameAccessor.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/battle/ArchetypeHelper.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/battle/TagHelper.h"

#include <algorithm>

namespace Halberd {

using Quillon::AbstractModule;
using Quillon::Agent;
using Quillon::AgentController;
using Quillon::ArchetypeModule;
using Quillon::SmartObject;
using Quillon::SmartObjectController;
using Quillon::SmartObjectModule;

void EnvironmentAgentsInstantiateView::Describe(TypeBuilder<EnvironmentAgentsInstantiateView>& type)
{
    type.Field("agents", &Self::agents);
    type.Field("pvpAgents", &Self::pvpAgents);
    type.Field("battleTechAgents", &Self::battleTechAgents);
    type.Field("toBeSyncedWithWaveTagsAgents", &Self::toBeSyncedWithWaveTagsAgents);
    type.Field("targetingOrderagent", &Self::targetingOrderagent);
}

// Handles the current state right after binding, so a view that starts during ARENA_SETUP spawns
// its supervisors without waiting for another change.
void EnvironmentAgentsInstantiateView::Initialize()
{
    _battleModel = GetModel<BattleModel>();
    _playerProgressionModel = GetModel<PlayerProgressionModel>();
    _eventModel = GetModel<EventModel>();
    _battlesConfigModel = Vantor::GameAccessor::GetModel<BattlesConfigModel>();
    _teamDeploymentModel = Vantor::GameAccessor::GetModel<TeamDeploymentModel>();
    _campaignsConfigModel = Vantor::GameAccessor::GetModel<CampaignsConfigModel>();
    _guildsConfigModel = Vantor::GameAccessor::GetModel<GuildsConfigModel>();
    _battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChange});
    OnBattleStateChange(_battleModel->BattleState());
}

// Disposes the agents before destroying the scene objects spawned for them. The loop runs over a
// copy, so _spawnedAgents may change during Dispose without breaking it.
void EnvironmentAgentsInstantiateView::OnDestroy()
{
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChange});
    }
    _battleModel = nullptr;
    _playerProgressionModel = nullptr;
    _eventModel = nullptr;
    _battlesConfigModel = nullptr;
    _teamDeploymentModel = nullptr;
    _campaignsConfigModel = nullptr;
    _guildsConfigModel = nullptr;
    for (const Ref<Agent>& agent : std::vector(_spawnedAgents)) {
        agent->Dispose();
    }
    _spawnedAgents.clear();
    _syncedAchetypeModules.clear();
    _syncedArchetypeModuleLastBattleState.clear();
    for (const Handle<SceneObject>& instance : _supervisorSceneObjects) {
        if (instance) {
            instance->Destroy();
        }
    }
    _supervisorSceneObjects.clear();
}

void EnvironmentAgentsInstantiateView::OnBattleStateChange(BattleStateType state)
{
    if (state == BattleStateType::ARENA_SETUP) {
        InstantiateSupervisors();
        return;
    }
    if (state == BattleStateType::BATTLE_END) {
        CleanSupervisors();
        return;
    }
    TagSyncedAgents(state);
}

// Each supervisor spawned here must be counted in ExpectedAgentCount under the same condition.
// With one too few counted the signal comes early; with one too many it never comes.
void EnvironmentAgentsInstantiateView::InstantiateSupervisors()
{
    SpawnSupervisor(*targetingOrderagent);
    for (const Ref<Template>& supervisor : agents) {
        SpawnSupervisor(*supervisor);
    }
    if (_teamDeploymentModel->IsPvpMode()) {
        for (const Ref<Template>& supervisor : pvpAgents) {
            SpawnSupervisor(*supervisor);
        }
    }
    std::vector<uint32_t> ids;
    if (HasBattleTechs(ids)) {
        InstantiateBattleTechs(battleTechAgents, ids);
    }
}

AgentController& EnvironmentAgentsInstantiateView::SpawnSupervisor(const Template& agentTemplate)
{
    SceneObject& instance = Instantiate(agentTemplate);
    _supervisorSceneObjects.emplace_back(&instance);
    AgentController& controller = instance.RequireComponent<AgentController>();
    controller.agentCreated.Bind({this, &Self::AgentCreatedHandler});
    // Compares template identity, so toBeSyncedWithWaveTagsAgents must refer to the very template
    // that is spawned, not an equal copy. Such an agent gets two handlers on agentCreated: one
    // counts it, the other looks for its archetype module.
    const bool isSynced = std::ranges::any_of(
        toBeSyncedWithWaveTagsAgents, [&](const Ref<Template>& synced) { return synced.Get() == &agentTemplate; });
    if (isSynced) {
        controller.agentCreated.Bind({this, &Self::AgentSyncedWithWaveCreatedHandler});
    }
    return controller;
}

void EnvironmentAgentsInstantiateView::InstantiateBattleTechs(const std::vector<Ref<Template>>& templates,
                                                              const std::vector<uint32_t>& ids)
{
    // Kept in a member because agentCreated passes only the agent to
    // BattleTechAgentCreatedHandler.
    _battleTechIds = ids;
    for (const Ref<Template>& battleTech : templates) {
        AgentController& controller = SpawnSupervisor(*battleTech);
        if (controller.agent) {
            GiveBattleTechs(*controller.agent, ids);
            continue;
        }
        controller.agentCreated.Bind({this, &Self::BattleTechAgentCreatedHandler});
    }
}

void EnvironmentAgentsInstantiateView::BattleTechAgentCreatedHandler(Agent& agent)
{
    agent.actor->sceneObject->RequireComponent<AgentController>().agentCreated.Unbind(
        {this, &Self::BattleTechAgentCreatedHandler});
    GiveBattleTechs(agent, _battleTechIds);
}

void EnvironmentAgentsInstantiateView::GiveBattleTechs(Agent& agent, const std::vector<uint32_t>& ids)
{
    for (const uint32_t id : ids) {
        const Ref<BattleTechConfig> config = _battlesConfigModel->battleTechById.GetOr(id, nullptr);
        // An unknown id is logged and skipped; the remaining techs are still given.
        if (!config) {
            LiveLogger::LogError("Missing battle tech id : " + std::to_string(id));
            continue;
        }
        AddBattleTechSmartObjects(agent, config->archetype);
    }
}

// Gives each battle tech its own child object under the agent's, named after the archetype, with a
// controller set up for that archetype. A smart object that already exists is used at once,
// otherwise when it is created.
void EnvironmentAgentsInstantiateView::AddBattleTechSmartObjects(Agent& agent, const std::string& archetype)
{
    SceneObject& holder = SceneObject::Create(archetype, agent.actor->sceneObject.Get());
    auto& controller = holder.AddComponent<SmartObjectController>();
    controller.components = {SmartObjectController::ComponentsEnum::Archetype};
    controller.archetypeProxy.archetype = ArchetypeHelper::FormFullPath(ArchetypeHelper::BATTLE_TECH_PATH, archetype);
    controller.layer = archetype;
    if (controller.smartObject) {
        agent.GetModule<SmartObjectModule>()->Use(controller.smartObject);
        return;
    }
    controller.smartObjectCreated.Bind({this, &Self::BattleTechSmartObjectCreatedHandler});
}

void EnvironmentAgentsInstantiateView::BattleTechSmartObjectCreatedHandler(SmartObject& smartObject)
{
    SceneObject& holder = *smartObject.actor;
    holder.RequireComponent<SmartObjectController>().smartObjectCreated.Unbind(
        {this, &Self::BattleTechSmartObjectCreatedHandler});
    // The event passes only the smart object, so the agent is reached through the holder's parent,
    // which AddBattleTechSmartObjects set.
    const Ref<Agent> agent = holder.Parent()->RequireComponent<AgentController>().agent;
    agent->GetModule<SmartObjectModule>()->Use(Ref(&smartObject));
}

void EnvironmentAgentsInstantiateView::AgentCreatedHandler(Agent& agent)
{
    _spawnedAgents.emplace_back(&agent);
    // With three agents, no PvP and no battle techs, 1 + 3 = 4 are expected, so the fourth
    // creation starts the signal.
    if (_spawnedAgents.size() >= ExpectedAgentCount()) {
        StartRoutine(DoSendSupervisorInstantiated());
    }
}

Task<> EnvironmentAgentsInstantiateView::DoSendSupervisorInstantiated()
{
    // Lets the other handlers of the last agent's creation, such as the one giving it battle
    // techs, run before the signal.
    co_await EndOfFrame();
    _battleModel->supervisorsInstantiated.Execute();
}

// The archetype module may be missing at creation; then each added module is checked until it
// turns up.
void EnvironmentAgentsInstantiateView::AgentSyncedWithWaveCreatedHandler(Agent& agent)
{
    if (const Ref<ArchetypeModule> archetype = agent.GetModule<ArchetypeModule>()) {
        ModuleAddedHandler(agent, *archetype);
        return;
    }
    agent.moduleAdded.Bind({this, &Self::ModuleAddedHandler});
}

void EnvironmentAgentsInstantiateView::ModuleAddedHandler(Agent& agent, AbstractModule& module)
{
    auto* archetype = dynamic_cast<ArchetypeModule*>(&module);
    if (!archetype) {
        return;
    }
    agent.moduleAdded.Unbind({this, &Self::ModuleAddedHandler});
    // The two lists run in step: entry i of the second is the state tag now on module i, empty
    // until the first one is set.
    _syncedAchetypeModules.emplace_back(archetype);
    _syncedArchetypeModuleLastBattleState.emplace_back();
}

// Drops the references without disposing the agents, and so resets the count that
// AgentCreatedHandler compares. The supervisor scene objects and synced modules are kept until
// OnDestroy.
void EnvironmentAgentsInstantiateView::CleanSupervisors()
{
    _spawnedAgents.clear();
}

bool EnvironmentAgentsInstantiateView::HasBattleTechs(std::vector<uint32_t>& ids) const
{
    return BattleHelper::HasBattleTechsInCurrentMission(*_battlesConfigModel, *_teamDeploymentModel,
                                                        *_campaignsConfigModel, *_eventModel, *_guildsConfigModel,
                                                        *_playerProgressionModel, ids);
}

bool EnvironmentAgentsInstantiateView::HasBattleTechs() const
{
    std::vector<uint32_t> ignored;
    return HasBattleTechs(ignored);
}

// The leading 1 is targetingOrderagent. In PvP mode with three agents, two pvpAgents and one
// battle tech template in use, the result is 1 + 3 + 2 + 1 = 7. Battle techs count by template,
// not by id.
size_t EnvironmentAgentsInstantiateView::ExpectedAgentCount() const
{
    size_t expected = 1 + agents.size();
    if (_teamDeploymentModel->IsPvpMode()) {
        expected += pvpAgents.size();
    }
    if (HasBattleTechs()) {
        expected += battleTechAgents.size();
    }
    return expected;
}

void EnvironmentAgentsInstantiateView::TagSyncedAgents(BattleStateType state)
{
    if (state == BattleStateType::INTRO || state == BattleStateType::END_TRANSITION) {
        // With waveCount 3, WaveIndex() 0 adds the WAVE tag ending in 1, and 2 adds the one ending
        // in 3 along with LAST_WAVE. Earlier wave tags are not removed here, unlike the state tag
        // below.
        const int wave = _battleModel->WaveIndex() + 1;
        for (const Ref<ArchetypeModule>& archetype : _syncedAchetypeModules) {
            if (wave == _battleModel->waveCount) {
                archetype->AddTag(TagHelper::LAST_WAVE);
            }
            archetype->AddTag(TagHelper::WAVE + std::to_string(wave));
        }
    }
    // The enumerator's name becomes the tag, so renaming a BattleStateType value changes what the
    // modules carry.
    const std::string stateTag(EnumName(state));
    for (size_t i = 0; i < _syncedAchetypeModules.size(); ++i) {
        std::string& lastTag = _syncedArchetypeModuleLastBattleState[i];
        // Removing comes first for the case of a repeated state: the other way round, the tag just
        // added would be taken off again.
        if (!lastTag.empty()) {
            _syncedAchetypeModules[i]->RemoveTag(lastTag);
        }
        lastTag = stateTag;
        _syncedAchetypeModules[i]->AddTag(stateTag);
    }
}

} // namespace Halberd
