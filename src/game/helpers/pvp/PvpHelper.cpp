/*
 * Turns rank names into localization keys and ranking points into the art paths of a rank. Both
 * path functions go through one lookup, so an icon and a border asked for with the same points and
 * list belong to the same rank.
 */
#include "game/helpers/pvp/PvpHelper.h"

#include "base/Namespaces.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "game/data/pvp/PvpRank.h"

namespace Halberd::PvpHelper {

constexpr char RANK_PREFIX[] = "PVP_RANK_";

/// The longer numerals must come first.
constexpr std::pair<const char*, const char*> REPLACE_MATCHES[] = {
    {" ", "_"}, {"-", "_"}, {"III", "3"}, {"II", "2"}, {"I", "1"},
};

namespace {

Ref<PvpRank> GetRankFromRankingPoints(int points, const std::vector<Ref<PvpRank>>& ranks)
{
    if (ranks.empty()) {
        return New<PvpRank>();
    }

    // With thresholds 0, 100 and 200, 150 points stop at index 1, and exactly 100 points reach it
    // too, because the comparison is inclusive.
    size_t index = 0;
    while (index + 1 < ranks.size() && ranks[index + 1]->points <= points) {
        ++index;
    }
    return ranks[index];
}

} // namespace

std::string ConvertToLocalizationFriendlyName(std::string_view rawName)
{
    std::string name(rawName);
    // Each replacement works on the result of the one before. They run ahead of the upper-casing,
    // so a lower-case i is not taken for a numeral.
    for (const auto& [search, replacement] : REPLACE_MATCHES) {
        name = Strings::Replace(name, search, replacement);
    }
    return RANK_PREFIX + Unicode::ToUpper(name);
}

std::string GetRankIconPathFromRankingPoints(int points, const std::vector<Ref<PvpRank>>& ranks, GameMode mode,
                                             bool bigVersion)
{
    return GetRankFromRankingPoints(points, ranks)->GetIconPath(mode, bigVersion);
}

std::string GetRankBorderPathFromRankingPoints(int points, const std::vector<Ref<PvpRank>>& ranks, GameMode mode)
{
    return GetRankFromRankingPoints(points, ranks)->GetOutlinePath(mode);
}

std::weak_ordering ComparePvPRanks(const PvpRank& x, const PvpRank& y)
{
    return x.points <=> y.points;
}

} // namespace Halberd::PvpHelper
