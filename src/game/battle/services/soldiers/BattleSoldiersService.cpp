#include "game/battle/services/soldiers/BattleSoldiersService.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/IPreResetModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/text/Unicode.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "framework/core/Game.h"
#include "framework/core/Routiner.h"
#include "framework/logging/LiveLogger.h"
#include "framework/logging/SharedSymbols.h"
#include "game/app/lifetime/UnloadResourcesCommand.h"
#include "game/app/states/ApplicationStateProxyService.h"
#include "game/app/states/BattleStates.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/StuffModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/services/ArenaCommands.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/battle/services/HB_FxService.h"
#include "game/battle/services/observers/ObserverService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/bundles/Bundles.h"
#include "game/bundles/WaitForBundle.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/animation/AnimatorOverwriterAsset.h"
#include "game/data/application/SceneModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/ArchetypeModels.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/device/DeviceParamsProviderModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/items/ItemsConfigModel.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/orders/OrdersModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pools/DeployedAgentModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/ui/UIModel.h"
#include "game/helpers/animation/AnimationClipHelper.h"
#include "game/helpers/battle/ArchetypeHelper.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/helpers/battle/SoldierAgentExtension.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"
#include "game/net/bridge/TesselBridge.h"
#include "game/presentation/bundle-fetching/BundleFetchingCommands.h"
#include "game/presentation/sound/SoundModel.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::ArchetypeModule;
using Quillon::EnvironmentManager;

namespace {

constexpr int BLUE_TEAM_INDEX = 1;
constexpr char BATTLE_RUNNING_TAG[] = "BATTLE_RUNNING";
constexpr char PRE_BATTLE_START_TAG[] = "PRE_BATTLE_START";
constexpr int RED_TEAM_INDEX = 2;

/// The faction whose grunts dress for the arena's environment.
constexpr uint32_t ENVIRONMENT_GRUNT_FACTION_ID = 0x9a92cfbd;

/// The weapon families that hold their weapon with the "2HJ" hand set.
constexpr uint32_t JOINED_HANDS_FAMILY_IDS[] = {0xdf840c72, 0x6a0c727b};

/// Reload allowance at the end of a wave outside a transition, and the margin added to it, both in seconds.
constexpr uint32_t WAVE_END_RELOAD_TIME_ID = 0xbc90cbae;
constexpr uint32_t WAVE_END_RELOAD_MARGIN_ID = 0xe7e82e19;

/// The women among the player's soldiers are counted apart for the audio.
constexpr uint32_t WOMAN_GENDER_ID = 0xe7fafa7c;

constexpr AbilityState RUNNING_ABILITY_STATES[] = {AbilityState::WAITING_FOR_CHANNEL, AbilityState::CHANNELING,
                                                   AbilityState::WAITING_FOR_START};

void SetRenderersEnabled(SceneObject& root, bool isEnabled)
{
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(Inactive::INCLUDE)) {
        renderer->SetEnabled(isEnabled);
    }
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

BattleSoldiersService::BattleSoldiersService()
{
    BindCommand(&BattleSoldiersService::OnSpawnBattleWaveCommand);
    BindCommand(&BattleSoldiersService::OnPreloadDeployedAgentsCommand);
    BindCommand(&BattleSoldiersService::OnSelectSoldierCommand);
    BindCommand(&BattleSoldiersService::OnSoldierDragCommand);
    BindCommand(&BattleSoldiersService::OnRequestCameraChangeCommand);
    BindCommand(&BattleSoldiersService::OnSwitchBattleCameraCommand);
    BindCommand(&BattleSoldiersService::OnActivateActionCameraCommand);
    BindCommand(&BattleSoldiersService::OnModifySpeedFactorCommand);
    BindCommand(&BattleSoldiersService::OnChangeAliveSoldiersStateCommand);
    BindCommand(&BattleSoldiersService::OnChangeAliveSoldiersVisibilityCommand);
    BindCommand(&BattleSoldiersService::OnUpdateAllyCountCommand);
    BindCommand(&BattleSoldiersService::OnAssignSoldierCanvasCommand);
    BindCommand(&BattleSoldiersService::OnSkipBattle);
    BindCommand(&BattleSoldiersService::OnDisposeBattle);

    _soldiersModel = GetModel<BattleSoldiersModel>();
    _ordersConfig = GetModel<OrdersConfigModel>();
    _constants = GetModel<ConstantsConfigModel>();
    _items = GetModel<ItemsConfigModel>();
    _battles = GetModel<BattlesConfigModel>();
    _soldiers = GetModel<SoldiersConfigModel>();
    _archetypes = GetModel<ArchetypesConfigModel>();
    _teamDeployment = GetModel<TeamDeploymentModel>();
    _guildsConfig = GetModel<GuildsConfigModel>();
    _sceneModel = GetModel<SceneModel>();

    TesselStateModel& tessel = *GetModel<TesselStateModel>();
    tessel.tesselReady.Add({this, &BattleSoldiersService::OnTesselReady});
    if (tessel.IsTesselReady()) {
        OnTesselReady();
    }
}

void BattleSoldiersService::OnTesselReady()
{
    _arenaModel = GetTesselModel<ArenaModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    _playerSession = GetTesselModel<PlayerSessionModel>(this);
    _playerProgression = GetTesselModel<PlayerProgressionModel>(this);
    _pvpModel = GetModel<PvpModel>();
    _ordersModel = GetTesselModel<OrdersModel>(this);
    _guildModel = GetModel<GuildModel>();
    _deployedAgentModel = GetTesselModel<DeployedAgentModel>(this);
    _soundModel = GetTesselModel<SoundModel>(this);
    _deviceParams = GetTesselModel<DeviceParamsProviderModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _observerService = GetTesselService<ObserverService>();
    _pauseService = GetTesselService<BattlePauseService>();
    _tutorialModel = GetModel<TutorialModel>();

    EnvironmentManager& worlds = EnvironmentManager::Instance();
    worlds.environmentAdded.SetBound({this, &BattleSoldiersService::OnEnvironmentAdded}, true);
    worlds.environmentRemoved.SetBound({this, &BattleSoldiersService::OnEnvironmentRemoved}, true);
    if (worlds.GetEnvironment(0)) {
        OnEnvironmentAdded(0);
    }
    if (_battleModel) {
        _battleModel->battleStateChanged.SetBound({this, &BattleSoldiersService::OnBattleStateChange}, true);
        OnBattleStateChange(_battleModel->BattleState());
    }
}

void BattleSoldiersService::OnEnvironmentAdded(int)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    worlds.environmentAdded.Unbind({this, &BattleSoldiersService::OnEnvironmentAdded});
    const Ref<Quillon::Environment> world = worlds.GetEnvironment(0);
    _environment = world;
    // The agents that the world is about to assemble take their effects from it.
    if (world && !EnvironmentExtension::GetService<HB_FxService>(*world)) {
        const Ref<HB_FxService> effects = New<HB_FxService>();
        effects->InitLibraries();
        EnvironmentExtension::AddService(*world, effects);
    }
}

