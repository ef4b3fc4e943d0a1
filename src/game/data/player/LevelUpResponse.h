#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// Where an answer's experience has taken the player, and the rewards of the levels gained.
struct LevelUpResponse
{
    static void Describe(TypeBuilder<LevelUpResponse>& type);

    /// Keeps `playerXp`.
    void Clear()
    {
        level = 0;
        loots.Clear();
    }

    int level = 0;
    int playerXp = 0;

    /// Quantities by item.
    OrderedMap<uint32_t, int> loots;
};

} // namespace Halberd
