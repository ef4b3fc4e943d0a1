/*
 * Reports changes in what the player owns. ItemsChangeTracker sends one event for each change of a
 * known item, with its balance and the purpose it served, which it works out from the last craft
 * started, the current state and popup, and the current store offer. EcoStateUpdateTracker listens
 * to the same two sources, the item stock and the guild tokens, but reacts to currencies only and
 * sends a snapshot of four balances.
 */
#include "game/tracking/events/EconomyTrackers.h"

#include "framework/popups/IPopup.h"
#include "framework/states/StateController.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/tracking/TrackerHelper.h"

namespace Halberd {
namespace {

// Decides which changes make EcoStateUpdateTracker send; energy counts as a currency here.
bool IsCurrency(ItemType type)
{
    return type == ItemType::HARD_CURRENCY || type == ItemType::SOFT_CURRENCY || type == ItemType::SIMULATE_CURRENCY ||
           type == ItemType::ENERGY;
}

// A goal that is not set is sent as null, which keeps it apart from an empty id.
Json TextOrNull(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json(nullptr);
}

} // namespace

ItemsChangeTracker::ItemsChangeTracker()
    : _progressionModel(GetMowdel<PlayerProgressionModel>()),
      _itemsModel(GetModel<ItemsConfigModel>()),
      _gearsModel(GetModel<GearsConfigModel>()),
      _guildModel(GetModel<GuildModel>()),
      _guildsConfigModel(GetModel<GuildsConfigModel>()),
      _storeModel(GetMowdel<StoreModel>()),
      _teamDeploymentModel(GetModel<TeamDeploymentModel>())
{
    _progressionModel->itemStock.itemQuantitiesChanged.Bind({this, &Self::OnItemQuantityChanged});
    _progressionModel->itemCraftStarted.Bind({this, &Self::OnItemCraftStarted});
    _progressionModel->itemCraftStopped.Bind({this, &Self::OnItemCraftStopped});
    // Guild tokens arrive by their own event but share the handler of the stock, so both give the
    // same kind of report.
    _guildModel->guildTokenReceived.Bind({this, &Self::OnItemQuantityChanged});
}

void ItemsChangeTracker::Dispose()
{
    // Each model is checked by itself, as one may be gone while the other still holds this
    // tracker's handlers.
    if (_progressionModel) {
        _progressionModel->itemStock.itemQuantitiesChanged.Unbind({this, &Self::OnItemQuantityChanged});
        _progressionModel->itemCraftStarted.Unbind({this, &Self::OnItemCraftStarted});
        _progressionModel->itemCraftStopped.Unbind({this, &Self::OnItemCraftStopped});
    }
    if (_guildModel) {
        _guildModel->guildTokenReceived.Unbind({this, &Self::OnItemQuantityChanged});
    }
}

void ItemsChangeTracker::OnPopupChanged(IPopup& popup)
{
    _currentPopup = &popup;
    // Removing before adding keeps a single subscription when the same popup becomes current
    // again.
    popup.closed.Remove({this, &Self::OnPopupClosed});
    popup.closed.Add({this, &Self::OnPopupClosed});
}

void ItemsChangeTracker::OnPopupClosed(IPopup& popup)
{
    popup.closed.Remove({this, &Self::OnPopupClosed});
    // Even when another popup has become current since.
    _currentPopup = nullptr;
}

void ItemsChangeTracker::OnItemCraftStarted(uint32_t itemId)
{
    // An id that is not among the items leaves the previous goal in place.
    if (const Ref<ItemConfig>* item = _itemsModel->itemsById.Find(itemId)) {
        _goalItemReferenceId = (*item)->referenceId;
    }
}

void ItemsChangeTracker::OnItemQuantityChanged(uint32_t itemId, int amount)
{
    // The lookup is given both items and gear, unlike the one for the craft goal, which searches
    // the items alone.
    const Ref<ItemConfig> item = ItemHelper::GetItem(itemId, *_itemsModel, *_gearsModel);
    if (!item) {
        return;
    }
    Json::Members attributes{
        {"eco_item", item->referenceId},
        {"eco_item_family", EnumName(item->type)},
        {"eco_amount", amount},
        {"eco_balance", BalanceOf(itemId)},
    };
    const Ref<StoreOffer> offer = _storeModel ? _storeModel->CurrentStoreOffer() : nullptr;
    // Both conditions are needed: a store screen without a current offer has no sale to name, and
    // an offer seen outside the store is not taken as the cause of the change.
    if (IsInStore() && offer) {
        // What is spent goes toward the goal; what is bought is its own goal.
        attributes.Set("eco_goal_item", amount > 0 ? Json(item->referenceId) : TextOrNull(_goalItemReferenceId));
        attributes.Set("eco_sale_id", std::to_string(offer->reference));
        attributes.Set("eco_transaction_id", _storeModel->currentTransactionId);
    } else {
        attributes.Set("eco_goal_item", TextOrNull(_goalItemReferenceId));
    }
    // The attribute is left out altogether, not sent as null, when the current battle is no guild
    // war assignment.
    if (const std::string* assignment = GuildPvpAssignment()) {
        attributes.Set("eco_item_gpvp_token", *assignment);
    }
    SetAttributes(std::move(attributes));
    Send();
}

bool ItemsChangeTracker::IsInStore() const
{
    const Handle<StateController> state = CurrentState();
    const bool isStoreState =
        state && (state->Is<StoreState>() || state->Is<StoreContentState>() || state->Is<GachaStoreState>() ||
                  state->Is<GachaContentState>() || state->Is<GachaSequenceState>());
    // The currency popup counts as the store whatever state lies beneath it, so purchases made
    // from it elsewhere still carry their sale.
    return isStoreState || (_currentPopup && TrackerHelper::IsOfClassNamed(*_currentPopup, STORE_CURRENCY_POPUP));
}

int ItemsChangeTracker::BalanceOf(uint32_t itemId) const
{
    // An entry in the stock wins even when its quantity is 0; the war is asked only when the stock
    // has no entry at all. An id missing from the stock but counted 12 times by the war gives 12.
    if (const int* quantity = _progressionModel->itemStock.itemIdToQuantity.Find(itemId)) {
        return *quantity;
    }
    // Guild war tokens are counted by the war alone; without a war there are none.
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    return war ? war->shardCountBySoldierId.GetOr(itemId, 0) : 0;
}

// Gives null without a battle, without the guild configuration, or when the mission is not an
// assignment. The pointer leads into the configuration's own map, so it should be used at once and
// not kept.
const std::string* ItemsChangeTracker::GuildPvpAssignment() const
{
    const Ref<BattleContext> context = _teamDeploymentModel ? _teamDeploymentModel->CurrentBattleContext() : nullptr;
    if (!context || !_guildsConfigModel) {
        return nullptr;
    }
    return _guildsConfigModel->assignmentsById.Find(context->missionId);
}

EcoStateUpdateTracker::EcoStateUpdateTracker()
    : _progressionModel(GetMowdel<PlayerProgressionModel>()),
      _itemsModel(GetModel<ItemsConfigModel>()),
      _guildModel(GetModel<GuildModel>())
{
    _progressionModel->itemStock.itemQuantitiesChanged.Bind({this, &Self::OnItemChanged});
    _guildModel->guildTokenReceived.Bind({this, &Self::OnItemChanged});
}

void EcoStateUpdateTracker::Dispose()
{
    if (_progressionModel) {
        _progressionModel->itemStock.itemQuantitiesChanged.Unbind({this, &Self::OnItemChanged});
    }
    if (_guildModel) {
        _guildModel->guildTokenReceived.Unbind({this, &Self::OnItemChanged});
    }
}

// The changed amount is ignored, as the event carries balances and not differences. An item that
// is unknown or no currency sends nothing.
void EcoStateUpdateTracker::OnItemChanged(uint32_t itemId, int)
{
    const Ref<ItemConfig>* item = _itemsModel->itemsById.Find(itemId);
    if (!item || !IsCurrency((*item)->type)) {
        return;
    }
    // An item that the stock does not hold counts as none.
    const ItemStock& stock = _progressionModel->itemStock;
    // All four balances go out whichever one changed: a gain of cash also repeats the energy, the
    // tokens and the gold.
    SetAttributes(Json::Members{
        {"player_eco_state_pve", stock.itemIdToQuantity.GetOr(ItemIdHelper::CAMPAIGN_ENERGY, 0)},
        {"player_eco_state_sim", stock.itemIdToQuantity.GetOr(ItemIdHelper::AUTOWIN_TOKEN, 0)},
        {"player_eco_state_sc", stock.itemIdToQuantity.GetOr(ItemIdHelper::CASH, 0)},
        {"player_eco_state_hc", stock.itemIdToQuantity.GetOr(ItemIdHelper::GOLD, 0)},
    });
    Send();
}

} // namespace Halberd
