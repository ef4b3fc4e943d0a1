#pragma once

#include "game/ui/leaderboards/AbstractEventLeaderboardPopup.h"

namespace Halberd {

/// The leaderboard of an event that ranks players: its reward brackets, its ranking beside the player's own place and
/// points, and a locked guild tab. The ranking opens only while the event runs.
class EventLeaderboardPopup final : public AbstractEventLeaderboardPopup<EventLeaderboardPopup>
{
    DECLARE_TYPE(EventLeaderboardPopup, AbstractEventLeaderboardPopup);

private:
    void RefreshStaticData() override;
    void RefreshContent(int tabIndex) override;
    void RefreshSidePortrait() override;
    void RefreshLeftSide() override;
    void OnLeaderboardEntriesUpdated() override;

    /// Red, naming the arena's last rank.
    void ShowEliteFeedback();
    void RefreshEliteLeaderboard();
};

} // namespace Halberd
