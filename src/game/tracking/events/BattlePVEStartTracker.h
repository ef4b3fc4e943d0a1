#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class BattleModel;
class CampaignsConfigModel;
class EventModel;
class GuildModel;
class GuildsConfigModel;
class ItemLocatorModel;
class PlayerProgressionModel;
class SoldiersConfigModel;
class TacticalDeployModel;
class TeamDeploymentModel;

/// Reports the start of each battle whose preparation the server has accepted: its mission, the player's team with
/// its power, orders and places, and the match id that ties the battle's events together.
class BattlePVEStartTracker final : public AttributedTracker
{
    DECLARE_TYPE(BattlePVEStartTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "BATTLE_PVE_START";

    BattlePVEStartTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void MissionPreparedHandler();

    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<GuildsConfigModel> _guildsConfigModel;
    Handle<BattleModel> _battleModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<EventModel> _eventModel;
    Handle<GuildModel> _guildModel;
    Handle<ItemLocatorModel> _itemLocatorModel;
    Handle<TacticalDeployModel> _tacticalDeployModel;

    uint32_t _lastMatchId = 0;
    std::vector<uint32_t> _lastBlueOrders;
};

} // namespace Halberd
