/*
 * Checks the effects that order and death events bring up for soldiers in a live battle. The
 * fixture enlists one soldier, builds three views, then enlists the second. Tests raise an event
 * on a soldier's module by hand, run a few frames for the views to answer, and look the effect up
 * by type in the view's collection. Fire support also draws on positions kept on blackboards and
 * on damage passed through the health module. The bars of the again order come from a mounted
 * template instead and land on a canvas registered for the soldier. Two level functions are tested
 * without any battle.
 */
#include "game/ui/battle/orders/OrderFxViews.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FxModules.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/InGameFxCollection.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/ui/battle/effects/areas/AreaFxBehaviours.h"
#include "game/ui/battle/effects/shots/ImpactFxBehaviours.h"
#include "support/engine/TestContent.h"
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
    // Level 0 at 2.5 gives 1 and not 2, since one call climbs one step; a second call at 2.5 then
    // gives 2. Level 2 stays at 2.5 and needs a full 3 to rise, level 3 stays put even at 9, and
    // level 1 at 0.5 shows that a low value does not bring the level down.
    const Case cases[] = {
        {0, 0.5f, 0, 0}, {0, 1, 1, 1}, {0, 2.5f, 1, 1}, {1, 2.5f, 2, 2},
        {2, 2.5f, 2, 2}, {2, 3, 3, 3}, {3, 9, 3, 3},    {1, 0.5f, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.level << " at " << test.value);
        EXPECT_EQ(RaiseThreeStepLevel(test.level, test.value), test.threeStep);
        EXPECT_EQ(RaiseSteppedLevel(test.level, test.value, 4), test.steppedOfFourKeys);
    }
    // Four keys allow a top level of three, so the top is the key count less one, and a single key
    // leaves no step to climb.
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
        fireSupport = &views.AddComponent<FireSupportOrderView>();
        RunFrames(2);
        red = &Enlist({.name = "Picket", .team = "Red", .position = {0, 0, 4}, .heading = 180});
        HoldFire(true);
        RunFrames(3);
    }

    // The environment manager is a singleton that outlives the fixture, so the world registered as
    // layer 0 has to be dropped here before the next test registers its own.
    ~OrderFxViewsTest() override { Quillon::EnvironmentManager::Instance().Dispose(); }

    Handle<SoldierDeathView> death;
    Handle<FocusOrderView> focus;
    Handle<FireSupportOrderView> fireSupport;
    // Both pointers come from the addresses of enlisted soldiers and own nothing.
    Agent* blue = nullptr;
    Agent* red = nullptr;
};

TEST_F(OrderFxViewsTest, ASoldierGetsOneDeathEffectAndTheCleanUpTakesIt)
{
    ASSERT_TRUE(death->Collection());
    red->GetModule<HealthModule>()->Kill();
    RunFrames(2);
    EXPECT_TRUE(death->Collection()->GetFxBehaviourByType(FxType::DEATH_01));
    // The lookup by type would also succeed with duplicates, so the count is what proves that one
    // death brought a single effect over both frames.
    EXPECT_EQ(death->Collection()->Count(), 1);
}

