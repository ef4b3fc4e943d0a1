#pragma once

#include "game/ui/leaderboards/AbstractSeasonLeaderboardPopup.h"

namespace Halberd {

/// The leaderboard of the guild war's season: its rewards by final place and then by the rank that a guild's trophies
/// reach, and the guilds of its board, beside the own guild's place and trophies. Only the guild hub opens it.
class GuildSeasonLeaderboardPopup final : public AbstractSeasonLeaderboardPopup<GuildSeasonLeaderboardPopup>
{
    DECLARE_TYPE(GuildSeasonLeaderboardPopup, AbstractSeasonLeaderboardPopup);

public:
    static constexpr int REWARD_TAB = 0;
    static constexpr int LEADERBOARD_TAB = 1;
    static constexpr int GUILD_TAB = 2;

    /// The icon of a guild that has none.
    static constexpr const char* DEFAULT_GUILD_ICON = "GP_05";

private:
    bool ShouldIExecute() override;
    void RefreshStaticData() override;
    void RefreshContent(int tabIndex) override;
    void OnClockTicked() override;

    void RefreshSeasonReward();
    void RefreshSeasonLeaderboard();
    void ShowFeedback();
    void RefreshOwnSide();
    /// The board's answer comes after the tab has been drawn from what the list held before.
    void OnLeaderboardEntriesUpdated() override;

    /// The season's highest rank, whose look the place brackets and the board's lines wear.
    Ref<PvpRank> TopRank() const;
};

} // namespace Halberd
