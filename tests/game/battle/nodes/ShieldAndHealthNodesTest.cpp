/*
 * Checks the nodes that give and destroy shields, kill or neutralise soldiers, make them immortal
 * and register extra lives. The first fixture has a runner, a team mate and an enemy, and the
 * tests read results from their shield, health and weapon modules instead of trusting the node
 * state alone. Neutralising is tested over several activations of one tree, because its undo
 * depends on the health left and on whether the tree has run before. Extra lives need a second
 * fixture with a live context, since they end up in a battle model and not in a module.
 */
#include "ai/nodes/trees/StructureNodes.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/locomotion/Gps.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "engine/animation/animator/Animator.h"
#include "framework/tessel/AbstractContext.h"
#include "game/battle/controllers/ExtraLifeControllers.h"
#include "game/battle/modules/ExtraLifeModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/ExtraLife.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/effects/Shield.h"
#include "game/flow/events/BattleEvents.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;

class ShieldAndHealthNodesTest : public CombatNodeTest
{
protected:
    ShieldAndHealthNodesTest()
    {
        mate = Soldier("Kowal", "Blue", {5, 0, 3});
        enemy = Soldier("Adeyemi", "Red", {-5, 0, 0});
    }

    // The result is dereferenced by the callers without a test, so ask for it just while the
    // soldier still has the module. One test removes it from the enemy and does not call this for
    // the enemy afterwards.
    static Ref<ShieldModule> ShieldsOf(const Agent& agent) { return agent.GetModule<ShieldModule>(); }
    static Ref<HealthModule> HealthOf(const Agent& agent) { return agent.GetModule<HealthModule>(); }

    // Keeps the order of the module's list, which the tests compare element by element.
    static std::vector<float> ShieldValues(const Agent& agent)
    {
        std::vector<float> values;
        for (const Ref<Shield>& shield : ShieldsOf(agent)->Shields()) {
            values.push_back(shield->CurrentValue());
        }
        return values;
    }

    Ref<Agent> mate;
    Ref<Agent> enemy;
};

TEST_F(ShieldAndHealthNodesTest, AShieldIsMadeOfTheAmountTimesTheModifierFromTheRunner)
{
    // Each target gets a shield of its own with 200 * 0.5 = 100; the amount is not split between
    // them. The runner is recorded as the origin even on the mate's shield.
    EXPECT_EQ(SUCCESS, Run("Combat/Shield", {SetOf({me, mate}), 200, 0.5f}));
    for (const Ref<Agent>& soldier : {me, mate}) {
        ASSERT_EQ(1u, ShieldsOf(*soldier)->Shields().size());
        EXPECT_FLOAT_EQ(100, ShieldsOf(*soldier)->Shields().front()->BaseValue());
        EXPECT_EQ(me->id, ShieldsOf(*soldier)->LastOriginAgentId());
    }

    // The last shield's starting value.
    Run("Combat/Shield", {mate, 30});
    EXPECT_EQ(SUCCESS, Run("Combat/Get Last Shield", {mate}));
    EXPECT_FLOAT_EQ(30, Output<float>());

    EXPECT_EQ(FAILURE, Run("Combat/Get Last Shield", {enemy}));
    EXPECT_EQ(1, console.Take("Adeyemi has no shields at "));

    // A tree that gives the value nowhere to go.
    Build("Combat/Get Last Shield", {mate});
    // The outputs can be cleared just between Build and Walk; Run does both in one go.
    node->dataProxy->outputs.clear();
    EXPECT_EQ(FAILURE, Walk());
    EXPECT_EQ(1, console.Take("Missing output on GetLastShieldValue. Current Agent is  Id: 0 Name: Okoro"));
}

TEST_F(ShieldAndHealthNodesTest, DestroyingTakesAShareOfEveryShieldOrTheEarliest)
{
    Run("Combat/Shield", {me, 100});
    Run("Combat/Shield", {me, 40});
    // Half is taken from each shield: 100 becomes 50 and 40 becomes 20. The list has the shield
    // added second in front, hence 20 before 50.
    EXPECT_EQ(SUCCESS, Run("Combat/Destroy Shields", {me, 0.5f}));
    EXPECT_THAT(ShieldValues(*me), testing::ElementsAre(20, 50));

    // The third parameter limits the node to the earliest shield, now at 50. A share of 1 takes it
    // out of the list and does not leave it there with a value of 0.
    EXPECT_EQ(SUCCESS, Run("Combat/Destroy Shields", {me, 1.0f, true}));
    EXPECT_THAT(ShieldValues(*me), testing::ElementsAre(20)) << "the earliest goes";

    // Without parameters, every shield of the runner.
    EXPECT_EQ(SUCCESS, Run("Combat/Destroy Shields"));
    EXPECT_TRUE(ShieldsOf(*me)->Shields().empty());

    // A target without shields fails the node once the others are done.
    Run("Combat/Shield", {mate, 100});
    enemy->RemoveModule<ShieldModule>();
    EXPECT_EQ(FAILURE, Run("Combat/Destroy Shields", {SetOf({enemy, mate})}));
    EXPECT_TRUE(ShieldsOf(*mate)->Shields().empty());
}

