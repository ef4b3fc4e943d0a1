/*
 * Drives the game's health bar templates through real frames and checks the layer widths, the
 * pending damage and heal numbers and the visibility that result. The first fixture calls the bar
 * behaviour directly, with no soldier behind it. The second binds a whole soldier canvas to an
 * agent, so values reach the bar through health and shield module events, and battle state and
 * world pause act on it as well. The last test starts with a boss panel and no world, then adds
 * environment, team and agents in the order the panel has to cope with. Layer positions follow
 * only after a frame has run, while the behaviour's numbers can be read straight after a call.
 */
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/effects/Shield.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/ui/battle/health/BossHealthBarView.h"
#include "game/ui/battle/health/SoldierHealthBarBehaviour.h"
#include "game/ui/battle/health/SoldierHealthBarView.h"
#include "game/ui/tutorial/TutorialElementView.h"
#include "support/engine/Near.h"
#include "support/game/FixedBattleState.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Quillon::Agent;

/// The game's health bar template, out of any canvas: a 100-point soldier at full health.
class HealthBarBehaviourTest : public GameTest
{
protected:
    // Both references below are member initializers, so the template is already instantiated and
    // its component found when this body runs.
    HealthBarBehaviourTest() { bar.Init(100, 100, {}); }

    /// Where each layer ends, in points: health, heal, shield, damage.
    std::array<float, 4> Ends()
    {
        // The layers get their scales during a frame, so one must run before they are read. This
        // also moves the bar's own timers on by a frame each time the helper is called.
        RunFrames(1);
        std::array<float, 4> ends{};
        const Handle<Engine::RectTransform>* layers[] = {&bar.healthBar, &bar.healBar, &bar.shieldBar, &bar.damageBar};
        for (size_t index = 0; index < 4; ++index) {
            // A layer's x scale is its share of the current maximum, so multiplying by hpMax gives
            // points: a scale of 0.9 on a 100-point bar ends at 90, and a scale of 1 on a bar
            // stretched to 150 ends at 150.
            ends[index] = (*layers[index])->GetTransform().LocalScale().x * bar.hpMax;
        }
        return ends;
    }

    SceneObject& object = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierHealthBar"));
    SoldierHealthBarBehaviour& bar = object.RequireComponent<SoldierHealthBarBehaviour>();
};

TEST_F(HealthBarBehaviourTest, DamageWaitsThenDrainsAndBurstsOnlyOnALargeShare)
{
    // Health falls from 100 to 90 at once and only the damage layer stays behind at 100; the strip
    // between the two is the hit that is still pending.
    bar.Damage(-10);
    EXPECT_EQ(Ends(), (std::array<float, 4>{90, 90, 90, 100})) << "the hit shows as pending damage";
    EXPECT_FALSE(bar.bursted) << "a tenth of the bar does not burst";
    EXPECT_TRUE(bar.damageFxImage->Owner().IsActiveSelf());

    // Three seconds outlast the countdown and the drain together; where one ends and the other
    // begins is left open here.
    RunSeconds(3);
    EXPECT_EQ(Ends(), (std::array<float, 4>{90, 90, 90, 90})) << "and has drained after its countdown";
    EXPECT_FALSE(bar.damageFxImage->Owner().IsActiveSelf());

    // Taken while the bar is at rest, because the burst that follows moves the object itself.
    const Vector3 home = object.transform.LocalPosition();
    // 40 of 100 points is enough to burst where 10 was not. The test fixes no exact threshold
    // between those two shares.
    bar.Damage(-40);
    RunFrames(2);
    EXPECT_TRUE(bar.bursted);
    EXPECT_TRUE(bar.burstFxImage->Owner().IsActiveSelf());
    // This hit lands while the burst from the previous one is still running, so the shake time has
    // to carry on from where it was.
    bar.Damage(-30);
    RunFrames(1);
    EXPECT_LT(bar.shakingElapsedTime, 0.5f) << "a second hit during a burst does not restart the shake";
    EXPECT_GT(bar.shakingElapsedTime, 0.0f);
    EXPECT_NE(object.transform.LocalPosition(), home) << "the bar shakes";

    // Only 20 points are left by now (90 - 40 - 30), so a hit of 500 overshoots by far and has to
    // stop at 0 instead of going negative.
    bar.Damage(-500);
    RunSeconds(4);
    EXPECT_EQ(bar.hp, 0) << "damage beyond the shown total ends at 0";
    EXPECT_FALSE(bar.bursted);
    EXPECT_EQ(Ends(), (std::array<float, 4>{0, 0, 0, 0}));
}

