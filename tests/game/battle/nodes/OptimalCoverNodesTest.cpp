#include "game/battle/nodes/OptimalCoverNodes.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "base/log/Console.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "support/game/CoverBattleTest.h"

namespace Halberd {
namespace {

using Quillon::Agent;
using Quillon::BehaviourState;
using Quillon::SmartObject;
using Node = AbstractMoveToOptimalCoverActionNode;

// Not read, opponent 3 m, teammate 2 m, self 1 to 12 m, two unused, a cone of 60 degrees.
const std::vector<float> PARAMETERS = {0, 3, 2, 1, 12, 0, 0, 60};

/// Haddad of Blue, whose rifle reaches 15 m, against Kowal of Red, with a cover of each kind of refusal, and two
/// acceptable ones. Every cover faces Red, along +z, but for the one turned aside.
class OptimalCoverNodesTest : public Testing::CoverBattleTest
{
protected:
    OptimalCoverNodesTest()
    {
        haddad = SpawnCoverSoldier("Haddad", "Blue", {10, 0, 2});
        kowal = SpawnCoverSoldier("Kowal", "Red", {10, 0, 16});
        okoro = SpawnCoverSoldier("Okoro", "Blue", {4, 0, 6});
        haddad->GetModule<TargetModule>()->SetTargetAgent(kowal.Get());

        taken = AddCover("Taken", {4, 0, 6}, Math::FORWARD);
        aside = AddCover("Aside", {16, 0, 6}, Math::LEFT);
        nearEnemy = AddCover("NearEnemy", {10, 0, 14}, Math::FORWARD);
        nearMate = AddCover("NearMate", {5, 0, 6.5f}, Math::FORWARD);
        underFoot = AddCover("UnderFoot", {10, 0, 2.3f}, Math::FORWARD);
        best = AddCover("Best", {10, 0, 8}, Math::FORWARD);
        second = AddCover("Second", {11, 0, 9}, Math::FORWARD);
        okoro->GetModule<Quillon::SmartObjectModule>()->Use(taken);
        finder = &StartCoverFinder();
    }

    static Ref<AbstractCoverSmartObjectComponent> CoverOf(const SmartObject& spot)
    {
        return spot.GetComponent<AbstractCoverSmartObjectComponent>();
    }

    Ref<SmartObject> HeldCover(const Agent& soldier) const
    {
        return soldier.GetModule<Quillon::SmartObjectModule>()->GetCurrentSmartObject("Cover");
    }

    /// Walks the tree until the node has finished, for at most a minute.
    BehaviourState RunToTheEnd(Agent& soldier)
    {
        for (int frame = 0; frame < 3600 && node->State() == BehaviourState::IN_PROGRESS; ++frame) {
            RunFrames(1);
            Update(soldier);
        }
        return node->State();
    }

