/*
 * Tests the nodes that place agents, move them, or find points and anchors for them. The placement
 * tests run a node by its library path with soldiers at known positions, and mostly need a single
 * walk. The last-step tests build the node object directly, fill its scene parameters with
 * SetParameter, restart it and advance frames until it ends, because those soldiers really walk.
 */
#include "game/battle/nodes/MovementNodes.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/BattleNodeTest.h"
#include "support/game/CoverBattleTest.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::BehaviourState;
using Quillon::SmartObject;

/// Soldiers of the sample game that stand where the test puts them.
class PlacementNodesTest : public Testing::BattleNodeTest
{
protected:
    PlacementNodesTest() { ProtoBehaviourNodeLibrary().Load(); }

    Ref<SmartObject> AddAnchor(const std::string& name, Vector3 position, bool occupied = false)
    {
        Engine::SceneObject& spot = Engine::SceneObject::Create(name);
        spot.transform.SetPosition(position);
        // An anchor counts as taken when its scene object has a child, so a bare child object is
        // enough to occupy it.
        if (occupied) {
            Engine::SceneObject::Create("Occupant", &spot);
        }
        const auto anchor = New<SmartObject>(name, "Anchor", 0.5f, &spot);
        world->AddSmartObject(anchor);
        return anchor;
    }

    // The height of 2 matters: the snap test checks that it is kept, and the test between two
    // agents that it does not reach the result.
    Ref<Agent> kowal = SpawnSoldier({.name = "Kowal", .team = "Red", .position = {4, 2, 6}});
};

TEST_F(PlacementNodesTest, RunningAwaySucceedsAtOnceBeyondTheSafeDistanceAndOtherwiseGoesOn)
{
    // Kowal is about 7.5 from the runner at the origin. That is beyond a safe distance of 5, so
    // the node is done at once, but not beyond 10.
    EXPECT_EQ(SUCCESS, Run("Locomotion/Agent/Run Away From [Agent]", {kowal, 1.0f, 5.0f}));
    EXPECT_EQ(IN_PROGRESS, Run("Locomotion/Agent/Run Away From [Agent]", {kowal, 1.0f, 10.0f}));
    EXPECT_EQ(FAILURE,
              Run("Locomotion/Agent/Run Away From [Agent]", {Missing(Quillon::SymbolType::AGENT), 1.0f, 1.0f}));
    EXPECT_EQ(1, console.Take("RunAwayActionNode param missing was deemed invalid therefore the bt has failed."));
}

TEST_F(PlacementNodesTest, ASnappedAgentKeepsItsHeightAndTheGroundPointBetweenTwoAgentsIsAShareOrADistance)
{
    // The given height of 9 is dropped for Kowal's own 2, while x and z are taken over.
    EXPECT_EQ(SUCCESS, Run("Locomotion/Deploy/Snap [Agent]", {kowal, Vector3(1, 9, 3)}));
    EXPECT_EQ(Vector3(1, 2, 3), kowal->actor->position);
    // The actor and the scene object's transform are checked separately, as both have to show the
    // new place.
    EXPECT_EQ(Vector3(1, 2, 3), kowal->actor->sceneObject->transform.Position());
    EXPECT_EQ(FAILURE, Run("Locomotion/Deploy/Snap [Agent]", {kowal, 3}));

    // Puts Kowal 4 along x from the runner. A share of 0.5 then gives x = 2, and a length of 3
    // gives x = 3.
    kowal->actor->sceneObject->transform.SetPosition({4, 2, 0});
    const struct
    {
        Argument factor;
        // Left empty, the argument is not passed at all. The result has to match false, which
        // reads the factor as a share.
        std::optional<bool> isLength;
        Vector3 expected;
    } cases[] = {
        {0.5f, std::nullopt, {2, 0, 0}},
        {0.5f, false, {2, 0, 0}},
        {3.0f, true, {3, 0, 0}},
    };
    for (const auto& [factor, isLength, expected] : cases) {
        Arguments arguments{me, kowal, factor};
        if (isLength) {
            arguments.emplace_back(*isLength);
        }
        EXPECT_EQ(SUCCESS, Run("Locomotion/Agent/Find Position Between Agent", arguments));
        EXPECT_EQ(expected, Output<Vector3>());
    }
    // With the same agent at both ends the distance is 0 and has no direction, and the node still
    // has to return the common point.
    EXPECT_EQ(SUCCESS, Run("Locomotion/Agent/Find Position Between Agent", {me, me, 0.5f}));
    EXPECT_EQ(Vector3(0, 0, 0), Output<Vector3>()) << "one point for both";
}

