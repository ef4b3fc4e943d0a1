#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class CampaignsConfigModel;
class GuildModel;
class PlayerProgressionModel;
class PvpModel;
class SoldiersConfigModel;
class TacticalDeployModel;
class TeamDeploymentModel;
class TrackingModel;

/// Reports each battle against another player's team as it begins: both teams with their soldiers' power and their
/// orders, the player's places, and the match id that the battle's end repeats.
class BattlePVPStartTracker final : public AttributedTracker
{
    DECLARE_TYPE(BattlePVPStartTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "BATTLE_PVP_START";

    BattlePVPStartTracker();

    std::string Name() const override { return EVENT_NAME; }
    void OnStateChanged(StateController* oldState, StateController& newState) override;
    void Dispose() override {}

private:
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<TrackingModel> _trackingModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PvpModel> _pvpModel;
    Handle<GuildModel> _guildModel;
    Handle<TacticalDeployModel> _tacticalDeployModel;

    std::vector<uint32_t> _lastBlueOrders;
};

} // namespace Halberd
