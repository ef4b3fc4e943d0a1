#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class BattleModel;
class CampaignsConfigModel;
class EventModel;
class GuildModel;
class GuildsConfigModel;
class PvpModel;
class TeamDeploymentModel;

/// A tracker whose events name the battle at hand by its match id, as the battle start events do: the PvE match id
/// once a battle is prepared, and the PvP one once a battle against another player begins.
class BattleMatchTracker : public AttributedTracker
{
    DECLARE_TYPE(BattleMatchTracker, AttributedTracker);

public:
    BattleMatchTracker();

    void OnStateChanged(StateController* oldState, StateController& newState) override;
    void Dispose() override;

protected:
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<GuildsConfigModel> _guildsConfigModel;
    Handle<PvpModel> _pvpModel;
    Handle<GuildModel> _guildModel;
    Handle<BattleModel> _battleModel;
    Handle<EventModel> _eventModel;

    uint32_t _lastMatchId = 0;

private:
    void MissionPreparedHandler();
};

} // namespace Halberd
