#pragma once

#include "game/ui/leaderboards/AbstractSeasonLeaderboardPopup.h"

namespace Halberd {

/// The arena season's leaderboard: the season's end rewards, first by the elite's tiers of places and then by each
/// rank that gives something, and the players of the elite's board, beside the player's own place and points. The
/// guild tab stays locked. The arena hub opens it.
class PvpLeaderboardPopup final : public AbstractSeasonLeaderboardPopup<PvpLeaderboardPopup>
{
    DECLARE_TYPE(PvpLeaderboardPopup, AbstractSeasonLeaderboardPopup);

public:
    static constexpr int REWARD_TAB = 0;
    static constexpr int ELITE_TAB = 1;
    static constexpr int GUILD_TAB = 2;

private:
    bool ShouldIExecute() override;
    void RefreshStaticData() override;
    void RefreshContent(int tabIndex) override;
    void PopupClosedHandler(Vantor::IPopup& popup) override;
    void OnClockTicked() override;

    void RefreshSeasonReward();
    void RefreshEliteLeaderboard();
    /// The board's answer comes after the tab has been drawn from what the list held before: only the list is drawn
    /// again, as drawing the whole tab would ask for the entries once more.
    void OnLeaderboardEntriesUpdated() override;

    /// Whether the player's place falls in the elite's tier `index`. A place is one in the board of the player's own
    /// rank, so it counts only for a player of the elite.
    bool IsPlayersTier(int index) const;
};

} // namespace Halberd
