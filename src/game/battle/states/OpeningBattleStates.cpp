/*
 * Takes a battle from loading to a furnished arena through two states, the first handing over to
 * the second, which hands over to the soldiers' set-up. Both gather reports as bits in their own
 * completion byte and finish when it equals the full mask, so reports may come in any order and
 * repeat harmlessly. Neither clears the byte on start, which keeps reports that came early. It is
 * cleared on completion and on disposal instead, so the next battle begins from zero.
 */
#include "game/battle/states/OpeningBattleStates.h"

#include "ai/runtime/rooms/RoomManager.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/text/Strings.h"
#include "game/battle/states/SoldierSetupBattleState.h"
#include "game/data/application/SceneModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/presentation/loading-times/KPITrackingService.h"

namespace Halberd {

// The battle context's mode wins over the deployment's current mode when there is a context.
// CAMPAIGN gives "BATTLE_CAMPAIGN" and then "BATTLE_PVE", while PVP stays "BATTLE_PVP".
// SoldierSetupBattleState builds the name again to stop the measure, so the mode must not change
// in between.
std::string InitializeBattleState::LoadingMeasureName(const TeamDeploymentModel& teamDeployment)
{
    GameMode mode = teamDeployment.CurrentGameMode();
    if (const Ref<BattleContext> context = teamDeployment.CurrentBattleContext()) {
        mode = context->mode;
    }
    return Strings::Replace("BATTLE_" + EnumName(mode), "CAMPAIGN", "PVE");
}

void InitializeBattleState::Initialize()
{
    sceneModel = GetModel<SceneModel>();
    kpiTrackingService = GetTesselService<KPITrackingService>();
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    ABattleState::Initialize();
}

void InitializeBattleState::OnBind()
{
    sceneModel->sceneLoadCompleted.Bind({this, &InitializeBattleState::OnLoadingSceneComplete});
}

void InitializeBattleState::OnUnbind()
{
    sceneModel->sceneLoadCompleted.Unbind({this, &InitializeBattleState::OnLoadingSceneComplete});
}

void InitializeBattleState::OnStart()
{
    if (kpiTrackingService) {
        kpiTrackingService->StartMeasuring(LoadingMeasureName(*teamDeploymentModel));
    }
    // The scene and the world may both exist before this state listens, and then no signal would
    // report them. Checking here sets their bits directly: 1 for the scene and 2 for the world
    // make 3, which completes the state.
    if (sceneModel->HasScene(BattleModel::GAMEPLAY_SCENE_NAME)) {
        completion |= BATTLE_SCENE_LOADED;
    }
    if (Quillon::EnvironmentManager::Instance().GetEnvironment(0)) {
        completion |= ENVIRONMENT_LOADED;
    }
}

void InitializeBattleState::OnEnvironmentAdded(int /*layerId*/)
{
    completion |= ENVIRONMENT_LOADED;
}

void InitializeBattleState::OnCompleted()
{
    ABattleState::OnCompleted();
    completion = 0;
}

std::string InitializeBattleState::MissingConditions() const
{
    // Pairs each bit with the words that describe it. A new condition needs an entry here and its
    // bit in COMPLETED, or the state would finish without it or never finish.
    static constexpr Condition CONDITIONS[] = {
        {BATTLE_SCENE_LOADED, "the battle scene"},
        {ENVIRONMENT_LOADED, "the AI world"},
    };
    return Missing("the battle's opening", completion, CONDITIONS);
}

BattleTransition InitializeBattleState::GetTransition()
{
    return BattleTransition::Sibling<ArenaSetupBattleState>();
}

void InitializeBattleState::OnDispose()
{
    // A battle left before it was loaded must not lend its reports to the next one.
    completion = 0;
}

void InitializeBattleState::OnLoadingSceneComplete(const std::string& sceneName)
{
    if (sceneName == BattleModel::GAMEPLAY_SCENE_NAME) {
        completion |= BATTLE_SCENE_LOADED;
    }
}

void ArenaSetupBattleState::Initialize()
{
    arenaModel = GetTesselModel<ArenaModel>(this);
    sceneModel = GetModel<SceneModel>();
    ABattleState::Initialize();
}

void ArenaSetupBattleState::OnEnvironmentAdded(int layerId)
{
    ABattleState::OnEnvironmentAdded(layerId);
    if (environment) {
        environment->roomManager->roomAdded.Bind({this, &ArenaSetupBattleState::RoomAdded});
    }
}

void ArenaSetupBattleState::OnEnvironmentRemoved(int layerId)
{
    // Done before the base class handles the removal, because unbinding reaches the room manager
    // through environment.
    UnbindRoomAdded();
    ABattleState::OnEnvironmentRemoved(layerId);
}

// The arena, preset, supervisor, cover and scene bits are set only from these signals, and OnStart
// looks again only for rooms. The state must therefore be bound before those signals are raised,
// or it keeps waiting.
void ArenaSetupBattleState::OnBind()
{
    arenaModel->currentArenaEntered.Bind({this, &ArenaSetupBattleState::OnArenaEntered});
    arenaModel->arenaPresetActivated.Bind({this, &ArenaSetupBattleState::OnArenaPresetActivated});
    battleModel->supervisorsInstantiated.Bind({this, &ArenaSetupBattleState::OnSupervisorsInstantiated});
    battleModel->coversReady.Bind({this, &ArenaSetupBattleState::OnCoversInstantiated});
    sceneModel->sceneLoadCompleted.Bind({this, &ArenaSetupBattleState::OnSceneLoadComplete});
}

void ArenaSetupBattleState::OnUnbind()
{
    arenaModel->currentArenaEntered.Unbind({this, &ArenaSetupBattleState::OnArenaEntered});
    arenaModel->arenaPresetActivated.Unbind({this, &ArenaSetupBattleState::OnArenaPresetActivated});
    battleModel->supervisorsInstantiated.Unbind({this, &ArenaSetupBattleState::OnSupervisorsInstantiated});
    battleModel->coversReady.Unbind({this, &ArenaSetupBattleState::OnCoversInstantiated});
    sceneModel->sceneLoadCompleted.Unbind({this, &ArenaSetupBattleState::OnSceneLoadComplete});
    UnbindRoomAdded();
}

void ArenaSetupBattleState::OnStart()
{
    if (!environment) {
        return;
    }
    Quillon::RoomManager& rooms = *environment->roomManager;
    // Rooms that were added before this point are examined at once instead of waiting for another
    // signal.
    if (!rooms.Rooms().IsEmpty()) {
        RoomAdded(rooms);
        return;
    }
    const Signal<Quillon::RoomManager&>::Listener listener{this, &ArenaSetupBattleState::RoomAdded};
    // OnEnvironmentAdded may have bound the same listener already, so this avoids a second
    // binding.
    if (!rooms.roomAdded.HasCallback(listener)) {
        rooms.roomAdded.Bind(listener);
    }
}

void ArenaSetupBattleState::OnCompleted()
{
    ABattleState::OnCompleted();
    completion = 0;
    // The wave is reset before the soldiers' set-up starts, since that state asks IsFirstWave to
    // choose what to preload and where to go next.
    battleModel->ResetWave();
}

std::string ArenaSetupBattleState::MissingConditions() const
{
    static constexpr Condition CONDITIONS[] = {
        {SCENES_LOADED, "the arena and template scenes"},
        {ARENA_LOADED, "the arena's entry"},
        {SUPERVISORS_LOADED, "the supervisors"},
        {COVERS_LOADED, "the covers"},
        {NAVIGATION_LOADED, "a room of the world named as the template scene"},
        {PRESET_LOADED, "the light preset"},
    };
    return Missing("the arena's set-up", completion, CONDITIONS);
}

BattleTransition ArenaSetupBattleState::GetTransition()
{
    return BattleTransition::Sibling<SoldierSetupBattleState>();
}

void ArenaSetupBattleState::OnDispose()
{
    completion = 0;
}

// Searches all the rooms, not just the newest, so OnStart can call it as well as the signal. With
// every other report in, completion is 47, and a matching room adds 16 to reach 63. Without a
// battle config or a match the bit stays unset.
void ArenaSetupBattleState::RoomAdded(Quillon::RoomManager& rooms)
{
    const Ref<BattleConfig>& battle = battleModel->CurrentConfig();
    if (!battle) {
        return;
    }
    for (const Ref<Quillon::EnvironmentRoom>& room : rooms.Rooms().Values()) {
        if (room->roomName == battle->templateSceneName) {
            completion |= NAVIGATION_LOADED;
            return;
        }
    }
}

// The name is ignored because two scenes are needed and either may load last. Each load checks for
// both, so the bit is set by the load that finds the pair present.
void ArenaSetupBattleState::OnSceneLoadComplete(const std::string& /*sceneName*/)
{
    const Ref<ArenaConfig>& arena = arenaModel->CurrentArena();
    const Ref<BattleConfig>& battle = battleModel->CurrentConfig();
    if (arena && battle && sceneModel->HasScene(arena->scene) && sceneModel->HasScene(battle->templateSceneName)) {
        completion |= SCENES_LOADED;
    }
}

void ArenaSetupBattleState::UnbindRoomAdded()
{
    if (environment) {
        environment->roomManager->roomAdded.Unbind({this, &ArenaSetupBattleState::RoomAdded});
    }
}

} // namespace Halberd
