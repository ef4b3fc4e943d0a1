/*
 * Gives each cover config an id from a counter at construction, and names the asset bundle in
 * which an arena's covers lie.
 */
#include "game/data/arenas/CoverConfig.h"

#include "ai/foundation/registries/IdCounter.h"
#include "base/text/Unicode.h"

namespace Halberd {

CoverConfig::CoverConfig(CoverType coverType, std::string templatePath, std::string arenaSceneName)
    : id(static_cast<int>(Quillon::IdCounter<CoverConfig>::Next())),
      type(coverType),
      path(std::move(templatePath)),
      sceneName(std::move(arenaSceneName))
{
}

std::string CoverConfig::BundleNameFromSceneName(bool isPrimary, std::string_view arenaSceneName)
{
    // Scene "Harbor" gives "arena_harbor_cover_assets". For a primary arena the scene is ignored,
    // so primary arenas share one cover bundle.
    return isPrimary ? "primary_arena_cover_assets" : "arena_" + Unicode::ToLower(arenaSceneName) + "_cover_assets";
}

} // namespace Halberd
