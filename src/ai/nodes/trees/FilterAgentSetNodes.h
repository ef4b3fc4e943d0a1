#pragma once

#include "ai/runtime/trees/ActionBehaviourNode.h"
#include "base/object/FunctionRef.h"

namespace Quillon {

/// Writes a new set with those agents of its first parameter that pass a test. An empty result is a success.
class FilterAgentSetActionNode : public ActionBehaviourNode
{
    DECLARE_TYPE(FilterAgentSetActionNode, ActionBehaviourNode);

protected:
    void Keep(FunctionRef<bool(const Agent&)> test);
};

/// Second parameter: the team's name. An unknown name keeps the agents that are in no team.
class FilterAgentSetByTeamActionNode final : public FilterAgentSetActionNode
{
    DECLARE_TYPE(FilterAgentSetByTeamActionNode, FilterAgentSetActionNode);

    void Step() override;
};

/// Second parameter: the job's name. An unknown name keeps the agents that have no job.
class FilterAgentSetByJobActionNode final : public FilterAgentSetActionNode
{
    DECLARE_TYPE(FilterAgentSetByJobActionNode, FilterAgentSetActionNode);

    void Step() override;
};

/// A filter by place. Its last parameter, which is optional, is the agent or the point at which the shape lies.
class FilterAgentSetByShapeActionNode : public FilterAgentSetActionNode
{
    DECLARE_TYPE(FilterAgentSetByShapeActionNode, FilterAgentSetActionNode);

protected:
    /// The place of that parameter, and otherwise of the current agent. None, after a warning, when that has no body.
    std::optional<Vector3> FindOrigin(int index);
    void KeepInside(FunctionRef<bool(Vector3)> contains);
};

/// Further parameters: the radius and the centre. Height counts, and the rim is outside.
class FilterAgentSetByCircleShapeActionNode final : public FilterAgentSetByShapeActionNode
{
    DECLARE_TYPE(FilterAgentSetByCircleShapeActionNode, FilterAgentSetByShapeActionNode);

    void Step() override;
};

/// Further parameters: what it points at, its whole aperture in degrees, its range and its apex. It is flat, and its
/// rim is outside.
class FilterAgentSetByConeShapeActionNode final : public FilterAgentSetByShapeActionNode
{
    DECLARE_TYPE(FilterAgentSetByConeShapeActionNode, FilterAgentSetByShapeActionNode);

    void Step() override;
};

/// Further parameters: what it points at, its width, its length and the middle of its near side. It is flat, and its
/// rim is inside.
class FilterAgentSetByRectangleShapeActionNode final : public FilterAgentSetByShapeActionNode
{
    DECLARE_TYPE(FilterAgentSetByRectangleShapeActionNode, FilterAgentSetByShapeActionNode);

    void Step() override;
};

} // namespace Quillon
