/*
 * Plays the battle scene's order interface against the battle's models: the order buttons, the
 * panels beside them, the launch variant of the buttons and the marker on a soldier who can be
 * targeted. The base fixture picks two orders, loads the scene and enters the battle's states by
 * hand; the derived fixtures go on from there in their constructors. A click takes an order
 * through target selection or a splash to active, changing its state and the number of pause
 * sources, and the tests read both. The player's orders stay locked until the first wave runs, so
 * the wave is started before an order is launched.
 */
#include "game/ui/battle/orders/BattleOrderView.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "ai/runtime/world/Timer.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshModifiers.h"
#include "engine/ui/text/Text.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/presentation/sound/SoundCommands.h"
#include "game/ui/battle/orders/BattleOrderButton.h"
#include "game/ui/battle/orders/LaunchOrderButton.h"
#include "game/ui/battle/orders/LaunchOrderView.h"
#include "game/ui/battle/orders/OrderCandidateBehaviours.h"
#include "game/ui/battle/orders/OrderPanelBehaviours.h"
#include "game/ui/battle/orders/SoldierOrderCandidateView.h"
#include "game/ui/battle/orders/StartingOrderView.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

using ButtonState = BattleOrderButton::ButtonStateEnum;

/// The battle scene of the game's content with the player's Focus Fire, which needs a target, and Hold, which does
/// not, stepped through the battle's states by hand.
class BattleOrderViewTest : public ArenaBattleTest
{
protected:
    BattleOrderViewTest()
    {
        const OrdersConfigModel& configs = *GameAccessor::GetModel<OrdersConfigModel>();
        // The tags drive the outer loop, so ids[0] is the order that needs a target and ids[1] the
        // one that does not, however the config map is sorted. A missing tag leaves ids short, and
        // the at calls in the helpers below then throw.
        for (const char* tag : {"ORDER_INIT_FOCUS_FIRE", "ORDER_INIT_HOLD"}) {
            for (const auto& [id, config] : configs.ordersById) {
                if (config->tagInit == tag) {
                    ids.push_back(id);
                }
            }
        }
        orders.SetOrdersSelection(configs, TeamHelper::BLUE, ids);
        battle.waveCount = 2;
        // The music is muted through its bus while the battle is paused.
        GameAccessor::Dispatch(BaseSoundInitCommand{});
        // Bound ahead of the load so that an announcement made while the scene starts is counted
        // as well.
        battle.supervisorsInstantiated.Bind(Signal<>::Listener::Unowned([this] { ++announcements; }));
        // EXPECT and not ASSERT, because an ASSERT returns from its function and so cannot stand
        // in a constructor.
        EXPECT_TRUE(LoadScene("GameplayStory"));
        RunFrames(1);
        view = Global<Scenes>().FindObject("/CanvasPlayer/Orders")->GetComponent<BattleOrderView>();
        Enter(BattleStateType::ARENA_SETUP);
        EXPECT_TRUE(RunUntil([&] { return announcements > 0; }));
        Enter(BattleStateType::INTRO);
    }

    /// Runs until the first wave has freed the orders.
    void StartWave()
    {
        Enter(BattleStateType::BATTLE_RUNNING);
        EXPECT_TRUE(RunUntil([&] { return !Order(0).IsLocked(); }, 2));
    }

    // A slot indexes ids here and the view's buttons below, so both mean the same order as long as
    // the view keeps the order of the selection.
    Halberd::Order& Order(int slot) const { return *orders.FindOrder(TeamHelper::BLUE, ids.at(slot)); }
    BattleOrderButton& Button(int slot) const { return *view->Buttons().at(slot); }

    BattleModel& battle = Get<BattleModel>();
    OrdersModel& orders = Get<OrdersModel>();
    BattlePauseService& pause = Get<BattlePauseService>();
    std::vector<uint32_t> ids;
    Handle<BattleOrderView> view;
    int announcements = 0;
};