void BattleSoldiersService::OnEnvironmentRemoved(int)
{
    EnvironmentManager::Instance().environmentAdded.SetBound({this, &BattleSoldiersService::OnEnvironmentAdded}, true);
    _environment = nullptr;
}

// Spawning

void BattleSoldiersService::OnSpawnBattleWaveCommand(const SpawnBattleWaveCommand&)
{
    SpawnNextWave();
}

void BattleSoldiersService::OnPreloadDeployedAgentsCommand(const PreloadDeployedAgentsCommand&)
{
    PreloadDeployedAgent();
}

void BattleSoldiersService::SpawnNextWave()
{
    SoldiersSpawnData blue = GetBlueSoldierSpawnData();
    SoldiersSpawnData red = GetRedSoldierSpawnData();
    if (Bundles::Instance().Disabled()) {
        FinalizeSpawnNextWave(blue, red);
        return;
    }
    std::vector<std::string> missing = AreAssetBundlesAvailable(blue, red);
    if (!missing.empty()) {
        RequireBundles(missing);
    }
    Routiner().Start(WaitForRequiredBundles(std::move(missing), std::move(blue), std::move(red)));
}

BattleSoldiersService::SoldiersSpawnData BattleSoldiersService::GetBlueSoldierSpawnData() const
{
    SoldiersSpawnData data{.teamIndex = BLUE_TEAM_INDEX};
    data.progressions = _battleModel->pickedSoldierProgressions;
    data.calculatedStats = _battleModel->pickedSoldierStats;

    std::vector<uint32_t> ids;
    for (const Ref<SoldierProgression>& progression : data.progressions) {
        ids.push_back(progression->soldierId);
    }
    for (const auto& [id, unlockables] : _playerProgression->GetSoldierIdToUnlockablesCopy(ids)) {
        data.soldierIdToUnlockables.Set(id, {});
    }
    for (const Ref<SoldierProgression>& progression : data.progressions) {
        data.soldierIdToUnlockables.GetOrAdd(progression->soldierId) = progression->unlockables;
    }

    const Ref<BattleContext> context = _teamDeployment->CurrentBattleContext();
    const std::vector<GatingConfig>* gatings = nullptr;
    if (context && context->mode == GameMode::EVENT) {
        if (const Ref<EventMissionConfig> mission = _eventModel->idToMissionConfig.GetOr(context->missionId, nullptr)) {
            gatings = &mission->gatingConfigs;
        }
    } else if (context && context->mode == GameMode::GUILD_ENLIST) {
        const auto* enlistment = Cast<EnlistmentBattleContext>(context.Get());
        const auto* missions = _guildsConfig->assignmentMissionsByAssignmentId.Find(context->missionId);
        const int index = enlistment ? enlistment->assignmentMissionIndex : -1;
        if (missions && index >= 0 && index < static_cast<int>(missions->size())) {
            gatings = &(*missions)[index]->gatings;
        }
    }
    if (gatings) {
        for (const Ref<SoldierProgression>& progression : data.progressions) {
            if (const Ref<SoldierConfig> config = _soldiers->GetSoldierConfigById(progression->soldierId)) {
                PlayerSessionModel::AddGatingBuffsToSoldierBuffs(*progression, *config, *gatings,
                                                                 data.soldierIdToPreBattleBuffs);
            }
        }
    }
    data.teamBonusResults = SoldierConfigHelper::GetTeamBonusResults(*_soldiers, ids, true);
    return data;
}

BattleSoldiersService::SoldiersSpawnData BattleSoldiersService::GetRedSoldierSpawnData() const
{
    SoldiersSpawnData data{.teamIndex = RED_TEAM_INDEX};
    const Ref<BattleContext> context = _teamDeployment->CurrentBattleContext();
    const GameMode mode = context ? context->mode : GameMode::DEFAULT;
    if (mode == GameMode::CAMPAIGN || mode == GameMode::EVENT || mode == GameMode::GUILD_ENLIST) {
        data.statIdToPercentage.emplace();
        const SoldierLoadoutConfigHelper::Loadouts loadouts =
            SoldierLoadoutConfigHelper::GetCurrentWaveSoldierLoadout(*_battleModel, *_soldiers, *_battles, *_items);
        std::vector<uint32_t> ids;
        for (const Ref<SoldierLoadoutConfig>& loadout : loadouts) {
            if (!loadout) {
                continue;
            }
            const Ref<SoldierProgression>& progression = loadout->soldierProgression;
            const Ref<SoldierConfig> config = _soldiers->GetSoldierConfigById(progression->soldierId);
            if (!config) {
                LiveLogger::LogWarning(
                    fmt::format("No configuration for the enemy soldier {}", progression->soldierId));
                continue;
            }
            data.progressions.push_back(progression);
            data.calculatedStats.push_back(config->rawStat);
            data.statIdToPercentage->push_back(loadout->statIdToPercentage);
            data.soldierIdToUnlockables.Set(config->id, loadout->unlockables);
            ids.push_back(config->id);
        }
        if (Global<SharedSymbols>().IS_ENABLE_TEAM_BONUSES_FOR_ENEMY_TEAM_IN_PVE) {
            data.teamBonusResults = SoldierConfigHelper::GetTeamBonusResults(*_soldiers, ids, true);
        }
        return data;
    }
    if (context && context->IsPvp()) {
        const Ref<PvpMatch> match = mode == GameMode::PVP ? _pvpModel->CurrentMatch() : _guildModel->CurrentMatch();
        std::vector<uint32_t> ids;
        for (const auto& [soldierId, progression] : match ? match->soldiers : decltype(match->soldiers)()) {
            const Ref<SoldierConfig> config = _soldiers->GetSoldierConfigById(progression->soldierId);
            if (!config) {
                continue;
            }
            data.progressions.push_back(progression);
            data.calculatedStats.push_back(config->rawStat);
            data.soldierIdToUnlockables.Set(config->id, progression->unlockables);
            ids.push_back(config->id);
        }
        data.teamBonusResults = SoldierConfigHelper::GetTeamBonusResults(*_soldiers, ids, true);
        return data;
    }
    LiveLogger::LogWarning("Game mode not handled in battle soldier service");
    return data;
}

