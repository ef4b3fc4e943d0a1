#pragma once

#include "game/data/kinds/GameMode.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/tracking/Tracker.h"

namespace Halberd {

class CampaignsConfigModel;
class EventModel;
class PlayerProgressionModel;
class TeamDeploymentModel;

/// Reports the tactics of each team order that the player selects or changes, for the battle being prepared.
class OrderUpdateTracker final : public AttributedTracker
{
    DECLARE_TYPE(OrderUpdateTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "ORDER_UPDATE";

    OrderUpdateTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnSelectedOrdersChanged(GameMode gameMode, const std::vector<uint32_t>& orderIds);
    void OnOrderTacticsChanged(GameMode gameMode, uint32_t orderId, const PlayerLoadout::Tactics& tactics);

    /// Nothing without a battle context, or without the order's tactics in its loadout.
    void SendOrderUpdate(GameMode gameMode, uint32_t orderId);

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<EventModel> _eventModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<CampaignsConfigModel> _campaignModel;
};

} // namespace Halberd
