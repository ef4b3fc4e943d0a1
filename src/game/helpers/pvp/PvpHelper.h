#pragma once

#include "base/object/Ref.h"
#include "game/data/kinds/GameMode.h"

#include <compare>
#include <string>
#include <string_view>

namespace Halberd {
class PvpRank;
}

namespace Halberd::PvpHelper {

/// The key of a rank's name: "Gold II" gives "PVP_RANK_GOLD_2". Every capital I counts as a numeral, so "Iron I" gives
/// "PVP_RANK_1RON_1", and that is how the texts are keyed.
std::string ConvertToLocalizationFriendlyName(std::string_view rawName);

// The ranks ascend. Points below the first threshold give the first rank, and no ranks at all give the unranked look.
std::string GetRankIconPathFromRankingPoints(int points, const std::vector<Ref<PvpRank>>& ranks, GameMode mode,
                                             bool bigVersion);
std::string GetRankBorderPathFromRankingPoints(int points, const std::vector<Ref<PvpRank>>& ranks, GameMode mode);

/// The lower rank first.
std::weak_ordering ComparePvPRanks(const PvpRank& x, const PvpRank& y);

} // namespace Halberd::PvpHelper
