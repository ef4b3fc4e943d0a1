/*
 * Runs queued leaderboard events one at a time: an event is entered with its board's tracker, if
 * there is one, its request is sent, and finishing the event takes it off the tracker again.
 */
#include "game/meta/leaderboards/GetLeaderboardDataController.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/leaderboards/EventsExecutingProgressTracker.h"
#include "game/data/leaderboards/LeaderboardResponseModels.h"

namespace Halberd {

bool GetLeaderboardDataController::TryContinueExecuting()
{
    while (Super::TryContinueExecuting()) {
        if (EventsExecutingProgressTracker* tracker = GetTrackerContainer()) {
            // Registering comes before the send, so that a send that throws is undone by the same
            // FinishCurrentEvent that ends a completed request.
            tracker->TryRegisterRequest(*_event);
        }
        try {
            SendRequest();
            return true;
        } catch (const Error& error) {
            // A refused event must not hold up those queued behind it.
            LiveLogger::LogError(error.what());
            FinishCurrentEvent();
        }
    }
    return false;
}

void GetLeaderboardDataController::FinishCurrentEvent()
{
    Super::FinishCurrentEvent();
    if (EventsExecutingProgressTracker* tracker = GetTrackerContainer()) {
        // Both the tracker lookup and this line rely on the event after the base call, so the base
        // must leave it in place.
        tracker->TryUnregisterRequest(*_event);
    }
}

void GetLeaderboardDataController::PullLeaderboard(const Ref<NetworkGetLeaderboardModel>& model, std::string path,
                                                   bool showLoading)
{
    model->parameters = std::move(path);
    if (showLoading) {
        PullModel(model, nullptr, /*useIdentifier=*/true);
    } else {
        PullModelIgnoreLoadingScreen(model, /*useIdentifier=*/true);
    }
}

} // namespace Halberd
