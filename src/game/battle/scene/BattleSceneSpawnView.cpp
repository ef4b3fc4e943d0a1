/*
 * Drives a battle's scenes from two battle states. At ARENA_SETUP, SetupArena picks the arena and
 * starts the WaitForArenaSetup routine, which waits for bundles, asks for the sound bank and
 * leaves LoadBattleScene to run as the bank's follow-up action. At BATTLE_END, GameOver unloads
 * the same scenes, sends the request for the game mode and binds ServerSync, which picks the next
 * application state when the mission is synchronised. The arena and battle models carry the shared
 * state between these steps, so the arena must be entered before anything reads it.
 */
#include "game/battle/scene/BattleSceneSpawnView.h"

#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "framework/states/StateMachine.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/bundles/Bundles.h"
#include "game/bundles/WaitForBundle.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/AMissionConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/events/NetworkEvent.h"
#include "game/flow/events/PvpEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/battle/ArenaHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/presentation/sound/SoundCommands.h"

namespace Halberd {

void BattleSceneSpawnView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _arenaModel = GetTesselModel<ArenaModel>(this);
    _arenaConfigModel = GetModel<ArenaConfigModel>();
    _battleModel = GetTesselModel<BattleModel>(this);
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _pvpModel = GetModel<PvpModel>();
    _guildModel = GetModel<GuildModel>();
    _guildsConfigModel = GetModel<GuildsConfigModel>();
    _campaignsConfigModel = GetModel<CampaignsConfigModel>();
    _eventModel = GetTesselModel<EventModel>(this);
    _applicationStateProxyService = GetService<ApplicationStateProxyService>();
    _battleCinematicService = GetService<BattleCinematicService>();
    _battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChanged});
    // Handles a state that was set before this view was ready. It comes last because ARENA_SETUP
    // runs SetupArena straight away, which needs nearly all the members fetched above.
    OnBattleStateChanged(_battleModel->BattleState());
}

void BattleSceneSpawnView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
        // This binding exists only between GameOver and ServerSync, but the view can be destroyed
        // during that wait, so it is removed here as well.
        _battleModel->missionSynchronised.Unbind({this, &Self::ServerSync});
    }
}

void BattleSceneSpawnView::OnBattleStateChanged(BattleStateType state)
{
    if (state == BattleStateType::ARENA_SETUP) {
        SetupArena();
    } else if (state == BattleStateType::BATTLE_END) {
        GameOver();
    }
}

void BattleSceneSpawnView::SetupArena()
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    const ArenaHelper::BattleArena arena = ArenaHelper::GetArenaIdFromMode(
        context.Get(), *_campaignsConfigModel, *_eventModel, *_guildsConfigModel, *_guildModel, *_pvpModel);
    if (arena.id < 0) {
        // Without an arena the set-up could never end: give the battle up and go back.
        LiveLogger::LogError("The battle has no arena to be fought in");
        _applicationStateProxyService->RestoreState();
        return;
    }
    // The routine started below and SceneNames both read the current arena, so it has to be
    // entered first.
    _arenaModel->EnterArena(arena.id, *_arenaConfigModel, arena.preset.value_or(""));
    _battleCinematicService->PrepareSoldiersIntroCinematic();
    StartRoutine(WaitForArenaSetup());
}

Task<> BattleSceneSpawnView::WaitForArenaSetup()
{
    const ArenaConfig& arena = *_arenaModel->CurrentArena();
    Vantor::Bundles& bundles = Vantor::Bundles::Instance();
    const std::vector<std::string> names(arena.bundleNames.begin(), arena.bundleNames.end());
    std::vector<std::string> missing;
    if (!bundles.HasAll(names, &missing)) {
        std::vector<std::string> known;
        // Only names that the bundle system knows are waited for; the others are passed over. If
        // three bundles are missing and one of them is unknown, the routine waits for two, one
        // after the other.
        for (const std::string& name : missing) {
            if (bundles.Exists(name)) {
                known.push_back(name);
            }
        }
        for (const std::string& name : known) {
            co_await WaitForBundle(name);
        }
        // Raised after the waits, and only if something was missing at the start, even when none
        // of the missing names was known. With all bundles present the signal is not raised here.
        _battleModel->battleDownloadStart.Execute(false);
    }
    const std::string bankName = arena.GetArenaSoundBankName();
    Dispatch(SoundLoadingCommand{.bankName = bankName});
    // The scenes are not requested here: LoadBattleScene is handed over as the action for this
    // bank, so loading them depends on the bank's arrival. Both commands must carry the same bank
    // name.
    Dispatch(ActionOnSoundLoadedCommand{.bankName = bankName, .action = {this, &Self::LoadBattleScene}});
}

