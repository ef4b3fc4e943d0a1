/*
 * Creates solo PvP tables on demand, one for each code, and clears them together with the
 * listeners.
 */
#include "game/data/leaderboards/LeaderboardModels.h"

namespace Halberd {

void AbstractLeaderboardModel::Reset()
{
    updatedTable.Dispose();
    updatedStats.Dispose();
}

SoloPvpLeaderboard& SoloPvpLeaderboardModel::GetLeaderboard(std::string_view code)
{
    if (code.empty()) {
        throw InvalidOperationError("leaderboardCode can not be null or empty");
    }

    // A new code yields an empty Ref, which is filled before it is dereferenced.
    Ref<SoloPvpLeaderboard>& leaderboard = _leaderboards.GetOrAdd(code);
    if (!leaderboard) {
        leaderboard = New<SoloPvpLeaderboard>();
    }
    return *leaderboard;
}

bool SoloPvpLeaderboardModel::IsRequestsInProgress() const
{
    return std::ranges::any_of(_leaderboards,
                               [](const auto& entry) { return entry.value->tracker.IsRequestsInProgress(); });
}

void SoloPvpLeaderboardModel::Reset()
{
    Super::Reset();
    // Drops the model's hold on the tables, so a reference from GetLeaderboard should not be kept
    // across a reset.
    _leaderboards.Clear();
}

} // namespace Halberd
