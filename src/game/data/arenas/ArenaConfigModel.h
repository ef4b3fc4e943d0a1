/*
 * Holds the parsed arena data in maps that refer to each other by id. ArenaConfigParser fills the
 * arenas, the cinematics and their placements, and ArenaModel looks up the arena to enter.
 */
#pragma once

#include "framework/data/ConfigModel.h"
#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/CoverTemplateConfig.h"
#include "game/data/cinematics/CinematicConfig.h"

namespace Halberd {

/// The arenas, with their cinematics, and the spawn points and cover templates that they all share.
class ArenaConfigModel final : public ConfigModel
{
    DECLARE_TYPE(ArenaConfigModel, ConfigModel);

public:
    /// World units.
    static constexpr float ARENA_WIDTH = 32;
    static constexpr float ARENA_HEIGHT = 16;
    static constexpr float PLAYGROUND_WIDTH = 18;

    // Null for an unknown id, unlike At, which throws.
    Ref<ArenaConfig> GetArenaConfigById(int id) const { return arenasById.GetOr(id, nullptr); }

    void Reset() override
    {
        arenasById.Clear();
        coverTemplatesByName.Clear();
        cinematicsById.Clear();
        arenaCinematicInfosByArenaId.Clear();
        // The parser appends spawn points and placements to what is there, so a second load
        // without this clearing would double them.
        spawnPositions.clear();
    }

    OrderedMap<int, Ref<ArenaConfig>> arenasById;
    OrderedMap<std::string, CoverTemplateConfig> coverTemplatesByName;
    OrderedMap<uint32_t, CinematicConfig> cinematicsById;
    // An entry names its cinematic by the id that is the key in cinematicsById.
    OrderedMap<int, std::vector<ArenaCinematicInfo>> arenaCinematicInfosByArenaId;
    std::vector<Vector3> spawnPositions;
};

} // namespace Halberd
