#pragma once

#include "game/data/battle/BattleStateType.h"
#include "support/game/GameTest.h"

namespace Testing {

struct FixedBattleState;

/// The game's configuration, with the first mission of the sample campaign chosen, for tests of the battle's scenes
/// that step the battle's states by hand. The player's orders are chosen and empty.
class ArenaBattleTest : public GameTest
{
protected:
    ArenaBattleTest();
    ~ArenaBattleTest() override;

    /// Loads a scene of the game's content and runs until it is there.
    bool LoadScene(std::string_view name);

    void Enter(BattleStateType state);

private:
    std::vector<Ref<FixedBattleState>> _states;
};

} // namespace Testing
