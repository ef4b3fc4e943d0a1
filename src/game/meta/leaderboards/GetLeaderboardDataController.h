#pragma once

#include "base/text/Encodings.h"
#include "game/controllers/NetworkAbstractQueueController.h"
#include "game/flow/events/LeaderboardEvents.h"
#include "game/helpers/network/LeaderboardUrlParts.h"

namespace Halberd {

class EventsExecutingProgressTracker;
class NetworkGetLeaderboardModel;

/// The base of the controllers that pull leaderboards one request after the other. While a request runs, its event is
/// registered with the tracker of its leaderboard, so that a screen can tell which boards are loading.
class GetLeaderboardDataController : public NetworkAbstractQueueController
{
    DECLARE_TYPE(GetLeaderboardDataController, NetworkAbstractQueueController);

protected:
    bool TryContinueExecuting() override;
    void FinishCurrentEvent() override;

    /// The tracker of the served event's leaderboard, if it has one.
    virtual EventsExecutingProgressTracker* GetTrackerContainer() { return nullptr; }

    /// Sends the request of the event in progress. Throws InvalidOperationError when no path names what it asks for.
    virtual void SendRequest() = 0;

    /// Writes the path into the model and pulls it.
    void PullLeaderboard(const Ref<NetworkGetLeaderboardModel>& model, std::string path, bool showLoading);
};

/// Pulls the pages of a leaderboard that GetLeaderboardEvents ask for into the context's model of type T.
template <class T>
class GetLoaderboardController : public GetLeaderboardDataController
{
    DECLARE_TYPE(GetLoaderboardController, GetLeaderboardDataController);

protected:
    static constexpr char FIRST_DIVIDER = '?';
    static constexpr char NOT_FIRST_DIVIDER = '&';

    void CreationComplete() override
    {
        Super::CreationComplete();
        _responseModel = Ref<T>(GetTesselModel<T>(this).Get());
    }

    /// The one that begins the query, then the one that joins its parts.
    char GetDivider() { return std::exchange(_firstDividerGot, true) ? NOT_FIRST_DIVIDER : FIRST_DIVIDER; }

    void SendRequest() override
    {
        const GetLeaderboardEventParameter& parameter = this->template ServedEvent<GetLeaderboardEvent>().parameter;
        _firstDividerGot = false;
        std::string path;
        if (parameter.isTopFirstRankRequest) {
            path = ToTopFirstRankRequestUrlPart(parameter.type);
        } else {
            path = parameter.code + "/type/" + ToNetworkRequestUrlPart(parameter.type);
            if (!parameter.IsTopPlayersRequest()) {
                path += "/" + ToNetworkRequestUrlPart(parameter.area) + "/" + parameter.userGuid;
            }
            if (parameter.HasGroup()) {
                // A guild's name may hold anything, which a query may not.
                path += GetDivider() + std::string("group=") + PercentEncoding::Encode(parameter.group);
            }
        }
        // The model serves every page: an answer without records must not show the last page's.
        _responseModel->lb.clear();
        PullLeaderboard(_responseModel, std::move(path), parameter.showLoading);
    }

    Ref<T> _responseModel;
    bool _firstDividerGot = false;
};

/// Pulls the statistics of a leaderboard into the context's model of type T.
template <class T>
class GetLeaderboardStatsController : public GetLeaderboardDataController
{
    DECLARE_TYPE(GetLeaderboardStatsController, GetLeaderboardDataController);

protected:
    void CreationComplete() override
    {
        Super::CreationComplete();
        _responseModel = Ref<T>(GetTesselModel<T>(this).Get());
    }

    Ref<T> _responseModel;
};

} // namespace Halberd
