/*
 * Describes one objective's progress for synchronisation, with the mark on the whole type and not
 * on single fields.
 */
#include "game/data/objectives/ObjectiveResponse.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void ObjectiveResponse::Describe(TypeBuilder<ObjectiveResponse>& type)
{
    type.Mark(SyncProperty());
    type.Field("id", &ObjectiveResponse::id);
    type.Field("currentQuantity", &ObjectiveResponse::currentQuantity);
    type.Field("isCollected", &ObjectiveResponse::isCollected);
}

} // namespace Halberd