    Ref<Agent> haddad;
    Ref<Agent> kowal;
    Ref<Agent> okoro;
    Ref<SmartObject> taken;
    Ref<SmartObject> aside;
    Ref<SmartObject> nearEnemy;
    Ref<SmartObject> nearMate;
    Ref<SmartObject> underFoot;
    Ref<SmartObject> best;
    Ref<SmartObject> second;
    OptimalCoverFinderPostAgentCreationController* finder = nullptr;
};

TEST_F(OptimalCoverNodesTest, EachCoverScoresWhatItsFirstFailedTestSays)
{
    const auto move = New<MoveToOptimalCoverActionNode>();
    Start(move, *haddad, PARAMETERS);
    const std::pair<Ref<SmartObject>, int> cases[] = {
        {taken, Node::OCCUPIED},
        {aside, Node::TARGET_OUTSIDE_CONE},
        {nearEnemy, Node::TOO_CLOSE_TO_OPPONENT},
        {nearMate, Node::TOO_CLOSE_TO_TEAMMATE},
        {underFoot, Node::TOO_CLOSE_TO_SELF},
        {best, Node::ACCEPTABLE},
        {second, Node::ACCEPTABLE},
    };
    for (const auto& [cover, score] : cases) {
        EXPECT_EQ(move->Score(*CoverOf(*cover), *haddad, *kowal), score) << cover->name;
    }

    // The bounds of the distance to the agent pass: 12 m straight behind it ends at the weapon's range instead.
    const std::pair<Vector3, int> bounds[] = {
        {{10, 0, -10}, Node::TARGET_OUT_OF_RANGE},
        {{10, 0, -10.01f}, Node::TOO_FAR_FROM_SELF},
        {{10, 0, 3}, Node::ACCEPTABLE},
        {{10, 0, 2.99f}, Node::TOO_CLOSE_TO_SELF},
        {{10, 0, 0.5f}, Node::TARGET_OUT_OF_RANGE},
    };
    for (const auto& [position, score] : bounds) {
        const Ref<SmartObject> bound = AddCover("Bound", position, Math::FORWARD);
        EXPECT_EQ(move->Score(*CoverOf(*bound), *haddad, *kowal), score) << position.z;
    }
}

TEST_F(OptimalCoverNodesTest, TheSoldierWalksToTheFirstAcceptableCover)
{
    const auto move = New<MoveToOptimalCoverActionNode>();
    EXPECT_EQ(Start(move, *haddad, PARAMETERS), BehaviourState::IN_PROGRESS);
    EXPECT_EQ(HeldCover(*haddad), best) << "before the second, which scores as well";
    EXPECT_EQ(Output(), best);
    EXPECT_EQ(CoverOf(*best)->currentAgent(), haddad.Get());

    // The path ends within half a metre; the last step onto the spot is the tree's next node's.
    EXPECT_EQ(RunToTheEnd(*haddad), BehaviourState::SUCCESS);
    WalkUntilStopped(*haddad);
    EXPECT_LT(Math::Distance(Position(*haddad), {10, 0, 8}), 0.5f);
    EXPECT_EQ(CoverOf(*best)->currentAgent(), haddad.Get());
    EXPECT_FALSE(haddad->GetModule<Quillon::LocomotionModule>()->CurrentPath());

    // Same target, and the soldier is there: done at once, without a search.
    EXPECT_EQ(Restart(*haddad), BehaviourState::SUCCESS);
    EXPECT_EQ(HeldCover(*haddad), best);
}

TEST_F(OptimalCoverNodesTest, AnArrivalElsewhereIsIgnoredAndAnInterruptionStopsTheWalkButKeepsTheCover)
{
    const auto move = New<MoveToOptimalCoverActionNode>();
    move->interruptActivated = true;
    Start(move, *haddad, PARAMETERS);

    // Sent elsewhere in mid-walk: the end of that path is no arrival at the cover.
    haddad->GetModule<SoldierAnimationModule>()->FollowNewPath({{16, 0, 3}}, false);
    WalkUntilStopped(*haddad);
    EXPECT_LT(Math::Distance(Position(*haddad), {16, 0, 3}), 0.5f);
    EXPECT_EQ(Update(*haddad), BehaviourState::IN_PROGRESS);

    EXPECT_EQ(Restart(*haddad), BehaviourState::IN_PROGRESS) << "walking back";
    RunFrames(20);
    ASSERT_TRUE(haddad->GetModule<Quillon::LocomotionModule>()->CurrentPath());
    tree->StopBehaviourTree(*haddad);
    EXPECT_FALSE(haddad->GetModule<Quillon::LocomotionModule>()->CurrentPath());
    EXPECT_EQ(HeldCover(*haddad), best);
}

TEST_F(OptimalCoverNodesTest, ANewTargetInRangeKeepsTheCoverAndTheSoldierGoesBackToIt)
{
    const auto move = New<MoveToOptimalCoverActionNode>();
    Start(move, *haddad, PARAMETERS);
    ASSERT_EQ(RunToTheEnd(*haddad), BehaviourState::SUCCESS);
    WalkUntilStopped(*haddad);

    // Another target within the rifle's reach of the cover: kept, and the soldier is on it.
    const Ref<Agent> adeyemi = SpawnCoverSoldier("Adeyemi", "Red", {14, 0, 17});
    haddad->GetModule<TargetModule>()->SetTargetAgent(adeyemi.Get());
    EXPECT_EQ(Restart(*haddad), BehaviourState::SUCCESS);
    EXPECT_EQ(HeldCover(*haddad), best);

    // Pushed off the cover, with yet another target: the node walks it back.
    haddad->GetModule<SoldierAnimationModule>()->FollowNewPath({{10, 0, 5}}, false);
    WalkUntilStopped(*haddad);
    haddad->GetModule<TargetModule>()->SetTargetAgent(kowal.Get());
    EXPECT_EQ(Restart(*haddad), BehaviourState::IN_PROGRESS);
    EXPECT_EQ(RunToTheEnd(*haddad), BehaviourState::SUCCESS);
    EXPECT_LT(Math::Distance(Position(*haddad), {10, 0, 8}), 0.5f);
    EXPECT_EQ(HeldCover(*haddad), best);
}

TEST_F(OptimalCoverNodesTest, ASearchThatFindsTheHeldCoverAgainSaysTheSoldierLeftItAndWalksItBack)
{
    const auto move = New<MoveToOptimalCoverActionNode>();
    Start(move, *haddad, PARAMETERS);
    ASSERT_EQ(RunToTheEnd(*haddad), BehaviourState::SUCCESS);
    WalkUntilStopped(*haddad);
    haddad->GetModule<SoldierAnimationModule>()->FollowNewPath({{10, 0, 5}}, false);
    WalkUntilStopped(*haddad);

    // A target at the rifle's very reach of the cover: a search, which the cover still passes.
    const Ref<Agent> adeyemi = SpawnCoverSoldier("Adeyemi", "Red", {10, 0, 23});
    haddad->GetModule<TargetModule>()->SetTargetAgent(adeyemi.Get());
    ConsoleCapture console(ConsoleCapture::Terminal::MUTE);
    EXPECT_EQ(Restart(*haddad), BehaviourState::IN_PROGRESS);
    EXPECT_EQ(console.Take("Haddad too far from his previous cover. What should we doing in this case ?"), 1);
    EXPECT_EQ(RunToTheEnd(*haddad), BehaviourState::SUCCESS);
    EXPECT_EQ(HeldCover(*haddad), best);
}

TEST_F(OptimalCoverNodesTest, ATargetOutOfReachOfTheCoverStartsANewSearch)
{
    const auto move = New<MoveToOptimalCoverActionNode>();
    Start(move, *haddad, PARAMETERS);
    ASSERT_EQ(RunToTheEnd(*haddad), BehaviourState::SUCCESS);
    WalkUntilStopped(*haddad);

    // 16 m from the cover, beyond the rifle's 15: the search finds nothing else within reach, and fails.
    const Ref<Agent> far = SpawnCoverSoldier("Adeyemi", "Red", {10, 0, 24});
    haddad->GetModule<TargetModule>()->SetTargetAgent(far.Get());
    EXPECT_EQ(Restart(*haddad), BehaviourState::FAILURE);
    EXPECT_EQ(HeldCover(*haddad), best) << "the held cover stays";
    EXPECT_EQ(Output(), best);
}

TEST_F(OptimalCoverNodesTest, WithoutTargetOrCoverTheNodeFailsAndOutOfCoverIsSoughtWithoutCone)
{
    const auto move = New<MoveToOptimalCoverActionNode>();
    haddad->GetModule<TargetModule>()->SetTargetAgent(nullptr);
    EXPECT_EQ(Start(move, *haddad, PARAMETERS), BehaviourState::FAILURE);

    // Out of cover, a point beside the turned cover is taken: no cone for points. The cover held so far is left.
    haddad->GetModule<TargetModule>()->SetTargetAgent(kowal.Get());
    haddad->GetModule<Quillon::SmartObjectModule>()->Use(underFoot);
    const Ref<SmartObject> point = AddOutOfCover("Point", {12, 0, 6});
    const auto outOfCover = New<MoveToOptimalOutOfCoverActionNode>();
    Start(outOfCover, *haddad, PARAMETERS);
    EXPECT_EQ(haddad->GetModule<Quillon::SmartObjectModule>()->GetCurrentSmartObject("OutOfCover"), point);
    EXPECT_FALSE(HeldCover(*haddad));
    EXPECT_EQ(RunToTheEnd(*haddad), BehaviourState::SUCCESS);
    EXPECT_EQ(Pose(*haddad), "Stand");
}

TEST_F(OptimalCoverNodesTest, ParametersAreReadOnTheAgentsFirstStartOnly)
{
    const auto move = New<MoveToOptimalCoverActionNode>();
    haddad->GetModule<TargetModule>()->SetTargetAgent(nullptr);
    Start(move, *haddad, PARAMETERS);
    move->dataProxy->internalData.Set<float>("p4", 3);
    haddad->GetModule<TargetModule>()->SetTargetAgent(kowal.Get());
    Restart(*haddad);
    EXPECT_EQ(HeldCover(*haddad), best) << "still 12 m at most";
}

} // namespace
} // namespace Halberd
