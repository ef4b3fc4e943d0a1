/*
 * Sends the requests for solo PvP pages, board statistics and short event or guild boards, and
 * folds the answers into the shared models before firing their signals. A solo PvP page passes
 * through a fixed sequence: sort, derive the player count, fill the board, refresh the player's
 * own place, then rebuild the elite top. The later steps read what the earlier ones wrote, so the
 * order matters. Page and statistics requests for the same code share one board and its tracker.
 */
#include "game/meta/leaderboards/LeaderboardControllers.h"

#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/leaderboards/LeaderboardModels.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"

namespace Halberd {

namespace {

/// A page holds this many records, unless the board ends within it.
constexpr size_t PAGE_SIZE = 100;

/// A page around the player that ends this close after the player's place reaches the end of the board.
constexpr int AROUND_PAGE_REACH = 49;

constexpr int TOP_PLAYERS_COUNT = 3;

} // namespace

void GetSoloPvpLeaderboardController::CreationComplete()
{
    Super::CreationComplete();
    _leaderboardModel = GetTesselModel<SoloPvpLeaderboardModel>(this);
    _pvpModel = GetModel<PvpModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

EventsExecutingProgressTracker* GetSoloPvpLeaderboardController::GetTrackerContainer()
{
    return &ServedLeaderboard().tracker;
}

SoloPvpLeaderboard& GetSoloPvpLeaderboardController::ServedLeaderboard() const
{
    return _leaderboardModel->GetLeaderboard(ServedEvent<GetLeaderboardEvent>().parameter.code);
}

void GetSoloPvpLeaderboardController::HandleNetworkActivitySuccess()
{
    const GetLeaderboardEventParameter& parameter = ServedEvent<GetLeaderboardEvent>().parameter;
    // Sorting works on a copy of the list, so the response model keeps the order of the answer;
    // the records themselves are shared.
    Records records = _responseModel->lb;
    // Ascending positions are a precondition of FillWithSortedRange, and they let
    // UpdatePlayersCount take the last record as the one furthest down the board.
    StableSortBy(records, [](const Ref<SoloPvpLeaderboardRecord>& record) { return record->position; });
    SoloPvpLeaderboard& board = ServedLeaderboard();
    // This runs before the page is filled in, so the anchor lookup inside it sees what earlier
    // pages left on the board.
    UpdatePlayersCount(board, records);

    Leaderboard<SoloPvpLeaderboardRecord>::PlayersData playersData;
    if (parameter.area == LeaderboardEntriesSortEnum::Around) {
        // The place and points given here are those known before this answer, since
        // UpdatePlayerPlace runs further down.
        playersData = SimpleLeaderboardRecord{.position = _pvpModel->LeaderboardPlace(),
                                              .id = _playerProgressionModel->id,
                                              .points = _pvpModel->rankingPoints};
    }
    board.FillWithSortedRange(records, playersData);
    _leaderboardModel->updatedTable.Execute(parameter.code);

    // The place must be refreshed before the elite top is rebuilt, because the record to beat is
    // found from it.
    UpdatePlayerPlace(records, parameter.code);
    if (parameter.IsTopPlayersRequest()) {
        UpdateEliteTopPlayers(board, parameter.code);
    }
}

// Derives the board's size from where a page ends, since the page itself carries no total. The
// count stays unset when the page does not show the end of the board, and then the old total is
// kept and no signal fires.
void GetSoloPvpLeaderboardController::UpdatePlayersCount(SoloPvpLeaderboard& board, const Records& records)
{
    const GetLeaderboardEventParameter& parameter = ServedEvent<GetLeaderboardEvent>().parameter;
    std::optional<int> count;
    if (parameter.IsTopPlayersRequest()) {
        // A top page of 40 records means a board of 40 players; a full page of 100 says nothing,
        // as more may follow.
        if (records.size() < PAGE_SIZE) {
            count = std::ssize(records);
        }
    } else if (parameter.area == LeaderboardEntriesSortEnum::After) {
        // A short page after the player ends the board: positions 201 to 240 give a count of 240.
        // An empty page means that the anchor player is the last one, so an anchor at 200 gives
        // 200, provided that the board already holds that player's record.
        if (!records.empty() && records.size() < PAGE_SIZE) {
            count = records.back()->position;
        } else if (const auto anchor = board.FindRecordByPlayerId(parameter.userGuid); records.empty() && anchor) {
            count = anchor->position;
        }
    } else if (parameter.area == LeaderboardEntriesSortEnum::Around && !records.empty()) {
        // With the player at 120, a page ending at 150 is 30 places further and sets the count to
        // 150. One ending at 170 is 50 places further, beyond the reach of 49, and leaves the
        // count unset.
        if (records.back()->position - _pvpModel->LeaderboardPlace() <= AROUND_PAGE_REACH) {
            count = records.back()->position;
        }
    }
    if (count) {
        board.rankPlayersCount = *count;
        _leaderboardModel->updatedStats.Execute(parameter.code);
    }
}

// Looks for the player's own record on the page. Place, points and ranks stay as they were when
// the page does not contain it.
void GetSoloPvpLeaderboardController::UpdatePlayerPlace(const Records& records, const std::string& code)
{
    for (const Ref<SoloPvpLeaderboardRecord>& record : records) {
        if (record->id == _playerProgressionModel->id) {
            _pvpModel->SetLeaderboardPlace(record->position);
            _pvpModel->rankingPoints = record->Points();
            _pvpModel->TryUpdateRanksFromLeaderboard(code);
            return;
        }
    }
}

void GetSoloPvpLeaderboardController::UpdateEliteTopPlayers(const SoloPvpLeaderboard& board, const std::string& code)
{
    PvpModel& pvp = *_pvpModel;
    const Ref<PvpRank> eliteRank = pvp.EliteRank();
    // Top pages of other boards also get here; they must not overwrite the elite top, and neither
    // may anything be set while there is no elite rank.
    if (!eliteRank || eliteRank->leaderboardCode != code) {
        return;
    }
    TopPlayersLeaderboard topPlayers;
    topPlayers.SetTopPlayers(board.GetRecords(1, TOP_PLAYERS_COUNT));
    // A player who already competes on the elite board gets the record directly above as the one
    // to beat: at place 58 that is record 57. It replaces whatever SetTopPlayers put there.
    if (pvp.currentRank->leaderboardCode == eliteRank->leaderboardCode) {
        topPlayers.toBeat.clear();
        topPlayers.toBeat.push_back(board.GetRecord(pvp.LeaderboardPlace() - 1));
    }
    pvp.SetLb(std::move(topPlayers));
}

// The answer is not merged into any board; listeners read the records from the response model
// itself.
void GetSoloPvpLeaderboardFilteredByGuildController::HandleNetworkActivitySuccess()
{
    _responseModel->updated.Execute();
}

void GetSoloPvpLeaderboardStatsController::CreationComplete()
{
    Super::CreationComplete();
    _leaderboardModel = GetTesselModel<SoloPvpLeaderboardModel>(this);
}

EventsExecutingProgressTracker* GetSoloPvpLeaderboardStatsController::GetTrackerContainer()
{
    return &_leaderboardModel->GetLeaderboard(ServedEvent<GetLeaderboardStatsEvent>().parameter.code).tracker;
}

void GetSoloPvpLeaderboardStatsController::SendRequest()
{
    const GetLeaderboardStatsEventParameter& parameter = ServedEvent<GetLeaderboardStatsEvent>().parameter;
    const std::string path = parameter.code + "/type/" + ToNetworkRequestUrlPart(parameter.type) + "/mode/" +
                             ToNetworkRequestUrlPartForLeaderboardStats(parameter.gameMode) + "/stats/";
    PullLeaderboard(_responseModel, path, /*showLoading=*/false);
}

void GetSoloPvpLeaderboardStatsController::HandleNetworkActivitySuccess()
{
    const NetworkSoloPvpGetLeaderboardStatsResponseModel& answer = *_responseModel;
    // The board is chosen by the code in the answer, not by the code of the served event.
    SoloPvpLeaderboard& board = _leaderboardModel->GetLeaderboard(answer.code);
    // GetSoloPvpLeaderboardController writes this total too, from pages that reach the end of the
    // board, so the latest answer of either kind wins.
    board.rankPlayersCount = answer.playersCount;
    board.allPlayersCount = answer.allPlayersCount;
    _leaderboardModel->updatedStats.Execute(answer.code);
}

void UpdateLeaderboardEntriesController::CreationComplete()
{
    Super::CreationComplete();
    _leaderboardModel = GetTesselModel<LeaderboardModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _pvpModel = GetModel<PvpModel>();
}

void UpdateLeaderboardEntriesController::Execute()
{
    Super::Execute();
    const auto& event = ServedEvent<LeaderboardEvent>();
    _code = event.code;
    // The pages around, before or after the player have no request yet.
    if (event.sorting != LeaderboardEntriesSortEnum::None) {
        return;
    }
    const auto response = New<NetworkLeaderboardResponseModel>();
    // Any type other than PLAYER is requested as a guild board.
    const char* type = event.type == LeaderboardTypeEnum::PLAYER ? "player" : "guild";
    response->parameters = event.code + "/type/" + type;
    PullModel(response, nullptr, /*useIdentifier=*/true);
}

void UpdateLeaderboardEntriesController::NetworkActivitySuccess()
{
    // The answer has no refill dates.
    const auto& answer = Response<NetworkLeaderboardResponseModel>();
    const auto& event = ServedEvent<LeaderboardEvent>();
    const std::string& code = event.code;
    // The rows are replaced as a whole, together with the code and type that they belong to,
    // before listeners are told, so that they never see rows under another board's code.
    _leaderboardModel->entries = answer.lb;
    _leaderboardModel->entriesCode = code;
    _leaderboardModel->entriesType = event.type;
    for (const Ref<LeaderboardEntry>& row : answer.lb) {
        // Name and hashtag must both match; a row that shares just one of them belongs to someone
        // else.
        if (row->username == _playerModel->username && row->hashtag == _playerModel->hashtag) {
            UpdatePlayerPlace(*row, code);
            break;
        }
    }
    _eventModel->leaderboardEntriesUpdated.Execute();
}

// Stores the place where the board's code belongs: in the PvP model when it is the current rank's
// board, otherwise in the event of the current battle context. A code that matches neither changes
// nothing.
void UpdateLeaderboardEntriesController::UpdatePlayerPlace(const LeaderboardEntry& row, const std::string& code)
{
    if (_pvpModel->currentRank->leaderboardCode == code) {
        _pvpModel->SetLeaderboardPlace(row.position);
        return;
    }
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context || !context->eventId) {
        return;
    }
    const Ref<EventConfig> event = _eventModel->idToEventConfig.GetOr(*context->eventId, nullptr);
    // An unchanged position is skipped, so eventInfoUpdated does not fire for nothing.
    if (event && event->leaderboardCode == code && event->position != row.position) {
        event->position = row.position;
        _eventModel->eventInfoUpdated.Execute(true);
    }
}

} // namespace Halberd
