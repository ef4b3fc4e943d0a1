#pragma once

#include "base/types/Type.h"
#include "game/data/kinds/GameMode.h"

namespace Halberd {

/// One rank of a season's ladder, in solo PvP or in guild wars.
class PvpRank final : public Object
{
    DECLARE_TYPE(PvpRank, Object);

public:
    static void Describe(TypeBuilder<PvpRank>& type);

    /// The text key of the name.
    std::string LocalizationFriendlyName() const;

    // Empty for a mode that has no such picture. A rank without an icon has the unranked outline and full icon.
    std::string GetIconPath(GameMode mode, bool bigVersion) const;
    std::string Get3DIconPath(GameMode mode) const;
    std::string GetOutlinePath(GameMode mode) const;
    std::string GetRankFullIconPath(GameMode mode) const;

    std::string name;

    /// Such as "Gold_02". The ranks of one metal share an outline.
    std::string icon;

    /// Needed to hold the rank.
    int points = 0;

    /// Loot tables: for ending the season at this rank, and for first reaching it.
    uint32_t seasonReward = 0;
    uint32_t milestoneReward = 0;

    std::string leaderboardCode;
};

} // namespace Halberd