std::vector<std::string> BattleSoldiersService::AreAssetBundlesAvailable(const SoldiersSpawnData& blue,
                                                                         const SoldiersSpawnData& red)
{
    std::vector<std::string> missing;
    const auto note = [&](const std::string& name) {
        const bool isAvailable = Bundles::Instance().Disabled() || GameAccessor::Bundles().Has(name);
        if (!isAvailable && std::ranges::find(missing, name) == missing.end()) {
            missing.push_back(name);
        }
    };
    for (const SoldiersSpawnData* team : {&blue, &red}) {
        for (const Ref<SoldierProgression>& progression : team->progressions) {
            const Ref<SoldierConfig> config = _soldiers->GetSoldierConfigById(progression->soldierId);
            if (!config) {
                continue;
            }
            note(config->bundleName);
            if (progression->selectedWeaponId == 0) {
                progression->selectedWeaponId = _items->GetWeaponId(*config, progression->selectedWeaponTier);
            }
            if (const Ref<WeaponConfig> weapon = config->idToWeapons.GetOr(progression->selectedWeaponId, nullptr)) {
                note(weapon->bundleName);
            }
        }
    }
    return missing;
}

void BattleSoldiersService::RequireBundles(const std::vector<std::string>& missing)
{
    if (!Bundles::Instance().State().IsProceeding() && _uiModel) {
        _uiModel->SetInGameDownloadingDisplayed(true);
    }
    Dispatch(RequireBundlesCommand(missing));
}

Task<> BattleSoldiersService::WaitForRequiredBundles(std::vector<std::string> missing, SoldiersSpawnData blue,
                                                     SoldiersSpawnData red)
{
    for (const std::string& name : missing) {
        co_await Vantor::WaitForBundle(name);
    }
    FinalizeSpawnNextWave(blue, red);
}

void BattleSoldiersService::FinalizeSpawnNextWave(const SoldiersSpawnData& blue, const SoldiersSpawnData& red)
{
    if (_battleModel->IsFirstWave()) {
        SpawnTeam(blue);
    }
    SpawnTeam(red);
    // A wave in which nobody could be spawned must still be announced, or the set-up would wait for ever.
    if (_soldierLeftToSpawn == 0) {
        LiveLogger::LogError("No soldier could be spawned for this wave");
        _soldiersModel->teamSpawnCompleted.Raise(TeamHelper::RED);
    }
}

void BattleSoldiersService::SpawnTeam(const SoldiersSpawnData& data)
{
    const int count = static_cast<int>(data.progressions.size());
    _soldierLeftToSpawn += count;
    const std::vector<TeamBonusResult> noBonus;
    const std::vector<TeamBonusResult>& teamBonuses = data.teamBonusResults ? *data.teamBonusResults : noBonus;
    for (int index = 0; index < count; ++index) {
        const Ref<SoldierProgression>& progression = data.progressions[index];
        const uint32_t soldierId = progression->soldierId;
        const std::vector<Ref<Buff>> buffs = data.soldierIdToPreBattleBuffs.GetOr(soldierId, {});
        const std::vector<UnlockableType> unlockables = data.soldierIdToUnlockables.GetOr(soldierId, {});
        OrderedMap<StatType, float> percentages;
        if (data.statIdToPercentage && index < static_cast<int>(data.statIdToPercentage->size())) {
            percentages = (*data.statIdToPercentage)[index];
        }
        SoldierPostAgentCreationController* controller = nullptr;
        try {
            controller = SpawnSoldier(data.teamIndex, progression, buffs, At(data.calculatedStats, index), percentages,
                                      unlockables, teamBonuses);
        } catch (const std::exception& exception) {
            LiveLogger::LogError(fmt::format("Cannot spawn the soldier {}", soldierId), exception);
        }
        if (controller) {
            controller->initialized.Bind({this, &BattleSoldiersService::OnSoldierCreationComplete});
        } else {
            OnSpawnFailed(soldierId);
        }
    }
    if (const Ref<Agent> supervisor = GetTeamBonusesSupervisor(data.teamIndex)) {
        SetupTeamBonusSmartObjects(teamBonuses, *supervisor, true);
        if (const Ref<ArchetypeModule> archetype = supervisor->GetModule<ArchetypeModule>()) {
            AddTeamBonusTags(teamBonuses, *archetype, true);
        }
    }
}

Ref<Agent> BattleSoldiersService::GetTeamBonusesSupervisor(int teamIndex) const
{
    const char* tag = teamIndex == BLUE_TEAM_INDEX ? "TeamBonuses" : "EnemyTeamBonuses";
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    return world ? world->GetAgentByTag(tag) : nullptr;
}

void BattleSoldiersService::OnSpawnFailed(uint32_t soldierId)
{
    LiveLogger::LogError(fmt::format("PostAgent should not be null for the soldier {}", soldierId));
    // Not counted any more, so that the wave can still complete without it.
    --_soldierLeftToSpawn;
}

SoldierPostAgentCreationController* BattleSoldiersService::SpawnSoldier(
    int teamIndex, const Ref<SoldierProgression>& progression, const std::vector<Ref<Buff>>& buffs, const Stat& stat,
    const OrderedMap<StatType, float>& percentages, const std::vector<UnlockableType>& unlockables,
    const std::vector<TeamBonusResult>& teamBonuses)
{
    const Ref<SoldierConfig> config = _soldiers->GetSoldierConfigById(progression->soldierId);
    if (!config) {
        return nullptr;
    }
    SceneObject& soldier = InstantiateSoldier(*config);
    SceneObject& weaponObject = InstantiateWeapon(*config, *progression);
    soldier.GetComponent<Quillon::AgentController>()->teamIndex = teamIndex;

    return SetupSoldierPostAgentCreationController(soldier, weaponObject, *config, progression, buffs, stat,
                                                   percentages, unlockables, teamBonuses);
}

