/*
 * Claims a login reward and keeps the waiting list in step: Execute removes the type up front, and
 * both failure handlers restore it through PutRewardBack.
 */
#include "game/meta/rewards/ClaimDailyLoginController.h"

#include "base/containers/Lists.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/events/HubEvents.h"
#include "game/helpers/network/RouteHelper.h"

#include <algorithm>

namespace Halberd {

void ClaimDailyLoginController::Execute()
{
    Super::Execute();
    const int type = ServedEvent<DailyLoginEvent>().dailyLoginType;
    // Removed before the request is pushed, so the list no longer offers the reward while the
    // answer is pending.
    RemoveFirst(_playerProgressionModel->availableDailyLogins, type);
    _params.Set(RouteHelper::TYPE, type);
    PushActivity(RouteHelper::LOGIN_CLAIM);
}

void ClaimDailyLoginController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    PutRewardBack();
}

void ClaimDailyLoginController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    PutRewardBack();
}

// Relies on the list being in ascending order: with {2} waiting and type 1 returned, upper_bound
// points at 2 and the list becomes {1, 2}.
void ClaimDailyLoginController::PutRewardBack()
{
    std::vector<int>& waiting = _playerProgressionModel->availableDailyLogins;
    const int type = ServedEvent<DailyLoginEvent>().dailyLoginType;
    // Keeps the type from being listed twice if it is already back.
    if (Contains(waiting, type)) {
        return;
    }

    // The server lists the daily reward before the lifetime one.
    waiting.insert(std::ranges::upper_bound(waiting, type), type);
}

} // namespace Halberd
