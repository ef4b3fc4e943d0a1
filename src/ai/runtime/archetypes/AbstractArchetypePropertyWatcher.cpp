#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"

namespace Quillon {

void AbstractArchetypePropertyWatcher::AddTag(const Agent& agent, std::string_view tag)
{
    TagIdLookup id;
    AddTag(agent, tag, id);
}

void AbstractArchetypePropertyWatcher::RemoveTag(const Agent& agent, std::string_view tag)
{
    TagIdLookup id;
    RemoveTag(agent, tag, id);
}

void AbstractArchetypePropertyWatcher::AddTag(const Agent& agent, std::string_view tag, TagIdLookup& id)
{
    if (const auto module = agent.GetModule<ArchetypeModule>()) {
        module->AddTag(tag, id);
    }
}

void AbstractArchetypePropertyWatcher::RemoveTag(const Agent& agent, std::string_view tag, TagIdLookup& id)
{
    if (const auto module = agent.GetModule<ArchetypeModule>()) {
        module->RemoveTag(tag, id);
    }
}

} // namespace Quillon
