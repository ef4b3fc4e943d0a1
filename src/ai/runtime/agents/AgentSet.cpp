/*
 * Holds agents and their distances in contents that clones share, while each set has its own
 * filter, matches and cursor. Where, Narrow and Reset run the filter at once and store the
 * matches; the take-while test is asked anew on each read by Matches or Advance. Emptying or
 * refilling the contents is felt by the clones, but their stored matches change only with their
 * own Reset. SetAgents installs new contents and so parts a set from its clones.
 */
#include "ai/runtime/agents/AgentSet.h"

#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"

namespace Quillon {

AgentSet::AgentSet(AgentList agents)
{
    SetAgents(std::move(agents));
}

void AgentSet::SetAgents(AgentList agents)
{
    const auto contents = New<Contents>();
    contents->agents = std::move(agents);
    // Known distances carry over, even those of agents that the new list lacks.
    if (_shared) {
        contents->agentToDistance = _shared->agentToDistance;
    }
    _shared = contents;
    Reset();
}

Ref<AgentSet> AgentSet::Clone() const
{
    auto clone = New<AgentSet>();
    clone->_shared = _shared;
    return clone;
}

int AgentSet::Count() const
{
    // The take-while test is not counted, so Matches may return fewer.
    return Base::Count(_isFiltered ? _matchAgents : Agents());
}

Ref<Agent> AgentSet::Item(int index) const
{
    return index < Count() ? At(_isFiltered ? _matchAgents : Agents(), index) : nullptr;
}

AgentList AgentSet::Matches() const
{
    AgentList matches;
    matches.reserve(static_cast<size_t>(Count()));
    // Stops at the first agent that fails the take-while test: with distances 2, 5, 3 and a limit
    // of 4, only the first is taken.
    for (int index = 0; IsTaken(index); ++index) {
        matches.push_back(Item(index));
    }
    return matches;
}

AgentSet& AgentSet::Where(AgentSortFunction fct)
{
    _tests.Clear();
    _agentWhereFct = std::move(fct);
    Reset();
    return *this;
}

void AgentSet::Narrow(const Object& author, AgentSortFunction test)
{
    // The first Narrow adopts the condition given to Where as one more test, so that it still
    // counts. An author's next test replaces its last, and an empty one passes everybody.
    if (_tests.IsEmpty() && _agentWhereFct) {
        _tests.Add(this, _agentWhereFct);
    }
    _tests.Set(&author, std::move(test));
    const auto passesAll = [tests = _tests.Values()](const Ref<Agent>& agent) {
        return std::ranges::all_of(tests,
                                   [&agent](const AgentSortFunction& passes) { return !passes || passes(agent); });
    };
    _agentWhereFct = {this, passesAll};
    Reset();
}

AgentSet& AgentSet::TakeWhile(AgentSortFunction fct)
{
    _agentTakeWhileFct = std::move(fct);
    return *this;
}

void AgentSet::SetNearAgentList(const Environment& environment, std::span<const AgentId> nearAgentsId,
                                std::span<const float> nearAgentsDistance)
{
    ClearContents();
    for (size_t index = 0; index < nearAgentsId.size(); ++index) {
        AddNearAgent(environment, nearAgentsId[index], At(nearAgentsDistance, index));
    }
    Reset();
}

void AgentSet::SetNearAgentList(const Environment& environment, std::span<const std::pair<AgentId, float>> nearAgents)
{
    ClearContents();
    for (const auto& [id, distance] : nearAgents) {
        AddNearAgent(environment, id, distance);
    }
    Reset();
}

int AgentSet::RemoveAll(FunctionRef<bool(const Ref<Agent>&)> fct)
{
    int removedCount = 0;
    for (int index = 0; index < Base::Count(Agents());) {
        const Ref<Agent> agent = Agents()[index];
        if (!fct(agent)) {
            ++index;
            continue;
        }
        // The next agent moves into this index, so the index stays. The matches are trimmed as
        // well, since no Reset follows.
        RemoveAt(Agents(), index);
        RemoveFirst(_matchAgents, agent);
        if (agent) {
            _shared->agentToDistance.Remove(agent->id);
        }
        ++removedCount;
    }
    return removedCount;
}

bool AgentSet::Advance()
{
    // The cursor starts at -1, so Advance must come before Current. After the last agent, Reset
    // readies the set for another pass.
    if (IsTaken(++_position)) {
        return true;
    }
    Reset();
    return false;
}

Ref<Agent> AgentSet::Current() const
{
    return At(_isFiltered ? _matchAgents : Agents(), _position);
}

void AgentSet::Reset()
{
    _position = -1;
    _matchAgents.clear();
    // Kept apart from the matches, so that a filter nobody passes gives an empty set and not all
    // agents.
    _isFiltered = static_cast<bool>(_agentWhereFct);
    for (size_t index = 0; _isFiltered && index < Agents().size(); ++index) {
        const Ref<Agent> agent = Agents()[index];
        if (agent && _agentWhereFct(agent)) {
            _matchAgents.push_back(agent);
        }
    }
}

void AgentSet::Dispose()
{
    ClearContents();
    _agentTakeWhileFct = nullptr;
    Where(nullptr);
}

bool AgentSet::IsTaken(int index) const
{
    return index < Count() && (!_agentTakeWhileFct || _agentTakeWhileFct(Item(index)));
}

void AgentSet::ClearContents()
{
    _shared->agents.clear();
    _shared->agentToDistance.Clear();
}

void AgentSet::AddNearAgent(const Environment& environment, AgentId id, float distance)
{
    // An id that the world does not know is left out of both the list and the distances.
    if (Ref<Agent> agent = environment.GetAgentById(id)) {
        _shared->agents.push_back(std::move(agent));
        _shared->agentToDistance.Set(id, distance);
    }
}

} // namespace Quillon
