#pragma once

#include "game/flow/events/NetworkEvent.h"

#include <optional>

namespace Halberd {

/// The request that fetches what a state shows. Its event takes either no argument or one text.
struct StateEvent
{
    /// Empty when the event does not take such arguments. None takes a number.
    Ref<NetworkEvent> GetNewEvent(uint32_t uintParam, const std::optional<std::string>& stringParam) const;

    const Tessel::EventId* eventId = nullptr;
    Ref<NetworkEvent> (*create)(int id) = nullptr;
    Ref<NetworkEvent> (*createWithText)(int id, std::string text) = nullptr;
};

/// The states that ask the server before they are shown.
namespace ApplicationStateEventsHelper {

/// Null for a state that is shown at once.
const StateEvent* FindEvent(const TypeInfo& state);

/// The same, for going back to the state. Some are then shown as the player left them.
const StateEvent* FindEventOnRestore(const TypeInfo& state);

} // namespace ApplicationStateEventsHelper

} // namespace Halberd
