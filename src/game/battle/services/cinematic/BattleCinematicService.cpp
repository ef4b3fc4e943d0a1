/*
 * Starts and stops the cinematics of a battle: the intro, a soldier's ability, the boss's arrival,
 * an order and the outro. The launch methods decide or announce that one plays, and the matching
 * stop methods undo it; the playing itself is left to the listeners of the signals.
 * BattleCinematicModel holds what is running, which is how a new cinematic finds an order to stop
 * first. While taps are watched, Update counts them, and enough of them skip the cinematic, as
 * does a pause.
 */
#include "game/battle/services/cinematic/BattleCinematicService.h"

#include "base/math/Random.h"
#include "engine/animation/animator/Animator.h"
#include "engine/device/Preferences.h"
#include "engine/input/Input.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/core/Lifecycle.h"
#include "framework/states/StateMachine.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/AMissionConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/RenderingEvents.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/presentation/rendering/LightingModel.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/SoundCommands.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr char SOLDIER_PREFIX[] = "Soldier_";

/// Draws in thousandths, so that each intro of the list is as likely.
constexpr int INTRO_DRAW_SCALE = 1000;

// Names the cinematic for the model: soldier 42 gives "Soldier_42".
std::string SoldierCinematicName(uint32_t soldierId)
{
    return SOLDIER_PREFIX + std::to_string(soldierId);
}

} // namespace

void BattleCinematicService::Start()
{
    VantorComplientService::Start();
    // The service starts without watching taps; WatchTaps asks for updates on each frame when a
    // cinematic begins.
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
    _arenaConfig = GetModel<ArenaConfigModel>();
    _soldiersConfig = GetModel<SoldiersConfigModel>();
    _constants = GetModel<ConstantsConfigModel>();
    _audioConfig = GetModel<AudioConfigModel>();
    _teamDeployment = GetModel<TeamDeploymentModel>();
    _campaigns = GetModel<CampaignsConfigModel>();
    _guilds = GetModel<GuildsConfigModel>();
    Lifecycle().onPause.Add({this, &BattleCinematicService::ApplicationPausedHandler});
}

void BattleCinematicService::OnCustomTesselReady()
{
    _session = GetTesselModel<PlayerSessionModel>(this);
    _arena = GetTesselModel<ArenaModel>(this);
    _battle = GetTesselModel<BattleModel>(this);
    _lighting = GetTesselModel<LightingModel>(this);
    _cinematicModel = GetTesselModel<BattleCinematicModel>(this);
    _events = GetTesselModel<EventModel>(this);
    _pauseService = GetTesselService<BattlePauseService>();
    // A battle can do without the pause service; then a pause by the user skips nothing.
    if (_pauseService) {
        _pauseService->battlePausedByUser.SetBound({this, &BattleCinematicService::BattlePauseHandler}, true);
    }
    _battle->gaveUp.SetBound({this, &BattleCinematicService::BattleGaveUpHandler}, true);
}

// Kept from here on for the cinematics. The battle's own settings are instead read from the arena
// at the time they are applied.
void BattleCinematicService::OnCustomGameInitialized()
{
    _cinematicRenderSettings = _lighting->battleCinematicRenderSettings;
}

// Takes off the listeners set in Start and OnCustomTesselReady. The pause service and the battle
// model may be gone before this service, so both are locked first.
void BattleCinematicService::Destroy()
{
    VantorComplientService::Destroy();
    Lifecycle().onPause.RemoveAll(this);
    if (const Ref<BattlePauseService> pause = _pauseService.Lock()) {
        pause->battlePausedByUser.Unbind({this, &BattleCinematicService::BattlePauseHandler});
    }
    if (const Ref<BattleModel> battle = _battle.Lock()) {
        battle->gaveUp.Unbind({this, &BattleCinematicService::BattleGaveUpHandler});
    }
}

// Taps add up with no time limit between them. When they reach SKIP_LIMIT the cinematic is skipped
// and the count starts anew.
void BattleCinematicService::Update()
{
    if (!WasTapped()) {
        return;
    }
    ++_skipCount;
    if (_skipCount >= SKIP_LIMIT) {
        SkipCurrentCinematic();
        _skipCount = 0;
    }
}

// On a device a touch counts in the frame where it begins, so a finger held down is one tap.
// Elsewhere the left mouse button stands in for it.
bool BattleCinematicService::WasTapped()
{
    const Input& input = Global<Input>();
    if (Global<SharedSymbols>().IS_ON_DEVICE) {
        const std::optional<Touch> touch = input.FirstTouch();
        return touch && touch->phase == TouchPhase::BEGAN;
    }
    return input.WasPressed(MouseButton::LEFT);
}