TEST_F(BattleOrderViewTest, TheButtonsAreLockedUntilTheFirstWaveRuns)
{
    ASSERT_EQ(view->Buttons().size(), 2u);
    EXPECT_EQ(Button(0).CurrentStateId(), ButtonState::LOCKED);
    EXPECT_TRUE(Order(1).IsLocked());
    StartWave();
    EXPECT_EQ(Button(0).CurrentStateId(), ButtonState::READY);
    EXPECT_EQ(Button(1).CurrentStateId(), ButtonState::READY);
    EXPECT_TRUE(Button(0).Owner().IsActiveSelf());
    RunFrames(10);
    EXPECT_TRUE(Button(1).Owner().IsActiveSelf()) << "the second comes a little later";
}

TEST_F(BattleOrderViewTest, TheOpponentsButtonsStayAwayOutsidePvp)
{
    orders.SetOrdersSelection(*GameAccessor::GetModel<OrdersConfigModel>(), TeamHelper::RED, ids);
    // The fixture entered INTRO before red had orders, so the state is entered again with the new
    // selection in place.
    Enter(BattleStateType::INTRO);
    StartWave();
    const auto& red = *Global<Scenes>().FindObject("/CanvasPlayer/OpponentOrders")->GetComponent<BattleOrderView>();
    EXPECT_TRUE(red.Buttons().empty()) << "a campaign battle has no opponent's orders to show";
    EXPECT_FALSE(orders.FindOrder(TeamHelper::RED, ids.at(0))->IsLocked());
}

TEST_F(BattleOrderViewTest, TheCleanUpHidesEveryButton)
{
    StartWave();
    // Without these frames the second button might not have come in yet, and finding it hidden
    // afterwards would prove nothing.
    RunFrames(10);
    ASSERT_TRUE(Button(1).Owner().IsActiveSelf());
    Enter(BattleStateType::CLEAN);
    EXPECT_FALSE(Button(0).Owner().IsActiveSelf());
    EXPECT_FALSE(Button(1).Owner().IsActiveSelf());
}

TEST_F(BattleOrderViewTest, AnOrderWithoutTargetPausesForItsSplashAndThenRuns)
{
    StartWave();
    Button(1).Click();
    ASSERT_TRUE(RunUntil([&] { return Order(1).State() == OrderState::SPLASH; }, 1));
    EXPECT_EQ(Button(1).CurrentStateId(), ButtonState::ACTIVE);
    EXPECT_TRUE(Order(0).IsLocked()) << "one order at a time";
    EXPECT_TRUE(battle.IsPaused());

    Button(0).Click();
    // The lock is kept apart from the state: the order is locked and still reads READY, so the
    // state alone does not tell whether it can be launched.
    EXPECT_EQ(Order(0).State(), OrderState::READY) << "a locked button launches nothing";
    ASSERT_TRUE(RunUntil([&] { return Order(1).State() == OrderState::ACTIVE; }, 3));
    EXPECT_FALSE(battle.IsPaused());
    EXPECT_EQ(pause.PauseSourceCount(), 0);
}

TEST_F(BattleOrderViewTest, ATargetSelectionHoldsOnePauseUntilTheTapOnItsButtonCancelsIt)
{
    StartWave();
    Button(0).Click();
    ASSERT_TRUE(RunUntil([&] { return Order(0).State() == OrderState::TARGET_SELECTION; }, 1));
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    // A second pause from outside the view, so the count is 2 from here on and the cancel must
    // bring it down to 1, not to 0.
    pause.PauseBattle();
    EXPECT_EQ(Button(0).CurrentStateId(), ButtonState::ACTIVE);

    orders.allowCancel = false;
    Button(0).Click();
    EXPECT_EQ(Order(0).State(), OrderState::TARGET_SELECTION) << "the order may not be called off";

    orders.allowCancel = true;
    Button(0).Click();
    EXPECT_EQ(Order(0).State(), OrderState::READY);
    EXPECT_FALSE(Order(1).IsLocked());
    EXPECT_EQ(pause.PauseSourceCount(), 1) << "the other source is not the view's to release";
    // Now the last source goes and the battle runs again; a view that took this resume for a
    // picked target would launch the order here.
    pause.ResumeBattle();
    RunFrames(2);
    EXPECT_EQ(Order(0).State(), OrderState::READY) << "the battle running on does not launch the order";
}

