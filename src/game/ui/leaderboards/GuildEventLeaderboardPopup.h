#pragma once

#include "game/ui/leaderboards/AbstractEventLeaderboardPopup.h"

namespace Halberd {

/// The leaderboard of a guild event, which ranks guilds: its reward brackets, and its ranking beside the place and
/// points of the player's own guild. The ranking opens only while the event runs. A player without a guild, or who has
/// just left it, sees their side unranked.
class GuildEventLeaderboardPopup final : public AbstractEventLeaderboardPopup<GuildEventLeaderboardPopup>
{
    DECLARE_TYPE(GuildEventLeaderboardPopup, AbstractEventLeaderboardPopup);

    /// The icon of a guild that has none.
    static constexpr const char* DEFAULT_GUILD_ICON = "GP_05";

private:
    void RefreshStaticData() override;
    void RefreshContent(int tabIndex) override;
    void RefreshGuildPortrait() override;
    void RefreshSidePortrait() override;
    void RefreshLeftSide() override;
    void OnLeaderboardEntriesUpdated() override;

    void RefreshSeasonLeaderboard();

    /// Empty without a guild.
    std::string OwnGuildName() const;
    static Ref<Sprite> GuildIcon(const std::string& icon);
};

} // namespace Halberd
