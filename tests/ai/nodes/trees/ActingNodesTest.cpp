/*
 * Runs the stock behaviour tree nodes that act on agents: creating, tagging, moving, animating and
 * using smart objects. Run builds a small tree around one node for me, walks it once and returns
 * the root's state; Finish then ticks until a longer node ends. Building a tree disposes of the
 * one before, yet the effect of an unflagged node remains, and later steps rely on that.
 * RunUndoable sets the flag that makes StopBehaviourTree take the effect back. BecomeWalker
 * replaces me, so it has to come before the tree is built.
 */
#include "ai/nodes/trees/StockNodeTest.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "support/ai/Puppet.h"
#include "support/engine/Near.h"
#include "support/engine/TestContent.h"

namespace Quillon {
namespace {

using Testing::Near;

class ActingNodesTest : public StockNodeTest
{
protected:
    Ref<LocomotionModule> BecomeWalker()
    {
        Ref<LocomotionModule> locomotion = SpawnWalker();
        me = locomotion->owner.Lock();
        return locomotion;
    }

    static Ref<ArchetypeModule> GiveTags(Agent& agent)
    {
        agent.AddModule(New<ArchetypeModule>(New<Archetype>()));
        return agent.GetModule<ArchetypeModule>();
    }

    Vector3 Position() const { return me->actor->sceneObject->transform.Position(); }
};

TEST_F(ActingNodesTest, BreakEndsTheRunBeforeASelectorTriesItsNextChild)
{
    for (const std::string first : {"Structure/Break", "Structure/State/Failure"}) {
        // Build roots its trees in a sequence, so this one is parsed. A plain failure lets the
        // selector go on to Print, which gives one message; Break ends the whole run and gives
        // none.
        tree = ParseTree(R"({"select": [{"sequence": [{"action": ")" + first + R"("}]},
                                        {"action": "Structure/Print", "parameters": ["text"]}]})",
                         "[]", R"([{"name": "text", "source": 0, "type": 4, "initValue": "Tried"}])");
        tree->InitializeAgent(*me);
        tree->Update(*me);
        EXPECT_EQ(console.Take("Tried"), first == "Structure/Break" ? 0 : 1);
    }
}

TEST_F(ActingNodesTest, AWaitTakesTwoTicksAtLeastAndEachAgentHasItsOwn)
{
    tree = ParseTree(R"({"action": "Structure/Wait", "parameters": ["seconds"]})", "[]",
                     R"([{"name": "seconds", "source": 0, "type": 3, "initValue": 0}])");
    const Ref<Agent> other = SpawnAgent();
    RunTree(*me, tree);
    Tick();
    RunTree(*other, tree);
    Tick();
    // A wait of zero seconds is still current after two ticks and gone after the third. other
    // shares the tree but started a tick later, so it has had only two ticks when me has finished.
    EXPECT_TRUE(tree->GetCurrentNode(*me));
    Tick();
    EXPECT_FALSE(tree->GetCurrentNode(*me));
    EXPECT_TRUE(tree->GetCurrentNode(*other));
}

TEST_F(ActingNodesTest, CreatesFindsAndRemovesAnAgent)
{
    Testing::ScratchContent content;
    content.seesEngineContent = false;
    content.Mount({{"Drone.template.yaml", "AgentController: {agentKey: Drone}"}});
    EXPECT_EQ(Run("Agent/Find/Find Agent [Tag]", {"Drone"}), FAILURE);
    EXPECT_EQ(Run("Agent/Manage/Create Agent [Resources]", {"Nothing", true, me}), FAILURE);

    // An unknown template fails at once, whereas a known one takes more ticks, so the drone is
    // read only after Finish.
    EXPECT_EQ(Run("Agent/Manage/Create Agent [Resources]", {"Drone", true, Vector3(1, 2, 3)}), IN_PROGRESS);
    ASSERT_EQ(Finish(), SUCCESS);
    const Ref<Agent> drone = Output<Agent>();
    EXPECT_EQ(drone->teamName, "Blue");
    EXPECT_EQ(drone->actor->position, Vector3(1, 2, 3));
    Run("Agent/Find/Find Agent [Tag]", {"Drone"});
    EXPECT_EQ(Output<Agent>(), drone);

    // Taken before the removal: the handle turns false once the scene object is gone, while the
    // Ref keeps the agent itself for HasAgent.
    const Handle<SceneObject> body = drone->actor->sceneObject;
    EXPECT_EQ(Run("Agent/Manage/Remove Agent", {drone}), SUCCESS);
    Tick(2);
    EXPECT_FALSE(world->HasAgent(*drone));
    EXPECT_FALSE(body);
}

