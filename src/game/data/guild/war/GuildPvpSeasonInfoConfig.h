#pragma once

#include "game/data/leaderboards/LeaderboardReward.h"

namespace Halberd {

class PvpRank;
class StoreOffer;

/// A season of the guild war, the same for every guild.
class GuildPvpSeasonInfoConfig final : public Object
{
    DECLARE_TYPE(GuildPvpSeasonInfoConfig, Object);

public:
    static void Describe(TypeBuilder<GuildPvpSeasonInfoConfig>& type);

    GuildPvpSeasonInfoConfig();

    std::string id;
    std::string startDate;
    std::string endDate;
    std::string screenBackground;

    /// Each with the trophies that it takes. GuildModel sorts them, the lowest first.
    std::vector<Ref<PvpRank>> ranks;
    std::vector<LeaderboardReward> leaderboards;
    std::string leaderboardCode;

    /// Rows of the guild file.
    uint32_t unlockCostRef = 0;
    uint32_t enlistmentTemplateRef = 0;

    /// Where the war's battles are fought.
    int arenaId = 0;
    std::string templateId;

    /// Never empty. Its reference is 0 in a season that has none.
    Ref<StoreOffer> gachaSale;
    uint32_t gachaRewardReference = 0;
    uint32_t gachaCurrencyReference = 0;
    int gachaPrice = 0;
};

} // namespace Halberd
