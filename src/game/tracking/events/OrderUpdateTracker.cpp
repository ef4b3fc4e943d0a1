/*
 * Two signals of the player's progression lead here, a new selection of orders and a change in one
 * order's tactics, and both end in SendOrderUpdate, which sends one event per order. The
 * attributes are put together from the loadout that the current battle context points to, so the
 * game mode alone does not decide what is told. The constructor binds the listeners and Dispose
 * takes the same ones off.
 */
#include "game/tracking/events/OrderUpdateTracker.h"

#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/tracking/TrackerHelper.h"

namespace Halberd {
namespace {

/// The event has a member for each rank an order can have.
constexpr size_t ORDER_RANK_COUNT = 4;

} // namespace

OrderUpdateTracker::OrderUpdateTracker()
    : _playerProgressionModel(GetMowdel<PlayerProgressionModel>()),
      _eventModel(GetMowdel<EventModel>()),
      _teamDeploymentModel(GetModel<TeamDeploymentModel>()),
      _campaignModel(GetModel<CampaignsConfigModel>())
{
    _playerProgressionModel->selectedOrdersChanged.Bind({this, &OrderUpdateTracker::OnSelectedOrdersChanged});
    _playerProgressionModel->orderTacticsChanged.Bind({this, &OrderUpdateTracker::OnOrderTacticsChanged});
}

void OrderUpdateTracker::Dispose()
{
    // A model that is already gone has no signals left to unbind from.
    if (_playerProgressionModel) {
        _playerProgressionModel->selectedOrdersChanged.Unbind({this, &OrderUpdateTracker::OnSelectedOrdersChanged});
        _playerProgressionModel->orderTacticsChanged.Unbind({this, &OrderUpdateTracker::OnOrderTacticsChanged});
    }
}

void OrderUpdateTracker::OnSelectedOrdersChanged(GameMode gameMode, const std::vector<uint32_t>& orderIds)
{
    // Three selected orders give up to three events, in the order of the list; an empty selection
    // gives none.
    for (const uint32_t orderId : orderIds) {
        SendOrderUpdate(gameMode, orderId);
    }
}

void OrderUpdateTracker::OnOrderTacticsChanged(GameMode gameMode, uint32_t orderId, const PlayerLoadout::Tactics&)
{
    // The tactics that come with the signal are left aside: the loadout is read again, so both
    // paths report from the same source.
    SendOrderUpdate(gameMode, orderId);
}

void OrderUpdateTracker::SendOrderUpdate(GameMode gameMode, uint32_t orderId)
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        return;
    }
    const uint32_t referenceId = MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), *_campaignModel);
    const Ref<PlayerLoadout> loadout = _playerProgressionModel->GetPlayerLoadout(gameMode, referenceId);
    // Find gives null for an order without an entry, so a missing loadout and a missing entry end
    // in the same early return.
    const PlayerLoadout::Tactics* tactics = loadout ? loadout->orderIdToTactics.Find(orderId) : nullptr;
    if (!tactics) {
        return;
    }
    Json attributes = Json::Members{
        {"order_id", std::to_string(orderId)},
        {"mission_id", TrackerHelper::GetMissionId(*context, _campaignModel.Get(), _eventModel.Get())},
    };
    // Ranks are named from 1 and tactics are shifted by one, so that 0 means no tactic. Stored
    // tactics {2, 0} give rank1 = 3, rank2 = 1, rank3 = 0 and rank4 = 0. Entries past the fourth
    // are not told.
    for (size_t rank = 0; rank < ORDER_RANK_COUNT; ++rank) {
        // A rank the order does not have counts as one without a tactic.
        const int tactic = rank < tactics->size() ? (*tactics)[rank] : -1;
        attributes.Set("order_state_rank" + std::to_string(rank + 1), tactic + 1);
    }
    SetAttributes(std::move(attributes));
    Send();
}

} // namespace Halberd
