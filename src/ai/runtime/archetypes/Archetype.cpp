/*
 * Puts an archetype together and takes it down: rules are stamped with its name and kept in the
 * order in which they are added, which decides between equal priorities.
 */
#include "ai/runtime/archetypes/Archetype.h"

#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"

namespace Quillon {

Archetype::Archetype(std::string archetypeName, Ref<BehaviourBrain> archetypeBrain)
    : name(std::move(archetypeName)), brain(std::move(archetypeBrain)), rootSource(New<RootSource>())
{
}

void Archetype::AddRule(const Ref<ArchetypeRule>& rule)
{
    rule->origineArchetypeName = name;
    rules.push_back(rule);
}

void Archetype::AddAdditiveRule(const Ref<ArchetypeRule>& rule)
{
    rule->origineArchetypeName = name;
    additiveRules.push_back(rule);
}

void Archetype::AddWatcher(const Ref<AbstractArchetypePropertyWatcher>& watcher)
{
    watcher->dataProxy = New<BehaviourDataProxy>(rootSource);
    watchers.push_back(watcher);
}

void Archetype::Dispose()
{
    // Walks a copy of the list, so a watcher that leaves the list while it is disposed does not
    // upset the loop.
    for (const Ref<AbstractArchetypePropertyWatcher>& watcher : std::vector(watchers)) {
        watcher->Dispose();
    }
    rootSource->Dispose();
    brain->Dispose();
}

} // namespace Quillon
