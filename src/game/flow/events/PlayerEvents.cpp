/*
 * Factories that fix the event id and then fill the one field the constructor doesn't take, so the
 * event is complete when the caller gets it.
 */
#include "game/flow/events/PlayerEvents.h"

namespace Halberd {

Ref<PlayerEvent> PlayerEvent::CreatePortraitEvent(uint32_t portrait, Handle<SceneObject> button)
{
    Ref<PlayerEvent> event = New<PlayerEvent>(PORTRAIT, std::string(), button);
    event->portrait = portrait;
    return event;
}

Ref<PlayerProfileEvent> PlayerProfileEvent::CreateForTheAnotherUser(std::string playerId)
{
    Ref<PlayerProfileEvent> event = New<PlayerProfileEvent>(GET_ANOTHER_PLAYER_PROFILE);
    event->playerId = std::move(playerId);
    return event;
}

} // namespace Halberd
