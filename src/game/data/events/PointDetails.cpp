/*
 * Binds the base points and the list of gating bonuses to their keys as separate values.
 */
#include "game/data/events/PointDetails.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void PointDetails::Describe(TypeBuilder<PointDetails>& type)
{
    type.Mark(SyncProperty());
    type.Field("basePoints", &PointDetails::basePoints);
    type.Field("gating", &PointDetails::gating);
}

} // namespace Halberd
