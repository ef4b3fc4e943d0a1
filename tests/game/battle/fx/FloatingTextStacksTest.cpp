/*
 * Checks that every damage type has a stack of floating texts, found by the name of its enum
 * value, and how long a pushed text stays in one. The text must outlive the dispose command and
 * the unloading of another scene, and go when the gameplay scene is reported unloaded.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "game/battle/fx/FloatingTextStack.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/data/application/SceneModel.h"
#include "game/data/battle/BattleModel.h"
#include "support/game/BattleServicesTest.h"

namespace Testing {
namespace {

using FloatingTextStacksTest = BattleServicesTest;

TEST_F(FloatingTextStacksTest, TheBattleKeepsAStackOfTextsForEachDamageTypeUntilItsSceneGoes)
{
    for (const DamageType type : EnumValues<DamageType>()) {
        EXPECT_TRUE(FloatingTextStack::Of(EnumName(type))) << EnumName(type);
    }
    Engine::Text& label = SceneObject::Create("NORMAL").AddComponent<Engine::Text>();
    FloatingTextStack::Of("NORMAL")->Push(New<FloatingText>(&label, 0.0f));

    GameAccessor::Dispatch(DisposeBattleCommand());
    // These frames give deferred clean-up a chance to run, so the count below is not merely read
    // too early.
    RunFrames(2);
    EXPECT_EQ(FloatingTextStack::Of("NORMAL")->Count(), 1) << "the texts wait for the scene";
    Get<SceneModel>().sceneUnloaded.Execute(std::string("Hub"));
    EXPECT_EQ(FloatingTextStack::Of("NORMAL")->Count(), 1);
    Get<SceneModel>().sceneUnloaded.Execute(std::string(BattleModel::GAMEPLAY_SCENE_NAME));
    EXPECT_EQ(FloatingTextStack::Of("NORMAL")->Count(), 0);
}

} // namespace
} // namespace Testing
