/*
 * Feeds path lengths to a planner and checks how it splits them into runs, slow runs, fast walks
 * and walks. The distances are set once in the fixture, and a plan then takes two calls: one for
 * the path, one to distribute the animations over it. Later tests correct a finished plan from a
 * new position, or shorten the path by an offset. Most expected values follow from dividing the
 * length that is left by the distance of one cycle.
 */
#include "game/data/animation/GraphChecker.h"
#include "ai/runtime/agents/Agent.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

/// Plans along a straight path on z, with the distances of a typical animation set.
class GraphCheckerTest : public Testing::EngineTest
{
protected:
    GraphCheckerTest()
    {
        GraphCheckerDistance distances;
        distances.RunStartDistance = 2;
        distances.RunCycleDistance = 1.5f;
        distances.RunEndDistance = 2;
        distances.WalkDistance = 0.75f;
        // A fast-walk cycle stretches between these two distances: blend 0 covers 1.0 and blend 1
        // covers 1.6.
        distances.FastWalkSmallDistance = 1.0f;
        distances.FastWalkFullDistance = 1.6f;
        distances.SlowRunCycleDistance = 1.2f;
        distances.SlowRunStartFromRunDistance = 1.0f;
        distances.SlowRunStartDistance = 1.5f;
        distances.SlowRunStopDistance = 1.0f;
        planner.SetupDistance(distances);
    }

    /// A path of two nodes, halfway and at the end.
    void Plan(float length, bool wantStraf = false, const Quillon::Agent* target = nullptr)
    {
        // The graph must exist before animations are distributed, since the second call works on
        // the path set here.
        planner.CreateGraph({{0, 0, length / 2}, {0, 0, length}});
        planner.DistributeAnimations(wantStraf, target);
    }

    GraphChecker planner;
};

// One row of the table: a path length and the plan it should give. An empty fastWalkBlends means
// no fast walk, and a walkBlend of 1 with no walk cycles is the resting value.
struct Expected
{
    float length;
    bool run;
    int runCycles;
    bool slowRun;
    int slowRunCycles;
    std::vector<float> fastWalkBlends;
    int walkCycles;
    float walkBlend;
};

TEST_F(GraphCheckerTest, AForwardPlanSlowsDownTowardsTheEnd)
{
    // Length 8 takes 2 + 2 for the run's start and end and 2 * 1.5 for its cycles, and the last
    // 1.0 is a fast walk at blend 0. Length 3 is too short to run: a slow run takes 1.5 + 1.0, and
    // the last 0.5 is one walk at 0.5 / 0.75 = 0.6667. Length 2 takes a full fast walk of 1.6 and
    // a walk at 0.4 / 0.75 = 0.5333.
    const Expected cases[] = {
        {20, true, 8, true, 3, {}, 1, 0.5333f},   {8, true, 2, false, 0, {0}, 0, 1},
        {5, true, 0, false, 0, {0}, 0, 1},        {3, false, 0, true, 0, {}, 1, 0.6667f},
        {2, false, 0, false, 0, {1}, 1, 0.5333f}, {0.5f, false, 0, false, 0, {}, 1, 0.6667f},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.length);
        Plan(expected.length);
        EXPECT_EQ(planner.playMinimumRun(), expected.run);
        EXPECT_EQ(planner.runCycleCount(), expected.runCycles);
        EXPECT_EQ(planner.playMinmumSlowRun(), expected.slowRun);
        EXPECT_EQ(planner.slowRunCycleCount(), expected.slowRunCycles);
        EXPECT_EQ(planner.fastWalkCycleCount(), Count(expected.fastWalkBlends));
        // Stops the test on a size mismatch, because the loop below indexes both lists.
        ASSERT_EQ(planner.fastWalkBlendCycle().size(), expected.fastWalkBlends.size());
        for (size_t i = 0; i < expected.fastWalkBlends.size(); i++) {
            EXPECT_NEAR(planner.fastWalkBlendCycle()[i], expected.fastWalkBlends[i], 1e-4f);
        }
        EXPECT_EQ(planner.walkCycleCount(), expected.walkCycles);
        EXPECT_NEAR(planner.pathBlendDirection().blend, expected.walkBlend, 1e-4f);
        EXPECT_EQ(planner.pathBlendDirection().z, 1);
        EXPECT_TRUE(planner.isPathRunning());
    }
}

