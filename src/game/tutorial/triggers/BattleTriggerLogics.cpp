#include "game/tutorial/triggers/BattleTriggerLogics.h"

#include "base/text/Numbers.h"
#include "base/text/Unicode.h"
#include "framework/logging/LiveLogger.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/battle/BattleModel.h"
#include "game/net/bridge/TesselBridge.h"

namespace Halberd {

void BattleStateLogic::Init()
{
    _state = TryParseEnum<BattleStateType>(Unicode::ToUpper(Config().item));
    if (!_state) {
        LiveLogger::LogError("Tutorial trigger of " + Config().chainReference + " names no battle state " +
                             Config().item);
    }
    _battleModel = GetTesselModel<BattleModel>(this);
}

void BattleStateLogic::StartListening()
{
    _battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChanged});
    OnBattleStateChanged(_battleModel->BattleState());
}

void BattleStateLogic::StopListening()
{
    _battleModel->battleStateChanged.UnbindAll(this);
}

void BattleStateLogic::OnBattleStateChanged(BattleStateType state)
{
    Evaluate(_state == state);
}

void BattleResultLogic::Init()
{
    _expectsWin = Unicode::ToUpper(Config().item) != "RESULT_LOSE";
    _battleModel = GetTesselModel<BattleModel>(this);
}

void BattleResultLogic::StartListening()
{
    _battleModel->battleWonUpdated.Bind({this, &Self::OnBattleWonUpdated});
    OnBattleWonUpdated(_battleModel->BattleWon());
}

void BattleResultLogic::StopListening()
{
    _battleModel->battleWonUpdated.UnbindAll(this);
}

void BattleResultLogic::OnBattleWonUpdated(bool won)
{
    const bool isLastWave = _battleModel->WaveIndex() + 1 >= _battleModel->waveCount;
    Evaluate(won == _expectsWin && isLastWave);
}

void WaveLogic::Init()
{
    _waveNumber = Numbers::TryParse<int>(Config().item).value_or(0);
    _battleModel = GetTesselModel<BattleModel>(this);
}

void WaveLogic::StartListening()
{
    _battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChanged});
    OnBattleStateChanged(_battleModel->BattleState());
}

void WaveLogic::StopListening()
{
    _battleModel->battleStateChanged.UnbindAll(this);
}

void WaveLogic::OnBattleStateChanged(BattleStateType state)
{
    if (state == BattleStateType::BATTLE_RUNNING) {
        Evaluate(_battleModel->WaveIndex() + 1 == _waveNumber);
    }
}

void SoldierCinematicLogic::StartListening()
{
    _cinematicService = GetTesselService<BattleCinematicService>();
    if (_cinematicService) {
        _cinematicService->soldierAbilityCinematicTriggered.Bind({this, &Self::OnCinematicTriggered});
    }
}

void SoldierCinematicLogic::StopListening()
{
    if (_cinematicService) {
        _cinematicService->soldierAbilityCinematicTriggered.UnbindAll(this);
    }
}

void SoldierCinematicLogic::OnCinematicTriggered(uint32_t soldierId)
{
    if (Config().item.empty() || Numbers::TryParse<uint32_t>(Config().item) == soldierId) {
        SwitchState(TutorialRuntimeTriggerState::Completed);
    }
}

} // namespace Halberd