TEST_F(HealthBarBehaviourTest, ABurstShakesTheAbilityGaugeBesideTheBarAndPutsItBackWhenTheDamageHasDrained)
{
    // The gauge and the canvas do not exist yet when the fixture calls Init, so the bar has to
    // find its neighbour later than that, once both share a parent.
    SceneObject& canvas = SceneObject::Create("Canvas");
    SceneObject& gauge = Instantiate(*Resources::Require<Template>("UI/Battle/AbilityGauge"), &canvas);
    // A resting place other than the origin shows that the gauge returns to its own position and
    // is not simply zeroed.
    gauge.transform.SetLocalPosition({0, 30, 0});
    object.SetParent(&canvas);
    bar.Damage(-40);
    RunFrames(3);
    ASSERT_TRUE(bar.bursted);
    EXPECT_NE(gauge.transform.LocalPosition(), Vector3(0, 30, 0)) << "the gauge shakes with the bar";
    // Long enough for the damage of 40 to drain completely; the end of the drain is what ends the
    // burst and puts the gauge back.
    RunSeconds(4);
    EXPECT_FALSE(bar.bursted);
    EXPECT_EQ(gauge.transform.LocalPosition(), Vector3(0, 30, 0));
}

TEST_F(HealthBarBehaviourTest, AHealFirstUndoesDamageAndNeverExceedsTheMaximum)
{
    bar.Heal(20);
    EXPECT_EQ(Ends(), (std::array<float, 4>{100, 100, 100, 100})) << "a heal at full health shows nothing";

    // Health drops to 70 with 30 pending. The heal of 10 takes the pending damage down to 20 and
    // is itself queued, so after the run the bar stands at 70 + 10 = 80.
    bar.Damage(-30);
    bar.Heal(10);
    EXPECT_EQ(bar.damage, 20) << "without a shield a heal cancels pending damage";
    EXPECT_EQ(bar.heal, 10);
    RunSeconds(4);
    EXPECT_EQ(bar.hp, 80) << "the heal filled in whole points, up to the maximum left";
    EXPECT_EQ(bar.acc, 0);

    // The shield of 15 absorbs the 5, leaving 10, and hp keeps its 80. No frame runs between these
    // calls, so the numbers come from the calls alone and not from any animation.
    bar.Shield(15);
    bar.Damage(-5);
    bar.Heal(5);
    EXPECT_EQ(bar.damage, 5) << "under a shield a heal leaves the pending damage";
    EXPECT_EQ(bar.shield, 10) << "the shield took the hit";
    EXPECT_EQ(bar.hp, 80);
}

TEST_F(HealthBarBehaviourTest, AShieldBeyondTheMaximumRescalesTheBarAndDrainsWhenCleared)
{
    // 100 points of health and 50 of shield do not fit into 100, so the maximum grows to 150 and
    // each layer is scaled against that instead.
    bar.Shield(50);
    EXPECT_EQ(bar.hpMax, 150) << "the layers together exceed the bar";
    EXPECT_EQ(Ends()[3], 150);
    // The outermost layer fills the bar exactly, 150 of 150, so nothing is drawn past the frame
    // even though the points exceed the initial maximum.
    EXPECT_NEAR(bar.damageBar->GetTransform().LocalScale().x, 1, 1e-6);

    // Clearing takes effect on the shield value at once, but its 50 points move to animatedShield
    // and run out over time. The maximum is back at 100 once that trail is gone.
    bar.ClearShield();
    EXPECT_EQ(bar.shield, 0);
    EXPECT_EQ(bar.animatedShield, 50) << "the whole shield became a trail";
    RunSeconds(3);
    EXPECT_EQ(bar.animatedShield, 0);
    EXPECT_EQ(bar.hpMax, 100) << "back at the initial maximum";
}

TEST_F(HealthBarBehaviourTest, APausedBarTakesNewValuesButNothingMoves)
{
    // Pausing stops time for the bar, not its input: the hit still shows as 90 with 100 behind it.
    // Since damageElapsedTime stays at 0, the whole countdown is still ahead when the bar resumes.
    bar.isPaused = true;
    bar.Damage(-10);
    RunSeconds(2);
    EXPECT_EQ(Ends(), (std::array<float, 4>{90, 90, 90, 100}));
    EXPECT_EQ(bar.damageElapsedTime, 0);

    bar.isPaused = false;
    RunSeconds(3);
    EXPECT_EQ(Ends()[3], 90);
}

/// The game's soldier canvas over one soldier, with the canvas's widgets bound to it.
class SoldierHealthBarViewTest : public GameTest
{
protected:
    // The soldier enters the world with health and shields but without a blackboard; Bind adds
    // that, so each test can choose the soldier's id first.
    SoldierHealthBarViewTest()
    {
        soldier->teamName = TeamHelper::BLUE;
        soldier->AddModule(health);
        soldier->AddModule(shields);
        world->AddAgent(soldier);
    }

