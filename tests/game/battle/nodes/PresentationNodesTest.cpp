/*
 * Runs the nodes that drive what the player sees of a soldier: strafing and sprinting, effects,
 * muzzle flashes, the selection marker and health. The first fixture adds modules to plain
 * soldiers only as a test needs them, plays effects through their effect modules and steps the
 * tree by hand between stretches of simulated time. The second spawns soldiers with the game's
 * animator and clones nodes from the provider, because it sets their parameters and interruption
 * itself. Several tests stop or interrupt the tree to see that a node takes back what it changed,
 * on the agents it changed.
 */
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/Gps.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "base/types/TypeRegistry.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/WeaponSmartObjectComponent.h"
#include "game/battle/fx/FxTypes.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/fx/SoldierMarkerComponent.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/FxModules.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/engine/TestContent.h"
#include "support/game/CoverBattleTest.h"
#include "support/game/TestEffects.h"

namespace Halberd {

using Quillon::Agent;

/// Soldiers of the sample game with the presentation modules that the nodes drive. "Fx/Spark" plays out in about half
/// a second and then runs on until stopped; "Fx/Aura" never plays out.
class PresentationNodesTest : public CombatNodeTest
{
protected:
    // Loads the node library and registers the effect types before the two effect templates are
    // mounted. The three soldiers share one effect service, which as a member already exists when
    // this body runs.
    PresentationNodesTest()
    {
        ProtoBehaviourNodeLibrary().Load();
        RegisterFxTypes(Global<TypeRegistry>());
        content.Mount({
            {"Fx/Spark.template.yaml", Testing::SPARK_EFFECT},
            {"Fx/Aura.template.yaml", Testing::AURA_EFFECT},
        });
        mate = Soldier("Kowal", "Blue", {5, 0, 3});
        other = Soldier("Haddad", "Blue", {-5, 0, 3});
        for (const Ref<Agent>& soldier : {me, mate, other}) {
            soldier->AddModule(New<AbilityFxModule>(service));
        }
    }

    /// The soldier's animation module, which needs a navigation module to bind.
    static void Animate(Agent& soldier)
    {
        soldier.AddModule(New<Quillon::NavigationModule>(New<Quillon::Gps>()));
        soldier.AddModule(
            New<SoldierAnimationModule>(SoldierAnimationModule::Clips(), SoldierAnimationModule::Clips()));
    }

    // Dereferences the module unchecked, so the agent must have been through Animate first.
    static SoldierAnimationModule& AnimationOf(const Agent& agent)
    {
        return *agent.GetModule<SoldierAnimationModule>();
    }
    // Holds for the three soldiers of the constructor only; an agent spawned within a test has no
    // effect module unless it is added.
    static AbilityFxModule& FxOf(const Agent& agent) { return *agent.GetModule<AbilityFxModule>(); }

    void Play(Agent& soldier, const std::string& path)
    {
        FxOf(soldier).PlayInGameFxBehaviour(path, me.Get(), -1, {}, {});
    }

    /// A rifle with one muzzle flash, in the running agent's hands.
    Ref<WeaponSmartObjectComponent> HoldRifle()
    {
        // The flash is put under the rifle before the weapon component is made from it, so the
        // component is handed a complete rifle. Use then makes the item the current one of the
        // weapon layer, where the nodes look for it.
        Engine::SceneObject& rifle = Engine::SceneObject::Create("Rifle");
        Engine::SceneObject::Create("Flash", &rifle).AddComponent<Engine::ParticleSystem>();
        const auto weapon = New<WeaponSmartObjectComponent>(rifle);
        const auto item = New<Quillon::SmartObject>("Rifle", SmartObjectHelper::WEAPON_LAYER, 0.5f, &rifle);
        item->AddComponent(weapon);
        const auto smartObjects = New<Quillon::SmartObjectModule>(New<Quillon::SmartObjectInteractor>());
        me->AddModule(smartObjects);
        smartObjects->Use(item);
        return weapon;
    }

