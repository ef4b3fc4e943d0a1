#pragma once

#include "ai/runtime/archetypes/Archetype.h"

/// Reads archetype files into Provider<Archetype>, where each stands under its path and under its name, together with
/// the trees and state machines that they name. Unknown watchers and action keys are dropped. A file that cannot be
/// read throws, and is not registered.
namespace Quillon::ArchetypeParser {

/// Takes the text from the game's asset library.
Ref<Archetype> Parse(const std::string& path);
Ref<Archetype> Parse(const std::string& path, std::string_view text);

} // namespace Quillon::ArchetypeParser
