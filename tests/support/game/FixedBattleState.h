#pragma once

#include "base/object/Object.h"
#include "game/data/battle/IBattleState.h"

namespace Testing {

/// A battle state that only gives its id, for the battle model to enter.
struct FixedBattleState final : Base::Object, Halberd::IBattleState
{
    explicit FixedBattleState(Halberd::BattleStateType stateId) : id(stateId) {}

    Halberd::BattleStateType Id() const override { return id; }
    Base::Ref<Quillon::Timer> GetTimer() const override { return nullptr; }

    Halberd::BattleStateType id;
};

} // namespace Testing
