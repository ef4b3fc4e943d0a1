#pragma once

#include "base/tasks/Task.h"
#include "framework/tessel/AbstractView.h"
#include "game/data/battle/BattleStateType.h"

namespace Engine {
class Template;
}

namespace Quillon {
class AbstractModule;
class Agent;
class AgentController;
class ArchetypeModule;
class SmartObject;
} // namespace Quillon

namespace Halberd {

class BattleModel;
class BattlesConfigModel;
class CampaignsConfigModel;
class EventModel;
class GuildsConfigModel;
class PlayerProgressionModel;
class TeamDeploymentModel;

/// Creates the battle's bodiless agents when the arena is set up: the order-targeting agent, the supervisors, those of
/// PvP and the battle techs of the mission. It announces when all of them exist, and keeps the tags of the chosen
/// supervisors in step with the battle state and the wave, for their archetype rules to follow.
class EnvironmentAgentsInstantiateView final : public Tessel::AbstractView
{
    DECLARE_TYPE(EnvironmentAgentsInstantiateView, Tessel::AbstractView);

public:
    static void Describe(TypeBuilder<EnvironmentAgentsInstantiateView>& type);

    std::vector<Ref<Template>> agents;
    std::vector<Ref<Template>> pvpAgents;
    std::vector<Ref<Template>> battleTechAgents;
    /// Among the templates above, those whose agents follow the battle state and the wave by tags.
    std::vector<Ref<Template>> toBeSyncedWithWaveTagsAgents;
    /// Always created first.
    Ref<Template> targetingOrderagent;

private:
    void Initialize() override;
    void OnDestroy() override;

    void OnBattleStateChange(BattleStateType state);
    void InstantiateSupervisors();
    Quillon::AgentController& SpawnSupervisor(const Template& agentTemplate);
    void InstantiateBattleTechs(const std::vector<Ref<Template>>& templates, const std::vector<uint32_t>& ids);
    void BattleTechAgentCreatedHandler(Quillon::Agent& agent);
    void GiveBattleTechs(Quillon::Agent& agent, const std::vector<uint32_t>& ids);
    void AddBattleTechSmartObjects(Quillon::Agent& agent, const std::string& archetype);
    void BattleTechSmartObjectCreatedHandler(Quillon::SmartObject& smartObject);
    void AgentCreatedHandler(Quillon::Agent& agent);
    Task<> DoSendSupervisorInstantiated();
    void AgentSyncedWithWaveCreatedHandler(Quillon::Agent& agent);
    void ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void CleanSupervisors();

    bool HasBattleTechs(std::vector<uint32_t>& ids) const;
    bool HasBattleTechs() const;
    size_t ExpectedAgentCount() const;
    void TagSyncedAgents(BattleStateType state);

    Handle<BattleModel> _battleModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<EventModel> _eventModel;
    Handle<BattlesConfigModel> _battlesConfigModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<CampaignsConfigModel> _campaignsConfigModel;
    Handle<GuildsConfigModel> _guildsConfigModel;

    std::vector<Ref<Quillon::Agent>> _spawnedAgents;
    std::vector<Ref<Quillon::ArchetypeModule>> _syncedAchetypeModules;
    /// The state tag last given to each synced tag set, empty at first.
    std::vector<std::string> _syncedArchetypeModuleLastBattleState;
    std::vector<Handle<SceneObject>> _supervisorSceneObjects;
    /// Those of the mission, given to every battle tech agent.
    std::vector<uint32_t> _battleTechIds;
};

} // namespace Halberd
