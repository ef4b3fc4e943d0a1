#include "game/helpers/network/LeaderboardUrlParts.h"

#include "base/Error.h"

#include <fmt/format.h>

namespace Halberd {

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
    throw InvalidOperationError(fmt::format("Leaderboard stats type {0} is not supported", EnumName(type)));
}

} // namespace Halberd
