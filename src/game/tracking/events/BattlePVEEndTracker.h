#pragma once

#include "game/tracking/events/BattleEndTracker.h"

namespace Halberd {

class EventModel;
class GuildsConfigModel;

/// Reports how each battle that is not against another player ended, once the server has accepted its result.
class BattlePVEEndTracker final : public BattleEndTracker
{
    DECLARE_TYPE(BattlePVEEndTracker, BattleEndTracker);

public:
    static constexpr char EVENT_NAME[] = "BATTLE_PVE_END";

    BattlePVEEndTracker();

    void OnStateChanged(StateController* oldState, StateController& newState) override;

private:
    void MissionPreparedHandler() override;
    void SendBattleEnd() override;

    int BattleId(const BattleContext& context) const;

    Handle<GuildsConfigModel> _guildsConfigModel;
    Handle<EventModel> _eventModel;

    uint32_t _lastMatchId = 0;
};

} // namespace Halberd
