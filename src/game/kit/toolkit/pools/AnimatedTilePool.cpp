/*
 * Sends a tile's two pool events with a wait between them.
 */
#include "game/kit/toolkit/pools/AnimatedTilePool.h"

#include "engine/loop/Time.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

namespace Halberd {

// The name is taken by value, so that the coroutine still owns it after the wait.
Task<> StaggerTile(std::string tileName, float seconds)
{
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = tileName + "_Ev_Pool_Item_Wait", .isDelayed = true});
    co_await WaitSeconds(seconds);
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = tileName + "_Ev_Pool_Item_Show", .isDelayed = true});
}

} // namespace Halberd