    // Gives the soldier its config and then hands the agent to the widgets. The blackboard has to
    // come first, because the id in it decides whether a bar is made at all and which tutorial key
    // it gets.
    void Bind(uint32_t soldierId = 7)
    {
        const auto config = New<SoldierConfig>();
        config->id = soldierId;
        auto blackboard = New<Quillon::BlackboardModule>();
        blackboard->data->Set<SoldierConfig>(BlackboardHelper::SOLDIER, config);
        soldier->AddModule(blackboard);
        // Inactive widgets are included, as parts of the canvas may be hidden until they have an
        // agent.
        for (AbstractSoldierView* widget : canvas.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
            widget->SetAgent(*world, *soldier);
        }
        RunFrames(1);
    }

    void Enter(BattleStateType state)
    {
        // The model is handed a plain reference, so the fixture keeps each state alive until the
        // test ends.
        _states.push_back(New<FixedBattleState>(state));
        Get<BattleModel>().ChangeBattleState(*_states.back());
    }

    // The view creates its bar as a child of the holder, so the last child is the bar and an empty
    // holder means that none was made. Behaviour dereferences this result and may be called only
    // when a bar exists.
    SceneObject* Bar() const
    {
        const auto& children = canvas.Find("Gauges/HealthBar")->Children();
        return children.empty() ? nullptr : children.back().Get();
    }
    SoldierHealthBarBehaviour& Behaviour() const { return Bar()->RequireComponent<SoldierHealthBarBehaviour>(); }

    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    Ref<Agent> soldier = New<Agent>();
    Ref<HealthModule> health = New<HealthModule>(200.0f);
    Ref<ShieldModule> shields = New<ShieldModule>(OrderedMap<uint32_t, float>{});
    SceneObject& canvas = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"));

private:
    std::vector<Ref<FixedBattleState>> _states;
};

TEST_F(SoldierHealthBarViewTest, TheBarShowsWhenTheBattleRunsAndHidesForGoodAtDeath)
{
    Bind();
    ASSERT_TRUE(Bar());
    // Binding builds the bar and fills in its 200 points, but leaves it hidden until the battle
    // state says otherwise.
    EXPECT_FALSE(Bar()->IsActiveSelf());
    EXPECT_EQ(Behaviour().hp, 200);

    Enter(BattleStateType::BATTLE_RUNNING);
    EXPECT_TRUE(Bar()->IsActiveSelf());

    // The event is raised by hand with health still at 200, so it is the death notice that hides
    // the bar and not an empty one.
    health->killed.Execute(*health);
    EXPECT_FALSE(Bar()->IsActiveSelf());
    // Entering the running state is what showed the bar before; after death the same announcement
    // must have no effect.
    Enter(BattleStateType::BATTLE_RUNNING);
    EXPECT_FALSE(Bar()->IsActiveSelf()) << "a dead soldier's bar stays hidden";
}

TEST_F(SoldierHealthBarViewTest, TheTutorialKnowsTheBarByTheSoldiersId)
{
    Bind(7);
    const auto* element = Bar()->GetComponent<TutorialElementView>();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->key(), "soldier_healthbar_7");
    EXPECT_TRUE(element->isStatic);
}

TEST_F(SoldierHealthBarViewTest, ABarMadeWhileTheBattleRunsShowsAtOnce)
{
    // The state is entered before the view has an agent, the reverse of the first test. Listening
    // for later changes would miss it, so the view has to look at the current state when it binds.
    Enter(BattleStateType::BATTLE_RUNNING);
    Bind();
    EXPECT_TRUE(Bar()->IsActiveSelf());
}

TEST_F(SoldierHealthBarViewTest, TheModulesFeedTheBarAndTheWorldPausesIt)
{
    Bind();
    // This goes through the module itself: 200 - 50 leaves 150, and the lost 50 arrive as pending
    // damage.
    health->DeltaHealth(-50, HealthModule::NO_AGENT, TeamHelper::RED, false, 0);
    EXPECT_EQ(Behaviour().hp, 150);
    EXPECT_EQ(Behaviour().damage, 50);

    // The shield events are raised directly, without changing the module's own shields. The bar
    // takes the second figure, 30, then applies the change of -10 to reach 20, and breaking turns
    // those 20 into the trail.
    const auto shield = New<Shield>(10.0f, 30.0f);
    shields->shieldAdded.Execute(*shields, *shield);
    EXPECT_EQ(Behaviour().shield, 30);
    shields->shieldChanged.Execute(*shields, -10.0f);
    EXPECT_EQ(Behaviour().shield, 20);
    shields->broken.Execute(*shields, 0.0f);
    EXPECT_EQ(Behaviour().shield, 0);
    EXPECT_EQ(Behaviour().animatedShield, 20);

    world->Pause(0);
    EXPECT_TRUE(Behaviour().isPaused);
    world->Resume(0);
    EXPECT_FALSE(Behaviour().isPaused);
}

