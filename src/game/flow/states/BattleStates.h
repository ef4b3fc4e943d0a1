#pragma once

#include "game/flow/states/ScreenState.h"

namespace Halberd {

/// A battle, whose phases are its sub-states. It swaps the hub and the header for the battle's scenes, and back.
class BattleState final : public StateController
{
    DECLARE_TYPE(BattleState, StateController);

public:
    static void Describe(TypeBuilder<BattleState>& type);

    BattleState();

private:
    void OnEnter() override;
    void OnExit() override;
};

/// Setting a battle up by hand. The tool's scenes stay loaded while that battle runs.
class QAToolState final : public StateController
{
    DECLARE_TYPE(QAToolState, StateController);

public:
    QAToolState();

private:
    void OnEnter() override;
};

/// A battle's result. Each mode has a state of its own, by which the one screen knows what to show.
class BaseRewardBattleState : public ScreenState
{
    DECLARE_TYPE(BaseRewardBattleState, ScreenState);

public:
    static void Describe(TypeBuilder<BaseRewardBattleState>& type);

protected:
    BaseRewardBattleState();
};

class RewardBattlePVEState final : public BaseRewardBattleState
{
    DECLARE_TYPE(RewardBattlePVEState, BaseRewardBattleState);
};

class RewardBattleEventState final : public BaseRewardBattleState
{
    DECLARE_TYPE(RewardBattleEventState, BaseRewardBattleState);
};

class RewardBattlePVPState final : public BaseRewardBattleState
{
    DECLARE_TYPE(RewardBattlePVPState, BaseRewardBattleState);
};

class RewardBattleGuildPVPState final : public BaseRewardBattleState
{
    DECLARE_TYPE(RewardBattleGuildPVPState, BaseRewardBattleState);
};

class RewardBattleGuildEnlistmentState final : public BaseRewardBattleState
{
    DECLARE_TYPE(RewardBattleGuildEnlistmentState, BaseRewardBattleState);
};

} // namespace Halberd