TEST_F(ShieldAndHealthNodesTest, AKillIsATrueDamageOfEachTargetsMaximum)
{
    // The enemy has half its health left but takes damage of its whole maximum, so the check for 0
    // below also shows that health does not go negative.
    HealthOf(*enemy)->SetHealth(HealthOf(*enemy)->MaxHealth() / 2);
    EXPECT_EQ(SUCCESS, Run("Combat/Action/Kill Target", {SetOf({enemy, mate})}));
    for (const Ref<Agent>& soldier : {enemy, mate}) {
        EXPECT_FLOAT_EQ(0, HealthOf(*soldier)->Health());
        EXPECT_EQ(DamageType::TRUE_DAMAGE, HealthOf(*soldier)->LastDamageType());
        EXPECT_EQ(me->id, HealthOf(*soldier)->LastOriginAgentId());
    }

    // A number is neither an agent nor a set of agents, so the node fails and logs.
    EXPECT_EQ(FAILURE, Run("Combat/Action/Kill Target", {5}));
    EXPECT_EQ(1, console.Take("KillTargetActionNode param "));
}

TEST_F(ShieldAndHealthNodesTest, AKillStopsTheBodyAndTheFireButLeavesTheHealth)
{
    auto& animator = me->actor->sceneObject->AddComponent<Engine::Animator>();
    // Turned on beforehand, so that finding it off after the kill is the node's doing.
    animator.applyRootMotion = true;
    me->AddModule(New<Quillon::NavigationModule>(New<Quillon::Gps>()));
    me->AddModule(New<SoldierAnimationModule>(SoldierAnimationModule::Clips(), SoldierAnimationModule::Clips()));
    int killed = 0;
    HealthOf(*me)->killed.Bind(Signal<HealthModule&>::Listener::Unowned([&](HealthModule&) { ++killed; }));
    // After the kill the health still reads 70 while IsAlive is false: whether a soldier lives is
    // kept apart from its hit points, and one must not be worked out from the other.
    HealthOf(*me)->SetHealth(70);

    EXPECT_EQ(SUCCESS, Run("Agent/Manage/Kill Healthmodule"));
    EXPECT_FALSE(HealthOf(*me)->IsAlive());
    EXPECT_EQ(1, killed);
    EXPECT_FLOAT_EQ(70, HealthOf(*me)->Health());
    EXPECT_FALSE(animator.applyRootMotion);
    // The blockers are flags, and the mask looks at the one held by behaviour-tree actions
    // whatever else is set.
    EXPECT_TRUE(me->GetModule<WeaponModule>()->ShootBlockers() & WeaponModule::BT_ACTION);

    // A soldier without the presentation modules still dies.
    Build("Agent/Manage/Kill Healthmodule");
    // The mate has to join the tree before it can be walked for him. He was not given the
    // animator, navigation and animation modules that the runner got above.
    Join(*mate);
    EXPECT_EQ(SUCCESS, Walk(*mate));
    EXPECT_FALSE(HealthOf(*mate)->IsAlive());
}

