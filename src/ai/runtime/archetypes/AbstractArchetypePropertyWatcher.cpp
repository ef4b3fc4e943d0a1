#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"

namespace Quillon {

void AbstractArchetypePropertyWatcher::AddTag(const Agent& agent, std::string_view tag)
{
    if (const auto module = agent.GetModule<ArchetypeModule>()) {
        module->AddTag(tag);
    }
}

void AbstractArchetypePropertyWatcher::RemoveTag(const Agent& agent, std::string_view tag)
{
    if (const auto module = agent.GetModule<ArchetypeModule>()) {
        module->RemoveTag(tag);
    }
}

} // namespace Quillon
