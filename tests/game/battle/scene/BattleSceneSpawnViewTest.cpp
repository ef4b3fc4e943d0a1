#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

/// The battle scene of the game's content, at the end of a battle.
class BattleSceneSpawnViewTest : public ArenaBattleTest
{
protected:
    BattleSceneSpawnViewTest()
    {
        EXPECT_TRUE(LoadScene("GameplayStory"));
        const ArenaConfigModel& arenas = Get<ArenaConfigModel>();
        Get<ArenaModel>().EnterArena(arenas.arenasById.Keys().front(), arenas);
    }
};

TEST_F(BattleSceneSpawnViewTest, AModeWithoutAPlayRequestSaysSoAtTheBattlesEnd)
{
    Get<TeamDeploymentModel>().SetBattleContext(New<BattleContext>(GameMode::DEFAULT, 0));
    Enter(BattleStateType::BATTLE_END);
    RunFrames(2);
    EXPECT_EQ(console.Take("Game mode not implemented"), 1);
}

} // namespace
} // namespace Testing