SoldierPostAgentCreationController* BattleSoldiersService::SetupSoldierPostAgentCreationController(
    SceneObject& soldier, SceneObject& weaponObject, const SoldierConfig& soldierConfig,
    const Ref<SoldierProgression>& progression, const std::vector<Ref<Buff>>& buffs, const Stat& stat,
    const OrderedMap<StatType, float>& percentages, const std::vector<UnlockableType>& unlockables,
    const std::vector<TeamBonusResult>& teamBonuses)
{
    const Ref<SoldierConfig> config = _soldiers->GetSoldierConfigById(soldierConfig.id);
    const Ref<WeaponConfig> weapon = config->idToWeapons.At(progression->selectedWeaponId);
    // The hand set and the animation family of the weapon that the soldier holds.
    std::string hand = "2H";
    uint32_t familyId = weapon->weaponFamilyId;
    if (config->weaponFamilyId == 0) {
        hand = "1H";
        familyId = 0;
    } else if (std::ranges::find(JOINED_HANDS_FAMILY_IDS, config->weaponFamilyId) !=
               std::end(JOINED_HANDS_FAMILY_IDS)) {
        hand = "2HJ";
    }
    const std::string overridePath =
        AnimationClipHelper::GetOverwriterResourcesPath(config->morphology, familyId, hand);

    auto* controller = soldier.GetComponent<SoldierPostAgentCreationController>();
    if (!controller) {
        return nullptr;
    }
    controller->animatorOverwritterAsset = Assets().Load<AnimatorOverwriterAsset>(overridePath);
    controller->soldierConfig = config;
    controller->preBattleBuffs = buffs;
    controller->teamBonuses = teamBonuses;
    controller->archetype = _archetypes->archetypesByPath.At(config->archetypePath);
    controller->soldierProgression = progression;
    controller->soldierCalculatedStat = stat;
    controller->statIdToPercentage.Clear();
    for (const auto& [statType, percentage] : percentages) {
        controller->statIdToPercentage.Set(static_cast<uint32_t>(statType), percentage);
    }
    controller->weapon = weapon;
    controller->weaponSmartObjectController = weaponObject.GetComponent<Quillon::SmartObjectController>();
    controller->activeAbilityEnabled = Contains(unlockables, UnlockableType::ABILITY_ACTIVE_ONE);
    controller->passiveAbilityEnabled = Contains(unlockables, UnlockableType::ABILITY_PASSIVE_ONE);
    return controller;
}

SceneObject& BattleSoldiersService::InstantiateSoldier(const SoldierConfig& config)
{
    std::string path = config.templateLowPath;
    if (config.factionId == ENVIRONMENT_GRUNT_FACTION_ID && _arenaModel && _arenaModel->CurrentArena()) {
        path = SoldierConfigHelper::GetGruntPath(_arenaModel->CurrentArena()->environment, config.factionId, path);
    }
    if (_deviceParams && _deviceParams->mdSoldier) {
        path = ReplaceAll(path, "Low", "MD");
    }
    SceneObject& soldier = Instantiate(*Assets().Load<Template>(path), Vector3(), Math::IDENTITY);
    soldier.name = config.FirstNameSystem();
    return soldier;
}

SceneObject& BattleSoldiersService::InstantiateWeapon(const SoldierConfig& config, SoldierProgression& progression)
{
    if (progression.selectedWeaponId == 0) {
        progression.selectedWeaponId = _items->GetWeaponId(config, progression.selectedWeaponTier);
    }
    const Ref<WeaponConfig> weapon = config.idToWeapons.At(progression.selectedWeaponId);
    const bool isMd = _deviceParams && _deviceParams->mdSoldier;
    const std::string& path = isMd ? weapon->templatePath : weapon->templateLowPath;
    return Instantiate(*Assets().Load<Template>(path), Vector3(), Math::IDENTITY);
}

void BattleSoldiersService::SetupTeamBonusSmartObjects(const std::vector<TeamBonusResult>& results, Agent& agent,
                                                       bool isSupervisor)
{
    if (!agent.HasBody()) {
        return;
    }
    for (const TeamBonusResult& result : results) {
        const Ref<TeamBonusConfig> config = _soldiers->teamBonusesById.At(result.idCrc);
        const std::string& path = isSupervisor ? config->archetypePathSupervisor : config->archetypePathSoldier;
        if (path.empty()) {
            continue;
        }
        SceneObject& holder = SceneObject::Create(path + "-TeamBonus", agent.actor->sceneObject.Get());
        holder.SetActive(false);
        auto& controller = holder.AddComponent<Quillon::SmartObjectController>();
        controller.components = {Quillon::SmartObjectController::ComponentsEnum::Archetype};
        controller.archetypeProxy.archetype = ArchetypeHelper::FormFullPath(ArchetypeHelper::TEAM_BONUSES_PATH, path);
        controller.layer = holder.name;
        holder.SetActive(true);

        const Handle<Agent> owner = &agent;
        const auto use = [owner](Quillon::SmartObject& smartObject) {
            if (owner) {
                if (const Ref<Quillon::SmartObjectModule> module = owner->GetModule<Quillon::SmartObjectModule>()) {
                    module->Use(Ref<Quillon::SmartObject>(&smartObject));
                }
            }
        };
        if (controller.smartObject) {
            use(*controller.smartObject);
        } else {
            const Handle<Quillon::SmartObjectController> handle = &controller;
            controller.smartObjectCreated.Bind({&controller, [handle, use](Quillon::SmartObject& smartObject) {
                                                    handle->smartObjectCreated.UnbindAll(handle.Get());
                                                    use(smartObject);
                                                }});
        }
    }
}

void BattleSoldiersService::AddTeamBonusTags(const std::vector<TeamBonusResult>& results, ArchetypeModule& archetype,
                                             bool isSupervisor)
{
    for (const TeamBonusResult& result : results) {
        const Ref<TeamBonusConfig> config = _soldiers->teamBonusesById.At(result.idCrc);
        const std::string& path = isSupervisor ? config->archetypePathSupervisor : config->archetypePathSoldier;
        if (result.activatedThresholdIndex >= 1 && !path.empty()) {
            archetype.AddTag(config->btTag + std::to_string(result.activatedThresholdIndex));
        }
    }
}

