#pragma once

#include "game/battle/states/ABattleState.h"

namespace Halberd {

class BattleDeployService;
class ConstantsConfigModel;

/// Lets two frames pass after the first wave's intro, then lets the soldiers fight.
class PreBattleStartState final : public ABattleState
{
    DECLARE_TYPE(PreBattleStartState, ABattleState);

public:
    BattleStateType Id() const override { return BattleStateType::PRE_BATTLE_START; }

private:
    void OnStart() override;
    bool IsCompleted() override { return waitIsOver; }
    BattleTransition GetTransition() override;
    void OnDispose() override { waitIsOver = false; }

    Task<> WaitTwoFrames();

    bool waitIsOver = false;
};

/// The first state of every later wave: the player's soldiers get ready for the pause between the waves.
class StartTransitionBattleState final : public ABattleState
{
    DECLARE_TYPE(StartTransitionBattleState, ABattleState);

public:
    BattleStateType Id() const override { return BattleStateType::START_TRANSITION; }

private:
    void Initialize() override;
    void OnStart() override;
    bool IsCompleted() override { return true; }
    BattleTransition GetTransition() override;

    Handle<BattleDeployService> battleDeployService;
};

/// The pause between two waves, timed on the battle world's clock, so that pausing or speeding the battle stretches it.
class TransitionningBattleState final : public ABattleState
{
    DECLARE_TYPE(TransitionningBattleState, ABattleState);

public:
    static constexpr char TIMER_NAME[] = "TransitionningBattleState";
    static constexpr uint8_t TIMER_ELAPSED = 1;
    static constexpr uint8_t COMPLETE = 1;

    BattleStateType Id() const override { return BattleStateType::TRANSITIONNING; }

private:
    /// The constants come first: the base reports a world that exists already, and that makes the timer.
    void Initialize() override;
    void OnEnvironmentAdded(int layerId) override;
    void OnBind() override;
    void OnStart() override;
    bool IsCompleted() override { return PocCompletionValid(); }
    void OnUnbind() override;
    BattleTransition GetTransition() override;

    /// Both ways of reading the constant mean that the timer has run out.
    bool PocCompletionValid() const;
    void OnTimerStopped(Quillon::Timer& stoppedTimer) { completion |= TIMER_ELAPSED; }

    Handle<ConstantsConfigModel> constantModel;
    uint8_t completion = 0;
    float pocCompletion = 0;
};

} // namespace Halberd