TEST_F(OrderFxViewsTest, TheFocusMarkStaysWithTheFocusedSoldierUntilTheFocusEnds)
{
    OrderFxModule& order = *red->GetModule<OrderFxModule>();
    // The event is raised directly with the module as its sender, so no ability has to be cast;
    // the flag tells a start (true) from an end (false).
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

TEST_F(OrderFxViewsTest, FireSupportStartsFromThePositionsOfItsOwnActivation)
{
    // The red soldier gives the order, which the view hears of. The blue one stands in for an assisting soldier whose
    // firing spot is known, and the red one for one whose spot never comes.
    SceneObject& spotObject = SceneObject::Create("Spot");
    // The spot goes on the assisting soldier's own blackboard, while the list of assisting
    // soldiers goes on the board of the one who gives the order.
    spotObject.transform.SetPosition({3, 0, 3});
    const auto spot = New<Quillon::SmartObject>("Spot", "Cover", 0.5f, &spotObject);
    blue->GetModule<Quillon::BlackboardModule>()->data->Set<Quillon::SmartObject>(
        BlackboardHelper::ASSISTING_AGENT_POSITION, spot);
    const Ref<Quillon::BlackboardModule> board = red->GetModule<Quillon::BlackboardModule>();
    // Puts a fresh set of assisting soldiers on the red soldier's board. It has to run before the
    // activation that is meant to use it.
    const auto assist = [&](Quillon::AgentList agents) {
        board->data->Set<Quillon::AgentSet>(BlackboardHelper::ASSISTING_AGENTS, New<Quillon::AgentSet>(agents));
    };
    OrderFxModule& order = *red->GetModule<OrderFxModule>();

    // With red in the list but without a position, the strips must not appear, even though blue's
    // spot is already known.
    assist({blue, red});
    order.fireSupportActivated.Execute(order, true);
    RunFrames(2);
    EXPECT_FALSE(fireSupport->Collection()->GetFxBehaviourByType(FxType::ORDER_FIRE_SUPPORT_DURATION_01))
        << "one spot is still to come";
    // Ends the first activation while it is still waiting, so that the second one starts with
    // nothing shown.
    order.fireSupportActivated.Execute(order, false);

    assist({blue});
    order.fireSupportActivated.Execute(order, true);
    RunFrames(2);

    auto* strips = Cast<FireSupportDurationFxBehaviour>(
        fireSupport->Collection()->GetFxBehaviourByType(FxType::ORDER_FIRE_SUPPORT_DURATION_01));
    ASSERT_TRUE(strips) << "the spot of the earlier activation does not count";
    // Blue's spot was on its board during both activations. Positions carried over from the first
    // one would make this two instead of one.
    EXPECT_EQ(strips->AssistingPositions()->items.size(), 1u);
}

TEST_F(OrderFxViewsTest, FireSupportCountsOnlyTheDamageOfItsOwnSoldiersAndNamesEachEnemyInItsLog)
{
    // A blue soldier who joins after the views calls fire support alone; the red one takes a heal, two hits from
    // elsewhere and two of his.
    Agent& caller = Enlist({.name = "Brannock", .position = {3, 0, -4}});
    RunFrames(3);
    OrderFxModule& order = *caller.GetModule<OrderFxModule>();
    order.fireSupportActivated.Execute(order, true);
    RunFrames(2);
    HealthModule& health = *red->GetModule<HealthModule>();
    // None of these three may reach the log: the first hit has no agent, the second comes from
    // blue, who gave no order, and the third is the caller's but positive, which makes it a heal.
    health.DeltaHealth(-40, HealthModule::NO_AGENT, "Red", false, 0);
    health.DeltaHealth(-40, blue->id, "Blue", false, 0);
    health.DeltaHealth(25, caller.id, "Blue", false, 0);
    EXPECT_EQ(fireSupport->ScalingResultText(), "");
    // The caller's two hits are summed into one line for the enemy: 30 + 20 = 50, written without
    // a sign and with the name in capitals.
    health.DeltaHealth(-30, caller.id, "Blue", false, 0);
    health.DeltaHealth(-20, caller.id, "Blue", false, 0);
    EXPECT_EQ(fireSupport->ScalingResultText(), "FIRE SUPPORT; DAMAGE INFLICTED TO PICKET= 50\n");
}

TEST_F(OrderFxViewsTest, AnAgainOrderShowsItsBarsForTheChannelTimeAndADyingSoldierTakesThemAtOnce)
{
    ScratchContent content;
    content.Mount(
        {{"AgainOrder.template.yaml",
          "AgainOrderView: {_gaugeTemplate: UI/Battle/AgainGauge, _channelTemplate: UI/Battle/AgainChannel}"}});
    Instantiate(*Resources::Require<Template>("AgainOrder"));
    RunFrames(2);
    Agent& soldier = Enlist({.name = "Brannock", .position = {3, 0, -4}});
    RunFrames(3);
    SceneObject& canvas = SceneObject::Create("Canvas");
    // The bars become children of the canvas stored under the soldier's id, so the entry has to
    // exist before the order is activated.
    GetTesselModel<BattleModel>(nullptr)->agentIdToSoldierCanvasSceneObject.Set(soldier.id, &canvas);
    OrderFxModule& order = *soldier.GetModule<OrderFxModule>();
    AbilityModule& abilities = *soldier.GetModule<AbilityModule>();
    // The config is reached without a null check, so the enlisted soldier must have an ability in
    // the active mode.
    const AbilityConfig& ability = *abilities.GetAbilityByMode(AbilityMode::ACTIVE)->config;
    // Counts the children whose own active flag is set. Compared with the number of children, it
    // tells bars that are placed but hidden from bars that are gone.
    const auto shownBars = [&] {
        int shown = 0;
        for (const Ref<SceneObject>& child : canvas.Children()) {
            shown += child->IsActiveSelf() ? 1 : 0;
        }
        return shown;
    };

    order.againActivated.Execute(order, true);
    EXPECT_EQ(canvas.Children().size(), 2u);
    EXPECT_EQ(shownBars(), 0) << "placed, hidden until the channel starts";
    abilities.abilityChannelStarted.Execute(abilities, ability);
    EXPECT_EQ(shownBars(), 2);
    const float channel =
        GameAccessor::GetModel<ConstantsConfigModel>()->abilityModuleById.At(ConstantsIdHelper::ABILITY_CHANNEL_VALUE);
    // Half the channel time keeps the bars. The full channel time that follows brings the total to
    // one and a half, well past the end.
    RunSeconds(channel * 0.5f);
    EXPECT_EQ(shownBars(), 2);
    RunSeconds(channel);
    EXPECT_TRUE(canvas.Children().empty()) << "the timer's end takes them";

    order.againActivated.Execute(order, true);
    abilities.abilityChannelStarted.Execute(abilities, ability);
    EXPECT_EQ(shownBars(), 2);
    // No frame runs between this call and the check, so the bars must go within the call itself
    // and not on a later update.
    soldier.GetModule<HealthModule>()->Neutralize();
    EXPECT_TRUE(canvas.Children().empty());
    // Twice the channel time takes the interrupted channel past its normal end, which must neither
    // fail nor bring bars back.
    RunSeconds(channel * 2);
    EXPECT_TRUE(canvas.Children().empty());
}

} // namespace
} // namespace Testing
