/*
 * Holds the state of the current battle and announces its changes. The setters store a value
 * before they raise its signal, so listeners can read it back from the model. Waves are closed by
 * EndWave, while End settles the result and EndBattle lets go of the state and the scene's
 * objects.
 */
#include "game/data/battle/BattleModel.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Timer.h"
#include "base/containers/Lists.h"

namespace Halberd {

void BattleModel::SetCurrentConfig(Ref<BattleConfig> config)
{
    _currentConfig = std::move(config);
    // The configuration must not be null, since its id is read here.
    currentConfigChanged.Execute(_currentConfig->id);
}

void BattleModel::SetBattleWon(bool won)
{
    _battleWon = won;
    battleWonUpdated.Execute(won);
}

void BattleModel::SetIsPaused(bool isPaused)
{
    _isPaused = isPaused;
    paused.Execute(isPaused);
}

BattleStateType BattleModel::BattleState() const
{
    return _currentBattleState ? _currentBattleState->Id() : BattleStateType::OUT_OF_BATTLE;
}

Ref<Quillon::Timer> BattleModel::Timer() const
{
    return _currentBattleState ? _currentBattleState->GetTimer() : nullptr;
}

float BattleModel::BattleStateTimeLeft() const
{
    const Ref<Quillon::Timer> timer = Timer();
    return timer ? timer->RemainingTime() : 0;
}

void BattleModel::ChangeBattleState(IBattleState& state)
{
    // Executing the signal ends a run in progress. Stopping that run first would also swallow this change.
    _currentBattleState = &state;
    battleStateChanged.Execute(state.Id());
}

void BattleModel::EndWave(bool won)
{
    // Listeners hear the result before the index moves. In the last of three waves they still see
    // index 2, and HasNoWaveLeft turns true only afterwards, at 3.
    SetBattleWon(won);
    ++_waveIndex;
}

void BattleModel::GiveUp()
{
    giveUp = true;
    gaveUp.Execute();
}

void BattleModel::End(bool success)
{
    if (!giveUp) {
        preGameOver.Execute(success);
    }
    // Empties the lists but keeps the teams' keys, which RegisterExtraLife needs because At does
    // not add a missing one.
    for (auto& [teamName, extraLives] : extraLifesByTeamName) {
        extraLives.clear();
    }
}

void BattleModel::EndBattle()
{
    // From here BattleState gives OUT_OF_BATTLE and the timer is empty. No battleStateChanged is
    // raised for it.
    _currentBattleState.Reset();
    agentIdToSoldierCanvasSceneObject.Clear();
    coverIndexToSmartObject.Clear();
    agentIdToSpawnIndex.Clear();
}

void BattleModel::RegisterExtraLife(const Ref<ExtraLife>& extraLife)
{
    extraLifesByTeamName.At(extraLife->owner->teamName).push_back(extraLife);
}

void BattleModel::RemoveExtraLife(const ExtraLife& extraLife)
{
    for (auto& [teamName, extraLives] : extraLifesByTeamName) {
        if (RemoveFirst(extraLives, &extraLife)) {
            return;
        }
    }
}

void BattleModel::RemoveExtraLife(Quillon::AgentId agentId)
{
    // An extra life may have lost its owner by now, so that is tested before the id is read.
    const auto isOffered = [agentId](const Ref<ExtraLife>& life) { return life->owner && life->owner->id == agentId; };
    for (auto& [teamName, extraLives] : extraLifesByTeamName) {
        std::erase_if(extraLives, isOffered);
    }
}

} // namespace Halberd
