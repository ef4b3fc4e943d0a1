/*
 * Carries the contract between the battle's commands and the soldiers' spawning. A wave command
 * gathers one SoldiersSpawnData for each team, waits for the bundles they need, then spawns each
 * soldier through a controller that reports back once its agent is assembled. Two counters tie the
 * asynchronous ends together: one for soldiers, one for pooled deployed agents. Each is raised
 * when work is asked for and lowered when it ends, and the announcement to the battle hangs on it
 * reaching zero. The models reached through the handles hold the shared state, so the handles must
 * be bound before a command arrives.
 */
#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "base/containers/OrderedMap.h"
#include "base/tasks/Task.h"
#include "framework/game/Service.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/battle/BattleStateType.h"
#include "game/data/kinds/UnlockableType.h"
#include "game/data/stats/Stat.h"

namespace Engine {
class SceneObject;
}

namespace Quillon {
class Agent;
class ArchetypeModule;
class Environment;
} // namespace Quillon

namespace Halberd {

// These names stand here behind handles, refs, references and pointers, so a declaration is
// enough. A source file that touches their members includes the full headers itself.
class AbilityConfig;
class ArchetypesConfigModel;
class ArenaModel;
class BattleModel;
class BattlePauseService;
class BattleSoldiersModel;
class BattlesConfigModel;
class Buff;
class ConstantsConfigModel;
class DeployedAgentModel;
class DeployedAgentPoolObject;
class DeviceParamsProviderModel;
class EventModel;
class GuildModel;
class GuildsConfigModel;
class HealthModule;
class ItemsConfigModel;
class ObserverService;
class OrdersConfigModel;
class OrdersModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class PvpModel;
class SceneModel;
class SoldierAgent;
class SoldierConfig;
class SoldierPostAgentCreationController;
class SoldierProgression;
class SoldiersConfigModel;
class SoundModel;
class TeamDeploymentModel;
class TutorialModel;
class UIModel;
struct ActivateActionCameraCommand;
struct AssignSoldierCanvasCommand;
struct ChangeAliveSoldiersStateCommand;
struct ChangeAliveSoldiersVisibilityCommand;
struct DisposeBattleCommand;
struct ModifySpeedFactorCommand;
struct PreloadDeployedAgentsCommand;
struct RequestCameraChangeCommand;
struct SelectSoldierCommand;
struct SkipBattleCommand;
struct SoldierDragCommand;
struct SpawnBattleWaveCommand;
struct SwitchBattleCameraCommand;
struct UpdateAllyCountCommand;

/// Puts the soldiers of a battle into the AI world, wave by wave, and takes them out again. It spawns both teams with
/// their weapons, hands each to its assembly, files each assembled soldier in BattleSoldiersModel and tells the battle
/// when the wave stands. During the fight it tags the soldiers with the battle's state, puts them to rest between
/// waves, follows their deaths and the player's selection, and at the end disposes of the world.
class BattleSoldiersService final : public Service
{
    DECLARE_TYPE(BattleSoldiersService, Service);

public:
    /// Build switches, off in every build.
    static constexpr bool IS_SKIP_BATTLE_ENABLED = false;
    static constexpr bool IS_BOSS_CINEMATIC_FORCED = false;
    static constexpr bool IS_BOSS_CINEMATIC_FORCED_TO_HIDDEN = false;

    /// One team to spawn. The lists run in parallel, one entry per soldier.
    struct SoldiersSpawnData
    {
        // The two getters set 1 for blue and 2 for red. SpawnTeam copies it to each soldier's
        // AgentController and picks the bonus supervisor by it.
        int teamIndex = 0;
        // Its size decides how many soldiers SpawnTeam tries and how far the counter is raised.
        // The entries are shared, so a weapon id resolved during the bundle check is still there
        // when the weapon is instantiated.
        std::vector<Ref<SoldierProgression>> progressions;
        // Keyed by soldier id and not by position, so two entries of one soldier would share the
        // list that was set last. An id without an entry spawns with no unlockables.
        OrderedMap<uint32_t, std::vector<UnlockableType>> soldierIdToUnlockables;
        // Filled for blue alone, when an event or guild enlistment mission has gatings. A missing
        // id means no buffs.
        OrderedMap<uint32_t, std::vector<Ref<Buff>>> soldierIdToPreBattleBuffs;
        // Read with the same index as progressions, so whoever skips a soldier must skip it in
        // both.
        std::vector<Stat> calculatedStats;
        // Set for red in campaign, event and guild enlistment battles, and left unset otherwise.
        // Where it is unset or too short, the soldier gets an empty percentage map.
        std::optional<std::vector<OrderedMap<StatType, float>>> statIdToPercentage;
        // Unset is treated like an empty list: no bonus objects and no bonus tags.
        std::optional<std::vector<TeamBonusResult>> teamBonusResults;
    };

    BattleSoldiersService();

