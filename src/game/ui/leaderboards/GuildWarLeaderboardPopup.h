#pragma once

#include "game/ui/leaderboards/AbstractLeaderboardPopup.h"

namespace Halberd {

class ConstantsConfigModel;

/// The leaderboards of a running guild war, from what the guild's war information holds: the rewards of each place
/// of the war's group, the rewards of its best fighters, and their ranking. Only the war's choice of opponents opens
/// it, during a war battle's deployment.
class GuildWarLeaderboardPopup final : public AbstractLeaderboardPopup<GuildWarLeaderboardPopup>
{
    DECLARE_TYPE(GuildWarLeaderboardPopup, AbstractLeaderboardPopup);

public:
    static constexpr int GUILD_REWARD_TAB = 0;
    static constexpr int MVP_REWARD_TAB = 1;
    static constexpr int MVP_TAB = 2;

private:
    void Initialize() override;
    bool ShouldIExecute() override;
    void RefreshStaticData() override;
    void RefreshContent(int tabIndex) override;
    void OnClockTicked() override;

    void RefreshGuildRewards();
    void RefreshMVPRewards();
    void RefreshMVPLeaderBoard();
    void ShowFeedback(const LocalizationKey& text);
    /// The player's own line among the best fighters, or none.
    const GuildPvpWarPlayerLeaderboardConfig* OwnMvpEntry() const;

    Handle<ConstantsConfigModel> _constantsModel;
};

} // namespace Halberd