// Marks the running cinematic as skipped and tells the listeners. It calls none of the stop
// methods, so the clean-up still has to come through them.
void BattleCinematicService::SkipCurrentCinematic()
{
    // An application pause can come at any time, also outside a battle, where there is nothing to
    // skip.
    if (!StateMachine().IsCurrentState<BattleState>()) {
        return;
    }
    // The mark is set before the signal, so a listener that asks the model already sees the skip.
    _cinematicModel->SetCurrentBattleCinematicSkip();
    cinematicSkipped.Execute();
}

void BattleCinematicService::ApplicationPausedHandler()
{
    SkipCurrentCinematic();
}

void BattleCinematicService::BattlePauseHandler()
{
    SkipCurrentCinematic();
}

void BattleCinematicService::BattleGaveUpHandler()
{
    StopBossEntryCinematic();
}

void BattleCinematicService::WatchTaps()
{
    updateMode = Tessel::ServiceUpdateMode::FRAME_UPDATE;
    // Taps left over from an earlier cinematic must not count towards skipping this one.
    _skipCount = 0;
}

void BattleCinematicService::StopWatchingTaps()
{
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
}

Ref<AMissionConfig> BattleCinematicService::CurrentMission() const
{
    const Ref<BattleContext> context = _teamDeployment->CurrentBattleContext();
    return MissionsHelper::GetCurrentMissionConfig(context.Get(), *_campaigns, *_events, *_guilds);
}

// Chooses the intro ahead of time and leaves it in the model. An empty arenaCinematicInfo means
// that none is to be played.
void BattleCinematicService::PrepareSoldiersIntroCinematic()
{
    // Cleared first, so that the early returns below don't leave the choice of an earlier battle
    // in place.
    _cinematicModel->arenaCinematicInfo.reset();
    const Ref<AMissionConfig> mission = CurrentMission();
    if (!ShouldPlayIntro(mission.Get())) {
        return;
    }
    const Ref<ArenaConfig>& arena = _arena->CurrentArena();
    const std::vector<ArenaCinematicInfo>* intros =
        arena ? _arenaConfig->arenaCinematicInfosByArenaId.Find(arena->id) : nullptr;
    if (!intros || intros->empty()) {
        return;
    }
    const int count = static_cast<int>(intros->size());
    // With three intros the draw is scaled to 3000, and dividing by 1000 gives the index: 999
    // gives 0, 1700 gives 1 and 2999 gives 2.
    const int draw = Global<Random>().Range(0, INTRO_DRAW_SCALE * count);
    _cinematicModel->arenaCinematicInfo = intros->at(static_cast<size_t>(draw / INTRO_DRAW_SCALE));
}

// Asks in order of weight: a mission without an intro never shows one, a first visit to a location
// does, and after that the cinematic setting, a boss battle or chance decides. The call has a side
// effect, as it records the visit, so asking twice can give two answers.
bool BattleCinematicService::ShouldPlayIntro(const AMissionConfig* mission)
{
    // Stands before the visit is recorded, so the first-visit intro is still to come when another
    // mission leads to the same place.
    if (mission && !mission->ShowIntro()) {
        return false;
    }
    const Ref<BattleConfig>& battle = _battle->CurrentConfig();
    Preferences& preferences = Global<Preferences>();
    // The visit is stored under the battle's scene name, so battles in the same scene share one
    // first visit.
    const std::string visited = NEW_LOCATION + (battle ? battle->templateSceneName : std::string());
    if (preferences.GetInt(visited) == 0) {
        preferences.SetInt(visited, 1);
        return true;
    }
    // With cinematics switched off an ordinary battle still has a chance of an intro; a boss
    // battle has it for certain.
    if (!_session->CinematicEnable() && !(battle && battle->isBossBattle)) {
        const float chance = _constants->constantsById.At(ConstantsIdHelper::BATTLE_INTRO_TRIGGER_CHANCE);
        // The chance is a percentage: at 25, a draw of 10 plays the intro and a draw of 60 does
        // not.
        return Global<Random>().Range(0.0f, 100.0f) <= chance;
    }
    return true;
}

// Gives the caller the two durations through the references, read from the config. The cinematic
// key must be in the arena config.
void BattleCinematicService::LaunchSoldiersIntroCinematic(const ArenaCinematicInfo& info, float& cinematicDuration,
                                                          float& fadeInDuration)
{
    const CinematicConfig& config = _arenaConfig->cinematicsById.At(info.cinematicKey);
    cinematicDuration = config.duration;
    fadeInDuration = config.fadeInDuration;
    WatchTaps();
    soldiersIntroCinematicTriggered.Execute(info);
    cinematicPlayed.Execute(true);
    PlayJingle(config.soundEventPath, true);
    _cinematicModel->SetBattleCinematicPlay(BattleCinematicType::INTRO, config.configId);
}

