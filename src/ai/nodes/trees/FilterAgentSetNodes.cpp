/*
 * Narrows an agent set by team, job or place. Each step turns its parameters into a test and
 * passes it to Keep, which applies it to the matches of the input set and writes output 0. The
 * shapes first settle where they lie through FindOrigin, then go through KeepInside, which adds
 * the check for a body. The circle measures in three dimensions, while the cone and the rectangle
 * drop the height and work on x and z.
 */
#include "ai/nodes/trees/FilterAgentSetNodes.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"

namespace Quillon {

namespace {

// The world's z becomes y in the result, so y in the flat calculations below means z.
Vector2 OnGround(Vector3 point)
{
    return {point.x, point.z};
}

/// True when the point lies beside the segment, or level with one of its ends.
bool IsAlongside(Vector2 point, Vector2 start, Vector2 end)
{
    // The dot product lies between 0 and the squared length just when the point projects onto the
    // segment, which needs no root or division. For a segment from (0, 0) to (4, 0) the limit is
    // 16: the point (1, 9) gives 4 and passes, (5, 0) gives 20 and does not.
    const float along = Math::Dot(end - start, point - start);
    return along >= 0.0f && along <= Math::LengthSquared(end - start);
}

} // namespace

void FilterAgentSetActionNode::Keep(FunctionRef<bool(const Agent&)> test)
{
    const Ref<AgentSet> set = SetParameter(*this, 0);
    if (!HasFailed()) {
        // Null entries are dropped here, which lets the tests take a reference.
        const auto passes = [test](const Ref<Agent>& agent) { return agent && test(*agent); };
        SetOutput<AgentSet>(0, New<AgentSet>(Filter(set->Matches(), passes)));
    }
}

void FilterAgentSetByTeamActionNode::Step()
{
    const Ref<Team> team = CurrentAgent().GetEnvironment()->GetTeamByName(Parameter<std::string>(1));
    Keep([&team](const Agent& agent) { return agent.team == team; });
}

void FilterAgentSetByJobActionNode::Step()
{
    const Ref<Job> job = CurrentAgent().GetEnvironment()->GetJobByName(Parameter<std::string>(1));
    Keep([&job](const Agent& agent) { return agent.job == job; });
}

std::optional<Vector3> FilterAgentSetByShapeActionNode::FindOrigin(int index)
{
    if (const std::optional<Vector3> place = FindPlace<Agent, Vector3>(*this, index)) {
        return place;
    }
    // The current agent is needed only when the parameter gives no place. The steps return on an
    // empty result, so no output is written then.
    return RequireValidAgent() ? std::optional(CurrentAgent().actor->position) : std::nullopt;
}

void FilterAgentSetByShapeActionNode::KeepInside(FunctionRef<bool(Vector3)> contains)
{
    // The body is checked first because the position is read through the actor.
    Keep([contains](const Agent& agent) { return agent.HasBody() && contains(agent.actor->position); });
    RequireValidParameter(0);
}

void FilterAgentSetByCircleShapeActionNode::Step()
{
    const std::optional<Vector3> centre = FindOrigin(2);
    if (!centre) {
        return;
    }
    const float radius = Parameter<float>(1);
    KeepInside([&](Vector3 position) { return Math::DistanceSquared(*centre, position) < radius * radius; });
}

void FilterAgentSetByConeShapeActionNode::Step()
{
    const std::optional<Vector3> apex = FindOrigin(4);
    if (!apex) {
        return;
    }
    // The height is dropped before normalising, so a target above or below the apex does not
    // shorten the axis.
    const Vector2 axis = Math::Normalize(OnGround(AgentOrPointParameter(*this, 1) - *apex));
    // The angle is measured from the axis to either side, hence the half: an aperture of 90
    // degrees allows less than 45 each way.
    const float halfAperture = Parameter<float>(2) * Math::DEGREES_TO_RADIANS * 0.5f;
    const float range = Parameter<float>(3);

    KeepInside([&](Vector3 position) {
        const Vector2 offset = OnGround(position - *apex);
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives
        // not-a-number. The comparison would then be false and drop an agent that stands straight
        // ahead.
        const float angle = std::acos(Math::Clamp(Math::Dot(Math::Normalize(offset), axis), -1.0f, 1.0f));
        return angle < halfAperture && Math::LengthSquared(offset) < range * range;
    });
}

void FilterAgentSetByRectangleShapeActionNode::Step()
{
    const std::optional<Vector3> origin = FindOrigin(4);
    if (!origin) {
        return;
    }
    const Vector2 axis = Math::Normalize(OnGround(AgentOrPointParameter(*this, 1) - *origin));
    // The axis turned by a right angle. From (0, 0) towards (0, 5), with width 2 and length 6, the
    // axis is (0, 1) and the corners are nearLeft (-1, 0), farLeft (-1, 6) and farRight (1, 6).
    const Vector2 halfWidth = Vector2(-axis.y, axis.x) * (Parameter<float>(2) * 0.5f);
    const Vector2 length = axis * Parameter<float>(3);
    const Vector2 nearLeft = OnGround(*origin) + halfWidth;
    const Vector2 farLeft = nearLeft + length;
    const Vector2 farRight = OnGround(*origin) - halfWidth + length;

    KeepInside([&](Vector3 position) {
        // Two sides that meet in a corner are enough: the first bounds the position along the
        // length, the second across the width.
        return IsAlongside(OnGround(position), nearLeft, farLeft) && IsAlongside(OnGround(position), farLeft, farRight);
    });
}

} // namespace Quillon
