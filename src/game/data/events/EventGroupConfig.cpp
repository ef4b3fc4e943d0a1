/*
 * Binds a group's title and image to their keys, with one sync mark for the whole type.
 */
#include "game/data/events/EventGroupConfig.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void EventGroupConfig::Describe(TypeBuilder<EventGroupConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("title", &EventGroupConfig::title);
    type.Field("image", &EventGroupConfig::image);
}

} // namespace Halberd