    /// Soldiers instantiated and not yet assembled, and deployed agents asked for and not yet made.
    int SoldierLeftToSpawn() const { return _soldierLeftToSpawn; }
    int DeployedPreloadLeft() const { return _deployedPreloadLeft; }

    bool CanBeSelected() const;
    bool CanBeDragged() const;

    /// Logs that it clears the selection, and does so with notification.
    void ClearSelection();

    const Handle<Quillon::Environment>& environment() const { return _environment; }

private:
    void OnReset() override;
    void OnTesselReady();
    void OnEnvironmentAdded(int layerId);
    void OnEnvironmentRemoved(int layerId);

    // Spawning
    void OnSpawnBattleWaveCommand(const SpawnBattleWaveCommand& command);
    void OnPreloadDeployedAgentsCommand(const PreloadDeployedAgentsCommand& command);
    // Starts one wave. The spawning may finish gathering bundles long after this returns, so a
    // caller must wait for teamSpawnCompleted instead of counting on soldiers being there.
    void SpawnNextWave();
    SoldiersSpawnData GetBlueSoldierSpawnData() const;
    SoldiersSpawnData GetRedSoldierSpawnData() const;
    // Returns the names of the bundles still missing, without duplicates, and not a yes or no; an
    // empty list means that all are there. It also fills in weapon ids that are still 0.
    std::vector<std::string> AreAssetBundlesAvailable(const SoldiersSpawnData& blue, const SoldiersSpawnData& red);
    void RequireBundles(const std::vector<std::string>& missing);
    // Takes its arguments by value because it is a coroutine: they must live on in its frame after
    // SpawnNextWave has returned, where references would dangle.
    Task<> WaitForRequiredBundles(std::vector<std::string> missing, SoldiersSpawnData blue, SoldiersSpawnData red);
    void FinalizeSpawnNextWave(const SoldiersSpawnData& blue, const SoldiersSpawnData& red);
    void SpawnTeam(const SoldiersSpawnData& data);
    // Gives null when the soldier has no configuration or its object has no creation controller,
    // and may throw while loading. SpawnTeam turns both outcomes into OnSpawnFailed.
    SoldierPostAgentCreationController* SpawnSoldier(int teamIndex, const Ref<SoldierProgression>& progression,
                                                     const std::vector<Ref<Buff>>& buffs, const Stat& stat,
                                                     const OrderedMap<StatType, float>& percentages,
                                                     const std::vector<UnlockableType>& unlockables,
                                                     const std::vector<TeamBonusResult>& teamBonuses);
    Engine::SceneObject& InstantiateSoldier(const SoldierConfig& config);
    Engine::SceneObject& InstantiateWeapon(const SoldierConfig& config, SoldierProgression& progression);
    // isSupervisor chooses between the two archetype paths of a bonus, one for the soldiers and
    // one for the team's supervisor agent. A bonus may leave either path empty and is then skipped
    // for that kind of agent.
    void SetupTeamBonusSmartObjects(const std::vector<TeamBonusResult>& results, Quillon::Agent& agent,
                                    bool isSupervisor);
    void AddTeamBonusTags(const std::vector<TeamBonusResult>& results, Quillon::ArchetypeModule& archetype,
                          bool isSupervisor);
    void OnSoldierCreationComplete(Quillon::Agent& agent);
    Ref<Quillon::Agent> GetTeamBonusesSupervisor(int teamIndex) const;
    SoldierPostAgentCreationController* SetupSoldierPostAgentCreationController(
        Engine::SceneObject& soldier, Engine::SceneObject& weaponObject, const SoldierConfig& soldierConfig,
        const Ref<SoldierProgression>& progression, const std::vector<Ref<Buff>>& buffs, const Stat& stat,
        const OrderedMap<StatType, float>& percentages, const std::vector<UnlockableType>& unlockables,
        const std::vector<TeamBonusResult>& teamBonuses);
    void OnSpawnFailed(uint32_t soldierId);
    void OnAgentStandardDeployed(Quillon::ArchetypeModule& archetype);
    void OnAgentTankDeployed(Quillon::ArchetypeModule& archetype);
    void OnAgentDeployed(Quillon::ArchetypeModule& archetype);
    void PreloadDeployedAgent();
    void RecoverBlueDeployedAgents(OrderedMap<std::string, int>& countByName);
    void RecoverRedDeployedAgents(OrderedMap<std::string, int>& countByName);
    // countByName is a running tally that both teams add to, so pass the same map through a whole
    // preload. A fresh map for each team would undercount agents that both sides deploy.
    void CheckDeployedAgentsCount(const std::vector<Ref<AbilityConfig>>& abilities,
                                  OrderedMap<std::string, int>& countByName);
    void OnDeployedAgentPreloaded(DeployedAgentPoolObject& poolObject);

