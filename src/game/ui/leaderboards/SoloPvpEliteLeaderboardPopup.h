#pragma once

#include "game/ui/leaderboards/AbstractSoloPvpLeaderboardPopup.h"

namespace Halberd {

/// The leaderboard of the elite, the last rank of the season, opened from the best players at the end of the arena
/// hub's line.
class SoloPvpEliteLeaderboardPopup final : public AbstractSoloPvpLeaderboardPopup<SoloPvpEliteLeaderboardPopup>
{
    DECLARE_TYPE(SoloPvpEliteLeaderboardPopup, AbstractSoloPvpLeaderboardPopup);
};

} // namespace Halberd
