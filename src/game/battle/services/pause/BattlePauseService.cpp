/*
 * Pauses and resumes the battle's world by counting those who hold it. Each PauseBattle adds a
 * holder and each ResumeBattle removes one; the first stops the world and the last one to leave
 * restarts it. Timed pauses are holders too, with their remaining time in _timedPausesLeft, and
 * Update releases them as they run out. The count and that list must change together, because
 * Update compares them to tell whether anybody else holds the battle.
 */
#include "game/battle/services/pause/BattlePauseService.h"

#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/device/Application.h"
#include "engine/loop/Time.h"
#include "game/data/battle/BattleModel.h"

namespace Halberd {

using Quillon::EnvironmentManager;

void BattlePauseService::PauseBattle(float duration)
{
    ++_pauseSourceCount;
    if (duration > 0) {
        _timedPausesLeft.push_back(duration);
    }
    // Only the first holder stops the world; later ones just raise the count.
    if (_environment && _battleModel && _pauseSourceCount == 1) {
        _environment->Pause(Time::RealTime());
        _battleModel->SetIsPaused(true);
    }
}

void BattlePauseService::ResumeBattle()
{
    // The count stops at zero, so a surplus resume cannot cancel out a later pause.
    if (_pauseSourceCount > 0) {
        --_pauseSourceCount;
    }
    if (_environment && _pauseSourceCount < 1) {
        ForceResumeBattle();
    }
}

void BattlePauseService::UserPauseBattle()
{
    // Listeners hear of the request before the pause is applied. The duration of 0 makes it
    // untimed, so Update does not release it.
    battlePausedByUser.Execute();
    PauseBattle(0);
}

void BattlePauseService::UserResumeBattle()
{
    // Sent even when another holder keeps the battle paused after this resume.
    battleResumedByUser.Execute();
    ResumeBattle();
}

// Drops every holder at once, timed or not. It does nothing when the model is not paused, which
// also covers a surplus ResumeBattle.
void BattlePauseService::ForceResumeBattle()
{
    if (!_battleModel || !_battleModel->IsPaused()) {
        return;
    }
    ClearTimedPauses();
    _pauseSourceCount = 0;
    ++_generation;
    if (_environment) {
        _environment->Resume(Time::RealTime());
    }
    _battleModel->SetIsPaused(false);
}

void BattlePauseService::ResumeBattleTimedPause()
{
    if (_timedPausesLeft.empty()) {
        return;
    }
    // Releases the oldest timed pause early. Its entry goes before ResumeBattle lowers the count,
    // so that the two stay in step.
    _timedPausesLeft.erase(_timedPausesLeft.begin());
    ResumeBattle();
}

void BattlePauseService::ChangeTimeScale(float timeScale)
{
    if (_environment) {
        _environment->SetTimeScale(timeScale);
    }
}

void BattlePauseService::Update()
{
    // A timed pause waits while somebody else holds the battle too: the player's pause, a cinematic.
    if (_timedPausesLeft.empty() || _pauseSourceCount != static_cast<int>(_timedPausesLeft.size())) {
        return;
    }
    // The world's time scale is the engine's too, so at double speed a timed pause runs down twice as fast.
    const float elapsed = Time::Delta();
    int released = 0;
    for (float& timeLeft : _timedPausesLeft) {
        timeLeft -= elapsed;
        released += timeLeft <= 0 ? 1 : 0;
    }
    // Expired entries are removed before any resume, since the last one clears this list through
    // ForceResumeBattle. With 0.3 and 1.0 left and 0.5 elapsed, one is released, 0.5 remains, and
    // the count falls from 2 to 1: the battle stays paused.
    std::erase_if(_timedPausesLeft, [](float timeLeft) { return timeLeft <= 0; });
    for (int index = 0; index < released; ++index) {
        ResumeBattle();
    }
}

void BattlePauseService::Destroy()
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    worlds.environmentAdded.Unbind({this, &BattlePauseService::OnEnvironmentAdded});
    worlds.environmentRemoved.Unbind({this, &BattlePauseService::OnEnvironmentRemoved});
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &BattlePauseService::OnBattleStateChanged});
        _battleModel->gaveUp.Unbind({this, &BattlePauseService::OnGaveUp});
    }
    VantorComplientService::Destroy();
}

void BattlePauseService::OnCustomTesselReady()
{
    _pauseSourceCount = 0;
    _battleModel = GetTesselModel<BattleModel>(this);
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    worlds.environmentAdded.Bind({this, &BattlePauseService::OnEnvironmentAdded});
    worlds.environmentRemoved.Bind({this, &BattlePauseService::OnEnvironmentRemoved});
    // A world registered before this binding would not be announced again, so it is taken here.
    if (worlds.GetEnvironment(0)) {
        OnEnvironmentAdded(0);
    }
}

void BattlePauseService::OnCustomGameInitialized()
{
    if (!_battleModel) {
        return;
    }
    _battleModel->battleStateChanged.Bind({this, &BattlePauseService::OnBattleStateChanged});
    _battleModel->gaveUp.Bind({this, &BattlePauseService::OnGaveUp});
}

void BattlePauseService::OnEnvironmentAdded(int layerId)
{
    _environment = EnvironmentManager::Instance().GetEnvironment(layerId);
}

void BattlePauseService::OnEnvironmentRemoved(int)
{
    _environment = nullptr;
}

void BattlePauseService::OnBattleStateChanged(BattleStateType state)
{
    // Every state but OUT_OF_BATTLE keeps the screen awake, whether or not the battle is paused.
    const bool isInBattle = state != BattleStateType::OUT_OF_BATTLE;
    Global<Application>().SetScreenSleepTimeout(isInBattle ? SleepTimeout::NEVER : SleepTimeout::SYSTEM_SETTING);
}

// Clears the holders without asking whether the model is paused, unlike ForceResumeBattle, so no
// hold outlives the abandoned battle.
void BattlePauseService::OnGaveUp()
{
    _pauseSourceCount = 0;
    ++_generation;
    if (_environment) {
        _environment->Resume(Time::RealTime());
    }
    ClearTimedPauses();
    if (_battleModel) {
        _battleModel->SetIsPaused(false);
    }
}

void BattlePauseService::ClearTimedPauses()
{
    _timedPausesLeft.clear();
}

} // namespace Halberd
