/*
 * Tracks one purchase at a time through two subscriptions, one to bought offers and one to state
 * changes, and leaves its result in the player's progression. The purchase handler drops its own
 * subscription first, so a single purchase decides the outcome, whether it qualifies or not.
 * Reaching the guild hub drops both.
 */
#include "game/meta/guild/PendingGuildCreationController.h"

#include "framework/game/Game.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/states/GuildStates.h"
#include "game/helpers/ids/ItemIdHelper.h"

namespace Halberd {

void PendingGuildCreationController::CreationComplete()
{
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _constantsModel = GetModel<ConstantsConfigModel>();
    _guildModel = GetModel<GuildModel>();
}

void PendingGuildCreationController::Execute()
{
    // A set flag means that an earlier purchase qualified. This event only uses it up and does not
    // arm the controller again.
    if (_playerProgressionModel->IsInPendingGuildCreation()) {
        _playerProgressionModel->SetInPendingGuildCreation(false);
        return;
    }
    _storeModel->offerPurchased.Bind({this, &PendingGuildCreationController::OnOfferPurchased});
    // Arming twice without a purchase in between must not add the state handler twice, so the old
    // subscription goes first.
    StopListeningToStates();
    StateMachine().onStateChanged.Add({this, &PendingGuildCreationController::OnStateChanged});
    _listensToStates = true;
}

void PendingGuildCreationController::OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>&)
{
    StopListeningToPurchases();
    const auto price = static_cast<int>(_constantsModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_CREATION_COST));
    // All three must hold: with a price of 500, a contextual offer that leaves 480 gold does not
    // set the flag. The state subscription then stays until the guild hub is entered or the
    // controller is armed again.
    const bool canCreate = offer.isContextualOffer && !_guildModel->ownGuild &&
                           _playerProgressionModel->CanAfford(ItemIdHelper::GOLD, price);
    if (canCreate) {
        StopListeningToStates();
        _playerProgressionModel->SetInPendingGuildCreation(true);
    }
}

void PendingGuildCreationController::OnStateChanged(StateController*, StateController& next)
{
    if (next.Is<GuildHUBState>()) {
        StopListeningToPurchases();
        StopListeningToStates();
    }
}

void PendingGuildCreationController::StopListeningToPurchases()
{
    _storeModel->offerPurchased.Unbind({this, &PendingGuildCreationController::OnOfferPurchased});
}

void PendingGuildCreationController::StopListeningToStates()
{
    if (_listensToStates) {
        StateMachine().onStateChanged.Remove({this, &PendingGuildCreationController::OnStateChanged});
        _listensToStates = false;
    }
}

} // namespace Halberd