    const Ref<HB_FxService> service = New<HB_FxService>();
    Ref<Agent> mate;
    Ref<Agent> other;
};

TEST_F(PresentationNodesTest, StrafingComesBackWithTheTreeUnlessThePlacementHoldsIt)
{
    Animate(*me);
    EXPECT_EQ(SUCCESS, RunUndoable("Locomotion/Agent/Set Strafing", {true}));
    EXPECT_TRUE(AnimationOf(*me).wantStraf());
    tree->StopBehaviourTree(*me);
    EXPECT_FALSE(AnimationOf(*me).wantStraf());

    // With the placement tag the node still succeeds but changes nothing, so stopping the tree
    // must not switch strafing either way.
    me->GetModule<Quillon::ArchetypeModule>()->AddTag(TagHelper::PLACEMENT);
    EXPECT_EQ(SUCCESS, RunUndoable("Locomotion/Agent/Set Strafing", {true}));
    EXPECT_FALSE(AnimationOf(*me).wantStraf());
    tree->StopBehaviourTree(*me);
    EXPECT_FALSE(AnimationOf(*me).wantStraf()) << "nothing was recorded to restore";
}

TEST_F(PresentationNodesTest, TheWaitForAnEffectCountsTheEndingsOfEachSoldierThatRunsIt)
{
    Play(*mate, "Fx/Spark");
    Play(*other, "Fx/Spark");
    // The set includes `me`, who has an effect module but plays nothing. If the wait counted on an
    // ending from each member, it would never finish.
    Build("Art/Fx/Wait End Effect", {"Fx/Spark", SetOf({me, mate, other})});
    EXPECT_EQ(IN_PROGRESS, Walk());
    RunSeconds(1);
    EXPECT_EQ(SUCCESS, Walk()) << "the running agent plays no effect and is not waited for";

    // Two endings of the path are needed on each soldier.
    Play(*mate, "Fx/Spark");
    // The 2 is the number of endings to wait for. One spark is already playing when the wait
    // starts and the other is started during it; both play out within the second that follows.
    Build("Art/Fx/Wait End Effect", {"Fx/Spark", mate, 2});
    EXPECT_EQ(IN_PROGRESS, Walk());
    Play(*mate, "Fx/Spark");
    RunSeconds(1);
    EXPECT_EQ(SUCCESS, Walk());
}

TEST_F(PresentationNodesTest, AStoppedEffectEndsTheWaitAndEachAgentKeepsItsPath)
{
    Play(*mate, "Fx/Aura");
    Play(*other, "Fx/Spark");
    Build("Art/Fx/Wait End Effect", {"Fx/Aura", mate});
    EXPECT_EQ(IN_PROGRESS, Walk());

    // Another agent that waits for another path leaves this one's wait as it was.
    const Ref<Agent> watcher = Soldier("Adeyemi", "Red");
    // Both agents share the node and its parameters, which are replaced after `me` has begun to
    // wait. If the node read them anew on each step, `me` would now wait for the spark as well and
    // succeed together with the watcher.
    node->dataProxy->parameters[0] = Argument("Fx/Spark").symbol;
    node->dataProxy->parameters[1] = Argument(other).symbol;
    Join(*watcher);
    EXPECT_EQ(IN_PROGRESS, Walk(*watcher));
    // No time has passed since the spark was started, so its ending falls within the watcher's
    // wait.
    RunSeconds(1);
    EXPECT_EQ(SUCCESS, Walk(*watcher));
    EXPECT_EQ(IN_PROGRESS, Walk()) << "the aura never plays out";

    EXPECT_EQ(SUCCESS, Run("Art/Fx/Stop/Stop Effect", {"Fx/Aura", mate}));
    EXPECT_FALSE(FxOf(*mate).IsInGameFxBehaviourRunning("Fx/Aura"));
    // Running the stop node has replaced the tree, so the wait is built again. The aura is played
    // before the first step, so that the wait begins with a running effect.
    Build("Art/Fx/Wait End Effect", {"Fx/Aura", mate});
    Play(*mate, "Fx/Aura");
    EXPECT_EQ(IN_PROGRESS, Walk());
    FxOf(*mate).StopInGameFxBehaviour("Fx/Aura");
    EXPECT_EQ(SUCCESS, Walk()) << "a stop is an ending";
}

TEST_F(PresentationNodesTest, StoppingAnEffectSkipsTheMembersThatAreGone)
{
    Play(*mate, "Fx/Aura");
    Play(*other, "Fx/Aura");
    const Ref<Quillon::AgentSet> soldiers = SetOf({mate, other});
    // The agent leaves the world after the set was made, so the set still lists it when the node
    // goes through the members.
    world->RemoveAgent(*other);
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Stop/Stop Effect", {"Fx/Aura", soldiers}));
    EXPECT_FALSE(FxOf(*mate).IsInGameFxBehaviourRunning("Fx/Aura"));

    EXPECT_EQ(FAILURE, Run("Art/Fx/Stop/Stop Effect", {"Fx/Aura", Missing(Quillon::SymbolType::AGENT)}));
    EXPECT_EQ(1, console.Take("StopFxActionNode param "));
}

TEST_F(PresentationNodesTest, TheMuzzleFlashesAreOnWhileTheTreeRunsAndASoldierWithoutWeaponIsLeftAlone)
{
    const Ref<WeaponSmartObjectComponent> weapon = HoldRifle();

    EXPECT_EQ(SUCCESS, RunUndoable("Art/Fx/Play/Play MuzzleFlash Effect"));
    EXPECT_TRUE(weapon->muzzleFlashEnabled());
    tree->StopBehaviourTree(*me);
    EXPECT_FALSE(weapon->muzzleFlashEnabled());

    // With the rifle put away the node finds no weapon in the layer. It succeeds all the same, and
    // the flashes of the rifle, which the test still refers to, must stay off.
    me->GetModule<Quillon::SmartObjectModule>()->Cease(SmartObjectHelper::WEAPON_LAYER);
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Play/Play MuzzleFlash Effect"));
    EXPECT_FALSE(weapon->muzzleFlashEnabled());
}

TEST_F(PresentationNodesTest, HidingTheOrderSelectionLooksTheFeedbackUpAgainUntilTheSoldierHasOne)
{
    ASSERT_FALSE(mate->GetModule<FeedbackModule>());
    EXPECT_EQ(SUCCESS, Run("Art/Feedback/Hide Order Selection", {mate}));
    auto& marker = Engine::SceneObject::Create("Marker").AddComponent<SoldierMarkerComponent>();
    mate->AddModule(New<FeedbackModule>(&marker, nullptr, nullptr));
    mate->GetModule<FeedbackModule>()->ShowOrderSelection();
    // Makes sure the marker was visible, or the last check would pass without the node doing
    // anything.
    ASSERT_TRUE(marker.IsShown());
    EXPECT_EQ(SUCCESS, Run("Art/Feedback/Hide Order Selection", {mate}));
    EXPECT_FALSE(marker.IsShown());
}

TEST_F(PresentationNodesTest, StoppingTheMuzzleFlashSwitchesTheFlashesOff)
{
    const Ref<WeaponSmartObjectComponent> weapon = HoldRifle();
    // Switched on directly rather than by the play node, so the result rests on the stop node
    // alone.
    weapon->ActivateMuzzleFlashes(true);

    EXPECT_EQ(SUCCESS, Run("Art/Fx/Stop/Stop MuzzleFlash Effect"));
    EXPECT_FALSE(weapon->muzzleFlashEnabled());
}

TEST_F(PresentationNodesTest, SetHpGoesToTheSoldierOrTheRunner)
{
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Set Hp", {mate, 40.0f}));
    EXPECT_FLOAT_EQ(40, mate->GetModule<HealthModule>()->Health());
    // An agent parameter without a value falls back to the running agent here, whereas the
    // stop-effect node fails on one.
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Set Hp", {Missing(Quillon::SymbolType::AGENT), 25.0f}));
    EXPECT_FLOAT_EQ(25, me->GetModule<HealthModule>()->Health());
}

TEST_F(PresentationNodesTest, StopAndWaitEndsAtOnceForASoldierStandingStill)
{
    Animate(*me);
    Animate(*mate);
    // The node can finish in its first step only if the animator is already at rest, so that is
    // asserted first.
    ASSERT_TRUE(AnimationOf(*mate).animatorIsInStoppedState());
    EXPECT_EQ(SUCCESS, Run("Locomotion/Agent/Stop and Wait", {mate}));
    EXPECT_EQ(SUCCESS, Run("Locomotion/Agent/Stop and Wait"));
}

/// Soldiers that walk on the game's animator, with its poses.
class LocomotionPresentationTest : public Testing::CoverBattleTest
{
protected:
    LocomotionPresentationTest() { ProtoBehaviourNodeLibrary().Load(); }

