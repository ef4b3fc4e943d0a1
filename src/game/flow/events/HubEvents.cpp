/*
 * Serves a single event, created inside a global holder, to whoever asks for it.
 */
#include "game/flow/events/HubEvents.h"

#include "base/object/Global.h"

namespace Halberd {

namespace {

struct SharedMOTDEvent
{
    Ref<MOTDEvent> event = New<MOTDEvent>();
};

} // namespace

Ref<NetworkEvent> MOTDEvent::Get()
{
    return Global<SharedMOTDEvent>().event;
}

} // namespace Halberd
