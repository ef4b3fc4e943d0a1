/*
 * Tests on which side of an observer a point or another agent lies, as a condition for leaving a
 * state. One template covers the eight named connections: Target settles how the second parameter
 * is read, and SIDE which comparison is made. IsMet turns the parameters into an actor and a
 * position, then LiesOnSide compares the observer's direction with the direction to that position.
 */
#pragma once

#include "ai/foundation/geometry/FastMathf.h"
#include "ai/runtime/state-machines/AbstractFSMConnection.h"

namespace Quillon {

/// What is exactly abeam counts as behind, and what is straight ahead or behind as on the right.
enum class AgentSide
{
    FRONT,
    BEHIND,
    LEFT,
    RIGHT
};

/// Parameters: an observer, and a target that is a point or an agent. Never met when one of the agents is missing.
template <class Target, AgentSide SIDE>
class SideFSMConnection final : public ConditionFSMConnection
{
    DECLARE_TYPE(SideFSMConnection, ConditionFSMConnection);

    bool IsMet() override
    {
        const Ref<Actor> observer = ActorParameter(0);
        // Decided at compile time, so each instantiation reads the second parameter in one type
        // only.
        if constexpr (std::is_same_v<Target, Agent>) {
            const Ref<Actor> target = ActorParameter(1);
            return observer && target && LiesOnSide(*observer, target->position);
        } else {
            return observer && LiesOnSide(*observer, Parameter<Vector3>(1));
        }
    }

    // Gives null both for a missing agent and for one without an actor, so that IsMet needs a
    // single test.
    Ref<Actor> ActorParameter(int index)
    {
        const Ref<Agent> agent = Parameter<Agent>(index);
        return agent ? agent->actor : nullptr;
    }

    static bool LiesOnSide(const Actor& observer, Vector3 point)
    {
        const Vector3 direction = Math::Normalize(point - observer.position);
        switch (SIDE) {
        case AgentSide::FRONT:
            return Math::Dot(observer.Direction(), direction) > 0.0f;
        // For an observer at the origin that faces (0, 0, 1), the point (3, 0, 4) gives the
        // direction (0.6, 0, 0.8) and a dot product of 0.8, which is in front. The point (3, 0, 0)
        // gives 0, which is behind.
        case AgentSide::BEHIND:
            return Math::Dot(observer.Direction(), direction) <= 0.0f;
        case AgentSide::LEFT:
            return FastMathf::CrossY(observer.Direction(), direction) < 0.0f;
        case AgentSide::RIGHT:
            return FastMathf::CrossY(observer.Direction(), direction) >= 0.0f;
        }
    }
};

using IsPointInFrontOfAgentFSMConnection = SideFSMConnection<Vector3, AgentSide::FRONT>;
using IsPointBehindOfAgentFSMConnection = SideFSMConnection<Vector3, AgentSide::BEHIND>;
using IsPointOnAgentLeftFSMConnection = SideFSMConnection<Vector3, AgentSide::LEFT>;
using IsPointOnAgentRightFSMConnection = SideFSMConnection<Vector3, AgentSide::RIGHT>;
using IsAgentInFrontOfAgentFSMConnection = SideFSMConnection<Agent, AgentSide::FRONT>;
using IsAgentBehindAgentFSMConnection = SideFSMConnection<Agent, AgentSide::BEHIND>;
using IsAgentOnAgentLeftFSMConnection = SideFSMConnection<Agent, AgentSide::LEFT>;
using IsAgentOnAgentRightFSMConnection = SideFSMConnection<Agent, AgentSide::RIGHT>;

} // namespace Quillon
