#pragma once

#include "ai/runtime/archetypes/TagCloud.h"
#include "ai/runtime/symbols/PerAgent.h"

namespace Quillon {

/// Turns some property of an agent into tags, for its archetype's rules to react to. One watcher serves all agents of
/// its archetype and has no current agent: use `PerAgent::For`, and the accessors that take an agent.
class AbstractArchetypePropertyWatcher : public IBehaviourDataProxy
{
    DECLARE_TYPE(AbstractArchetypePropertyWatcher, IBehaviourDataProxy);

public:
    /// The path under which the prototype was registered.
    std::string watcherKey;

    Ref<AbstractArchetypePropertyWatcher> Clone() const { return GetType().Create<AbstractArchetypePropertyWatcher>(); }

    /// Starts to follow the agent, whose other modules may not all be there yet.
    virtual void Initialize(Environment& environment, Agent& agent) = 0;
    void RegisterAgent(Environment& environment, Agent& agent) { Initialize(environment, agent); }

    /// Unbinds all that Initialize bound for the agent.
    virtual void ReleaseAgent(Agent& agent) = 0;

    /// Follows ReleaseAgent, and drops the agent's entries from the watcher's PerAgent tables.
    void Clean(const Agent& agent) { ForgetAgent(agent); }

    /// Both do nothing to an agent without an ArchetypeModule. A watcher that gives one tag at each of its looks keeps
    /// a lookup of the tag's id for it, one for each tag (ArchetypeModule::AddTag).
    static void AddTag(const Agent& agent, std::string_view tag);
    static void RemoveTag(const Agent& agent, std::string_view tag);
    static void AddTag(const Agent& agent, std::string_view tag, TagIdLookup& lookup);
    static void RemoveTag(const Agent& agent, std::string_view tag, TagIdLookup& lookup);

    /// The content check refuses any other.
    const std::vector<std::string>& ParameterNames() const { return _parameterNames; }

protected:
    /// The symbol through which a value of the watcher's entry in the archetype file is read.
    ///
    ///     const Symbol _tagNameSymbol = DeclareParameter("TagName");
    Symbol DeclareParameter(const std::string& name) { return Symbol(_parameterNames.emplace_back(name)); }

private:
    std::vector<std::string> _parameterNames;
};

} // namespace Quillon
