/*
 * Registers the level, experience and rewards of a level-up answer under their field names, and
 * marks the type as a sync property.
 */
#include "game/data/player/LevelUpResponse.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void LevelUpResponse::Describe(TypeBuilder<LevelUpResponse>& type)
{
    type.Mark(SyncProperty());
    type.Field("level", &LevelUpResponse::level);
    type.Field("playerXp", &LevelUpResponse::playerXp);
    type.Field("loots", &LevelUpResponse::loots);
}

} // namespace Halberd
