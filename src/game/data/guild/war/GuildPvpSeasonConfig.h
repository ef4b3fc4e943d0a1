#pragma once

#include "game/data/guild/war/GuildPvpLeaderboards.h"

namespace Halberd {

class PvpRank;

/// How one guild is doing this season.
class GuildPvpSeasonConfig final : public Object
{
    DECLARE_TYPE(GuildPvpSeasonConfig, Object);

public:
    static void Describe(TypeBuilder<GuildPvpSeasonConfig>& type);

    std::vector<Ref<GuildPvpWarPlayerLeaderboardConfig>> topContributors;
    int trophies = 0;
    int victories = 0;
    int leaderboardPlace = 0;

    /// Set by GuildModel::UpdateGuildSeasonRank.
    Ref<PvpRank> currentRank;
};

} // namespace Halberd
