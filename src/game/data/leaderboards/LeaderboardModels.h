#pragma once

#include "framework/tessel/IModel.h"
#include "game/data/leaderboards/LeaderboardEnums.h"
#include "game/data/leaderboards/SoloPvpLeaderboard.h"

namespace Halberd {

/// The base of the models that keep a table for each leaderboard code.
class AbstractLeaderboardModel : public Object, public Tessel::IModel
{
    DECLARE_TYPE(AbstractLeaderboardModel, Object);

public:
    /// Both drop the listeners.
    void Reset() override;
    void Destroy() override { Reset(); }

    /// With the code of the leaderboard whose records, or whose counts, have changed.
    Signal<const std::string&> updatedTable;
    Signal<const std::string&> updatedStats;
};

class SoloPvpLeaderboardModel final : public AbstractLeaderboardModel
{
    DECLARE_TYPE(SoloPvpLeaderboardModel, AbstractLeaderboardModel);

public:
    /// Creates the table on first use. Throws for an empty code.
    SoloPvpLeaderboard& GetLeaderboard(std::string_view code);
    bool IsRequestsInProgress() const;

    void Reset() override;

private:
    OrderedMap<std::string, Ref<SoloPvpLeaderboard>> _leaderboards;
};

/// The event or guild leaderboard that is on screen.
class LeaderboardModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(LeaderboardModel, Object);

public:
    void Reset() override
    {
        entries.clear();
        entriesCode.clear();
    }
    void Destroy() override { Reset(); }

    std::vector<Ref<LeaderboardEntry>> entries;
    /// The board that the entries are of: several screens share the one list.
    std::string entriesCode;
    LeaderboardTypeEnum entriesType = LeaderboardTypeEnum::PLAYER;
};

} // namespace Halberd