void BattleCinematicService::StopSoldiersIntroCinematic(uint32_t cinematicKey)
{
    _cinematicModel->SetCurrentBattleCinematicStop();
    // A missing config costs no more than the jingle's stop; the signals and the end of tap
    // watching still follow.
    if (const CinematicConfig* config = _arenaConfig->cinematicsById.Find(cinematicKey)) {
        PlayJingle(config->soundEventPath, false);
    }
    soldiersIntroCinematicStopped.Execute(cinematicKey);
    cinematicPlayed.Execute(false);
    StopWatchingTaps();
}

// Plays a soldier's ability cinematic once per ability, remembered in the preferences. The key is
// the id of his first ability, so soldiers who share it also share the one showing. It is refused
// while another one runs.
void BattleCinematicService::LaunchSoldierAbilityCinematic(uint32_t soldierId, FxType fxType,
                                                           Engine::Animator* animator, std::string animationName,
                                                           float animationLength)
{
    const SoldierConfig& soldier = *_soldiersConfig->soldiersById.At(soldierId);
    const std::string seen = PrefHelper::FormatAbilityCinematic(soldier.abilityConfigs.at(0)->abilityId);
    Preferences& preferences = Global<Preferences>();
    // An id of 0 stands for no running ability cinematic, and StopSoldierAbilityCinematic sets it
    // back to that.
    if (preferences.GetInt(seen) == 1 || _soldierCinematicSoldierId != 0) {
        return;
    }
    // Has to come first: stopping an order restores the battle's render settings and ends tap
    // watching, which would undo the steps below.
    StopRunningOrderCinematic();
    _cinematicModel->SetBattleCinematicPlay(BattleCinematicType::ABILITY, SoldierCinematicName(soldierId));
    ApplyCinematicRenderSettings();
    // Stored before the trigger below, so that its listeners can already ask
    // GetSoldierCinematicFx.
    _soldierIdToSoldierCinematicFX.Set(soldierId, fxType);
    _soldierCinematicSoldierId = soldierId;
    _soldierCinematicAnimator = animator;
    _soldierCinematicAnimationName = std::move(animationName);
    _soldierCinematicAnimationLength = animationLength;
    _cinematicModel->soldierAbilityCinematicTriggered.Execute(soldierId);
    WatchTaps();
    Dispatch(ActivateCameraCommand{.cameraKind = CameraKind::SOLDIER_CINEMATIC});
    preferences.SetInt(seen, 1);
}

// Ends whichever ability cinematic is running; the soldier passed in makes no difference.
void BattleCinematicService::StopSoldierAbilityCinematic(uint32_t)
{
    StopWatchingTaps();
    _cinematicModel->SetCurrentBattleCinematicStop();
    // The animator may have been destroyed during the cinematic. Then the animation is left out,
    // and the rest of the clean-up still runs.
    const Ref<Engine::Animator> animator = _soldierCinematicAnimator.Lock();
    if (!_soldierCinematicAnimationName.empty() && animator) {
        constexpr int ABILITY_LAYER = 2;
        animator->Play(_soldierCinematicAnimationName, ABILITY_LAYER, _soldierCinematicAnimationLength);
    }
    _soldierCinematicSoldierId = 0;
    ApplyBattleRenderSettings();
}

// Returns NONE for a soldier whose cinematic was never launched. The entry stays after the
// cinematic has stopped.
FxType BattleCinematicService::GetSoldierCinematicFx(uint32_t soldierId) const
{
    return _soldierIdToSoldierCinematicFX.GetOr(soldierId, FxType::NONE);
}

// First of two steps: the arrival is announced and its jingle starts. Render settings and taps
// wait for BossEntryCinematicStarted, when the cinematic is really on the screen.
void BattleCinematicService::LaunchBossEntryCinematic(Quillon::AgentId agentId, uint32_t soldierId)
{
    StopRunningOrderCinematic();
    PlayJingle(BossJinglePath(), true);
    _cinematicModel->SetBattleCinematicPlay(BattleCinematicType::BOSS_ARRIVAL, SoldierCinematicName(soldierId));
    soldierBossEntryCinematicTriggered.Execute(agentId, soldierId);
}

void BattleCinematicService::BossEntryCinematicStarted()
{
    soldierBossEntryCinematicStarted.Execute();
    ApplyCinematicRenderSettings();
    WatchTaps();
}

// Also runs when the player gives up, so it has to work without a launch before it.
void BattleCinematicService::StopBossEntryCinematic()
{
    PlayJingle(BossJinglePath(), false);
    soldierBossEntryCinematicStopped.Execute();
    _cinematicModel->SetCurrentBattleCinematicStop();
    ApplyBattleRenderSettings();
}

