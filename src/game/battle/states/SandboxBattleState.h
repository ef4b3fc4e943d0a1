#pragma once

#include "game/battle/states/ABattleState.h"

namespace Halberd {

/// What the battle model reports in the sandbox, which runs its soldiers without a machine of battle states: the fight.
class SandboxBattleState final : public ABattleState
{
    DECLARE_TYPE(SandboxBattleState, ABattleState);

public:
    BattleStateType Id() const override { return BattleStateType::BATTLE_RUNNING; }
};

/// The sandbox's one battle state, which lasts as long as the process.
struct SandboxBattle
{
    const Ref<SandboxBattleState> state = New<SandboxBattleState>();
};

} // namespace Halberd
