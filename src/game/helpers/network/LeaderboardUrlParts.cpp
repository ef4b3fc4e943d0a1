/*
 * Maps enum values to fixed path pieces, and throws for a value without one rather than return an
 * empty text that could slip into a request. The overloads of ToNetworkRequestUrlPart are told
 * apart by the enum's type alone.
 */
#include "game/helpers/network/LeaderboardUrlParts.h"

#include "base/Error.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

// Returns the error without throwing it, so the throw stays visible in both callers.
InvalidOperationError GetInvalidOperationException(LeaderboardTypeEnum type)
{
    return InvalidOperationError(fmt::format("Leaderboard type {0} is not supported", EnumName(type)));
}

} // namespace

std::string ToNetworkRequestUrlPartForLeaderboardStats(GameMode mode)
{
    if (mode != GameMode::PVP) {
        throw InvalidOperationError(fmt::format("Leaderboard stats game mode {0} is not supported", EnumName(mode)));
    }
    return "spvp";
}

std::string ToNetworkRequestUrlPart(LeaderboardStatsType type)
{
    switch (type) {
    case LeaderboardStatsType::Global:
        return "global";
    case LeaderboardStatsType::Country:
        return "country";
    case LeaderboardStatsType::Group:
        return "group";
    }
    // Reached only by a value outside the three cases, such as a number cast to the enum.
    throw InvalidOperationError(fmt::format("Leaderboard stats type {0} is not supported", EnumName(type)));
}

std::string ToNetworkRequestUrlPart(LeaderboardTypeEnum type)
{
    switch (type) {
    case LeaderboardTypeEnum::PLAYER:
        return "player";
    case LeaderboardTypeEnum::GUILD:
        return "guild";
    }
    throw GetInvalidOperationException(type);
}

std::string ToNetworkRequestUrlPart(LeaderboardEntriesSortEnum area)
{
    switch (area) {
    case LeaderboardEntriesSortEnum::Around:
        return "around";
    case LeaderboardEntriesSortEnum::Before:
        return "before";
    case LeaderboardEntriesSortEnum::After:
        return "after";
    // None has no path piece, so it leaves the switch for the throw below.
    case LeaderboardEntriesSortEnum::None:
        break;
    }
    throw InvalidOperationError(fmt::format("Leaderboard area type {0} is not supported", EnumName(area)));
}

// PLAYER gives "spvp" here but "player" from ToNetworkRequestUrlPart; GUILD, accepted there,
// throws.
std::string ToTopFirstRankRequestUrlPart(LeaderboardTypeEnum type)
{
    if (type != LeaderboardTypeEnum::PLAYER) {
        throw GetInvalidOperationException(type);
    }
    return "spvp";
}

} // namespace Halberd
