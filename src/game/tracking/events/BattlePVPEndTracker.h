#pragma once

#include "game/tracking/events/BattleEndTracker.h"

namespace Halberd {

class GuildModel;
class PvpModel;
class TrackingModel;

/// Reports how each battle against another player's team ended, once the server has accepted its result, with the
/// opponent's fate and the ranking points won or lost since the last such report.
class BattlePVPEndTracker final : public BattleEndTracker
{
    DECLARE_TYPE(BattlePVPEndTracker, BattleEndTracker);

public:
    static constexpr char EVENT_NAME[] = "BATTLE_PVP_END";

    /// Takes the player's rank and points as they stand.
    BattlePVPEndTracker();

    void OnStateChanged(StateController* oldState, StateController& newState) override;

private:
    void MissionPreparedHandler() override;
    void SendBattleEnd() override;

    /// The opponent's most valuable soldier, if there is one.
    void AddEnemyMvp(Json& attributes) const;

    Handle<TrackingModel> _trackingModel;
    Handle<PvpModel> _pvpModel;
    Handle<GuildModel> _guildModel;

    std::vector<uint32_t> _lastRedOrders;
    OrderedMap<uint32_t, int> _lastEnemySoldierIdToIndex;
    std::string _pvpCurrentRank;
    int _pvpRankingPoints = 0;
};

} // namespace Halberd