TEST_F(PlacementNodesTest, TheSandboxMoveIsWrittenForTheAgentsTree)
{
    // The order has two parts, the position in Kowal's blackboard and the tag on his archetype,
    // and the test asks for both.
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Move In Sandbox", {kowal, Vector3(3, 0, 1)}));
    EXPECT_EQ(Vector3(3, 0, 1),
              kowal->GetModule<Quillon::BlackboardModule>()->data->Get<Vector3>(BlackboardHelper::TARGET_POSITION));
    EXPECT_TRUE(kowal->GetModule<Quillon::ArchetypeModule>()->HasTag(TagHelper::MOVE));
}

TEST_F(PlacementNodesTest, TheFirstFreeAnchorInFrontIsFoundAndOtherwiseTheFirstOfTheLayer)
{
    // The soldier faces +z. Every anchor is taken: the first of the layer, behind the soldier, is used.
    const Ref<SmartObject> behind = AddAnchor("Behind", {0, 0, -3}, true);
    AddAnchor("Taken", {0, 0, 3}, true);
    EXPECT_EQ(SUCCESS, Run("Art/Arena/Find Anchor", {"Anchor"}));
    EXPECT_EQ(behind, Output<SmartObject>());
    EXPECT_EQ(1, console.Take("Using anchor Behind not in front of agent "));

    // Both new anchors are free. Back was added first but lies behind the soldier, so the facing
    // test passes it over for Free. With the flag set, the first free anchor wins, which is Back.
    const Ref<SmartObject> back = AddAnchor("Back", {1, 0, -4});
    const Ref<SmartObject> free = AddAnchor("Free", {1, 0, 4});
    EXPECT_EQ(SUCCESS, Run("Art/Arena/Find Anchor", {"Anchor"}));
    EXPECT_EQ(free, Output<SmartObject>());
    EXPECT_EQ(SUCCESS, Run("Art/Arena/Find Anchor", {"Anchor", true}));
    EXPECT_EQ(back, Output<SmartObject>()) << "the facing test skipped";
    // An unknown layer is no failure: the node succeeds with an empty output, so success alone
    // does not say that an anchor was found.
    EXPECT_EQ(SUCCESS, Run("Art/Arena/Find Anchor", {"Nothing"}));
    EXPECT_FALSE(Output<SmartObject>());
}

/// Soldiers that walk by root motion over the test arena.
class LastStepNodesTest : public Testing::CoverBattleTest
{
protected:
    BehaviourState RunUntilDone(Agent& soldier)
    {
        // Updates once before any frame passes, so a node that is already done returns at once.
        // The limit of 600 frames keeps a stuck node from looping for ever; the IN_PROGRESS it
        // then returns fails the caller's check.
        BehaviourState state = Update(soldier);
        for (int frame = 0; frame < 600 && state == BehaviourState::IN_PROGRESS; ++frame) {
            RunFrames(1);
            state = Update(soldier);
        }
        return state;
    }
};