void BattleSceneSpawnView::LoadBattleScene(const std::string&)
{
    Dispatch(LoadSceneCommand{.sceneNames = SceneNames()});
}

std::vector<std::string> BattleSceneSpawnView::SceneNames() const
{
    // Loading and unloading share this list, so the battle config and the current arena must stay
    // the same from set-up to the battle's end, or GameOver would unload other scenes than those
    // loaded.
    return {_battleModel->CurrentConfig()->templateSceneName, _arenaModel->CurrentArena()->scene};
}

void BattleSceneSpawnView::GameOver()
{
    Dispatch(UnloadSceneCommand{.sceneNames = SceneNames()});
    // The tool mode stops once the unloading is asked for: it sends no request and changes no
    // state.
    if (ApplicationModel::Mode() == ApplicationMode::QATOOL) {
        return;
    }
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    // Without a context the mode is the enum's zero value, which then goes through the switch like
    // any other.
    const GameMode mode = context ? context->mode : GameMode{};
    switch (mode) {
    case GameMode::CAMPAIGN:
        Dispatch(New<NetworkEvent>(NetworkEvent::MISSION_PLAY));
        break;
    case GameMode::EVENT:
        Dispatch(New<NetworkEvent>(NetworkEvent::EVENT_PLAY));
        break;
    case GameMode::PVP:
        Dispatch(New<NetworkEvent>(NetworkEvent::PVP_PLAY));
        break;
    case GameMode::GUILD_ENLIST:
        Dispatch(New<GuildPvpEvent>(GuildPvpEvent::ASSIGNEMENT_PLAY));
        break;
    case GameMode::GUILD_PVP:
        Dispatch(New<NetworkEvent>(NetworkEvent::GUILD_PLAY));
        break;
    default:
        LiveLogger::Log("Game mode not implemented");
        // A mode with no play request has no battle on the server: nothing would ever answer, so go back at once
        // instead of waiting for a synchronisation.
        _applicationStateProxyService->RestoreState();
        return;
    }
    // Reached only by the five modes that sent a request above, so ServerSync is never left
    // waiting for a mode that has none.
    _battleModel->missionSynchronised.Bind({this, &Self::ServerSync});
}

void BattleSceneSpawnView::ServerSync()
{
    // One answer serves one battle: with the binding gone, a later synchronisation does nothing
    // here until GameOver binds it again.
    _battleModel->missionSynchronised.Unbind({this, &Self::ServerSync});
    // A battle given up skips both the progression and the reward screen.
    if (_battleModel->giveUp) {
        _applicationStateProxyService->RestoreState();
        return;
    }
    const GameMode mode = _teamDeploymentModel->CurrentBattleContext()->mode;
    // Progression needs an objective above zero: a campaign battle with objective 2 sends an
    // update carrying 2, and one with 0 sends none. The guild modes pass this test but match
    // neither branch, so they send nothing.
    if (mode != GameMode::PVP && _battleModel->missionObjective > 0) {
        if (mode == GameMode::CAMPAIGN) {
            Dispatch(New<CampaignProgressionEvent>(CampaignProgressionEvent::UPDATE_PROGRESSION,
                                                   _battleModel->missionObjective));
        } else if (mode == GameMode::EVENT) {
            Dispatch(
                New<EventProgressionEvent>(EventProgressionEvent::UPDATE_PROGRESSION, _battleModel->missionObjective));
        }
    }
    const Ref<AMissionConfig> mission = MissionsHelper::GetCurrentMissionConfig(
        _teamDeploymentModel->CurrentBattleContext().Get(), *_campaignsConfigModel, *_eventModel, *_guildsConfigModel);
    // Only a mission that is found and has no reward goes straight back. When no mission is found,
    // the mode's reward screen still follows.
    if (mission && !mission->HasReward()) {
        _applicationStateProxyService->RestoreState();
        return;
    }
    switch (mode) {
    case GameMode::CAMPAIGN:
        StateMachine().SetState<RewardBattlePVEState>();
        break;
    case GameMode::EVENT:
        StateMachine().SetState<RewardBattleEventState>();
        break;
    case GameMode::PVP:
        StateMachine().SetState<RewardBattlePVPState>();
        break;
    case GameMode::GUILD_ENLIST:
        StateMachine().SetState<RewardBattleGuildEnlistmentState>();
        break;
    case GameMode::GUILD_PVP:
        StateMachine().SetState<RewardBattleGuildPVPState>();
        break;
    default:
        break;
    }
}

} // namespace Halberd
