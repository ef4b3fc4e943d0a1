/*
 * Registers the day tile, its pool and the popup together, so one call covers the whole feature.
 */
#include "game/ui/login-rewards/LoginRewardsTypes.h"

#include "game/ui/login-rewards/CalendarItemTileWidget.h"
#include "game/ui/login-rewards/DailyRewardPopup.h"

namespace Halberd {

void RegisterLoginRewardsTypes(TypeRegistry& types)
{
    types.Add<CalendarItemTileWidget, CalendarTilePoolWidget, DailyRewardPopup>();
}

} // namespace Halberd