TEST_F(BattleOrderViewTest, AWipedOutTeamCallsOffOnlyATargetSelectionOrAnActiveOrder)
{
    StartWave();
    Button(0).Click();
    ASSERT_TRUE(RunUntil([&] { return Order(0).State() == OrderState::TARGET_SELECTION; }, 1));
    // The signal is fired by hand, without a soldier dying. A selection falls back to READY and
    // gives up its pause.
    Get<BattleSoldiersModel>().teamAnnihilated.Execute(TeamHelper::RED);
    EXPECT_EQ(Order(0).State(), OrderState::READY);
    EXPECT_EQ(pause.PauseSourceCount(), 0);

    orders.SetOrderState(orders.FindOrder(TeamHelper::BLUE, ids.at(1)), OrderState::COOLDOWN);
    pause.PauseBattle();
    Get<BattleSoldiersModel>().teamAnnihilated.Execute(TeamHelper::RED);
    EXPECT_EQ(Order(1).State(), OrderState::COOLDOWN) << "a cooldown is not cut short";
    EXPECT_EQ(pause.PauseSourceCount(), 1) << "nor is a pause that someone else holds";

    pause.ResumeBattle();
    orders.SetOrderState(orders.FindOrder(TeamHelper::BLUE, ids.at(0)), OrderState::ACTIVE);
    Get<BattleSoldiersModel>().teamAnnihilated.Execute(TeamHelper::RED);
    EXPECT_EQ(Order(0).State(), OrderState::STOP);
}

TEST_F(BattleOrderViewTest, TheMaskDarkensTheFieldOnlyWhileATargetIsPicked)
{
    const Engine::Image& mask =
        Global<Scenes>().FindObject("/CanvasPlayer/CutoutMask")->RequireComponent<Engine::Image>();
    StartWave();
    // The order is READY already, so this sends the state again without a selection before it.
    orders.SetOrderState(orders.FindOrder(TeamHelper::BLUE, ids.at(1)), OrderState::READY);
    RunSeconds(1);
    EXPECT_FALSE(mask.IsEnabled()) << "a READY that follows no target selection changes nothing";

    Button(0).Click();
    ASSERT_TRUE(RunUntil([&] { return Order(0).State() == OrderState::TARGET_SELECTION; }, 1));
    // The mask fades, so a second is run before looking at its colour; on the way out it is
    // switched off once the fade is over.
    RunSeconds(1);
    EXPECT_TRUE(mask.IsEnabled());
    EXPECT_GT(mask.GetColor().a, 0.5f);

    Button(0).Click();
    RunSeconds(1);
    EXPECT_FALSE(mask.IsEnabled());
}

/// The panels that go with the player's orders, in the same battle scene.
class OrderPanelsTest : public BattleOrderViewTest
{
protected:
    // The base constructor has loaded the scene, so the panels can be looked up. The wave is
    // started here, and the tests of this fixture do not call StartWave again.
    OrderPanelsTest()
    {
        panels = Global<Scenes>().FindObject("/CanvasPlayer/OrderPanels")->GetComponent<StartingOrderView>();
        StartWave();
    }

    OrderTacticBehaviour& Tactics() const { return *panels->orderTacticInstance(); }
    OrderEfficiencyBehaviour& Efficiency() const { return *panels->orderEfficiencyInstance(); }
    bool IsAskingForTarget() const { return panels->startingOrderInstance()->RootSceneObject->IsActiveSelf(); }

    Handle<StartingOrderView> panels;
};

TEST_F(OrderPanelsTest, TheTacticPanelShowsTheChosenTacticOfEachRankFromTheSecondRank)
{
    Tactics().Init(1, {0, 0, 1, 0}, nullptr);
    EXPECT_FALSE(Tactics().Owner().IsActiveSelf());

    // The first entry, for the first rank, has no letter, so entry n goes to letter n - 1: the -1
    // hides letter 0, 0 gives A and 1 gives B. Active(3) likewise marks the letter at index 2.
    Tactics().Init(3, {1, -1, 0, 1}, nullptr);
    ASSERT_TRUE(Tactics().Owner().IsActiveSelf());
    EXPECT_FALSE(Tactics().tacticLetters.at(0)->Owner().IsActiveSelf());
    EXPECT_EQ(Tactics().tacticLetters.at(1)->GetText(), "A");
    EXPECT_EQ(Tactics().tacticLetters.at(2)->GetText(), "B");
    Tactics().Active(3);
    EXPECT_TRUE(Tactics().lettersShadows.at(2)->IsEnabled());
}

