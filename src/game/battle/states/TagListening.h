#pragma once

#include "ai/runtime/archetypes/ArchetypeModule.h"

namespace Halberd {

// An archetype module throws at the unbinding of a tag that nobody has bound. A state that lets go of all its soldiers
// does not know which of them still has its handler.

inline void UnbindTagAddedIfBound(Quillon::ArchetypeModule& archetype, std::string_view tag,
                                  const Quillon::ArchetypeModule::TagListener& handler)
{
    if (archetype.HasTagAddedBinding(tag, handler)) {
        archetype.UnbindTagAdded(tag, handler);
    }
}

inline void UnbindTagRemovedIfBound(Quillon::ArchetypeModule& archetype, std::string_view tag,
                                    const Quillon::ArchetypeModule::TagListener& handler)
{
    if (archetype.HasTagRemovedBinding(tag, handler)) {
        archetype.UnbindTagRemoved(tag, handler);
    }
}

} // namespace Halberd