TEST_F(SoldierHealthBarViewTest, TheBossHasNoBarAndAnOpponentsBarIsRed)
{
    // With the boss's id the holder stays empty, since the boss is shown in a panel of its own.
    Bind(SoldierConfigHelper::BOSS_ID);
    EXPECT_FALSE(Bar());

    SceneObject& other = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"));
    const auto enemy = New<Agent>();
    enemy->teamName = TeamHelper::RED;
    enemy->AddModule(New<HealthModule>(100.0f));
    enemy->AddModule(New<ShieldModule>(OrderedMap<uint32_t, float>{}));
    world->AddAgent(enemy);
    // Only the health bar view is bound here, to an agent without a blackboard, so a missing
    // soldier config must not keep the bar from being made.
    other.Find("Gauges/HealthBar")->RequireComponent<SoldierHealthBarView>().SetAgent(*world, *enemy);
    const auto& bar = other.Find("Gauges/HealthBar")->Children().back()->RequireComponent<SoldierHealthBarBehaviour>();
    EXPECT_EQ(bar.healthBar->Owner().RequireComponent<Engine::Image>().GetColor(), Color::FromHex(0xF0483E));
}

using BossHealthBarViewTest = GameTest;

TEST_F(BossHealthBarViewTest, ThePanelShowsTheAssembledBossUntilItDies)
{
    // The panel comes up before any environment exists and stays hidden. It has to notice the
    // world when the manager announces it, which is why the team is added to the world first.
    SceneObject& panel = Instantiate(*Resources::Require<Template>("UI/Battle/BossHealthPanel"));
    auto& view = panel.RequireComponent<BossHealthBarView>();
    EXPECT_FALSE(view.container->IsActiveSelf());

    const auto world = New<Quillon::Environment>(64.0f, 0);
    world->AddTeam(New<Quillon::Team>("Red"));
    Quillon::EnvironmentManager::Instance().AddEnvironment(0, world);
    ASSERT_TRUE(view.environment) << "the panel waited for the world";

    // Goes through the steps of assembling a soldier: a body with its creation controller, an
    // agent with config, health and shields, then world and team. The initialized event comes
    // last, so whoever listens finds the agent complete.
    auto join = [&world](uint32_t soldierId) {
        SceneObject& body = SceneObject::Create("Body");
        body.AddComponent<SoldierPostAgentCreationController>();
        const auto agent = New<Agent>();
        agent->jobName = JobHelper::SOLDIER;
        agent->actor = New<Quillon::Actor>(body);
        const auto config = New<SoldierConfig>();
        config->id = soldierId;
        auto blackboard = New<Quillon::BlackboardModule>();
        blackboard->data->Set<SoldierConfig>(BlackboardHelper::SOLDIER, config);
        agent->AddModule(blackboard);
        agent->AddModule(New<HealthModule>(1000.0f));
        agent->AddModule(New<ShieldModule>(OrderedMap<uint32_t, float>{}));
        world->AddAgent(agent);
        world->GetTeamByName("Red")->Add(*agent);
        body.GetComponent<SoldierPostAgentCreationController>()->initialized.Execute(*agent);
        return agent;
    };
    join(7);
    EXPECT_FALSE(view.container->IsActiveSelf()) << "an ordinary soldier is not the boss";

    // The same steps as for soldier 7 with only the id changed, so it is the id that opens the
    // panel.
    const Ref<Agent> boss = join(SoldierConfigHelper::BOSS_ID);
    EXPECT_TRUE(view.container->IsActiveSelf());
    // The view holds its bar as a more general type, so the test casts it to read the numbers.
    auto& bar = *Cast<SoldierHealthBarBehaviour>(view.healthBarBehaviour.Get());
    EXPECT_EQ(bar.hp, 1000);
    boss->GetModule<HealthModule>()->DeltaHealth(-300, HealthModule::NO_AGENT, TeamHelper::BLUE, false, 0);
    EXPECT_EQ(bar.hp, 700);
    boss->GetModule<HealthModule>()->killed.Execute(*boss->GetModule<HealthModule>());
    EXPECT_FALSE(view.container->IsActiveSelf());
    // The manager is shared by the whole process, so the environment added above must be cleared
    // or later tests would see it.
    Quillon::EnvironmentManager::Instance().Dispose();
}

} // namespace
} // namespace Testing
