#pragma once

#include "game/battle/states/ABattleState.h"

namespace Tessel {
class Timer;
}

namespace Halberd {

class DeployedAgentModel;
class TutorialModel;

/// Freezes the battle's world and lets a running tutorial chain come to its end.
class LastTutoBattleState final : public ABattleState
{
    DECLARE_TYPE(LastTutoBattleState, ABattleState);

public:
    BattleStateType Id() const override { return BattleStateType::LAST_TUTO; }

private:
    void Initialize() override;
    void OnStart() override;

    /// Two frames, where other states wait for one end of frame.
    Task<> WaitToEvaluate() override;
    bool IsCompleted() override;
    BattleTransition GetTransition() override;

    Handle<TutorialModel> tutorialModel;
};

/// Has the battle's world and soldiers disposed of, then announces the battle's end.
class CleanBattleState final : public ABattleState
{
    DECLARE_TYPE(CleanBattleState, ABattleState);

public:
    static constexpr char TIMER_NAME[] = "CleanBattleState";

    /// Seconds before the battle is disposed of.
    static constexpr float DISPOSE_DELAY = 0.5f;

    BattleStateType Id() const override { return BattleStateType::CLEAN; }

private:
    void OnStart() override;
    void OnEnvironmentRemoved(int layerId) override;
    bool IsCompleted() override { return battleDisposed; }
    std::string MissingConditions() const override;
    void OnCompleted() override;
    BattleTransition GetTransition() override;
    void OnDispose() override;

    void OnDisposeDelayElapsed(Tessel::Timer& stopped);

    Ref<Tessel::Timer> tesselTimer;
    bool battleDisposed = false;
};

/// Frees the deployed agents and stops the battle's music. The battle's machine stays here until the application
/// leaves the battle.
class FinalizeBattleState final : public ABattleState
{
    DECLARE_TYPE(FinalizeBattleState, ABattleState);

public:
    BattleStateType Id() const override { return BattleStateType::BATTLE_END; }

private:
    void Initialize() override;
    void OnStart() override;
    bool IsCompleted() override { return true; }

    /// The QA tool goes back to its own state.
    BattleTransition GetTransition() override;
    void OnEnvironmentRemoved(int layerId) override;

    Handle<DeployedAgentModel> deployedAgentModel;
};

} // namespace Halberd
