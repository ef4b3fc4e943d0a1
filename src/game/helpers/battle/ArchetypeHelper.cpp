/*
 * Ranks archetypes for the choice of cover, and joins archetype paths.
 */
#include "game/helpers/battle/ArchetypeHelper.h"

#include <fmt/format.h>

namespace Halberd::ArchetypeHelper {

constexpr int LONG_RANGE_PRIORITY = 3;
constexpr int BASIC_PRIORITY = 2;
constexpr int NO_COVER_PRIORITY = 0;

std::string FormFullPath(std::string_view root, std::string_view archetypeName)
{
    return fmt::format("{}/{}", root, archetypeName);
}

int GetCoverPriority(std::string_view archetypeKey)
{
    if (archetypeKey == LONG_RANGE_NAME || archetypeKey == LONG_RANGE_PATH) {
        return LONG_RANGE_PRIORITY;
    }
    // "TankArchetype" matches neither pair and gets 0, for which HasNoCover is true;
    // "BasicArchetype" and its full path both get 2.
    return archetypeKey == BASIC_NAME || archetypeKey == BASIC_PATH ? BASIC_PRIORITY : NO_COVER_PRIORITY;
}

bool HasNoCover(int priority)
{
    return priority <= NO_COVER_PRIORITY;
}

} // namespace Halberd::ArchetypeHelper
