#pragma once

#include "ai/runtime/archetypes/ArchetypeRule.h"
#include "ai/runtime/brains/BehaviourBrain.h"

namespace Quillon {

class AbstractArchetypePropertyWatcher;
class RootSource;

using RuleList = std::vector<Ref<ArchetypeRule>>;
using WatcherList = std::vector<Ref<AbstractArchetypePropertyWatcher>>;

/// How one kind of agent behaves: its trees and state machines, the rules that choose among them by the agent's tags,
/// and the watchers that give those tags. All agents of the kind share it.
class Archetype final : public Object
{
public:
    std::string name;
    Handle<Archetype> parent;
    const Ref<BehaviourBrain> brain;

    /// The symbols that the watchers share.
    const Ref<RootSource> rootSource;

    /// At most one of these runs at a time.
    RuleList rules;

    /// Each of these runs by itself while it holds.
    RuleList additiveRules;
    WatcherList watchers;

    explicit Archetype(std::string archetypeName = {}, Ref<BehaviourBrain> archetypeBrain = New<BehaviourBrain>());

    void AddRule(const Ref<ArchetypeRule>& rule);
    void AddAdditiveRule(const Ref<ArchetypeRule>& rule);

    /// Gives the watcher a data proxy on the root source.
    void AddWatcher(const Ref<AbstractArchetypePropertyWatcher>& watcher);

    /// Forgets all agents. The archetype can be run again afterwards.
    void Dispose();
};

} // namespace Quillon
