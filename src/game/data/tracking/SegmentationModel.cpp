/*
 * Binds the player's cohort ids to the synced name "cohorts".
 */
#include "game/data/tracking/SegmentationModel.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void SegmentationModel::Describe(TypeBuilder<SegmentationModel>& type)
{
    type.Mark(SyncProperty());
    type.Field("cohorts", &SegmentationModel::cohorts);
}

} // namespace Halberd