    // Returns a clone, so that the parameters and the interruption flag set by a test don't reach
    // the node kept by the provider.
    static Ref<Quillon::ActionBehaviourNode> Published(std::string_view path)
    {
        const Ref<Quillon::AbstractBehaviourNode> copy =
            Quillon::Provider<Quillon::ActionBehaviourNode>::Instance().Get(path)->Clone();
        return Ref(Cast<Quillon::ActionBehaviourNode>(copy));
    }

    static bool WantsSprint(const Agent& soldier) { return soldier.GetModule<SoldierAnimationModule>()->wantSprint(); }

    Ref<Agent> runner = SpawnCoverSoldier("Okoro", "Blue", {2, 0, 2});
    Ref<Agent> mate = SpawnCoverSoldier("Kowal", "Blue", {6, 0, 2});
    Ref<Agent> other = SpawnCoverSoldier("Haddad", "Blue", {10, 0, 2});
};

TEST_F(LocomotionPresentationTest, TheSprintEndsForEverySoldierItReachedWhenTheTreeIsInterrupted)
{
    Build(Published("Locomotion/Agent/Set Sprint"), {});
    node->interruptActivated = true;
    // The parameters are added after the build, so the tree is restarted for the node to run with
    // them.
    SetParameter(0, Quillon::SymbolType::BOOL, [](Quillon::DataContainer& data) { data.Set<bool>("q0", true); });
    SetParameter(1, Quillon::SymbolType::AGENT_SET, [&](Quillon::DataContainer& data) {
        data.Set<Quillon::AgentSet>("q1", New<Quillon::AgentSet>(Quillon::AgentList{mate, other}));
    });
    EXPECT_EQ(Quillon::BehaviourState::SUCCESS, Restart(*runner));
    // The runner is not in the set: naming others replaces the default of the running agent
    // instead of adding to it.
    EXPECT_FALSE(WantsSprint(*runner));
    EXPECT_TRUE(WantsSprint(*mate));
    EXPECT_TRUE(WantsSprint(*other));
    tree->Interupt(*runner);
    EXPECT_FALSE(WantsSprint(*mate));
    EXPECT_FALSE(WantsSprint(*other));

    // Parameter 1 holding neither an agent nor a set names nobody; without it, the running agent.
    Build(Published("Locomotion/Agent/Set Sprint"), {});
    SetParameter(0, Quillon::SymbolType::BOOL, [](Quillon::DataContainer& data) { data.Set<bool>("q0", true); });
    // A parameter of the wrong type is not treated as a missing one. Nobody sprints here, not even
    // the runner, and the interruption above has already cleared the other two.
    SetParameter(1, Quillon::SymbolType::INT, [](Quillon::DataContainer& data) { data.Set<int>("q1", 4); });
    EXPECT_EQ(Quillon::BehaviourState::SUCCESS, Restart(*runner));
    EXPECT_FALSE(WantsSprint(*runner));
    EXPECT_FALSE(WantsSprint(*mate));
    // Removes parameter 1 altogether, which is what brings the default of the running agent into
    // play.
    node->dataProxy->parameters.pop_back();
    EXPECT_EQ(Quillon::BehaviourState::SUCCESS, Restart(*runner));
    EXPECT_TRUE(WantsSprint(*runner));
}

} // namespace Halberd