// An outro needs a won battle, and either cinematics switched on or a boss battle. The mission can
// still refuse it; a battle without a mission doesn't.
bool BattleCinematicService::IsOutroCinematic() const
{
    const Ref<BattleConfig>& battle = _battle->CurrentConfig();
    const bool isBoss = battle && battle->isBossBattle;
    if (!_battle->BattleWon() || !(_session->CinematicEnable() || isBoss)) {
        return false;
    }
    const Ref<AMissionConfig> mission = CurrentMission();
    return !mission || mission->ShowOutro();
}

// Returns false when no outro is due. Nothing has been started then, so StopOutroCinematic is not
// needed.
bool BattleCinematicService::LaunchOutroCinematic()
{
    if (!IsOutroCinematic()) {
        return false;
    }
    _cinematicModel->SetBattleCinematicPlay(BattleCinematicType::OUTRO);
    ApplyCinematicRenderSettings();
    WatchTaps();
    duelSoldierCinematicTriggered.Execute();
    cinematicPlayed.Execute(true);
    return true;
}

void BattleCinematicService::StopOutroCinematic()
{
    _cinematicModel->SetCurrentBattleCinematicStop();
    duelSoldierCinematicStopped.Execute();
    cinematicPlayed.Execute(false);
    StopWatchingTaps();
}

// An effect not yet seen is played even with cinematics switched off, so the player meets each
// order's cinematic at least once.
bool BattleCinematicService::ShouldPlayOrderCinematic(FxType fxType) const
{
    return _session->CinematicEnable() || !BattleCinematicModel::IsFxEnumAlreadyPlayed(fxType);
}

void BattleCinematicService::LaunchOrderCinematic(Agents agents, FxType fxType, const std::string& animationCameraKey,
                                                  bool byEnemy)
{
    // An enemy's order goes out on its own signal. It neither watches taps nor marks the effect as
    // played, so the player's own first use still gets its cinematic.
    if (byEnemy) {
        orderPvpEnemyTriggered.Execute(agents, fxType);
        return;
    }
    WatchTaps();
    orderCinematicTriggered.Execute(agents, fxType, animationCameraKey);
    if (!BattleCinematicModel::IsFxEnumAlreadyPlayed(fxType)) {
        BattleCinematicModel::AddFxEnumToOrderCinematicsFxEnumPlayed(fxType);
    }
}

// byEnemy must be the same as at the launch, because the two kinds end on different signals and an
// enemy's order has no settings or taps to put back.
void BattleCinematicService::StopOrderCinematic(FxType fxType, bool byEnemy)
{
    if (byEnemy) {
        orderPvpEnemyStopped.Execute(fxType);
        return;
    }
    ApplyBattleRenderSettings();
    orderCinematicStopped.Execute(fxType);
    cinematicPlayed.Execute(false);
    StopWatchingTaps();
}

// Hands the view back to the battle camera while the effect itself may still run; the render
// settings and taps are left to StopOrderCinematic.
void BattleCinematicService::StartOrderCinematicCameraTransitionOut(Engine::Transform& effectTransform, bool wasSkipped)
{
    _cinematicModel->SetCurrentBattleCinematicStop();
    orderCinematicCameraStopped.Execute(effectTransform, wasSkipped);
    Dispatch(ActivateCameraCommand{.cameraKind = CameraKind::BATTLE});
}

// Makes room for a cinematic that takes precedence. The model gives the running effect, NONE if
// there is none, and it is ended as the player's own order.
void BattleCinematicService::StopRunningOrderCinematic()
{
    const FxType running = _cinematicModel->CurrentOrderCinematicFxEnum();
    if (running != FxType::NONE) {
        StopOrderCinematic(running, false);
    }
}

void BattleCinematicService::PlayJingle(const std::string& path, bool play) const
{
    // An empty path means no jingle, which lets callers pass on a config without a sound or the
    // result of BossJinglePath unchecked.
    if (path.empty()) {
        return;
    }
    Dispatch(SoundActionCommand{.soundPath = path,
                                .busType = AudioBusType::JINGLE,
                                .actionType = play ? SoundActionType::PLAY : SoundActionType::STOP});
}

std::string BattleCinematicService::BossJinglePath() const
{
    const ConstantMusicInfo* boss = _audioConfig->musicInfosById.Find(ConstantsIdHelper::BOSS);
    // A give-up stops the boss's entry in every battle, also where no boss came.
    if (!boss) {
        LiveLogger::LogWarning(fmt::format("The boss music {:#x} is missing, so no boss jingle plays",
                                           static_cast<uint32_t>(ConstantsIdHelper::BOSS)));
        return {};
    }
    return boss->path;
}

void BattleCinematicService::ApplyRenderSettings(const Ref<RenderConfig>& settings)
{
    Dispatch(New<RenderSettingsEvent>(RenderSettingsEvent::UPDATE_RENDER_SETTINGS, settings));
}

void BattleCinematicService::ApplyBattleRenderSettings()
{
    ApplyRenderSettings(_arena->currentRenderSettings);
}

} // namespace Halberd
