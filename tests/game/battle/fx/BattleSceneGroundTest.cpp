/*
 * Loads the gameplay scene, runs one frame and checks that the shared ground exists, lies at
 * height 0 and faces straight up.
 */
#include "engine/scene/SceneObject.h"
#include "game/battle/fx/GlobalFxCollisionGroundBehaviour.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

using BattleSceneGroundTest = ArenaBattleTest;

TEST_F(BattleSceneGroundTest, TheBattleSceneLaysTheGroundThatTheMuzzleSparksBounceOn)
{
    ASSERT_TRUE(LoadScene("GameplayStory"));
    RunFrames(1);
    const Engine::SceneObject* ground = GlobalFxCollisionGroundBehaviour::Instance();
    // A null ends the test here, before the reads below dereference it.
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->transform.Position().y, 0) << "every arena's ground lies at height 0";
    EXPECT_EQ(ground->transform.Up(), Math::UP);
}

} // namespace
} // namespace Testing