    // In play
    void OnBattleStateChange(BattleStateType state);
    void OnSelectSoldierCommand(const SelectSoldierCommand& command);
    void OnSoldierDragCommand(const SoldierDragCommand& command);
    void OnRequestCameraChangeCommand(const RequestCameraChangeCommand& command);
    void OnSwitchBattleCameraCommand(const SwitchBattleCameraCommand& command);
    void OnActivateActionCameraCommand(const ActivateActionCameraCommand& command);
    void OnModifySpeedFactorCommand(const ModifySpeedFactorCommand& command);
    void OnChangeAliveSoldiersStateCommand(const ChangeAliveSoldiersStateCommand& command);
    void OnChangeAliveSoldiersVisibilityCommand(const ChangeAliveSoldiersVisibilityCommand& command);
    void OnUpdateAllyCountCommand(const UpdateAllyCountCommand& command);
    void OnAssignSoldierCanvasCommand(const AssignSoldierCanvasCommand& command);
    void OnSkipBattle(const SkipBattleCommand& command);
    void OnDisposeBattle(const DisposeBattleCommand& command);
    void SetLivingSoldiersIdle();
    void RevertLivingSoldiersIdleness();
    void OnAbilityOver(Quillon::ArchetypeModule& archetype);
    void UpdateAllyCount();
    void OnSoldierKilled(HealthModule& healthModule);
    void DisposeWorld(Quillon::Environment& world);
    void StopAgents(Quillon::Environment& world);
    void AgentRemoved(Quillon::Agent& agent);
    void RemoveOrderSelection();
    void SceneUnloadedHandler(const std::string& sceneName);
    // The result can be null, and OnSoldierCreationComplete tests for it before tagging or
    // binding.
    Quillon::ArchetypeModule* ArchetypeOf(Quillon::Agent& agent);
    static bool AbilityIsRunning(const SoldierAgent& soldier);
    bool AllowedByTutorial() const;

    Handle<Quillon::Environment> _environment;
    // Raised by a team's full size before its first soldier is tried, then lowered once for each
    // soldier, by OnSoldierCreationComplete or by OnSpawnFailed. Any new way out of the spawning
    // must lower it too, or the wave is not announced.
    int _soldierLeftToSpawn = 0;
    // Raised for each pooled agent requested and lowered in OnDeployedAgentPreloaded. Below 1, the
    // preload counts as done.
    int _deployedPreloadLeft = 0;

    // The fight
    std::vector<BattleStateType> _allowedSelectionBattleStates{BattleStateType::BATTLE_RUNNING};
    // Wider than the selection list: the three transition states are let in as well.
    std::vector<BattleStateType> _allowedDragBattleStates{
        BattleStateType::BATTLE_RUNNING, BattleStateType::START_TRANSITION, BattleStateType::TRANSITIONNING,
        BattleStateType::END_TRANSITION};
    BattleStateType _previousBattleState = BattleStateType::ARENA_SETUP;
    /// Whose drag was let start and has not ended.
    Ref<SoldierAgent> _draggedSoldier;
    Quillon::AgentTable<Handle<Quillon::ArchetypeModule>> _archetypeModuleByAgentId;

    /// What the enemy's orders are cleared with at the battle's end.
    std::vector<uint32_t> _emptyOrders;
    OrderedMap<uint32_t, std::vector<int>> _emptyTactics;

    // Core models
    Handle<BattleSoldiersModel> _soldiersModel;
    Handle<OrdersConfigModel> _ordersConfig;
    Handle<ConstantsConfigModel> _constants;
    Handle<ItemsConfigModel> _items;
    Handle<BattlesConfigModel> _battles;
    // Configuration by soldier id; a null lookup makes the spawning leave that soldier out.
    // Distinct from _soldiersModel, which takes in the assembled agents and carries the completion
    // events.
    Handle<SoldiersConfigModel> _soldiers;
    Handle<ArchetypesConfigModel> _archetypes;
    Handle<TeamDeploymentModel> _teamDeployment;
    Handle<GuildsConfigModel> _guildsConfig;
    Handle<SceneModel> _sceneModel;
    Handle<TutorialModel> _tutorialModel;

    // Tessel models and services
    Handle<ArenaModel> _arenaModel;
    // The spawning dereferences this without a test, so it must be bound before the first wave or
    // preload command.
    Handle<BattleModel> _battleModel;
    Handle<PlayerSessionModel> _playerSession;
    Handle<PlayerProgressionModel> _playerProgression;
    Handle<PvpModel> _pvpModel;
    Handle<OrdersModel> _ordersModel;
    Handle<GuildModel> _guildModel;
    Handle<DeployedAgentModel> _deployedAgentModel;
    Handle<SoundModel> _soundModel;
    // Tested before use; while unbound, soldiers and weapons come from their low templates.
    Handle<DeviceParamsProviderModel> _deviceParams;
    // Tested before use; while unbound, missing bundles are still requested, just without the
    // download display.
    Handle<UIModel> _uiModel;
    Handle<EventModel> _eventModel;
    Handle<ObserverService> _observerService;
    Handle<BattlePauseService> _pauseService;
};

} // namespace Halberd