TEST_F(ActingNodesTest, TagsStayUnlessTheirNodeIsFlagged)
{
    const Ref<Agent> other = SpawnAgent();
    const Ref<ArchetypeModule> mine = GiveTags(*me);
    const Ref<ArchetypeModule> theirs = GiveTags(*other);
    const auto both = New<AgentSet>(AgentList{me, other});

    Run("Archetype/Add Tag", {"Hit"});
    // Running this node disposed of the tree that added the tag, so an unflagged tag outlives its
    // tree.
    EXPECT_EQ(Run("Archetype/Is Tag Added [Agent]", {me, "Hit"}), SUCCESS);
    Run("Archetype/Remove Tag", {"Hit"});
    EXPECT_EQ(Run("Archetype/Is Tag Added [Agent]", {me, "Hit"}), FAILURE);

    for (const auto& [path, target] :
         {std::pair<std::string, Argument>("Archetype/Add Tag", other), {"Archetype/Add Tag To AgentSet", both}}) {
        RunUndoable(path, {"Stunned", target});
        EXPECT_TRUE(theirs->HasTag("Stunned")) << path;
        tree->StopBehaviourTree(*me);
        EXPECT_FALSE(theirs->HasTag("Stunned")) << path;
    }

    // The second agent has no ArchetypeModule. The node fails as a whole, and me, though first in
    // the set, must not be left with the tag.
    EXPECT_EQ(Run("Archetype/Add Tag To AgentSet", {"Hit", New<AgentSet>(AgentList{me, SpawnAgent()})}), FAILURE);
    EXPECT_FALSE(mine->HasTag("Hit"));
    Run("Archetype/Add Tag To AgentSet", {"Hit", both});
    Run("Archetype/Remove Tag To AgentSet", {"Hit", New<AgentSet>(AgentList{other})});
    EXPECT_TRUE(mine->HasTag("Hit"));
    EXPECT_FALSE(theirs->HasTag("Hit"));
}

TEST_F(ActingNodesTest, AMoveEndsOnArrivalEvenWhenThatComesInsideTheOrder)
{
    EXPECT_EQ(Run("Locomotion/Agent/Move To [Static]", {Math::ONE}), FAILURE);
    const Ref<LocomotionModule> locomotion = BecomeWalker();
    // The goal is exactly RADIUS away, so arrival comes while the order is still being given, and
    // the node must succeed on its first walk.
    EXPECT_EQ(Run("Locomotion/Agent/Move To [Static]", {Vector3(0, 0, RADIUS)}), SUCCESS);

    EXPECT_EQ(Run("Locomotion/Agent/Move To [Static]", {PlaceObject("Cover", {0, 0, 4})}), IN_PROGRESS);
    EXPECT_EQ(Finish(), SUCCESS);
    EXPECT_TRUE(Near(Position(), {0, 0, 4}, RADIUS));
    EXPECT_FALSE(locomotion->Running());
}

TEST_F(ActingNodesTest, OnlyADynamicMoveFollowsItsTarget)
{
    for (const auto& [kind, end] : {std::pair<std::string, Vector3>("[Static]", {0, 0, 4}), {"[Dynamic]", {4, 0, 4}}}) {
        BecomeWalker();
        const Ref<Agent> target = SpawnAgent("Target", {0, 0, 4});
        Run("Locomotion/Agent/Move To " + kind, {target, 1.0f});
        // The target moves after the order. A static move ends where the target stood then, (0, 0,
        // 4), a dynamic one at its new place, (4, 0, 4). Each pass takes a new walker, so both
        // start from the same point.
        target->actor->position = {4, 0, 4};
        EXPECT_EQ(Finish(), SUCCESS);
        EXPECT_TRUE(Near(Position(), end, RADIUS)) << kind;
    }
}

TEST_F(ActingNodesTest, AStoppedTreeHaltsTheAgentOnlyThroughAFlaggedMove)
{
    const Ref<LocomotionModule> locomotion = BecomeWalker();
    Run("Locomotion/Agent/Move To [Static]", {Vector3(0, 0, 50)});
    tree->StopBehaviourTree(*me);
    // The goal is 50 away, so the walker cannot have arrived by itself, and Running tells whether
    // the stop reached it.
    EXPECT_TRUE(locomotion->Running());
    Run("Locomotion/Agent/Stop");
    EXPECT_FALSE(locomotion->Running());

    RunUndoable("Locomotion/Agent/Move To [Static]", {Vector3(0, 0, 50)});
    tree->StopBehaviourTree(*me);
    EXPECT_FALSE(locomotion->Running());
}

TEST_F(ActingNodesTest, ATeleportLastsAndALookAtWaitsForTheTurn)
{
    BecomeWalker()->Restore();
    me->GetModule<LocomotionModule>()->engine->SetTargetSpeed(0.0f);
    Run("Locomotion/Agent/Set Agent Origin", {me, Vector3(7, 0, 7)});
    Tick(2);
    EXPECT_TRUE(Near(me->actor->position, {7, 0, 7}));

    // From (7, 0, 7) the point (20, 0, 7) lies along +x, which is why the turn ends at
    // Math::RIGHT. The new Agent further down was never given a body and counts as a null target.
    EXPECT_EQ(Run("Locomotion/Agent/Look At [Agent]", {me, Vector3(20, 0, 7)}), IN_PROGRESS);
    EXPECT_EQ(Finish(), SUCCESS);
    EXPECT_TRUE(Near(me->actor->sceneObject->transform.Forward(), Math::RIGHT, 0.2f));
    EXPECT_EQ(Run("Locomotion/Agent/Look At [Agent]", {me, New<Agent>()}), FAILURE);
    EXPECT_EQ(console.Take("LookAtActionNode Cannot look at a null target"), 1);
}

