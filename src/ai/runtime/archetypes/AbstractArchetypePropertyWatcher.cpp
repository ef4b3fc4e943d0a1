/*
 * Hands a watcher's tag changes to the agent's ArchetypeModule, which is looked up at each call
 * and not kept.
 */
#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"

namespace Quillon {

void AbstractArchetypePropertyWatcher::AddTag(const Agent& agent, std::string_view tag)
{
    // Lives for this call alone, so nothing is remembered for the next. A watcher that gives the
    // tag often should pass a lookup of its own.
    TagIdLookup lookup;
    AddTag(agent, tag, lookup);
}

void AbstractArchetypePropertyWatcher::RemoveTag(const Agent& agent, std::string_view tag)
{
    TagIdLookup lookup;
    RemoveTag(agent, tag, lookup);
}

void AbstractArchetypePropertyWatcher::AddTag(const Agent& agent, std::string_view tag, TagIdLookup& lookup)
{
    if (const auto module = agent.GetModule<ArchetypeModule>()) {
        module->AddTag(tag, lookup);
    }
}

void AbstractArchetypePropertyWatcher::RemoveTag(const Agent& agent, std::string_view tag, TagIdLookup& lookup)
{
    if (const auto module = agent.GetModule<ArchetypeModule>()) {
        module->RemoveTag(tag, lookup);
    }
}

} // namespace Quillon
