#pragma once

#include "ai/foundation/graph/Graph.h"
#include "base/object/Delegate.h"
#include "game/data/animation/GraphCheckerDistance.h"

namespace Quillon {
class Agent;
}

namespace Halberd {

/// Where the path checkers report the end of each locomotion clip, with the metres it carries the body and the soldier:
/// to the sandbox's path view while one is open, which compares them with the way covered. As
/// Global<PathCheckerReports>().
struct PathCheckerReports
{
    Delegate<void(const std::string&, float, const Quillon::Agent&)> endAnimation;
};

/// Plans how many cycles of each root-motion clip carry a soldier along a path, and how far to stretch the last
/// ones, so that the animation ends the path on its destination. The soldier's animation module plays the plan and
/// has the planner correct its walking end as the soldier goes.
class GraphChecker final
{
public:
    using Path = Quillon::Graph<Vector3>;
    using PathNode = Quillon::GraphNode<Vector3>;

    /// The walk direction handed to the animator, and how far each walk cycle is stretched (1 is a full cycle).
    struct PathBlendDirection
    {
        float blend = 1.0f;
        float x = 0;
        float z = 0;
    };

    void SetupDistance(const GraphCheckerDistance& distances);

    void SetGraph(Ref<Path> graph) { _graph = std::move(graph); }
    void SetOffset(float offset) { _offset = offset; }
    void SetStartPosition(Vector3 position) { _startPosition = position; }

    /// A chain of one node per waypoint, in order.
    void CreateGraph(const std::vector<Vector3>& waypoints);

    /// A new plan. With a target and strafing wanted, the whole path is walked facing the target.
    void DistributeAnimations(bool wantStraf, const Quillon::Agent* targetAgent);

    /// Single moves: one walk cycle, or one fast-walk cycle of that blend.
    void DistributeOneWalk() { _walkCycleCount = 1; }
    void DristributeOneFastWalk(float blend);

    /// Re-plan the end of the path from the soldier's position. `walkCount` counts the walk cycles begun, the one in
    /// progress included. A target that is not a node of the path changes nothing.
    void CorrectWalkPath(Vector3 position, const PathNode* currentPathTarget, int walkCount);
    void CorrectFastWalkPath(Vector3 position, const PathNode* currentPathTarget);

    void AllAnimationPlayed();
    void InteruptPath();
    void ResetDistribution();
    void ResetCycleCountDistribution();

    /// From the start position through every node, in path order.
    float CalculatePathDistance() const;
    static float CalculateBlend(int numberOfMove, float maxDistance, float minDistance, float distance);

    bool playMinimumRun() const { return _playMinimumRun; }
    bool playMinmumSlowRun() const { return _playMinimumSlowRun; }
    int runCycleCount() const { return _runCycleCount; }
    int slowRunCycleCount() const { return _slowRunCycleCount; }
    int fastWalkCycleCount() const { return _fastWalkCycleCount; }
    int walkCycleCount() const { return _walkCycleCount; }
    const std::vector<float>& fastWalkBlendCycle() const { return _fastWalkBlendCycle; }
    bool isPathEnding() const { return _isPathEnding; }
    bool isPathRunning() const { return _isPathRunning; }
    bool isPathInterupted() const { return _isPathInterupted; }
    void SetPathInterupted(bool isInterupted);
    float WalkingDistance() const { return walkDistance; }
    float FastWalkSmallDistance() const { return fastWalkSmallDistance; }
    float FastWalkFullDistance() const { return fastWalkFullDistance; }
    const PathBlendDirection& pathBlendDirection() const { return _pathBlendDirection; }

    void Dispose();
    std::string ToString() const;

    /// Reports the end of a locomotion clip of `currentAgent`, and the metres it covered; nothing while nobody listens.
    void NotifyEndAnimation(const std::string& animation, float distance) const;

    /// The soldier; for the debug views only.
    Handle<Quillon::Agent> currentAgent;

private:
    void ForwardDistribution(float rest);
    void RunDistribution(float& rest);
    void SlowRunDistribution(float& rest);
    void SlowRunAfterRunDistribution(float& rest);
    void FastWalkDistribution(float& rest);
    void FaskWalkBlendedDistribution(float& rest);
    void WalkDistribution(float rest);

    /// From the position through the node and on to the end, less the offset; empty when the node is not on the path.
    std::optional<float> RemainingDistance(Vector3 position, const PathNode* currentPathTarget) const;

    bool _playMinimumRun = false;
    bool _playMinimumSlowRun = false;
    int _runCycleCount = 0;
    int _walkCycleCount = 0;
    int _slowRunCycleCount = 0;
    std::vector<float> _fastWalkBlendCycle;
    int _fastWalkCycleCount = 0;
    bool _isPathRunning = false;
    bool _isPathEnding = false;
    bool _isPathInterupted = false;
    Vector3 _startPosition = {};
    Ref<Path> _graph;
    float _offset = 0;
    PathBlendDirection _pathBlendDirection;

    float runStartDistance = 0;
    float runCycleDistance = 0;
    float runEndDistance = 0;
    float walkDistance = 0;
    float fastWalkSmallDistance = 0;
    float fastWalkFullDistance = 0;
    float blendFastWalk = 0;
    float slowRunCycleDistance = 0;
    float slowRunStartFromRunDistance = 0;
    float slowRunStartDistance = 0;
    float slowRunStopDistance = 0;
    float minRunDistance = 0;
    float minSlowRunDistance = 0;
    float minFollowSlowRunDistance = 0;
};

} // namespace Halberd