TEST_F(ActingNodesTest, RangeDecoratorsEndTheNodeOnEitherSideOfTheRange)
{
    const Ref<Agent> target = SpawnAgent("Target", {0, 0, 3});
    Build("Structure/Pause Evaluation");
    Decorate("Positioning/Target In Range", {target, 3.0f});
    // Pause Evaluation does not end by itself, so success comes from the decorator. At exactly 3
    // the target is not yet in range; at 2.9 it is. In the second half, a target that has lost its
    // actor counts as out of range.
    EXPECT_EQ(Walk(), IN_PROGRESS);
    target->actor->position.z = 2.9f;
    EXPECT_EQ(Walk(), SUCCESS);

    Build("Structure/Pause Evaluation");
    Decorate("Positioning/Target Out Range", {target, 3.0f});
    EXPECT_EQ(Walk(), IN_PROGRESS);
    target->actor.Reset();
    EXPECT_EQ(Walk(), SUCCESS);
}

TEST_F(ActingNodesTest, NodesAndDecoratorsSetAnimatorParameters)
{
    const Animator& animator = *Puppet::Animate(*me)->GetAnimator(0);
    Build("Art/Animation/Play/Set Trigger [Int]", {"Pace", 2});
    Decorate("Animation/Set Trigger [Float]", {"Angle", 1.5f});
    Decorate("Animation/Set Trigger [Trigger]", {"Wave"});
    EXPECT_EQ(Walk(), SUCCESS);
    EXPECT_EQ(animator.GetInteger("Pace"), 2);
    EXPECT_EQ(animator.GetFloat("Angle"), 1.5f);
    EXPECT_TRUE(animator.GetBool("Wave"));

    RunUndoable("Art/Animation/Play/Set Trigger [Boolean]", {"Crouching", true});
    EXPECT_TRUE(animator.GetBool("Crouching"));
    tree->StopBehaviourTree(*me);
    EXPECT_FALSE(animator.GetBool("Crouching"));
}

TEST_F(ActingNodesTest, AnimationWaitsEndAtTheirMomentAndStartCleanlyAfterAStop)
{
    const Animator& animator = *Puppet::Animate(*me)->GetAnimator(0);
    Run("Art/Animation/Play/Set Trigger [Trigger]", {"Wave"});
    Run("Art/Animation/Wait Animation Clip", {Puppet::WAVE, 0.5f});
    // The stopped wait must begin again without remembering its first run. It ends on a tick just
    // past the half, hence 0.53 with some slack.
    tree->StopBehaviourTree(*me);
    EXPECT_EQ(Walk(), IN_PROGRESS);
    EXPECT_EQ(Finish(), SUCCESS);
    EXPECT_NEAR(animator.GetCurrentState(0).normalizedTime, 0.53f, 0.05f);

    EXPECT_EQ(Run("Art/Animation/Wait Animation State", {Puppet::WAVE}), IN_PROGRESS);
    EXPECT_EQ(Finish(), SUCCESS);
    EXPECT_TRUE(animator.GetCurrentState(0).IsName("Idle"));
    // Walked again after its success, the node waits anew instead of succeeding at once.
    EXPECT_EQ(Walk(), IN_PROGRESS);
}

TEST_F(ActingNodesTest, SmartObjectsAreUsedTestedAndCeased)
{
    const Ref<SmartObject> wall = PlaceObject("Cover");
    EXPECT_EQ(Run("SmartObject/Use", {wall, false, ""}), FAILURE);
    me->AddModule(New<SmartObjectModule>(New<SmartObjectInteractor>()));

    RunUndoable("SmartObject/Use", {wall, false, ""});
    EXPECT_EQ(wall->NumAgentsUsing(), 1);
    tree->StopBehaviourTree(*me);
    EXPECT_EQ(wall->NumAgentsUsing(), 0);

    Run("SmartObject/Use", {wall, false, ""});
    EXPECT_EQ(Run("SmartObject/Has Smart Object", {wall}), SUCCESS);
    // Another object with the same name and layer is not the one in use: given an object, the node
    // compares objects, while a text such as Cover asks by layer.
    EXPECT_EQ(Run("SmartObject/Has Smart Object", {PlaceObject("Cover")}), FAILURE);
    EXPECT_EQ(Run("SmartObject/Cease", {"Cover", New<AgentSet>(AgentList{me})}), SUCCESS);
    EXPECT_EQ(Run("SmartObject/Has Smart Object", {"Cover"}), FAILURE);

    Run("SmartObject/Use", {wall, false, ""});
    // With its scene object destroyed, the wall is no valid target: Cease fails with one message,
    // yet no user may remain on it.
    wall->actor->DestroyNow();
    EXPECT_EQ(Run("SmartObject/Cease", {wall}), FAILURE);
    EXPECT_EQ(console.Take("Layer Name or Smart Object was deemed invalid"), 1);
    EXPECT_EQ(wall->NumAgentsUsing(), 0);
}

} // namespace
} // namespace Quillon