void BattleSoldiersService::OnSoldierCreationComplete(Agent& agent)
{
    auto* controller = agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>();
    controller->initialized.Unbind({this, &BattleSoldiersService::OnSoldierCreationComplete});
    const Ref<SoldierConfig> config = controller->soldierConfig;
    _soldiersModel->AddAgent(agent, config, *agent.GetEnvironment());

    if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
        health->killed.Bind({this, &BattleSoldiersService::OnSoldierKilled});
    }
    ArchetypeModule* archetype = ArchetypeOf(agent);
    if (archetype) {
        archetype->BindTagRemoved(TagHelper::DEPLOY, {this, &BattleSoldiersService::OnAgentStandardDeployed});
        archetype->BindTagRemoved(TagHelper::DEPLOY_TANK, {this, &BattleSoldiersService::OnAgentTankDeployed});
    }
    SetupTeamBonusSmartObjects(controller->teamBonuses, agent, false);

    if (archetype) {
        archetype->AddTag(Unicode::ToUpper(_soldiers->factionsStringIdByUintId.GetOr(config->factionId, "")));
        AddTeamBonusTags(controller->teamBonuses, *archetype, false);
        const Ref<BattleConfig>& battle = _battleModel->CurrentConfig();
        if (battle && Contains(battle->preselectedSoldierIds, config->id)) {
            archetype->AddTag(TagHelper::PRESELECTED);
        }
        archetype->AddTag(Unicode::ToUpper(agent.teamName));
        const Ref<BattleContext> context = _teamDeployment->CurrentBattleContext();
        if (context && context->IsPvp()) {
            archetype->AddTag(TagHelper::PVP);
        }
    }

    --_soldierLeftToSpawn;
    if (_soldierLeftToSpawn == 0) {
        _soldiersModel->teamSpawnCompleted.Raise(agent.teamName);
    }
}

void BattleSoldiersService::OnAgentStandardDeployed(ArchetypeModule& archetype)
{
    OnAgentDeployed(archetype);
}

void BattleSoldiersService::OnAgentTankDeployed(ArchetypeModule& archetype)
{
    OnAgentDeployed(archetype);
}

void BattleSoldiersService::OnAgentDeployed(ArchetypeModule& archetype)
{
    if (const Ref<WeaponModule> weapon = archetype.owner ? archetype.owner->GetModule<WeaponModule>() : nullptr) {
        weapon->UpdateShootBlockers(false, WeaponModule::DEPLOY_OR_TRANSITION);
    }
}

void BattleSoldiersService::PreloadDeployedAgent()
{
    OrderedMap<std::string, int> countByName;
    RecoverBlueDeployedAgents(countByName);
    RecoverRedDeployedAgents(countByName);
    if (_deployedPreloadLeft < 1) {
        _soldiersModel->deployedAgentsPreloaded.Raise();
    }
}

void BattleSoldiersService::RecoverBlueDeployedAgents(OrderedMap<std::string, int>& countByName)
{
    for (const Ref<SoldierProgression>& progression : _battleModel->pickedSoldierProgressions) {
        if (const Ref<SoldierConfig> config = _soldiers->GetSoldierConfigById(progression->soldierId)) {
            CheckDeployedAgentsCount(config->abilityConfigs, countByName);
        }
    }
}

void BattleSoldiersService::RecoverRedDeployedAgents(OrderedMap<std::string, int>& countByName)
{
    for (const Ref<SoldierLoadoutConfig>& loadout :
         SoldierLoadoutConfigHelper::GetAllSoldierLoadouts(*_battleModel, *_soldiers, *_battles, *_items)) {
        if (!loadout) {
            continue;
        }
        if (const Ref<SoldierConfig> config = _soldiers->GetSoldierConfigById(loadout->soldierProgression->soldierId)) {
            CheckDeployedAgentsCount(config->abilityConfigs, countByName);
        }
    }
}

void BattleSoldiersService::CheckDeployedAgentsCount(const std::vector<Ref<AbilityConfig>>& abilities,
                                                     OrderedMap<std::string, int>& countByName)
{
    for (const Ref<AbilityConfig>& ability : abilities) {
        const std::string& name = ability->deployedAgentName;
        if (name.empty()) {
            continue;
        }
        const int count = ++countByName.GetOrAdd(name);
        if (_deployedAgentModel->GetTypeFreeObjectsCount(AbstractPoolObject::HashName(name)) >= count) {
            continue;
        }
        const Ref<DeployedAgentPoolObject> object = _deployedAgentModel->Instance(name, Vector3(), true);
        ++_deployedPreloadLeft;
        object->agentCreated.Bind({this, &BattleSoldiersService::OnDeployedAgentPreloaded});
    }
}

void BattleSoldiersService::OnDeployedAgentPreloaded(DeployedAgentPoolObject& poolObject)
{
    poolObject.agentCreated.Unbind({this, &BattleSoldiersService::OnDeployedAgentPreloaded});
    poolObject.Free();
    --_deployedPreloadLeft;
    if (_deployedPreloadLeft <= 0) {
        _soldiersModel->deployedAgentsPreloaded.Raise();
    }
}

// In play

void BattleSoldiersService::OnBattleStateChange(BattleStateType state)
{
    if (state == BattleStateType::BATTLE_RUNNING || _previousBattleState == BattleStateType::BATTLE_RUNNING) {
        for (const Ref<SoldierAgent>& soldier : _soldiersModel->AliveSoldierAgents()) {
            ArchetypeModule* archetype = soldier->quilAgent ? ArchetypeOf(*soldier->quilAgent) : nullptr;
            if (!archetype) {
                continue;
            }
            if (state == BattleStateType::BATTLE_RUNNING) {
                archetype->AddTag(BATTLE_RUNNING_TAG);
            } else {
                archetype->RemoveTag(BATTLE_RUNNING_TAG);
            }
        }
        _previousBattleState = state;
    } else if (state == BattleStateType::PRE_BATTLE_START) {
        for (const Ref<SoldierAgent>& soldier : _soldiersModel->AliveSoldierAgents()) {
            soldier->AddTag(PRE_BATTLE_START_TAG);
        }
    } else if (state == BattleStateType::BATTLE_END) {
        _soldiersModel->battleEnded.Raise();
    }
}

bool BattleSoldiersService::CanBeSelected() const
{
    return _battleModel && Contains(_allowedSelectionBattleStates, _battleModel->BattleState());
}

