#include "game/presentation/communicator/CommunicatorCommands.h"

#include "framework/core/GameAccessor.h"

namespace Halberd {

void SendUIEvent(std::string eventName, Handle<SceneObject> target)
{
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = std::move(eventName), .target = target});
}

void SendUIEvents(std::vector<std::string> eventNames, Handle<SceneObject> target)
{
    GameAccessor::Dispatch(SendMultipleEventsCommand{.eventNames = std::move(eventNames), .target = target});
}

} // namespace Halberd