TEST_F(GraphCheckerTest, RunsThatFitAreShortenedToLeaveRoomForASlowerEnd)
{
    // Pairs of the cycles that would fit and the cycles planned. One or two are kept, three and
    // five lose one, six and ten lose two.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 2}, {5, 4}, {6, 4}, {10, 8}};
    for (const auto& [fitting, planned] : cases) {
        // The run start and end, the cycles that fit and a little more.
        Plan(4 + 1.5f * static_cast<float>(fitting) + 0.1f);
        EXPECT_EQ(planner.runCycleCount(), planned) << fitting;
    }
}

TEST_F(GraphCheckerTest, AStrafingPlanOnlyWalksAndOnlyWithATarget)
{
    const Ref<Quillon::Agent> target = New<Quillon::Agent>();
    Plan(2, true, target.Get());
    EXPECT_EQ(planner.walkCycleCount(), 3);
    // Three walks of 0.75 make 2.25, so each is scaled to 2 / 2.25 = 0.8889 to end exactly on the
    // path's end.
    EXPECT_NEAR(planner.pathBlendDirection().blend, 0.8889f, 1e-4f);
    EXPECT_EQ(planner.pathBlendDirection().z, 0);
    EXPECT_FALSE(planner.playMinimumRun());

    // The same request without a target gives the forward plan for length 2, fast walk included.
    Plan(2, true);
    EXPECT_EQ(planner.fastWalkCycleCount(), 1);
    EXPECT_EQ(planner.pathBlendDirection().z, 1);
}

TEST_F(GraphCheckerTest, CorrectionsReplanTheRestFromTheSoldiersPosition)
{
    const auto path = New<GraphChecker::Path>(true);
    path->FillFromList({{0, 0, 1}, {0, 0, 2}}, false);
    planner.SetGraph(path);
    planner.DistributeAnimations(false, nullptr);
    ASSERT_EQ(planner.fastWalkBlendCycle(), std::vector{1.0f});
    // Corrections name the node they head for by pointer, so path has to stay alive while end is
    // used.
    const GraphChecker::PathNode* end = path->Nodes()[1].Get();

    // From 0.7 there is 1.3 left to the end at 2, which lies halfway between the 1.0 and 1.6 of a
    // fast walk: (1.3 - 1.0) / 0.6 = 0.5.
    planner.CorrectFastWalkPath({0, 0, 0.7f}, end);
    EXPECT_NEAR(planner.fastWalkBlendCycle()[0], 0.5f, 1e-4f);

    // 2.0 left, with 3 walk cycles begun.
    planner.CorrectWalkPath({0, 0, 0}, end, 3);
    // Covering 2.0 takes three walks at 2 / 2.25. The one under way counts among them, so the
    // total is the 3 begun plus 2 more.
    EXPECT_EQ(planner.walkCycleCount(), 5);
    EXPECT_NEAR(planner.pathBlendDirection().blend, 0.8889f, 1e-4f);

    // Stands at the same position as the end node but is another object. Nodes are matched by
    // identity, so corrections towards it leave the plan as it was.
    const GraphChecker::PathNode stranger(Vector3{0, 0, 2});
    planner.CorrectWalkPath({0, 0, 1}, &stranger, 1);
    planner.CorrectFastWalkPath({0, 0, 1}, &stranger);
    EXPECT_EQ(planner.walkCycleCount(), 5);
    EXPECT_NEAR(planner.fastWalkBlendCycle()[0], 0.5f, 1e-4f);

    // The cycle under way reaches the end: none follows it.
    planner.CorrectWalkPath({0, 0, 2}, end, 4);
    EXPECT_EQ(planner.walkCycleCount(), 4);
    EXPECT_EQ(planner.pathBlendDirection().blend, 1.0f);
}

TEST_F(GraphCheckerTest, APathThatIsCoveredAlreadyPlansNoWalk)
{
    // A path of exactly one full fast-walk cycle, and one that the offset covers.
    Plan(1.6f);
    EXPECT_EQ(planner.fastWalkCycleCount(), 1);
    EXPECT_EQ(planner.walkCycleCount(), 0);
    EXPECT_EQ(planner.pathBlendDirection().blend, 1.0f);

    // The offset counts as distance already covered. At 3 it exceeds the path of 2, and the plan
    // holds no walk instead of a negative count.
    planner.SetOffset(3);
    Plan(2);
    EXPECT_EQ(planner.walkCycleCount(), 0);
    EXPECT_EQ(planner.pathBlendDirection().blend, 1.0f);
    EXPECT_EQ(planner.ToString(), "GraphChecker distance : 0.75");
}

} // namespace
} // namespace Halberd