bool BattleSoldiersService::CanBeDragged() const
{
    const Ref<SoldierAgent>& selected = _soldiersModel->CurrentSoldier();
    if (!selected || !_battleModel || !Contains(_allowedDragBattleStates, _battleModel->BattleState())) {
        return false;
    }
    const Handle<AbilityModel> abilityModel = GetModel<AbilityModel>();
    const bool isAutoMode = abilityModel && abilityModel->IsAutoMode();
    const bool isActionCamActive =
        _playerSession && _playerSession->CinematicEnable() && !isAutoMode && _soldiersModel->CurrentSpeedFactor() == 1;
    if (isActionCamActive) {
        if (_soldiersModel->IsActionCamRunning()) {
            return false;
        }
        for (const Ref<SoldierAgent>& soldier : _soldiersModel->BlueTeam()) {
            if (soldier->IsAlive() && AbilityIsRunning(*soldier)) {
                return false;
            }
        }
    }
    return SoldierAgentExtension::CanBeForceMove(selected.Get()) && AllowedByTutorial();
}

bool BattleSoldiersService::AbilityIsRunning(const SoldierAgent& soldier)
{
    const Ref<AbilityModule> abilities = soldier.GetModule<AbilityModule>();
    const Ability* active = abilities ? abilities->GetAbilityByMode(AbilityMode::ACTIVE) : nullptr;
    return active && Contains(RUNNING_ABILITY_STATES, active->state);
}

bool BattleSoldiersService::AllowedByTutorial() const
{
    if (!_tutorialModel) {
        return true;
    }
    if (_tutorialModel->IsDragTutorialRunning()) {
        const Ref<SoldierAgent>& selected = _soldiersModel->CurrentSoldier();
        return selected && selected->soldierConfig &&
               selected->soldierConfig->id == _tutorialModel->currentDragTutorialSoldierId;
    }
    return !_tutorialModel->IsCastTutorialRunning();
}

void BattleSoldiersService::ClearSelection()
{
    LiveLogger::Log("Clearing selection.");
    _soldiersModel->SetSelection(nullptr, true);
}

void BattleSoldiersService::OnSelectSoldierCommand(const SelectSoldierCommand& command)
{
    if (command.soldierAgent && CanBeSelected()) {
        _soldiersModel->SetSelection(command.soldierAgent, true);
    }
}

void BattleSoldiersService::OnSoldierDragCommand(const SoldierDragCommand& command)
{
    if (!command.soldierAgent) {
        return;
    }
    if (_soldiersModel->CurrentSoldier() != command.soldierAgent) {
        _soldiersModel->SetSelection(command.soldierAgent, false);
    }
    if (CanBeDragged() && _soldiersModel->CurrentSoldier() == command.soldierAgent && command.data) {
        _soldiersModel->soldierDragged.Raise(*command.soldierAgent, command.draggingState, *command.data);
    }
}

void BattleSoldiersService::OnRequestCameraChangeCommand(const RequestCameraChangeCommand&)
{
    _soldiersModel->onCameraSwitcherClicked.Raise();
}

void BattleSoldiersService::OnSwitchBattleCameraCommand(const SwitchBattleCameraCommand& command)
{
    _soldiersModel->cameraIndex = command.cameraIndex;
}

void BattleSoldiersService::OnActivateActionCameraCommand(const ActivateActionCameraCommand& command)
{
    _soldiersModel->isActionCamActivated = command.isActionCameraActivated;
}

void BattleSoldiersService::OnModifySpeedFactorCommand(const ModifySpeedFactorCommand& command)
{
    _soldiersModel->ModifySpeedFactor(command.isX2SpeedEnabled);
    if (_pauseService) {
        _pauseService->ChangeTimeScale(_soldiersModel->CurrentSpeedFactor());
    }
}

void BattleSoldiersService::OnChangeAliveSoldiersStateCommand(const ChangeAliveSoldiersStateCommand& command)
{
    if (command.isIdle) {
        SetLivingSoldiersIdle();
    } else {
        RevertLivingSoldiersIdleness();
    }
}

void BattleSoldiersService::SetLivingSoldiersIdle()
{
    for (const Ref<SoldierAgent>& soldier : _soldiersModel->AliveSoldierAgents()) {
        if (const Ref<WeaponModule> weapon = soldier->GetModule<WeaponModule>()) {
            weapon->UpdateShootBlockers(true, WeaponModule::DEPLOY_OR_TRANSITION);
        }
        const Ref<AbilityModule> abilities = soldier->GetModule<AbilityModule>();
        if (abilities) {
            abilities->OnWaveEnded();
        }
        ArchetypeModule* archetype = soldier->quilAgent ? ArchetypeOf(*soldier->quilAgent) : nullptr;
        if (!archetype) {
            continue;
        }
        archetype->BindTagRemoved(AbilityHelper::ACTIVE_ABILITY_TAG, {this, &BattleSoldiersService::OnAbilityOver});
        if (!abilities || !abilities->ActiveRunning()) {
            OnAbilityOver(*archetype);
        }
    }
}

void BattleSoldiersService::OnAbilityOver(ArchetypeModule& archetype)
{
    if (archetype.HasTagRemovedBinding(AbilityHelper::ACTIVE_ABILITY_TAG,
                                       {this, &BattleSoldiersService::OnAbilityOver})) {
        archetype.UnbindTagRemoved(AbilityHelper::ACTIVE_ABILITY_TAG, {this, &BattleSoldiersService::OnAbilityOver});
    }
    const bool isTransition = _battleModel->BattleState() == BattleStateType::TRANSITIONNING;
    const float allowance =
        isTransition ? _battleModel->BattleStateTimeLeft() : _constants->constantsById.At(WAVE_END_RELOAD_TIME_ID);
    const float reloadTime = allowance + _constants->constantsById.At(WAVE_END_RELOAD_MARGIN_ID);
    if (archetype.owner) {
        if (const Ref<WeaponModule> weapon = archetype.owner->GetModule<WeaponModule>()) {
            weapon->ReloadAtWaveTransition(reloadTime);
        }
    }
    archetype.AddTag(TagHelper::IDLE);
}

