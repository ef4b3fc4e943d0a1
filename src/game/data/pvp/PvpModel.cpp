/*
 * Keeps the state of the solo PvP season and tells listeners when parts of it change. Syncing
 * fills the raw members; UpdateDates() and UpdateRanks() then derive the dates and the current
 * rank from them, so both must run again after new data. The setters store the value before they
 * raise their signal, so a handler reads the new state from the model.
 */
#include "game/data/pvp/PvpModel.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "framework/data/DataMarks.h"
#include "game/data/SyncMarks.h"
#include "game/data/store/StoreOffer.h"

namespace Halberd {

namespace {

constexpr char PATH[] = "player/pvp";

// Hands the condition back, so that a check can warn and give its result in one expression.
bool CheckOrWarn(bool isValid, std::string_view warning)
{
    if (!isValid) {
        LiveLogger::LogWarning(warning);
    }
    return isValid;
}

bool IsInvalidDataSimulated()
{
    return Global<SharedSymbols>().IS_DEBUG_INVALID_SERVER_DATA_ENABLED;
}

} // namespace

void PvpModel::Describe(TypeBuilder<PvpModel>& type)
{
    type.Mark(SyncModel{PATH});
    type.Field("milestonesCollected", &PvpModel::milestonesCollected).Mark(SyncProperty());
    type.Field("leaderboards", &PvpModel::leaderboards).Mark(SyncProperty());
    type.Field("start", &PvpModel::start).Mark(SyncProperty());
    type.Field("energy", &PvpModel::energy).Mark(SyncProperty());
    type.Field("cycleWins", &PvpModel::cycleWins).Mark(SyncProperty());
    type.Field("lifetimeWins", &PvpModel::lifetimeWins).Mark(SyncProperty());
    type.Field("winStreak", &PvpModel::winStreak).Mark(SyncProperty());
    type.Field("firstDailyWin", &PvpModel::firstDailyWin).Mark(SyncProperty());
    type.Field("dailyChallenge", &PvpModel::dailyChallenge).Mark(SyncProperty());
    type.Field("currentWinsInARow", &PvpModel::currentWinsInARow).Mark(SyncProperty());
    type.Field("arenaId", &PvpModel::arenaId).Mark(SyncProperty());
    type.Field("templateId", &PvpModel::templateId).Mark(SyncProperty());
    type.Field("winningStreak", &PvpModel::winningStreak).Mark(SyncProperty());
    type.Field("firstWinOfTheDay", &PvpModel::firstWinOfTheDay).Mark(SyncProperty());
    type.Field("gachaSaleRewardInfos", &PvpModel::gachaSaleRewardInfos).Mark(SyncProperty());
    // Registered as a property, so that a sync goes through SetLb() and raises its signal. The
    // leaderboard place below works the same way.
    type.Property("lb", &PvpModel::Lb, &PvpModel::SetLb).Mark(SyncProperty());

    // From here on the fields belong to the data layer, which uses the same path. A field's mark
    // decides which of the two fills it.
    type.Mark(DataBinding{PATH});
    type.Field("pvpRank", &PvpModel::pvpRank).Mark(SyncedField());
    type.Field("pvpMatchesPlayed", &PvpModel::pvpMatchesPlayed).Mark(SyncedField());
    type.Field("ranks", &PvpModel::ranks).Mark(SyncedField());
    type.Field("rankingPoints", &PvpModel::rankingPoints).Mark(SyncedField());
    type.Field("end", &PvpModel::end).Mark(SyncedField());
    type.Field("screenBackground", &PvpModel::screenBackground).Mark(SyncedField());
    type.Field("soldierReference", &PvpModel::soldierReference).Mark(SyncedField());
    type.Field("objectiveGroupReference", &PvpModel::objectiveGroupReference).Mark(SyncedField());
    type.Property("leaderboardPlace", &PvpModel::LeaderboardPlace, &PvpModel::SetLeaderboardPlace).Mark(SyncedField());
}

void PvpModel::UpdateDates()
{
    const bool hasStart = CheckOrWarn(!start.empty(), "Pvp Cycle Start Date cannot be null or empty.");
    startDate = hasStart ? DateTime::Parse(start) : Time::LocalNow();

    const bool hasEnd = CheckOrWarn(!end.empty(), "Pvp Cycle End Date cannot be null or empty.");
    // Only the missing date is replaced. If just the end is absent, the season keeps its parsed
    // start and ends one day from now.
    endDate = hasEnd ? DateTime::Parse(end) : Time::LocalNow().AddDays(1);
}

void PvpModel::UpdateRanks()
{
    StableSortBy(ranks, &PvpRank::points);
    // Finds the first rank that needs more points than the player has. With ranks at 0, 100 and
    // 250 and 100 points, that is the one at 250, so the rank before it, at 100, is taken:
    // reaching the limit exactly is enough.
    const auto above = std::ranges::upper_bound(ranks, rankingPoints, {}, &PvpRank::points);
    // Either there are no ranks or the points are below the lowest one. The current rank then
    // stays as it was.
    if (above == ranks.begin()) {
        return;
    }

    const Ref<PvpRank> rank = *std::prev(above);
    // The object is replaced even when the name is the same, so that currentRank belongs to the
    // present list. Only a different name counts as a change.
    const Ref<PvpRank> previous = std::exchange(currentRank, rank);
    if (rank->name != previous->name) {
        // The initial rank has an empty name, so the first rank found in a session raises the
        // signal but is not marked as new.
        hasNewRank = !previous->name.empty();
        currentRankChanged.Execute(*rank);
    }
}

void PvpModel::TryUpdateRanksFromLeaderboard(std::string_view code)
{
    if (currentRank->leaderboardCode == code) {
        return;
    }
    // An unknown code changes nothing. Unlike UpdateRanks(), this path leaves hasNewRank alone.
    if (const Ref<PvpRank> rank = GetRankByLeaderboardCode(code)) {
        currentRank = rank;
        currentRankChanged.Execute(*rank);
    }
}

Ref<PvpRank> PvpModel::GetRankByLeaderboardCode(std::string_view code) const
{
    const auto found = std::ranges::find(ranks, code, &PvpRank::leaderboardCode);
    return found == ranks.end() ? nullptr : *found;
}

bool PvpModel::IsFeatureDataValid() const
{
    return CheckOrWarn(!start.empty() && !end.empty(), "Solo PVP : Start or end not set in webtool");
}

bool PvpModel::IsHubSoldierDataValid() const
{
    // The debug switch is tested first, so a simulated failure returns false without a warning.
    return !IsInvalidDataSimulated() &&
           CheckOrWarn(soldierReference != 0, "PVP: HUB Soldier not defined (PVPHubEntityView)");
}

bool PvpModel::IsDailyChallengeDataValid() const
{
    // Zero in any of the three counts as unset, since that is their default.
    const bool isSet =
        dailyChallenge.action != 0 && dailyChallenge.quantity != 0 && dailyChallenge.rewardReference != 0;
    return !IsInvalidDataSimulated() && CheckOrWarn(isSet, "Solo PVP : Daily challenge not set in webtool");
}

void PvpModel::SetLeaderboardPlace(int place)
{
    // Raises the signal only for a different place, so repeated syncs of the same value are
    // silent.
    if (std::exchange(_leaderboardPlace, place) != place) {
        leaderboardPlaceUpdated.Execute();
    }
}

void PvpModel::SetLb(TopPlayersLeaderboard lb)
{
    _lb = std::move(lb);
    topPlayersUpdated.Execute();
}

void PvpModel::SetOpponentMatchIndex(int index)
{
    _opponentMatchIndex = index;
    // Fires even when the index is the same. The index is not checked here; a bad one shows only
    // in CurrentMatch().
    opponentMatchIndexChanged.Execute();
}

Ref<PvpMatch> PvpModel::CurrentMatch() const
{
    return At(opponentMatchs, _opponentMatchIndex);
}

void PvpModel::SetLockState(int lockState)
{
    _lockState = lockState;
    lockStateChanged.Execute(lockState);
}

} // namespace Halberd