TEST_F(LastStepNodesTest, TheLastMoveStepsOntoTheCoverAndSettlesTheSoldierThere)
{
    const Ref<Agent> soldier = SpawnCoverSoldier("Haddad", "Blue", {10, 0, 2});
    const Ref<SmartObject> cover = AddCover("Cover", {10, 0, 2.6f}, Math::FORWARD);
    soldier->GetModule<Quillon::SmartObjectModule>()->Use(cover);
    const auto component = AbstractCoverSmartObjectComponent::GetComponentFromSmartObject(*cover);
    // Using a cover does not yet mark it as reached: the soldier is still 0.6 away. The flag seen
    // at the end is therefore set during the move.
    ASSERT_FALSE(component->isCoverReached());

    Build(New<LastMoveActionNode>(), {});
    SetParameter(0, Quillon::SymbolType::SMART_OBJECT,
                 [&](Quillon::DataContainer& data) { data.Set<SmartObject>("q0", cover); });
    EXPECT_EQ(BehaviourState::IN_PROGRESS, Restart(*soldier));
    EXPECT_EQ(BehaviourState::SUCCESS, RunUntilDone(*soldier));
    EXPECT_LT(Math::Distance(Position(*soldier), cover->Position()), 0.25f);
    EXPECT_TRUE(component->isCoverReached());
}

TEST_F(LastStepNodesTest, TheMoveWithOffsetEndsWithinTwentyCentimetres)
{
    const Ref<Agent> soldier = SpawnCoverSoldier("Haddad", "Blue", {4, 0, 4});
    const Ref<SmartObject> cover = AddCover("Cover", {4, 0, 4}, Math::FORWARD);
    soldier->GetModule<Quillon::SmartObjectModule>()->Use(cover);

    // The 0 just holds the first place, which SetParameter fills with the destination. The second
    // argument is the path offset, checked below on the animation module.
    Build(New<MoveStaticWithOffestActionNode>(), {0, 0.3f});
    SetParameter(0, Quillon::SymbolType::VECTOR3,
                 [](Quillon::DataContainer& data) { data.Set<Vector3>("q0", {9, 0, 8}); });
    Restart(*soldier);
    // The soldier began on this cover and held it; starting the move has to give it up.
    EXPECT_FALSE(soldier->GetModule<Quillon::SmartObjectModule>()->GetCurrentSmartObject("Cover")) << "left";
    EXPECT_EQ(0.3f, soldier->GetModule<SoldierAnimationModule>()->pathOffset);
    EXPECT_EQ(BehaviourState::SUCCESS, RunUntilDone(*soldier));
    // The precision is compared with a squared distance, so twenty centimetres correspond to 0.2 x
    // 0.2 = 0.04 and not to 0.2.
    EXPECT_LE(Math::DistanceSquared(soldier->actor->position, {9, 0, 8}),
              MoveStaticWithOffestActionNode::DEFAULT_PRECISION);

    // Already on the spot, with no path to end: it succeeds without waiting for one.
    Build(New<MoveStaticWithOffestActionNode>(), {0, 0});
    SetParameter(0, Quillon::SymbolType::VECTOR3,
                 [&](Quillon::DataContainer& data) { data.Set<Vector3>("q0", soldier->actor->position); });
    // The destination is the soldier's own position, so no distance is left to walk.
    Restart(*soldier);
    EXPECT_EQ(BehaviourState::SUCCESS, RunUntilDone(*soldier));
}

TEST_F(LastStepNodesTest, ASoldierRunsAwayUntilItIsBeyondTheSafeDistance)
{
    const Ref<Agent> soldier = SpawnCoverSoldier("Haddad", "Blue", {10, 0, 10});
    const Ref<Agent> enemy = SpawnCoverSoldier("Kowal", "Red", {10, 0, 11});
    // The enemy stands 1 away towards +z, inside the safe distance of 4, so the way out leads to a
    // smaller z.
    Build(New<RunAwayActionNode>(), {0, 1, 4});
    SetParameter(0, Quillon::SymbolType::AGENT, [&](Quillon::DataContainer& data) { data.Set<Agent>("q0", enemy); });
    EXPECT_EQ(BehaviourState::IN_PROGRESS, Restart(*soldier));
    EXPECT_EQ(BehaviourState::SUCCESS, RunUntilDone(*soldier));
    EXPECT_GT(Math::Distance(soldier->actor->position, enemy->actor->position), 4.0f);
    EXPECT_LT(soldier->actor->position.z, 10.0f) << "straight away from the enemy";
}

} // namespace Halberd