void BattleSoldiersService::RevertLivingSoldiersIdleness()
{
    const BattleSoldiersModel::Soldiers team = _soldiersModel->BlueTeam();
    for (const Ref<SoldierAgent>& soldier : team) {
        if (const Ref<AbilityModule> abilities = soldier->GetModule<AbilityModule>()) {
            abilities->OnWaveStart();
        }
        ArchetypeModule* archetype = soldier->quilAgent ? ArchetypeOf(*soldier->quilAgent) : nullptr;
        const Ref<StatusModule> statuses = soldier->GetModule<StatusModule>();
        if (archetype && statuses) {
            for (const StatusKind kind : EnumValues<StatusKind>()) {
                if (statuses->HasStatus(kind)) {
                    continue;
                }
                const std::string name(EnumName(kind));
                const auto mentions = [name](const Ref<Quillon::ArchetypeRule>& rule) {
                    return rule->rawRule.find(name) != std::string::npos;
                };
                if (std::ranges::any_of(archetype->GetParangon()->rules, mentions)) {
                    archetype->RemoveTag(name);
                }
            }
        }
        if (!archetype) {
            continue;
        }
        archetype->RemoveTag(TagHelper::IDLE);
        if (const Ref<WeaponModule> weapon = soldier->GetModule<WeaponModule>()) {
            weapon->UpdateShootBlockers(false, WeaponModule::DEPLOY_OR_TRANSITION);
        }
        if (archetype->HasTagRemovedBinding(AbilityHelper::ACTIVE_ABILITY_TAG,
                                            {this, &BattleSoldiersService::OnAbilityOver})) {
            archetype->UnbindTagRemoved(AbilityHelper::ACTIVE_ABILITY_TAG,
                                        {this, &BattleSoldiersService::OnAbilityOver});
        }
        if (!archetype->HasTag(TagHelper::FORCED_MOVE)) {
            if (const Ref<Quillon::LocomotionModule> locomotion = soldier->GetModule<Quillon::LocomotionModule>()) {
                locomotion->Stop();
            }
            if (const Ref<SoldierAnimationModule> animation = soldier->GetModule<SoldierAnimationModule>()) {
                animation->SetWantStraf(true);
            }
        }
    }
}

void BattleSoldiersService::OnChangeAliveSoldiersVisibilityCommand(const ChangeAliveSoldiersVisibilityCommand& command)
{
    BattleSoldiersModel::Soldiers soldiers;
    if (command.impact == TeamEnum::RED) {
        soldiers = _soldiersModel->RedTeam();
    } else if (command.impact == TeamEnum::BLUE) {
        soldiers = _soldiersModel->BlueTeam();
    } else {
        soldiers = _soldiersModel->AliveSoldierAgents();
    }
    std::vector<Ref<Quillon::SmartObject>> hidden;
    for (const Ref<SoldierAgent>& soldier : soldiers) {
        SceneObject* actor = soldier->Actor();
        if (!actor) {
            continue;
        }
        SetRenderersEnabled(*actor, command.isVisible);
        if (!command.isVisible) {
            continue;
        }
        const Ref<StuffModule> stuff = soldier->GetModule<StuffModule>();
        const Ref<Quillon::SmartObjectModule> smartObjects = soldier->GetModule<Quillon::SmartObjectModule>();
        if (!stuff) {
            continue;
        }
        if (const Ref<Quillon::SmartObject> mainWeapon = stuff->GetStuff(WeaponSlot::MAIN, 0);
            mainWeapon && smartObjects) {
            smartObjects->Use(mainWeapon);
        }
        for (const WeaponSlot slot : {WeaponSlot::ACTIVE, WeaponSlot::PASSIVE, WeaponSlot::EXTRA}) {
            for (const Ref<Quillon::SmartObject>& item : stuff->GetStuffs(slot)) {
                hidden.push_back(item);
            }
        }
    }
    for (const Ref<Quillon::SmartObject>& item : hidden) {
        if (item && item->actor) {
            SetRenderersEnabled(*item->actor, false);
        }
    }
}

void BattleSoldiersService::OnUpdateAllyCountCommand(const UpdateAllyCountCommand&)
{
    UpdateAllyCount();
}

void BattleSoldiersService::UpdateAllyCount()
{
    int allies = 0;
    int women = 0;
    for (const Ref<SoldierAgent>& soldier : _soldiersModel->BlueTeam()) {
        if (!soldier->IsAlive()) {
            continue;
        }
        ++allies;
        women += soldier->soldierConfig && soldier->soldierConfig->genderId == WOMAN_GENDER_ID ? 1 : 0;
    }
    if (_soundModel) {
        _soundModel->UpdateAlliesValues(allies, women);
    }
}

void BattleSoldiersService::OnSoldierKilled(HealthModule& healthModule)
{
    healthModule.killed.Unbind({this, &BattleSoldiersService::OnSoldierKilled});
    const Handle<Agent> agent = healthModule.owner;
    if (!agent) {
        return;
    }
    if (_ordersModel) {
        _ordersModel->UpdateCooldownBoost(*_ordersConfig, agent->teamName);
    }
    if (ArchetypeModule* archetype = ArchetypeOf(*agent)) {
        if (archetype->HasTagRemovedBinding(TagHelper::DEPLOY,
                                            {this, &BattleSoldiersService::OnAgentStandardDeployed})) {
            archetype->UnbindTagRemoved(TagHelper::DEPLOY, {this, &BattleSoldiersService::OnAgentStandardDeployed});
        }
        if (archetype->HasTagRemovedBinding(TagHelper::DEPLOY_TANK,
                                            {this, &BattleSoldiersService::OnAgentTankDeployed})) {
            archetype->UnbindTagRemoved(TagHelper::DEPLOY_TANK, {this, &BattleSoldiersService::OnAgentTankDeployed});
        }
    }
    _soldiersModel->RemoveAgent(*agent);
    UpdateAllyCount();
}

void BattleSoldiersService::OnAssignSoldierCanvasCommand(const AssignSoldierCanvasCommand& command)
{
    if (!command.soldierCanvas) {
        return;
    }
    if (_soldiersModel->AssignSoldierCanvas(command.soldierId, *command.soldierCanvas)) {
        _battleModel->agentIdToSoldierCanvasSceneObject.GetOrAdd(command.soldierId) = command.soldierCanvas;
    } else {
        LiveLogger::LogError(fmt::format("Cannot assign soldier canvas to a missing agent {}", command.soldierId));
    }
}

