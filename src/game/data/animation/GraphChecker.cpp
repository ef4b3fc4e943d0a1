/*
 * Plans which locomotion clips, and how many cycles of each, cover a path of waypoints.
 * SetupDistance must come first, since the planning divides by the clip distances; CreateGraph
 * then supplies the path and DistributeAnimations splits its length. The forward plan works from
 * the fastest gait to the slowest, each step taking its share from the same remaining distance.
 * While the soldier moves, the Correct methods measure what is left and adjust the last cycles.
 * The counts, blends and path flags are shared state, which the reset and interrupt methods clear
 * to different degrees.
 */
#include "game/data/animation/GraphChecker.h"

#include "ai/runtime/agents/Agent.h"
#include "base/object/Global.h"
#include "engine/logging/LiveLogger.h"

#include <cmath>
#include <fmt/format.h>

namespace Halberd {
namespace {

/// Runs that fit are shortened so that the path can end at a slower pace.
int KeepRoomForTheEnd(int runCycles)
{
    // 6 cycles become 4, 5 become 4 and 3 become 2, while 2 or fewer stay. The distance given up
    // remains in the caller's rest for the slower gaits.
    if (runCycles > 5) {
        return runCycles - 2;
    }
    if (runCycles > 2) {
        return runCycles - 1;
    }
    return runCycles;
}

} // namespace

void GraphCheckerDistance::Setup(const OrderedMap<std::string, float>& animationNameDistance)
{
    // A clip missing from the map is logged and its field keeps the value it had.
    const auto read = [&](const char* clip, float& field) {
        if (const float* distance = animationNameDistance.Find(clip)) {
            field = *distance;
        } else {
            LiveLogger::LogError(std::string("unknow key ") + clip);
        }
    };
    read(RUN_START, RunStartDistance);
    read(RUN_CYCLE, RunCycleDistance);
    read(RUN_END, RunEndDistance);

    // The walk has one distance for several clips: the mean of those found. Clips of 1.0 and 1.4
    // give 1.2; a missing clip counts neither in the sum nor in the divisor.
    float walkSum = 0;
    int walkCount = 0;
    for (const char* clip : WALK_ANIMATIONS) {
        if (const float* distance = animationNameDistance.Find(clip)) {
            walkSum += *distance;
            walkCount++;
        } else {
            LiveLogger::LogError(std::string("unknow key ") + clip);
        }
    }
    // With no walk clip found, the old distance stays and a division by zero is avoided.
    if (walkCount > 0) {
        WalkDistance = walkSum / static_cast<float>(walkCount);
    }

    read(SLOW_RUN_CYCLE, SlowRunCycleDistance);
    read(SLOW_RUN_START_FROM_RUN, SlowRunStartFromRunDistance);
    read(SLOW_RUN_START, SlowRunStartDistance);
    read(SLOW_RUN_STOP, SlowRunStopDistance);
    read(FAST_WALK_SMALL, FastWalkSmallDistance);
    read(FAST_WALK_FULL, FastWalkFullDistance);
}

// Covers the distances that Setup fills. The sums and the blend range are not stored, as
// SetupDistance derives them.
void GraphCheckerDistance::Describe(TypeBuilder<GraphCheckerDistance>& type)
{
    type.Field("RunStartDistance", &GraphCheckerDistance::RunStartDistance);
    type.Field("RunCycleDistance", &GraphCheckerDistance::RunCycleDistance);
    type.Field("RunEndDistance", &GraphCheckerDistance::RunEndDistance);
    type.Field("WalkDistance", &GraphCheckerDistance::WalkDistance);
    type.Field("FastWalkSmallDistance", &GraphCheckerDistance::FastWalkSmallDistance);
    type.Field("FastWalkFullDistance", &GraphCheckerDistance::FastWalkFullDistance);
    type.Field("SlowRunCycleDistance", &GraphCheckerDistance::SlowRunCycleDistance);
    type.Field("SlowRunStartFromRunDistance", &GraphCheckerDistance::SlowRunStartFromRunDistance);
    type.Field("SlowRunStartDistance", &GraphCheckerDistance::SlowRunStartDistance);
    type.Field("SlowRunStopDistance", &GraphCheckerDistance::SlowRunStopDistance);
}

void GraphChecker::SetupDistance(const GraphCheckerDistance& distances)
{
    runStartDistance = distances.RunStartDistance;
    runCycleDistance = distances.RunCycleDistance;
    runEndDistance = distances.RunEndDistance;
    walkDistance = distances.WalkDistance;
    fastWalkSmallDistance = distances.FastWalkSmallDistance;
    fastWalkFullDistance = distances.FastWalkFullDistance;
    slowRunCycleDistance = distances.SlowRunCycleDistance;
    slowRunStartFromRunDistance = distances.SlowRunStartFromRunDistance;
    slowRunStartDistance = distances.SlowRunStartDistance;
    slowRunStopDistance = distances.SlowRunStopDistance;

    // Derived once here, so a changed clip distance takes effect in planning only through another
    // call. Each minimum is the start clip plus the stop clip, the shortest path on which that
    // gait can be played: a start of 2 and an end of 1.5 need 3.5.
    blendFastWalk = fastWalkFullDistance - fastWalkSmallDistance;
    minRunDistance = runStartDistance + runEndDistance;
    minSlowRunDistance = slowRunStartDistance + slowRunStopDistance;
    minFollowSlowRunDistance = slowRunStartFromRunDistance + slowRunStopDistance;
}

void GraphChecker::CreateGraph(const std::vector<Vector3>& waypoints)
{
    _graph = New<Path>(true);
    _graph->FillFromList(waypoints, false);
}

void GraphChecker::DistributeAnimations(bool wantStraf, const Quillon::Agent* targetAgent)
{
    const float length = CalculatePathDistance();
    _playMinimumRun = false;
    _playMinimumSlowRun = false;
    // Has to precede the planning, because the fast walk steps append to the blend list and would
    // otherwise extend the last plan.
    ResetCycleCountDistribution();
    _isPathInterupted = false;
    _isPathRunning = true;
    _isPathEnding = false;
    _pathBlendDirection.x = 0;

    // The offset is distance that needs no animation. It may exceed the length, and
    // WalkDistribution then plans no cycle.
    const float rest = length - _offset;
    // Strafing needs both the wish and a target, and is planned with walk cycles alone; z is 0 for
    // it and 1 for forward movement.
    if (targetAgent && wantStraf) {
        _pathBlendDirection.z = 0;
        WalkDistribution(rest);
        return;
    }
    _pathBlendDirection.z = 1;
    ForwardDistribution(rest);
}

void GraphChecker::DristributeOneFastWalk(float blend)
{
    _fastWalkCycleCount = 1;
    _fastWalkBlendCycle.assign(1, blend);
}

// Replans the walk from the current position. walkCount includes the cycle in progress, hence the
// minus 1 below. With 2.5 left and a walk of 1, three cycles at blend 0.83 are needed, so the
// total becomes walkCount + 2.
void GraphChecker::CorrectWalkPath(Vector3 position, const PathNode* currentPathTarget, int walkCount)
{
    const std::optional<float> remaining = RemainingDistance(position, currentPathTarget);
    if (!remaining) {
        return;
    }

    // Nothing is left once the soldier stands on the end: the cycle in progress is the last one.
    if (*remaining <= 0) {
        _walkCycleCount = walkCount;
        _pathBlendDirection.blend = 1.0f;
        return;
    }
    const int count = static_cast<int>(std::ceil(*remaining / walkDistance));
    _pathBlendDirection.blend = *remaining / (walkDistance * static_cast<float>(count));
    _walkCycleCount = walkCount + count - 1;
}

void GraphChecker::CorrectFastWalkPath(Vector3 position, const PathNode* currentPathTarget)
{
    std::optional<float> remaining = RemainingDistance(position, currentPathTarget);
    if (!remaining) {
        return;
    }

    // Without a fast walk to stretch, only a planned walk can absorb the difference.
    if (_fastWalkBlendCycle.empty()) {
        if (_walkCycleCount > 0) {
            WalkDistribution(*remaining);
        }
        return;
    }

    // The last fast walk can end exactly on the target: with strides from 1 to 2 and 1.5 left, its
    // blend becomes 0.5.
    if (fastWalkSmallDistance <= *remaining && *remaining <= fastWalkFullDistance) {
        _fastWalkBlendCycle.back() =
            (*remaining - fastWalkSmallDistance) / (fastWalkFullDistance - fastWalkSmallDistance);
        return;
    }
    // Otherwise the last fast walk takes its shortest stride and the planned walk is recomputed
    // for what lies beyond it. A negative remainder gives no walk cycles.
    _fastWalkBlendCycle.back() = 0;
    if (_walkCycleCount == 0) {
        return;
    }
    WalkDistribution(*remaining - fastWalkSmallDistance);
}

// Leaves the cycle counts and blends of the finished plan in place; only the offset and the flags
// change.
void GraphChecker::AllAnimationPlayed()
{
    _offset = 0;
    _isPathInterupted = false;
    _isPathRunning = false;
    _isPathEnding = true;
}

// Drops the offset along with the plan, whereas SetPathInterupted keeps it. The running flag is
// not touched.
void GraphChecker::InteruptPath()
{
    _offset = 0;
    _isPathInterupted = true;
    ResetCycleCountDistribution();
}

// Clears the plan and all three path flags but not the offset, which still applies to later
// distance calculations.
void GraphChecker::ResetDistribution()
{
    _playMinimumRun = false;
    _playMinimumSlowRun = false;
    ResetCycleCountDistribution();
    _isPathRunning = false;
    _isPathEnding = false;
    _isPathInterupted = false;
}

// Does not clear the two minimum-run flags; callers that need them off do so themselves. A blend
// of 1 stands for a walk cycle of full length.
void GraphChecker::ResetCycleCountDistribution()
{
    _runCycleCount = 0;
    _slowRunCycleCount = 0;
    _fastWalkCycleCount = 0;
    _walkCycleCount = 0;
    _fastWalkBlendCycle.clear();
    _pathBlendDirection.blend = 1.0f;
}

// Passing false lowers the flag only: the counts cleared by an earlier true do not come back until
// a new plan is made.
void GraphChecker::SetPathInterupted(bool isInterupted)
{
    _isPathInterupted = isInterupted;
    if (isInterupted) {
        ResetCycleCountDistribution();
    }
}

// Sums the straight stretches from the start position through the nodes in order. Without a graph
// the length is 0.
float GraphChecker::CalculatePathDistance() const
{
    if (!_graph) {
        return 0;
    }
    float distance = 0;
    Vector3 previous = _startPosition;
    for (const Ref<PathNode>& node : _graph->PresentNodes()) {
        distance += Math::Distance(previous, node->content);
        previous = node->content;
    }
    return distance;
}

float GraphChecker::CalculateBlend(int numberOfMove, float maxDistance, float minDistance, float distance)
{
    return (distance / static_cast<float>(numberOfMove) - minDistance) / maxDistance;
}

void GraphChecker::NotifyEndAnimation(const std::string& animation, float distance) const
{
    const PathCheckerReports& reports = Global<PathCheckerReports>();
    // The report takes the agent by reference, so without one, or without a listener, nothing is
    // sent.
    if (reports.endAnimation && currentAgent) {
        reports.endAnimation(animation, distance, *currentAgent);
    }
}

// Without a graph the Correct methods find no remaining distance and change nothing.
void GraphChecker::Dispose()
{
    _graph = nullptr;
    currentAgent = nullptr;
}

std::string GraphChecker::ToString() const
{
    std::string text = "GraphChecker ";
    if (_playMinimumRun) {
        text += fmt::format("[RUN {}],", _runCycleCount);
    }
    if (_playMinimumSlowRun) {
        text += fmt::format("[SLOW_RUN {}],", _slowRunCycleCount);
    }
    if (_fastWalkCycleCount > 0) {
        text += fmt::format("[FAST_WALK {} blend : {}],", _fastWalkCycleCount, fmt::join(_fastWalkBlendCycle, " "));
    }
    if (_walkCycleCount > 0) {
        text += fmt::format("[WALK {} blend : {}],", _walkCycleCount, _pathBlendDirection.blend);
    }
    // Drops the last comma, or the space after the title when no gait was added.
    text.pop_back();

    float estimate = 0;
    if (_playMinimumRun) {
        estimate += minRunDistance + static_cast<float>(_runCycleCount) * runCycleDistance;
    }
    if (_playMinimumSlowRun) {
        estimate += minSlowRunDistance + static_cast<float>(_slowRunCycleCount) * slowRunCycleDistance;
    }
    for (const float blend : _fastWalkBlendCycle) {
        // Reverses the blend: 0 is the small stride and 1 the full one.
        estimate += std::lerp(fastWalkSmallDistance, fastWalkFullDistance, blend);
    }
    estimate += walkDistance * _pathBlendDirection.blend;
    return text + fmt::format(" distance : {}", estimate);
}

// Each step lowers rest by what it covers. A slow run begins from standstill when there is no run,
// and from the run when that has at least one cycle; a run of start and end alone gets none. What
// remains after the full fast walks goes to a blended fast walk if it is longer than one walk
// cycle, and to the walk otherwise.
void GraphChecker::ForwardDistribution(float rest)
{
    RunDistribution(rest);
    if (!_playMinimumRun) {
        SlowRunDistribution(rest);
    } else if (_runCycleCount > 0) {
        SlowRunAfterRunDistribution(rest);
    }
    FastWalkDistribution(rest);
    if (rest > walkDistance) {
        FaskWalkBlendedDistribution(rest);
        return;
    }
    WalkDistribution(rest);
}

// With start and end totalling 4 and a cycle of 3, a rest of 20 leaves 16, where 5 cycles fit.
// KeepRoomForTheEnd makes that 4, so 4 units are left for slower gaits. If no cycle fits, the
// count stays 0 and the run is its start and end clips.
void GraphChecker::RunDistribution(float& rest)
{
    if (rest < minRunDistance) {
        _playMinimumRun = false;
        return;
    }
    _playMinimumRun = true;
    rest -= minRunDistance;
    const int cycles = KeepRoomForTheEnd(static_cast<int>(std::floor(rest / runCycleDistance)));
    if (cycles >= 1) {
        rest -= static_cast<float>(cycles) * runCycleDistance;
        _runCycleCount = cycles;
    }
}

void GraphChecker::SlowRunDistribution(float& rest)
{
    if (rest < minSlowRunDistance) {
        _playMinimumSlowRun = false;
        return;
    }
    _playMinimumSlowRun = true;
    rest -= minSlowRunDistance;
    const int cycles = static_cast<int>(std::floor(rest / slowRunCycleDistance));
    if (cycles >= 1) {
        rest -= static_cast<float>(cycles) * slowRunCycleDistance;
        _slowRunCycleCount = cycles;
    }
}

// Called after RunDistribution, which has already charged for the run's end. With 5 left, a
// minimum of 3 and a run end of 1, rest becomes 3; one cycle of 2 then leaves 1.
void GraphChecker::SlowRunAfterRunDistribution(float& rest)
{
    if (rest <= minFollowSlowRunDistance) {
        _playMinimumSlowRun = false;
        return;
    }
    // The slow run starts from the run with a clip of its own, so the run's end is not played.
    rest = rest - minFollowSlowRunDistance + runEndDistance;
    _playMinimumSlowRun = true;
    const int cycles = static_cast<int>(std::floor(rest / slowRunCycleDistance));
    if (cycles >= 1) {
        _slowRunCycleCount = cycles;
        rest -= static_cast<float>(cycles) * slowRunCycleDistance;
    }
}

void GraphChecker::FastWalkDistribution(float& rest)
{
    const int cycles = static_cast<int>(std::floor(rest / fastWalkFullDistance));
    if (cycles < 1) {
        return;
    }
    rest -= static_cast<float>(cycles) * fastWalkFullDistance;
    _fastWalkCycleCount = cycles;
    // One blend per cycle keeps the list as long as _fastWalkCycleCount.
    _fastWalkBlendCycle.insert(_fastWalkBlendCycle.end(), cycles, 1.0f);
}

// Spreads rest evenly over the fewest cycles that can cover it. With strides from 1 to 1.5 and a
// rest of 1.25, one cycle at blend 0.5 is added to the full ones. The caller returns right
// afterwards, so rest is not reduced.
void GraphChecker::FaskWalkBlendedDistribution(float& rest)
{
    const int cycles = static_cast<int>(std::ceil(rest / fastWalkFullDistance));
    if (cycles < 1) {
        return;
    }
    const float blend = (rest / static_cast<float>(cycles) - fastWalkSmallDistance) / blendFastWalk;
    _fastWalkBlendCycle.insert(_fastWalkBlendCycle.end(), cycles, blend);
    _fastWalkCycleCount += cycles;
}

void GraphChecker::WalkDistribution(float rest)
{
    // A path that is covered already, as when the offset reaches its length, needs no walk at all.
    if (rest <= 0) {
        _walkCycleCount = 0;
        _pathBlendDirection.blend = 1.0f;
        return;
    }
    // Rounding up keeps the blend at or below 1, so cycles are shortened and never stretched: 1.8
    // with a walk of 1 gives two cycles at 0.9. The count is replaced, not added to, which lets
    // the Correct methods call this again.
    _walkCycleCount = static_cast<int>(std::ceil(rest / walkDistance));
    _pathBlendDirection.blend = rest / (walkDistance * static_cast<float>(_walkCycleCount));
}

// Measures from the position to the target node, then along the nodes to the end, less the offset;
// the result can be negative. It is empty when there is no graph or target, or when the target is
// not a node of the current graph, as after CreateGraph has built another.
std::optional<float> GraphChecker::RemainingDistance(Vector3 position, const PathNode* currentPathTarget) const
{
    if (!_graph || !currentPathTarget) {
        return {};
    }
    const std::vector<Ref<PathNode>> nodes = _graph->PresentNodes();
    const auto target = std::find_if(nodes.begin(), nodes.end(),
                                     [&](const Ref<PathNode>& node) { return node.Get() == currentPathTarget; });
    if (target == nodes.end()) {
        return {};
    }

    float remaining = Math::Distance(position, (*target)->content);
    for (auto node = target; node + 1 != nodes.end(); ++node) {
        remaining += Math::Distance((*node)->content, (*(node + 1))->content);
    }
    return remaining - _offset;
}

} // namespace Halberd
