/*
 * Describes the event schedule for synchronisation. The model is tied to the path
 * "player/objectiveevents" and marks its one field, while each entry of the list carries the mark
 * on its whole type. The times stay text here.
 */
#include "game/data/objectives/ObjectiveEventsModel.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void ObjectiveEventConfig::Describe(TypeBuilder<ObjectiveEventConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("objectiveGroupReference", &ObjectiveEventConfig::objectiveGroupReference);
    type.Field("startingTime", &ObjectiveEventConfig::startingTime);
    type.Field("closingTime", &ObjectiveEventConfig::closingTime);
    type.Field("isTimeZoneGlobal", &ObjectiveEventConfig::isTimeZoneGlobal);
    type.Field("requiredLevel", &ObjectiveEventConfig::requiredLevel);
}

void ObjectiveEventsModel::Describe(TypeBuilder<ObjectiveEventsModel>& type)
{
    type.Mark(SyncModel{"player/objectiveevents"});
    type.Field("objectiveEvents", &ObjectiveEventsModel::objectiveEvents).Mark(SyncProperty());
}

} // namespace Halberd