void BattleSoldiersService::OnSkipBattle(const SkipBattleCommand&)
{
    if (!IS_SKIP_BATTLE_ENABLED) {
        return;
    }
    const Ref<BattleContext> context = _teamDeployment->CurrentBattleContext();
    const GameMode mode = context ? context->mode : _teamDeployment->CurrentGameMode();
    const uint32_t reference =
        MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), *GetModel<CampaignsConfigModel>());
    const Ref<PlayerLoadout> loadout = _playerProgression->GetPlayerLoadout(mode, reference, 0);

    BattleModel& battle = *_battleModel;
    battle.mvpCharacterRecap = New<CharacterRecap>();
    if (!loadout->selectedSoldierByGridIndex.IsEmpty()) {
        const uint32_t soldierId = loadout->selectedSoldierByGridIndex.Values().front();
        battle.mvpCharacterRecap->soldierConfig = _soldiers->GetSoldierConfigById(soldierId);
    }
    battle.alliesCharacterRecaps.clear();
    battle.enemiesCharacterRecaps.clear();
    battle.SetBattleWon(true);
    battle.missionObjective = MissionObjective::ALL;
    _uiModel->TryRemoveBlockUI(BlockAllUIReason::Default);

    const Handle<ApplicationStateProxyService> states = GetTesselService<ApplicationStateProxyService>();
    switch (mode) {
    case GameMode::CAMPAIGN:
        states->ChangeState<RewardBattlePVEState>();
        break;
    case GameMode::EVENT:
        states->ChangeState<RewardBattleEventState>();
        break;
    case GameMode::PVP:
        states->ChangeState<RewardBattlePVPState>();
        break;
    case GameMode::GUILD_ENLIST:
        states->ChangeState<RewardBattleGuildEnlistmentState>();
        break;
    case GameMode::GUILD_PVP:
        states->ChangeState<RewardBattleGuildPVPState>();
        break;
    default:
        break;
    }
}

void BattleSoldiersService::OnDisposeBattle(const DisposeBattleCommand&)
{
    if (const Ref<Quillon::Environment> world = _environment.Lock()) {
        DisposeWorld(*world);
    }
    // The clean-up goes on whatever happened to the world. A soldier or a deployed agent that never completed is not
    // waited for by the next battle.
    _soldierLeftToSpawn = 0;
    _deployedPreloadLeft = 0;
    Dispatch(ClearGridPointsCommand());
    Dispatch(UnloadResourcesCommand());
}

void BattleSoldiersService::DisposeWorld(Quillon::Environment& world)
{
    // Each step is guarded, so that one failure leaves neither the old world nor its soldiers to the next battle.
    const auto guarded = [](std::string_view step, FunctionRef<void()> work) {
        try {
            work();
        } catch (const std::exception& exception) {
            LiveLogger::LogError(fmt::format("Error while Destroying battle ({})", step), exception);
        }
    };
    guarded("signals", [&] {
        world.paused.Dispose();
        world.resumed.Dispose();
    });
    guarded("pause", [&] { world.Pause(Time::RealTime()); });
    guarded("agents", [&] { StopAgents(world); });
    guarded("orders", [&] { RemoveOrderSelection(); });
    guarded("deployed agents", [&] {
        if (_deployedAgentModel) {
            _deployedAgentModel->Reset();
        }
    });
    guarded("scene", [&] {
        if (_sceneModel) {
            _sceneModel->sceneUnloaded.Remove({this, &BattleSoldiersService::SceneUnloadedHandler});
            _sceneModel->sceneUnloaded.Add({this, &BattleSoldiersService::SceneUnloadedHandler});
        }
    });
    guarded("world", [&] { world.Dispose(); });
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    if (worlds.GetEnvironment(world.layer).Get() == &world) {
        worlds.RemoveEnvironment(world);
    }
    guarded("battle model", [&] { _battleModel->EndBattle(); });
    guarded("orders model", [&] {
        if (_ordersModel) {
            _ordersModel->EndBattle();
        }
    });
}

void BattleSoldiersService::StopAgents(Quillon::Environment& world)
{
    for (const Ref<Agent>& agent : world.Agents()) {
        if (_observerService) {
            _observerService->UnbindAgent(*agent);
        }
        for (const Ref<Quillon::AbstractModule>& module : agent->Modules()) {
            auto* preReset = dynamic_cast<Quillon::IPreResetModule*>(module.Get());
            if (!preReset) {
                continue;
            }
            try {
                preReset->PreReset();
            } catch (const std::exception& exception) {
                Console::Log(fmt::format("Error while reseting agent's module {} : {}", module->GetType().Name(),
                                         exception.what()));
            }
        }
        agent->removed.SetBound({this, &BattleSoldiersService::AgentRemoved}, true);
    }
    _soldiersModel->Clear();
}

void BattleSoldiersService::AgentRemoved(Agent& agent)
{
    agent.removed.Unbind({this, &BattleSoldiersService::AgentRemoved});
    if (agent.HasBody()) {
        agent.actor->sceneObject->Destroy();
    }
}

void BattleSoldiersService::RemoveOrderSelection()
{
    if (!_ordersModel) {
        return;
    }
    if (_ordersModel->State() != Tessel::ModelState::READY) {
        LiveLogger::LogWarning(fmt::format("ordersModel.state is {}", EnumName(_ordersModel->State())));
        return;
    }
    _ordersModel->SetOrdersSelection(*_ordersConfig, TeamHelper::RED, _emptyOrders, _emptyTactics);
}

void BattleSoldiersService::SceneUnloadedHandler(const std::string& sceneName)
{
    if (sceneName == BattleModel::GAMEPLAY_SCENE_NAME) {
        _sceneModel->sceneUnloaded.Remove({this, &BattleSoldiersService::SceneUnloadedHandler});
    }
}

ArchetypeModule* BattleSoldiersService::ArchetypeOf(Agent& agent)
{
    if (const Handle<ArchetypeModule>* cached = _archetypeModuleByAgentId.Find(agent.id); cached && *cached) {
        return cached->Get();
    }
    const Ref<ArchetypeModule> archetype = agent.GetModule<ArchetypeModule>();
    _archetypeModuleByAgentId.GetOrAdd(agent.id) = archetype;
    return archetype.Get();
}

void BattleSoldiersService::OnReset()
{
    if (_deployedAgentModel) {
        _deployedAgentModel->Reset();
    }
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &BattleSoldiersService::OnBattleStateChange});
    }
    if (_sceneModel) {
        _sceneModel->sceneUnloaded.Remove({this, &BattleSoldiersService::SceneUnloadedHandler});
    }
    // Nothing spawning survives a restart.
    _soldierLeftToSpawn = 0;
    _deployedPreloadLeft = 0;
}

} // namespace Halberd
