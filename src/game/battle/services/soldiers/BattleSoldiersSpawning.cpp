/*
 * Turns a wave command into assembled soldiers in the AI world. The data of both teams is gathered
 * first, then missing bundles are requested and awaited in a coroutine, and only then are bodies
 * and weapons instantiated and handed to their creation controllers. Each controller calls back
 * when its agent exists; that callback files, binds and tags the agent and lowers the shared
 * counter, whose zero announces the wave. A separate path fills the pool of deployed agents before
 * the fight, with its own counter and event.
 */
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
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "framework/core/Routiner.h"
#include "framework/game/Game.h"
#include "game/battle/arena/ArenaCommands.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/StuffModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/battle/services/observers/ObserverService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/battle/services/soldiers/SoldierAgentExtension.h"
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
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/device/DeviceParamsProviderModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pools/DeployedAgentModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/BundleFetchingCommands.h"
#include "game/flow/commands/UnloadResourcesCommand.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/animation/AnimationClipHelper.h"
#include "game/helpers/battle/ArchetypeHelper.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"
#include "game/presentation/sound/SoundModel.h"

// The wave spawning of the battle's soldiers service: whom each wave brings, the bundles they need, their
// instantiation and assembly, and the pool of the agents that their abilities deploy.

namespace Halberd {

using Quillon::Agent;
using Quillon::ArchetypeModule;

namespace {

// Goes into each soldier's AgentController and also tells GetTeamBonusesSupervisor which tag to
// look for.
constexpr int BLUE_TEAM_INDEX = 1;

// Any index other than blue's gets the enemy supervisor, so this value matters there only by being
// different.
constexpr int RED_TEAM_INDEX = 2;

} // namespace

// The command carries nothing that is read here: which wave comes next is taken from the battle
// model.
void BattleSoldiersService::OnSpawnBattleWaveCommand(const SpawnBattleWaveCommand&)
{
    SpawnNextWave();
}

// Separate from the wave command, so the pool can be filled without spawning a soldier.
void BattleSoldiersService::OnPreloadDeployedAgentsCommand(const PreloadDeployedAgentsCommand&)
{
    PreloadDeployedAgent();
}

// Gathers both teams before anything is instantiated, since the bundle check needs the full list
// of soldiers and weapons. Blue is gathered in later waves too, although it is spawned in the
// first one alone.
void BattleSoldiersService::SpawnNextWave()
{
    SoldiersSpawnData blue = GetBlueSoldierSpawnData();
    SoldiersSpawnData red = GetRedSoldierSpawnData();
    // With bundles disabled there is nothing to wait for, so the wave is spawned within this call.
    // The check that fills in weapon ids is skipped as well, which is why InstantiateWeapon
    // resolves them again.
    if (Bundles::Instance().Disabled()) {
        FinalizeSpawnNextWave(blue, red);
        return;
    }
    std::vector<std::string> missing = AreAssetBundlesAvailable(blue, red);
    // Must come before the coroutine starts, because the list is moved into it.
    if (!missing.empty()) {
        RequireBundles(missing);
    }
    // Also taken when nothing is missing: the coroutine then has no bundle to await and goes on to
    // the spawning. blue, red and missing are moved from and must not be read after this line.
    Routiner().Start(WaitForRequiredBundles(std::move(missing), std::move(blue), std::move(red)));
}

// Builds the player's team from the soldiers picked for this battle. Stats come ready from the
// battle model, and their list must match the picked progressions in length and order, as nothing
// here realigns them.
BattleSoldiersService::SoldiersSpawnData BattleSoldiersService::GetBlueSoldierSpawnData() const
{
    SoldiersSpawnData data{.teamIndex = BLUE_TEAM_INDEX};
    data.progressions = _battleModel->pickedSoldierProgressions;
    data.calculatedStats = _battleModel->pickedSoldierStats;

    std::vector<uint32_t> ids;
    for (const Ref<SoldierProgression>& progression : data.progressions) {
        ids.push_back(progression->soldierId);
    }
    // Only the ids are taken from the copy, each with an empty list; the loop below puts in the
    // real lists.
    for (const auto& [id, unlockables] : _playerProgression->GetSoldierIdToUnlockablesCopy(ids)) {
        data.soldierIdToUnlockables.Set(id, {});
    }
    // Each picked soldier ends up with the unlockables of its own progression. GetOrAdd also
    // covers an id that the copy did not contain.
    for (const Ref<SoldierProgression>& progression : data.progressions) {
        data.soldierIdToUnlockables.GetOrAdd(progression->soldierId) = progression->unlockables;
    }

    const Ref<BattleContext> context = _teamDeployment->CurrentBattleContext();
    // Points into a mission's configuration without copying it, so that configuration must stay
    // loaded until the loop below is done. It stays null, and no buffs are added, in other modes
    // and for unknown missions.
    const std::vector<GatingConfig>* gatings = nullptr;
    if (context && context->mode == GameMode::EVENT) {
        if (const Ref<EventMissionConfig> mission = _eventModel->idToMissionConfig.GetOr(context->missionId, nullptr)) {
            gatings = &mission->gatingConfigs;
        }
    } else if (context && context->mode == GameMode::GUILD_ENLIST) {
        const auto* enlistment = Cast<EnlistmentBattleContext>(context.Get());
        const auto* missions = _guildsConfig->assignmentMissionsByAssignmentId.Find(context->missionId);
        // A context that is not an enlistment gives -1, which the range test below rejects along
        // with an index past the last mission. With 3 missions, 0 to 2 pass and 3 does not.
        const int index = enlistment ? enlistment->assignmentMissionIndex : -1;
        if (missions && index >= 0 && index < static_cast<int>(missions->size())) {
            gatings = &(*missions)[index]->gatings;
        }
    }
    if (gatings) {
        // The buffs pile up in soldierIdToPreBattleBuffs by soldier id, where SpawnTeam looks them
        // up. A soldier without configuration is passed over here and fails later in SpawnSoldier,
        // where it is counted off.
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

// Builds the enemy team from one of two sources: the current wave's loadouts in campaign, event
// and enlistment battles, or the matched opponent's soldiers in PvP. Soldiers without
// configuration are dropped here, before they are counted, unlike blue's.
BattleSoldiersService::SoldiersSpawnData BattleSoldiersService::GetRedSoldierSpawnData() const
{
    SoldiersSpawnData data{.teamIndex = RED_TEAM_INDEX};
    const Ref<BattleContext> context = _teamDeployment->CurrentBattleContext();
    // Without a context the mode becomes DEFAULT, which matches neither branch: red comes back
    // empty with a warning, and a first wave still spawns blue.
    const GameMode mode = context ? context->mode : GameMode::DEFAULT;
    if (mode == GameMode::CAMPAIGN || mode == GameMode::EVENT || mode == GameMode::GUILD_ENLIST) {
        // Creating the list, even if it stays empty, marks this team as one with percentages for
        // each soldier. The PvP branch leaves it unset.
        data.statIdToPercentage.emplace();
        const SoldierLoadoutConfigHelper::Loadouts loadouts =
            SoldierLoadoutConfigHelper::GetCurrentWaveSoldierLoadout(*_battleModel, *_soldiers, *_battles, *_items);
        std::vector<uint32_t> ids;
        for (const Ref<SoldierLoadoutConfig>& loadout : loadouts) {
            // Skipping must happen before any of the pushes below. Dropping a soldier from one
            // list alone would shift the stats and percentages of all who follow.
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
            // These three pushes belong together: entry i of each list describes the same soldier.
            // If the second of three loadouts is skipped, the third one lands at index 1 in all of
            // them.
            data.progressions.push_back(progression);
            data.calculatedStats.push_back(config->rawStat);
            data.statIdToPercentage->push_back(loadout->statIdToPercentage);
            data.soldierIdToUnlockables.Set(config->id, loadout->unlockables);
            ids.push_back(config->id);
        }
        // When the switch is off, the results stay unset and SpawnTeam works with an empty list.
        if (Global<SharedSymbols>().IS_ENABLE_TEAM_BONUSES_FOR_ENEMY_TEAM_IN_PVE) {
            data.teamBonusResults = SoldierConfigHelper::GetTeamBonusResults(*_soldiers, ids, true);
        }
        return data;
    }
    if (context && context->IsPvp()) {
        // Plain PvP reads the match from the PvP model; the other modes that count as PvP read it
        // from the guild model.
        const Ref<PvpMatch> match = mode == GameMode::PVP ? _pvpModel->CurrentMatch() : _guildModel->CurrentMatch();
        std::vector<uint32_t> ids;
        // Without a match the loop runs over an empty map, so red has no soldiers and the function
        // does not fail.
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

// Walks both teams and collects the bundles of the soldiers and of their selected weapons.
std::vector<std::string> BattleSoldiersService::AreAssetBundlesAvailable(const SoldiersSpawnData& blue,
                                                                         const SoldiersSpawnData& red)
{
    std::vector<std::string> missing;
    const auto note = [&](const std::string& name) {
        const bool isAvailable = Bundles::Instance().Disabled() || GameAccessor::Bundles().Has(name);
        // Soldiers may share a bundle, so a name is noted once and is neither requested nor
        // awaited twice.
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
            // An id of 0 means that no weapon is chosen yet. It must be settled from the tier
            // here, or the weapon's bundle would go unnoticed. The write goes to the shared
            // progression and so outlasts this check.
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

// Shows the download display unless the bundle state is already proceeding, but sends the request
// either way.
void BattleSoldiersService::RequireBundles(const std::vector<std::string>& missing)
{
    if (!Bundles::Instance().State().IsProceeding() && _uiModel) {
        _uiModel->SetInGameDownloadingDisplayed(true);
    }
    Dispatch(RequireBundlesCommand(missing));
}

// Holds the wave back until every missing bundle has come. Awaiting them one after another costs
// nothing extra if they load side by side: one that arrived early is simply passed when its turn
// comes.
Task<> BattleSoldiersService::WaitForRequiredBundles(std::vector<std::string> missing, SoldiersSpawnData blue,
                                                     SoldiersSpawnData red)
{
    for (const std::string& name : missing) {
        co_await Vantor::WaitForBundle(name);
    }
    // The service must still be alive at this point, since the coroutine comes back to it through
    // this.
    FinalizeSpawnNextWave(blue, red);
}

void BattleSoldiersService::FinalizeSpawnNextWave(const SoldiersSpawnData& blue, const SoldiersSpawnData& red)
{
    // The player's soldiers live on through the waves, so they are spawned once; later waves bring
    // red alone.
    if (_battleModel->IsFirstWave()) {
        SpawnTeam(blue);
    }
    SpawnTeam(red);
    // A wave in which nobody could be spawned must still be announced, or the set-up would wait for ever.
    if (_soldierLeftToSpawn == 0) {
        LiveLogger::LogError("No soldier could be spawned for this wave");
        // No agent exists that could lend its team name, so red's is passed, the team that each
        // wave is meant to bring.
        _soldiersModel->teamSpawnCompleted.Execute(TeamHelper::RED);
    }
}

// Spawns one team and sets up its bonus supervisor. One soldier's failure does not stop the
// others: an exception or a null controller just takes that soldier off the count.
void BattleSoldiersService::SpawnTeam(const SoldiersSpawnData& data)
{
    const int count = static_cast<int>(data.progressions.size());
    // The whole team is counted before the first soldier is tried, so the counter cannot touch
    // zero between two of them. A first wave of 5 blue and 4 red brings it to 9, less any soldier
    // that fails or finishes meanwhile.
    _soldierLeftToSpawn += count;
    // Must be declared before the reference below, which may bind to it. Both choices are const
    // lvalues, so the results are not copied.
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
        // Guards everything that belongs to one soldier: loading, instantiation and the
        // configuration lookups. After a throw, controller is still null and the failure path
        // below runs.
        try {
            controller = SpawnSoldier(data.teamIndex, progression, buffs, At(data.calculatedStats, index), percentages,
                                      unlockables, teamBonuses);
        } catch (const std::exception& exception) {
            LiveLogger::LogError(fmt::format("Cannot spawn the soldier {}", soldierId), exception);
        }
        if (controller) {
            // Bound once the controller is fully set up. The callback unbinds itself, so each
            // soldier lowers the counter once.
            controller->initialized.Bind({this, &BattleSoldiersService::OnSoldierCreationComplete});
        } else {
            OnSpawnFailed(soldierId);
        }
    }
    // The supervisor carries the team-wide half of the bonuses and uses the supervisor paths. An
    // arena without such an agent just goes without that half.
    if (const Ref<Agent> supervisor = GetTeamBonusesSupervisor(data.teamIndex)) {
        SetupTeamBonusSmartObjects(teamBonuses, *supervisor, true);
        if (const Ref<ArchetypeModule> archetype = supervisor->GetModule<ArchetypeModule>()) {
            AddTeamBonusTags(teamBonuses, *archetype, true);
        }
    }
}

// Looks in environment 0 for the agent tagged for this team, and gives null if the world or the
// agent is not there.
Ref<Agent> BattleSoldiersService::GetTeamBonusesSupervisor(int teamIndex) const
{
    const char* tag = teamIndex == BLUE_TEAM_INDEX ? "TeamBonuses" : "EnemyTeamBonuses";
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    return world ? world->GetAgentByTag(tag) : nullptr;
}

// The counterpart of OnSoldierCreationComplete for a soldier that has no controller to report
// back. With 9 expected and one failure, 8 completed assemblies still bring the counter to zero.
void BattleSoldiersService::OnSpawnFailed(uint32_t soldierId)
{
    LiveLogger::LogError(fmt::format("PostAgent should not be null for the soldier {}", soldierId));
    // Not counted any more, so that the wave can still complete without it.
    --_soldierLeftToSpawn;
}

// Makes the body and the weapon as separate objects and leaves joining them to the creation
// controller.
SoldierPostAgentCreationController* BattleSoldiersService::SpawnSoldier(
    int teamIndex, const Ref<SoldierProgression>& progression, const std::vector<Ref<Buff>>& buffs, const Stat& stat,
    const OrderedMap<StatType, float>& percentages, const std::vector<UnlockableType>& unlockables,
    const std::vector<TeamBonusResult>& teamBonuses)
{
    const Ref<SoldierConfig> config = _soldiers->GetSoldierConfigById(progression->soldierId);
    // Tested before anything is instantiated, so an unknown soldier leaves no object behind.
    if (!config) {
        return nullptr;
    }
    SceneObject& soldier = InstantiateSoldier(*config);
    SceneObject& weaponObject = InstantiateWeapon(*config, *progression);
    // The template must carry an AgentController, as the result is not tested. The team is set
    // here, before the controller gets its data.
    soldier.GetComponent<Quillon::AgentController>()->teamIndex = teamIndex;

    return SetupSoldierPostAgentCreationController(soldier, weaponObject, *config, progression, buffs, stat,
                                                   percentages, unlockables, teamBonuses);
}

// Copies into the controller everything that the assembly reads later, when the spawn data is
// gone. A new input to the assembly has to be handed over here.
SoldierPostAgentCreationController* BattleSoldiersService::SetupSoldierPostAgentCreationController(
    SceneObject& soldier, SceneObject& weaponObject, const SoldierConfig& soldierConfig,
    const Ref<SoldierProgression>& progression, const std::vector<Ref<Buff>>& buffs, const Stat& stat,
    const OrderedMap<StatType, float>& percentages, const std::vector<UnlockableType>& unlockables,
    const std::vector<TeamBonusResult>& teamBonuses)
{
    // The parameter is a plain reference, while the controller needs a Ref that it can keep, hence
    // the second lookup by id.
    const Ref<SoldierConfig> config = _soldiers->GetSoldierConfigById(soldierConfig.id);
    const Ref<WeaponConfig> weapon = config->idToWeapons.At(progression->selectedWeaponId);
    // The animation overrides depend on the grip, which depends on soldier and weapon together, so
    // the weapon must be known first.
    const std::string overridePath =
        AnimationClipHelper::GetOverwriterResourcesPath(*config, AnimationClipHelper::GetWeaponGrip(*config, *weapon));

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
    // Cleared so that the controller holds this soldier's percentages and nothing from before. The
    // keys are stored as plain integers, so readers must cast StatType the same way.
    controller->statIdToPercentage.Clear();
    for (const auto& [statType, percentage] : percentages) {
        controller->statIdToPercentage.Set(static_cast<uint32_t>(statType), percentage);
    }
    controller->weapon = weapon;
    controller->weaponSmartObjectController = weaponObject.GetComponent<Quillon::SmartObjectController>();
    // The unlockables decide which abilities the soldier fights with. An empty list, as for an id
    // without an entry, switches both off.
    controller->activeAbilityEnabled = Contains(unlockables, UnlockableType::ABILITY_ACTIVE_ONE);
    controller->passiveAbilityEnabled = Contains(unlockables, UnlockableType::ABILITY_PASSIVE_ONE);
    return controller;
}

// Picks the template in two steps: an arena may replace the configured low path according to its
// environment and the soldier's faction, then the device may ask for the MD variant.
SceneObject& BattleSoldiersService::InstantiateSoldier(const SoldierConfig& config)
{
    std::string path = config.templateLowPath;
    if (_arenaModel && _arenaModel->CurrentArena()) {
        path = SoldierConfigHelper::GetGruntPath(_arenaModel->CurrentArena()->environment, config.factionId, path);
    }
    if (_deviceParams && _deviceParams->mdSoldier) {
        // Comes after the arena's choice so that it applies to that path as well. It relies on
        // template naming: a path ending in "_Low" becomes "_MD", and one without "Low" stays as
        // it is.
        path = Strings::Replace(path, "Low", "MD");
    }
    SceneObject& soldier = Instantiate(*Assets().Load<Template>(path), Vector3(), Math::IDENTITY);
    soldier.SetName(config.FirstNameSystem());
    return soldier;
}

SceneObject& BattleSoldiersService::InstantiateWeapon(const SoldierConfig& config, SoldierProgression& progression)
{
    // Does the same as the bundle check and matters when that check was skipped because bundles
    // are disabled. Without it, the lookup below would ask for weapon 0.
    if (progression.selectedWeaponId == 0) {
        progression.selectedWeaponId = _items->GetWeaponId(config, progression.selectedWeaponTier);
    }
    const Ref<WeaponConfig> weapon = config.idToWeapons.At(progression.selectedWeaponId);
    // Unlike a soldier, a weapon has both paths in its configuration, so no text is replaced.
    const bool isMd = _deviceParams && _deviceParams->mdSoldier;
    const std::string& path = isMd ? weapon->templatePath : weapon->templateLowPath;
    return Instantiate(*Assets().Load<Template>(path), Vector3(), Math::IDENTITY);
}

// Gives the agent one child object for each bonus, whose smart object runs the bonus archetype,
// and makes the agent use it. Thresholds play no part here; they reach the archetype through
// AddTeamBonusTags.
void BattleSoldiersService::SetupTeamBonusSmartObjects(const std::vector<TeamBonusResult>& results, Agent& agent,
                                                       bool isSupervisor)
{
    // The holders are parented to the actor's scene object, so an agent without a body cannot have
    // any.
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
        // Kept inactive while it is configured, so that the controller wakes up with its archetype
        // and layer already in place. Activating it earlier would start it with neither.
        holder.SetActive(false);
        auto& controller = holder.AddComponent<Quillon::SmartObjectController>();
        controller.components = {Quillon::SmartObjectController::ComponentsEnum::Archetype};
        controller.archetypeProxy.archetype = ArchetypeHelper::FormFullPath(ArchetypeHelper::TEAM_BONUSES_PATH, path);
        controller.layer = holder.Name();
        holder.SetActive(true);

        // The smart object may come later than this call, so the callback holds a handle and tests
        // it, and does nothing if the agent is gone by then.
        const Handle<Agent> owner = &agent;
        const auto use = [owner](Quillon::SmartObject& smartObject) {
            if (owner) {
                if (const Ref<Quillon::SmartObjectModule> module = owner->GetModule<Quillon::SmartObjectModule>()) {
                    module->Use(Ref<Quillon::SmartObject>(&smartObject));
                }
            }
        };
        // The smart object may exist as soon as the holder is activated, or be created later. Both
        // cases end in the same use call.
        if (controller.smartObject) {
            use(*controller.smartObject);
        } else {
            // Bound under the controller itself, so that the callback can remove its own binding
            // by that key and act once.
            const Handle<Quillon::SmartObjectController> handle = &controller;
            controller.smartObjectCreated.Bind({&controller, [handle, use](Quillon::SmartObject& smartObject) {
                                                    handle->smartObjectCreated.UnbindAll(handle.Get());
                                                    use(smartObject);
                                                }});
        }
    }
}

// Tells the behaviour how far each bonus has got. An index of 2 on a tag "X" gives "X2", while an
// index of 0 adds nothing. A bonus with no archetype path for this kind of agent adds no tag
// either.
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

// Runs when a soldier's agent is assembled, and makes it part of the battle. The model gets the
// agent first, then come its events, bonuses and tags, and the count goes down last.
void BattleSoldiersService::OnSoldierCreationComplete(Agent& agent)
{
    auto* controller = agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>();
    controller->initialized.Unbind({this, &BattleSoldiersService::OnSoldierCreationComplete});
    const Ref<SoldierConfig> config = controller->soldierConfig;
    // Agents enter the model one by one, so until the wave is announced the model may hold just
    // part of it.
    _soldiersModel->AddAgent(agent, config, *agent.GetEnvironment());

    if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
        health->killed.Bind({this, &BattleSoldiersService::OnSoldierKilled});
    }
    ArchetypeModule* archetype = ArchetypeOf(agent);
    if (archetype) {
        // The removal of a deploy tag is the sign that deployment is over. Both kinds of tag lead
        // to OnAgentDeployed, which lifts the block on shooting.
        archetype->BindTagRemoved(TagHelper::DEPLOY, {this, &BattleSoldiersService::OnAgentStandardDeployed});
        archetype->BindTagRemoved(TagHelper::DEPLOY_TANK, {this, &BattleSoldiersService::OnAgentTankDeployed});
    }
    SetupTeamBonusSmartObjects(controller->teamBonuses, agent, false);

    if (archetype) {
        // Tags built from names are put in upper case, here and for the team below, so behaviours
        // must ask for them in that form.
        archetype->AddTag(Unicode::ToUpper(_soldiers->factionsStringIdByUintId.GetOr(config->factionId, "")));
        AddTeamBonusTags(controller->teamBonuses, *archetype, false);
        const Ref<BattleConfig>& battle = _battleModel->CurrentConfig();
        // There may be no current battle configuration, in which case nobody is tagged as
        // preselected.
        if (battle && Contains(battle->preselectedSoldierIds, config->id)) {
            archetype->AddTag(TagHelper::PRESELECTED);
        }
        archetype->AddTag(Unicode::ToUpper(agent.teamName));
        const Ref<BattleContext> context = _teamDeployment->CurrentBattleContext();
        if (context && context->IsPvp()) {
            archetype->AddTag(TagHelper::PVP);
        }
    }

    // Kept at the end so that whoever hears the announcement finds this last soldier already
    // filed, bound and tagged.
    --_soldierLeftToSpawn;
    if (_soldierLeftToSpawn == 0) {
        // The name passed is that of the soldier who finished last. A first wave counts both teams
        // together, so there it can be either one's.
        _soldiersModel->teamSpawnCompleted.Execute(agent.teamName);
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

// Lifts the shoot blocker for deployment. An archetype without an owner, or an owner without a
// weapon module, is left alone.
void BattleSoldiersService::OnAgentDeployed(ArchetypeModule& archetype)
{
    if (const Ref<WeaponModule> weapon = archetype.owner ? archetype.owner->GetModule<WeaponModule>() : nullptr) {
        weapon->UpdateShootBlockers(false, WeaponModule::DEPLOY_OR_TRANSITION);
    }
}

// Makes sure that the pool holds enough agents for the abilities of both teams, then reports
// through deployedAgentsPreloaded.
void BattleSoldiersService::PreloadDeployedAgent()
{
    OrderedMap<std::string, int> countByName;
    RecoverBlueDeployedAgents(countByName);
    RecoverRedDeployedAgents(countByName);
    // If the pool already had enough, no callback will come, so the event has to be raised here.
    if (_deployedPreloadLeft < 1) {
        _soldiersModel->deployedAgentsPreloaded.Execute();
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

// Goes through the loadouts of the whole battle and not just of the current wave, so that later
// waves find their agents in the pool too.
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

// Compares the number of abilities that name an agent with the free agents of that name, and asks
// for one more wherever the pool falls short.
void BattleSoldiersService::CheckDeployedAgentsCount(const std::vector<Ref<AbilityConfig>>& abilities,
                                                     OrderedMap<std::string, int>& countByName)
{
    for (const Ref<AbilityConfig>& ability : abilities) {
        const std::string& name = ability->deployedAgentName;
        if (name.empty()) {
            continue;
        }
        // The tally grows with each ability that names the agent. With 1 free, the first ability
        // is covered, as 1 >= 1, but the second makes it 2 and a new agent is requested.
        const int count = ++countByName.GetOrAdd(name);
        if (_deployedAgentModel->GetTypeFreeObjectsCount(AbstractPoolObject::HashName(name)) >= count) {
            continue;
        }
        const Ref<DeployedAgentPoolObject> object = _deployedAgentModel->Instance(name, Vector3(), true);
        ++_deployedPreloadLeft;
        object->agentCreated.Bind({this, &BattleSoldiersService::OnDeployedAgentPreloaded});
    }
}

// Puts the finished agent back into the pool, where the fight will take it from, and reports when
// the last one is in.
void BattleSoldiersService::OnDeployedAgentPreloaded(DeployedAgentPoolObject& poolObject)
{
    // Unbound before the object is freed, so that its later use in battle does not come back here
    // and lower the counter again.
    poolObject.agentCreated.Unbind({this, &BattleSoldiersService::OnDeployedAgentPreloaded});
    poolObject.Free();
    --_deployedPreloadLeft;
    if (_deployedPreloadLeft <= 0) {
        _soldiersModel->deployedAgentsPreloaded.Execute();
    }
}

// In play

} // namespace Halberd