TEST_F(ShieldAndHealthNodesTest, AStoppedTreeEndsTheNeutralisationByHealth)
{
    int dying = 0;
    int killed = 0;
    HealthOf(*me)->dying.Bind(Signal<HealthModule&>::Listener::Unowned([&](HealthModule&) { ++dying; }));
    HealthOf(*me)->killed.Bind(Signal<HealthModule&>::Listener::Unowned([&](HealthModule&) { ++killed; }));
    Build("Agent/Manage/Neutralize HealthModule");
    // The pause keeps the tree from finishing after the neutralisation, so there is still
    // something to stop.
    tree->Root()->AddChild(New<Quillon::PauseEvaluationActionNode>());
    // One round: revive, set the health, neutralise by walking, then stop. Reviving comes first
    // because the round before may have left the soldier down, and the health is set after it so
    // that the undo finds exactly the value passed in.
    const auto neutralizeThenStop = [&](float health) {
        HealthOf(*me)->Revive();
        HealthOf(*me)->SetHealth(health);
        Walk();
        EXPECT_FALSE(HealthOf(*me)->IsAlive());
        tree->StopBehaviourTree(*me);
    };

    // The tree file did not ask for the undo, so the first activation keeps the soldier neutralised.
    neutralizeThenStop(100);
    EXPECT_EQ(1, dying);
    EXPECT_FALSE(HealthOf(*me)->IsAlive());
    EXPECT_TRUE(me->GetModule<WeaponModule>()->ShootBlockers() & WeaponModule::BT_ACTION);

    // From then on the undo is always bound: revived with hit points left, killed without.
    neutralizeThenStop(100);
    EXPECT_TRUE(HealthOf(*me)->IsAlive());
    EXPECT_TRUE(me->GetModule<WeaponModule>()->ShootBlockers() & WeaponModule::BT_ACTION) << "the fire stays held";
    // With 0 hit points the undo kills instead of reviving. Over the three rounds dying is raised
    // once each, so 3, and killed just in this last one, so 1.
    neutralizeThenStop(0);
    EXPECT_FALSE(HealthOf(*me)->IsAlive());
    EXPECT_EQ(1, killed);
    EXPECT_EQ(3, dying);
}

TEST_F(ShieldAndHealthNodesTest, ImmortalityAndExtraLivesGoToTheTargetsOrTheRunner)
{
    // The flag comes first and the targets second; without targets the runner is changed. The last
    // run clears the flag on two of the three soldiers.
    EXPECT_EQ(SUCCESS, Run("Agent/Manage/Set Agent as Immortal", {true}));
    EXPECT_TRUE(HealthOf(*me)->IsImmortal());
    EXPECT_EQ(SUCCESS, Run("Agent/Manage/Set Agent as Immortal", {true, SetOf({mate, enemy})}));
    EXPECT_TRUE(HealthOf(*mate)->IsImmortal());
    EXPECT_TRUE(HealthOf(*enemy)->IsImmortal());
    EXPECT_EQ(SUCCESS, Run("Agent/Manage/Set Agent as Immortal", {false, SetOf({me, mate})}));
    EXPECT_FALSE(HealthOf(*me)->IsImmortal());
    EXPECT_FALSE(HealthOf(*mate)->IsImmortal());
}

namespace {

/// What the battle's context does with the lives that soldiers offer.
class ExtraLifeContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(ExtraLifeContext, AbstractContext);

    // Binds the model that the test reads and the controller that answers the registering event.
    void Bind() override
    {
        BindModel<BattleModel>();
        BindController<RegisterExtraLifeController>(ExtraLifeEvent::REGISTER_EXTRALIFE);
    }
};

} // namespace

class RegisterExtraLifeNodeTest : public CombatNodeTest
{
protected:
    RegisterExtraLifeNodeTest()
    {
        // The context binds the BattleModel, so it has to be set up before the model is asked for.
        // The members are initialised before this body runs, so the context already exists.
        context->Setup();
        context->ContextInitializationComplete();
        battle = GetTesselModel<BattleModel>(nullptr);
    }

    // Runs before the members and the base fixture are torn down, so the context ends while they
    // still exist.
    ~RegisterExtraLifeNodeTest() override { context->Destroy(); }

    Ref<ExtraLifeContext> context = New<ExtraLifeContext>();
    Handle<BattleModel> battle;
};

TEST_F(RegisterExtraLifeNodeTest, ALifeIsOfferedForTheOwnerOrItsTeam)
{
    // Without parameters the runner is the owner, and both the self and the team flag stay false.
    EXPECT_EQ(SUCCESS, Run("Combat/Register ExtraLife"));
    const Ref<Agent> mate = Soldier("Kowal", "Blue");
    EXPECT_EQ(SUCCESS, Run("Combat/Register ExtraLife", {mate, false, true}));

    // Both owners are in Blue, so the lives share one list, in the order in which they were
    // registered.
    const std::vector<Ref<ExtraLife>>& lives = battle->extraLifesByTeamName.At("Blue");
    ASSERT_EQ(2u, lives.size());
    EXPECT_EQ(me, lives[0]->owner.Get());
    EXPECT_FALSE(lives[0]->self);
    EXPECT_FALSE(lives[0]->team);
    EXPECT_TRUE(lives[0]->available);
    EXPECT_EQ(mate, lives[1]->owner.Get());
    EXPECT_TRUE(lives[1]->team);
}

} // namespace Halberd
