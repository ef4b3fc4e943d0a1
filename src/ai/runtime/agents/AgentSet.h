#pragma once

#include "ai/runtime/agents/Agent.h"
#include "base/object/FunctionRef.h"

#include <span>

namespace Quillon {

/// An ordered list of agents and a view of it, which a filter may narrow. Symbols share sets, and sets may share their
/// list. Without a filter the view is always the list itself; with one, call Reset after changing the list.
class AgentSet final : public Object
{
public:
    using AgentSortFunction = Delegate<bool(const Ref<Agent>&)>;

    static constexpr float NO_DISTANCE = -1.0f;

    explicit AgentSet(AgentList agents = {});

    /// The whole list, whatever the filter.
    AgentList& Agents() { return _shared->agents; }
    const AgentList& Agents() const { return _shared->agents; }

    /// Gives this set a list of its own.
    void SetAgents(AgentList agents);

    /// A set over the same list and distances, without filter or take-while test.
    Ref<AgentSet> Clone() const;

    /// The number of agents in the view.
    int Count() const;

    /// The agent at that place in the view, or empty past its end.
    Ref<Agent> Item(int index) const;

    /// A copy of the view, up to the first agent that fails the take-while test.
    AgentList Matches() const;

    const AgentSortFunction& Where() const { return _agentWhereFct; }
    AgentSet& Where(AgentSortFunction fct);

    /// Adds a test to the filter. A later test of the same author replaces its earlier one, so that they never pile up.
    void Narrow(const Object& author, AgentSortFunction test);

    AgentSet& TakeWhile(AgentSortFunction fct);

    /// Refills the set from what a sensor found. Agents that have left the world are skipped.
    void SetNearAgentList(const Environment& environment, std::span<const AgentId> nearAgentsId,
                          std::span<const float> nearAgentsDistance);
    void SetNearAgentList(const Environment& environment, std::span<const std::pair<AgentId, float>> nearAgents);

    /// Removes from the list, and returns how many.
    int RemoveAll(FunctionRef<bool(const Ref<Agent>&)> fct);

    /// The distance that the sensor gave, or NO_DISTANCE.
    float GetDistance(const Agent& agent) const { return _shared->agentToDistance.GetOr(agent.id, NO_DISTANCE); }

    /// Moves the cursor to the next agent of Matches(). After the last it returns false and starts over.
    bool Advance();
    Ref<Agent> Current() const;
    float GetCurrentDistance() const { return GetDistance(*Current()); }

    /// Applies the filter again and rewinds the cursor.
    void Reset();

    /// Empties the list, also for the sets that share it.
    void Dispose();

private:
    struct Contents final : Object
    {
        AgentList agents;
        AgentTable<float> agentToDistance;
    };

    bool IsTaken(int index) const;
    void ClearContents();
    void AddNearAgent(const Environment& environment, AgentId id, float distance);

    Ref<Contents> _shared;
    /// The agents that passed the filter when it was last applied.
    AgentList _matchAgents;
    bool _isFiltered = false;
    int _position = -1;
    AgentSortFunction _agentWhereFct;
    /// What the filter is made of, by author, if Narrow has made it.
    OrderedMap<const Object*, AgentSortFunction> _tests;
    AgentSortFunction _agentTakeWhileFct;
};

} // namespace Quillon
