#include "game/ui/battle/orders/OrderFxViews.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/FxModules.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/InGameFxCollection.h"
#include "game/battle/services/HB_FxService.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/ui/battle/effects/ImpactFxBehaviours.h"
#include "support/game/FightTest.h"

namespace Testing {
namespace {

using Quillon::Agent;

TEST(OrderFxLevelsTest, AnEventRaisesTheLevelOneStepAtMostUpToItsTop)
{
    struct Case
    {
        int level;
        float value;
        int threeStep;
        int steppedOfFourKeys;
    };
    const Case cases[] = {
        {0, 0.5f, 0, 0}, {0, 1, 1, 1}, {0, 2.5f, 1, 1}, {1, 2.5f, 2, 2},
        {2, 2.5f, 2, 2}, {2, 3, 3, 3}, {3, 9, 3, 3},    {1, 0.5f, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.level << " at " << test.value);
        EXPECT_EQ(RaiseThreeStepLevel(test.level, test.value), test.threeStep);
        EXPECT_EQ(RaiseSteppedLevel(test.level, test.value, 4), test.steppedOfFourKeys);
    }
    EXPECT_EQ(RaiseSteppedLevel(0, 5, 1), 0) << "a curve of one key never raises";
}

/// The order effect views of the battle scene over two soldiers of the sample game, with the battle's effects.
class OrderFxViewsTest : public FightTest
{
protected:
    OrderFxViewsTest()
    {
        // The first soldier brings the world its effect service. The views follow the world of layer 0 and hear of the
        // soldiers that join after them.
        blue = &Enlist({.name = "Brannock", .position = {0, 0, -4}});
        EnvironmentExtension::GetService<HB_FxService>(*world)->InitLibraries();
        Quillon::EnvironmentManager::Instance().AddEnvironment(0, world);
        SceneObject& views = SceneObject::Create("OrderEffects");
        death = &views.AddComponent<SoldierDeathView>();
        focus = &views.AddComponent<FocusOrderView>();
        RunFrames(2);
        red = &Enlist({.name = "Picket", .team = "Red", .position = {0, 0, 4}, .heading = 180});
        HoldFire(true);
        RunFrames(3);
    }

    ~OrderFxViewsTest() override { Quillon::EnvironmentManager::Instance().Dispose(); }

    Handle<SoldierDeathView> death;
    Handle<FocusOrderView> focus;
    Agent* blue = nullptr;
    Agent* red = nullptr;
};

TEST_F(OrderFxViewsTest, ASoldierGetsOneDeathEffectAndTheCleanUpTakesIt)
{
    ASSERT_TRUE(death->Collection());
    red->GetModule<HealthModule>()->Kill();
    RunFrames(2);
    EXPECT_TRUE(death->Collection()->GetFxBehaviourByType(FxType::DEATH_01));
    EXPECT_EQ(death->Collection()->Count(), 1);
}

TEST_F(OrderFxViewsTest, TheFocusMarkStaysWithTheFocusedSoldierUntilTheFocusEnds)
{
    OrderFxModule& order = *red->GetModule<OrderFxModule>();
    order.focusedActivated.Execute(order, true);
    RunFrames(2);
    ASSERT_TRUE(focus->Collection());
    auto* mark =
        Cast<FocusImpactFxBehaviour>(focus->Collection()->GetFxBehaviourByType(FxType::ORDER_FOCUSED_IMPACT_01));
    ASSERT_TRUE(mark);
    order.focusedActivated.Execute(order, false);
    RunFrames(2);
    EXPECT_FALSE(focus->Collection()->GetFxBehaviourByType(FxType::ORDER_FOCUSED_IMPACT_01));
}

} // namespace
} // namespace Testing