TEST_F(OrderPanelsTest, AFlawlessRunShowsAtOnceAndAnExcellentOneWaitsForTheCooldown)
{
    const auto isShown = [&] { return Efficiency().title->Owner().IsActiveInHierarchy(); };
    Efficiency().Init("HOLD");
    Efficiency().AchieveEfficiency(OrderEfficiencyBehaviour::EXCELENT_EFFICIENCY);
    EXPECT_FALSE(isShown());
    Efficiency().AchieveEfficiency(OrderEfficiencyBehaviour::FLAWLESS_EFFICIENCY);
    EXPECT_TRUE(isShown());
    Efficiency().AchieveEfficiency(OrderEfficiencyBehaviour::EXCELENT_EFFICIENCY);
    EXPECT_EQ(Efficiency().Efficiency(), OrderEfficiencyBehaviour::FLAWLESS_EFFICIENCY);

    // Init starts a new run: without it the flawless result would still stand and the excellent
    // one be ignored. Slot 1 holds the same order that Init names, so its cooldown is the one the
    // panel waits for.
    Efficiency().Init("HOLD");
    Efficiency().AchieveEfficiency(OrderEfficiencyBehaviour::EXCELENT_EFFICIENCY);
    orders.SetOrderState(orders.FindOrder(TeamHelper::BLUE, ids.at(1)), OrderState::COOLDOWN);
    EXPECT_TRUE(isShown());
    EXPECT_EQ(Efficiency().title->GetText(), Efficiency().excelentText);
}

TEST_F(OrderPanelsTest, ATargetSelectionThatLastsAsksForATarget)
{
    Button(0).Click();
    ASSERT_TRUE(RunUntil([&] { return Order(0).State() == OrderState::TARGET_SELECTION; }, 1));
    // The battle is paused during a selection, so this wait runs on time that the pause does not
    // stop. The panel is still hidden after 3 s and shown after 5 s.
    RunSeconds(3);
    EXPECT_FALSE(IsAskingForTarget());
    RunSeconds(2);
    EXPECT_TRUE(IsAskingForTarget());
    Button(0).Click();
    EXPECT_FALSE(IsAskingForTarget());
}

/// The launch buttons in place of the scene's battle order buttons.
class LaunchOrderViewTest : public BattleOrderViewTest
{
protected:
    LaunchOrderViewTest()
    {
        // The scene's own view goes away so that two views do not answer the same orders. The view
        // handle and Button must not be used after this; the tests of this fixture go through
        // launch.
        view->Owner().Destroy();
        launch = Instantiate(*Resources::Require<Template>("UI/Battle/Orders/LaunchOrders"),
                             Global<Scenes>().FindObject("/CanvasPlayer"))
                     .GetComponent<LaunchOrderView>();
        RunFrames(1);
        // The earlier states went by before this view existed, so INTRO is entered again for it to
        // take up the orders, and then the wave is started.
        Enter(BattleStateType::INTRO);
        Enter(BattleStateType::BATTLE_RUNNING);
        EXPECT_TRUE(RunUntil([&] { return !Order(0).IsLocked(); }, 2));
    }

    Handle<LaunchOrderView> launch;
};

TEST_F(LaunchOrderViewTest, ACancelledTargetSelectionCoolsDownOnceAndShortly)
{
    ASSERT_EQ(launch->Buttons().size(), 2u);
    // If the two cooldowns were equal, the last check could not tell the short one from the full
    // one.
    ASSERT_NE(Order(0).config->noSelectionCooldown, Order(0).config->cooldown);
    launch->Buttons().at(0)->Click();
    ASSERT_TRUE(RunUntil([&] { return Order(0).State() == OrderState::TARGET_SELECTION; }, 1));
    RunFrames(2);
    EXPECT_EQ(pause.PauseSourceCount(), 1);

    launch->Buttons().at(0)->Click();
    RunFrames(3);
    EXPECT_EQ(Order(0).State(), OrderState::COOLDOWN);
    EXPECT_EQ(pause.PauseSourceCount(), 0);
    EXPECT_EQ(Order(0).Timer()->Time(), Order(0).config->noSelectionCooldown)
        << "the cancel's resume sends no second, full cooldown";
}

