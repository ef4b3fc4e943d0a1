#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/tutorial/triggers/TutorialRuntimeTriggerBase.h"

namespace Halberd {

class BattleCinematicService;
class BattleModel;

/// Holds while the battle is in the state that `item` names.
class BattleStateLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(BattleStateLogic, TutorialRuntimeTriggerBase);

private:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    void OnBattleStateChanged(BattleStateType state);

    std::optional<BattleStateType> _state;
    Handle<BattleModel> _battleModel;
};

/// Holds once the last wave is won ("RESULT_WIN") or lost ("RESULT_LOSE").
class BattleResultLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(BattleResultLogic, TutorialRuntimeTriggerBase);

private:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    void OnBattleWonUpdated(bool won);

    bool _expectsWin = true;
    Handle<BattleModel> _battleModel;
};

/// Holds while the battle runs the wave of `item`, counted from 1; between waves it keeps its state.
class WaveLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(WaveLogic, TutorialRuntimeTriggerBase);

private:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    void OnBattleStateChanged(BattleStateType state);

    int _waveNumber = 0;
    Handle<BattleModel> _battleModel;
};

/// Holds once the cinematic of an ability of the soldier of `item` has played, or of any soldier's when it is empty.
class SoldierCinematicLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(SoldierCinematicLogic, TutorialRuntimeTriggerBase);

private:
    void StartListening() override;
    void StopListening() override;

    void OnCinematicTriggered(uint32_t soldierId);

    Handle<BattleCinematicService> _cinematicService;
};

} // namespace Halberd
