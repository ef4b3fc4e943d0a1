/*
 * Registers the quantities under the key "rewards" and marks the type with SyncProperty.
 */
#include "game/data/player/RewardList.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void RewardList::Describe(TypeBuilder<RewardList>& type)
{
    type.Mark(SyncProperty());
    type.Field("rewards", &RewardList::rewards);
}

} // namespace Halberd