TEST_F(LaunchOrderViewTest, TheCleanUpHidesEveryButton)
{
    ASSERT_EQ(launch->Buttons().size(), 2u);
    ASSERT_TRUE(launch->Buttons().at(1)->Owner().IsActiveSelf());
    Enter(BattleStateType::CLEAN);
    EXPECT_FALSE(launch->Buttons().at(0)->Owner().IsActiveSelf());
    EXPECT_FALSE(launch->Buttons().at(1)->Owner().IsActiveSelf());
}

/// An enemy soldier with a canvas of the game's content, of which only the order candidate is bound.
class OrderTargetTest : public BattleOrderViewTest
{
protected:
    // The enemy is entered in the world, its team and the soldiers model before the candidate is
    // bound to it, and the wave comes last, when the marker can already hear of the order's
    // states.
    OrderTargetTest()
    {
        SceneObject& body = SceneObject::Create("Enemy");
        enemy->jobName = "Soldier";
        enemy->actor = New<Quillon::Actor>(body);
        world.AddAgent(enemy);
        world.GetTeamByName(TeamHelper::RED)->Add(*enemy);
        Get<BattleSoldiersModel>().AddAgent(*enemy, New<SoldierConfig>(), world);
        SceneObject& canvas = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"));
        candidate = canvas.Find("OrderCandidate")->GetComponent<SoldierOrderCandidateView>();
        RunFrames(1);
        candidate->SetAgent(world, *enemy);
        StartWave();
    }

    void SelectTarget()
    {
        Button(0).Click();
        // An ASSERT in a helper leaves the helper alone, so the calling test would go on without
        // candidates.
        ASSERT_TRUE(RunUntil([&] { return Order(0).State() == OrderState::TARGET_SELECTION; }, 1));
        orders.SetOrderCandidates(orders.FindOrder(TeamHelper::BLUE, ids.at(0)),
                                  New<Quillon::AgentSet>(Quillon::AgentList{enemy}));
    }

    void Tap() const { static_cast<Engine::PressHandler&>(*candidate->Marker()).OnPointerClick({}); }

    // Members are initialised after the base constructor and before this one's body, so the
    // environment is looked up with the scene already loaded.
    Quillon::Environment& world = *Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    Ref<Quillon::Agent> enemy = New<Quillon::Agent>();
    Handle<SoldierOrderCandidateView> candidate;
};

TEST_F(OrderTargetTest, ATapOnACandidateConfirmsItAsTheOrdersTargetAndTheOrderRuns)
{
    Tap();
    EXPECT_EQ(Order(0).State(), OrderState::READY) << "an idle marker offers nothing";

    SelectTarget();
    ASSERT_TRUE(candidate->Marker()->IsPlaying());
    Tap();
    EXPECT_EQ(Order(0).mainAgentId, enemy->id);
    EXPECT_FALSE(candidate->Marker()->IsPlaying()) << "it has played its validation";
    ASSERT_TRUE(RunUntil([&] { return Order(0).State() == OrderState::ACTIVE; }, 1));
    EXPECT_EQ(pause.PauseSourceCount(), 0);
}

TEST_F(OrderTargetTest, ACancelAfterTheSoldierWasTouchedLaunchesNothing)
{
    SelectTarget();
    // Touching the soldier goes through the selection of the soldiers model, not through its
    // marker, so it picks no target; the click that follows calls the order off.
    Get<BattleSoldiersModel>().SetSelection(Get<BattleSoldiersModel>().GetSoldierAgent(enemy->id), false);
    Button(0).Click();
    RunFrames(3);
    EXPECT_EQ(Order(0).State(), OrderState::READY);
    EXPECT_EQ(Order(0).mainAgentId, Order::NO_AGENT);
    EXPECT_FALSE(candidate->Marker()->IsPlaying());
    EXPECT_EQ(pause.PauseSourceCount(), 0);
}

} // namespace
} // namespace Testing
