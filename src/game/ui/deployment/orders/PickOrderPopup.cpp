/*
 * Runs the popup in which the player assigns orders to the loadout's slots and picks or buys
 * tactics. Initialize fetches the models and sets up the controls, then a routine waits a frame
 * and copies the loadout into _equippedOrderIds and _orderIdToTacticIds. Clicks edit those copies
 * and redraw; saving compares them with the live loadout and sends events for the differences. The
 * slot being edited is not kept here but read from the session model. Purchases take another path:
 * an event goes out, and the model's change signal brings the new rank back.
 */
#include "game/ui/deployment/orders/PickOrderPopup.h"
#include "game/helpers/text/LocalizationHelper.h"

#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/tracking/PopulationsModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/OrderEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/meta/progression/ProgressionService.h"
#include "game/ui/deployment/orders/OrderTacticWidgets.h"
#include "game/ui/deployment/orders/OrderTileWidget.h"
#include "game/ui/deployment/orders/PickOrderTreeWidget.h"
#include "game/ui/header/CurrencyWidgets.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr int ORDER_SLOT_COUNT = PlayerLoadout::ORDER_MAX_COUNT;
// Stands in a tactics array where a rank has not been bought; any other value is the index of the
// chosen tactic.
constexpr int LOCKED_RANK = -1;

/// Whether two tactic arrays differ, element by element.
bool Differs(const PlayerLoadout::Tactics& working, const PlayerLoadout::Tactics* original)
{
    // A null original means that the loadout has no entry for the order, which counts as a
    // difference. Otherwise one changed rank is enough: {0, -1} differs from {1, -1}.
    return !original || working != *original;
}

} // namespace

void PickOrderPopup::Describe(TypeBuilder<PickOrderPopup>& type)
{
    type.Field("animator", &Self::_animator);
    type.Field("selectionPanelBackground", &Self::_selectionPanelBackground).Required();
    type.Field("orderTileTemplate", &Self::_orderTileTemplate).Required();
    type.Field("tabPanel", &Self::_tabPanel).Required();
    type.Field("treeWidget", &Self::_treeWidget).Required();
    type.Field("orderName", &Self::_orderName).Required();
    type.Field("chargeTime", &Self::_chargeTime).Required();
    type.Field("orderDescription", &Self::_orderDescription).Required();
    type.Field("tacticsTip", &Self::_tacticsTip).Required();
    type.Field("saveButton", &Self::_saveButton).Required();
    type.Field("tacticPool", &Self::_tacticPool).Required();
    type.Field("currencyWidget", &Self::_currencyWidget).Required();
    type.Field("orderScrollView", &Self::_orderScrollView).Required();
}

void PickOrderPopup::Initialize()
{
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _badgeNotificationModel = GetModel<BadgeNotificationModel>();
    _ordersConfigModel = GetModel<OrdersConfigModel>();
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _unlockablesConfigModel = GetModel<UnlockablesConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _campaignsConfigModel = GetModel<CampaignsConfigModel>();
    _progressionService = GetTesselService<ProgressionService>();
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();

    _tabPanel->InitTabs();
    closed.Add({this, &Self::MarkAsClosed});

    InitOrderTiles();
    InitSaveButton();
    _selectionPanelBackground->SetColor(CustomColorHelper::TILE_LIGHTER);
    RefreshCurrency();

    // Tab 1 belongs to the second slot and is hidden while that slot is not available to the
    // player.
    _tabPanel->GetTabButton(1).Owner().SetActive(IsSecondOrderEnabled());
    _tabPanel->onTabSwitched.Bind({this, &Self::HandleTabSwitch});

    closed.Add({this, &Self::PoppuClosingHandler});
    // Runs last, as the routine relies on the models, tiles and tabs set up above. Until it sets
    // _isOpened, clicks on tiles and tabs are ignored.
    StartRoutine(PopupOpeningHandler());
}

/// Tile i shows the i-th order by player level; tiles beyond the orders stay hidden.
void PickOrderPopup::InitOrderTiles()
{
    const std::vector<uint32_t>& orderIds = _ordersConfigModel->orderIdsSortedByPlayerLevel;
    for (int index = 0; index < std::ssize(_orderTileTemplate); ++index) {
        OrderTileWidget& tile = *_orderTileTemplate[index];
        if (index >= std::ssize(orderIds)) {
            tile.SetActive(false);
            continue;
        }
        const uint32_t orderId = orderIds[index];
        const Ref<OrderConfig> order = _ordersConfigModel->ordersById.At(orderId);
        // Tiles hidden above never enter this map, so later refreshes, which walk the map, cannot
        // show them again.
        _orderTilesByOrderId.Set(orderId, &tile);
        tile.onSelectOrder.Bind({this, &Self::OnSelectOrder});
        tile.InitOrderTile(orderId, order->sprite);
        tile.SetTutorialElement();
    }
    if (std::ssize(orderIds) > std::ssize(_orderTileTemplate)) {
        LiveLogger::LogWarning(fmt::format("[PickOrderPopup] {} orders for {} tiles: the others are not offered",
                                           orderIds.size(), _orderTileTemplate.size()));
    }
}

void PickOrderPopup::InitSaveButton()
{
    const ReadableText title = "SAVE_BUTTON"_key.GetReadable(true);
    _saveButton->InitButton();
    _saveButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                          {.callback = {this, &Self::OnSaveButtonClick}, .title = title});
    // The locked state has a callback of its own: a click then explains that there is nothing to
    // save, instead of doing nothing.
    _saveButton->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnSaveButtonLockedClick}, .title = title});
    _saveButton->ChangeState(ButtonStateEnum::LOCK);
}

/// The loadout is read a frame after the opening, once the slot to show has been chosen.
Task<> PickOrderPopup::PopupOpeningHandler()
{
    co_await NextFrame();
    Bind();
    ReadLoadout();
    // Without a battle there is no loadout. _isOpened then stays false, so tile and tab clicks do
    // nothing, and HasConfigurationChanged returns false.
    if (!_loadout) {
        co_return;
    }
    _currentOrderId = At(_equippedOrderIds, CurrentOrderSlot());
    RefreshCurrency();
    // Set before the first drawing. SwitchTab below is given the slot that is already current, so
    // HandleTabSwitch would return early if it were called, and RefreshAll does the drawing.
    _isOpened = true;
    _tabPanel->SwitchTab(CurrentOrderSlot());
    RefreshAll();
}

void PickOrderPopup::ReadLoadout()
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        LiveLogger::LogError("[PickOrderPopup] There is no battle whose orders to choose");
        return;
    }
    const uint32_t referenceId =
        MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), *_campaignsConfigModel);
    _loadout = _playerProgressionModel->GetPlayerLoadout(context->mode, referenceId);
    // These are copies, so edits in the popup do not touch the loadout before saving.
    _equippedOrderIds = _loadout->selectedOrderIds;
    // Pads a short list with id 0, so [5] becomes [5, 0]. Later code indexes this vector by slot
    // without a check and depends on this length.
    _equippedOrderIds.resize(ORDER_SLOT_COUNT);
    _originalOrderIds.clear();
    _orderIdToTacticIds.Clear();
    for (const auto& [orderId, tactics] : _loadout->orderIdToTactics) {
        _originalOrderIds.push_back(orderId);
        _orderIdToTacticIds.Set(orderId, tactics);
    }
}

// Repeats the unsubscribing done on closing, so that no signal keeps a callback to a destroyed
// popup even if closed was never raised. The null checks cover handles that were never filled.
void PickOrderPopup::OnDestroy()
{
    closed.RemoveAll(this);
    if (_tabPanel) {
        _tabPanel->onTabSwitched.UnbindAll(this);
    }
    Unbind();
    if (_playerProgressionModel) {
        _playerProgressionModel->itemQuantitiesChanged.UnbindAll(this);
    }
    for (const auto& [orderId, tile] : _orderTilesByOrderId) {
        if (tile) {
            tile->onSelectOrder.UnbindAll(this);
        }
    }
}

void PickOrderPopup::RefreshAll()
{
    RefreshOrderSelectionPanel();
    RefreshSelectedOrder();
    RefreshSaveButton();
}

// Each tile falls into one case, tested in this order: hidden, locked, unequipped or equipped. In
// a guild war, orders outside the slots are hidden, which leaves swapping the equipped ones.
void PickOrderPopup::RefreshOrderSelectionPanel()
{
    const bool isGuildWar = CurrentGameMode() == GameMode::GUILD_PVP;
    for (const auto& [orderId, tile] : _orderTilesByOrderId) {
        const auto equipped = std::ranges::find(_equippedOrderIds, orderId);
        const bool isEquipped = equipped != _equippedOrderIds.end();
        if (isGuildWar && !isEquipped) {
            tile->SetActive(false);
            continue;
        }
        const OrderConfig& order = *_ordersConfigModel->ordersById.At(orderId);
        const bool isCurrent = orderId == _currentOrderId;
        if (IsOrderLocked(order)) {
            // Clears the look of an equipped order first, since the same tile is reused on every
            // refresh; the lock then goes on top.
            tile->SetOrderTile(OrderTileWidget::OrderState::UNEQUIPPED, {}, false);
            tile->LockOrderTile(isCurrent, GetLockedText(order));
            continue;
        }
        tile->BadgeNotificationRoot().Init(_badgeNotificationModel, std::to_string(orderId));
        if (!isEquipped) {
            tile->SetOrderTile(OrderTileWidget::OrderState::UNEQUIPPED, {}, false);
            continue;
        }
        // Slots are shown counted from one: with [5, 8] equipped, order 8 is at index 1 and its
        // tile reads "2".
        const auto slotNumber = std::distance(_equippedOrderIds.begin(), equipped) + 1;
        tile->SetOrderTile(OrderTileWidget::OrderState::CURRENT_ORDER, std::to_string(slotNumber), isCurrent);
        // Only the order being edited loses its badge. One equipped in the other slot keeps it
        // until its tab is opened or it is moved here.
        if (isCurrent) {
            _badgeNotificationModel->SetAsSeen(BadgeNotificationEnum::ORDER, std::to_string(orderId));
        }
    }
    // Runs on every refresh, so picking a tile or switching tabs also resets the scroll position.
    _orderScrollView->SetHorizontalNormalizedPosition(1);
    _orderScrollView->SetVerticalNormalizedPosition(1);
}

void PickOrderPopup::RefreshSelectedOrder()
{
    const OrderConfig* order = CurrentOrder();
    if (!order) {
        return;
    }
    // The cast drops any fraction of a second before the time is formatted.
    const int cooldown = static_cast<int>(order->cooldown);
    const std::string timer = StringFormatHelper::SecondToTime(cooldown);
    _chargeTime->SetText("CHARGE_TIME"_key.ToUpperReplace("{:Timer}", timer));

    for (int slot = 0; slot < ORDER_SLOT_COUNT; ++slot) {
        // An id with no order config, as an empty slot may have, leaves the icon of its tab as it
        // was.
        if (const Ref<OrderConfig>* equipped = _ordersConfigModel->ordersById.Find(_equippedOrderIds[slot])) {
            _tabPanel->SetTabIcon(slot, (*equipped)->sprite);
        }
    }

    // The heading counts slots from one, while the tree widget takes the index from zero: slot 1
    // reads as 2 in the text and is passed on as 1.
    const int slot = CurrentOrderSlot();
    const std::string heading =
        Strings::Replace("NEW_PLAYER_ORDER"_key.Get(), "{:PlayerOrder}", std::to_string(slot + 1));
    _orderName->SetText(
        Unicode::ToUpper(LocalizationHelper::WithLabel(heading, Localization::Get(order->locName, true))));
    _orderDescription->SetText(Localization::GetReadable(order->description, true));
    _treeWidget->OnOrderSelected(slot);

    // The loadout may hold an order that the player has not unlocked. Its details are still shown,
    // in the locked colour.
    const bool isOwned = HasUnlockable(order->unlockableTypeEnum);
    _orderName->SetColor(isOwned ? CustomColorHelper::PUR_WHITE : CustomColorHelper::LOCKED_BLUE_01);
    _chargeTime->SetColor(isOwned ? CustomColorHelper::SUN_YELLOW : CustomColorHelper::LOCKED_BLUE_01);
    _orderDescription->SetColor(isOwned ? CustomColorHelper::PUR_WHITE : CustomColorHelper::LOCKED_BLUE_01);
    RefreshTactics();
}

/// Only the first rank on sale can be bought: the ranks open in turn.
void PickOrderPopup::RefreshTactics()
{
    const OrderConfig* order = CurrentOrder();
    if (!order) {
        return;
    }
    // Tactics come from the working copy, so choices not yet saved are what is drawn.
    PlayerLoadout::Tactics* tactics = _orderIdToTacticIds.Find(order->id);
    if (!tactics) {
        LiveLogger::LogError(fmt::format("[PickOrderPopup] The loadout has no tactics for the order {}", order->id));
        return;
    }
    // A mismatch is only logged, since the loop below stops at the shorter of the two lists. With
    // 4 ranks and 3 tactics, the fourth rank is not drawn.
    if (tactics->size() < order->ranks.size()) {
        LiveLogger::LogWarning(fmt::format("[PickOrderPopup] The order {} has {} ranks and {} tactics", order->id,
                                           order->ranks.size(), tactics->size()));
    }

    // Given to every rank tile, so all their clicks come back to this popup. The handlers that
    // need a rank receive it as an argument and pair it with _currentOrderId.
    const OrderTacticCallbacks callbacks{
        .tacticChosen = {this, &Self::OnSelectTactic},
        .lockedTacticClicked = {this, &Self::OnTacticLockedClick},
        .cantBuyTacticClicked = {this, &Self::OnTacticCantBuyClick},
        .tacticUnlocked = {this, &Self::OnUnlockTacticClick},
        .findOrderCurrencyClicked = {this, &Self::OnClickOnFindCurrency},
    };
    const Ref<ItemConfig> currency = _itemsConfigModel->itemsById.GetOr(ItemIdHelper::ORDER_CURRENCY, nullptr);
    const Ref<Sprite> currencyIcon = currency ? Assets().Load<Sprite>(currency->iconPath) : nullptr;

    int availableCount = 0;
    bool wasOnSaleRankMet = false;
    const int rankCount = static_cast<int>(std::min(order->ranks.size(), tactics->size()));
    for (int rank = 0; rank < rankCount; ++rank) {
        const OrderRankConfig& rankConfig = order->ranks[rank];
        const int choice = (*tactics)[rank];
        OrderTacticChoiceWidget& tile = _tacticPool->GetTile(rank, callbacks);

        // A rank offers one fixed tactic or a choice of two. Entries past the second are not
        // shown, and a rank with no tactics gets no description here.
        if (rankConfig.tactics.size() == 1) {
            tile.SetOrderTacticDescriptions(rank, Localization::Get(rankConfig.tactics[0].descriptionKey, true));
        } else if (rankConfig.tactics.size() >= 2) {
            tile.SetOrderTacticDescriptions(rank, Localization::Get(rankConfig.tactics[0].descriptionKey),
                                            Localization::Get(rankConfig.tactics[1].descriptionKey));
        }

        // An unbought rank is on sale once its unlockable is owned, and locked behind a level
        // otherwise. With tactics {0, -1, -1} and both later unlockables owned, rank 0 is
        // available, rank 1 is on sale and can be bought, and rank 2 is on sale but has to wait
        // for rank 1.
        if (choice == LOCKED_RANK && HasUnlockable(rankConfig.unlockableType)) {
            const bool canAfford = _playerProgressionModel->CanAfford(ItemIdHelper::ORDER_CURRENCY, rankConfig.cost);
            // Affordability and turn are passed separately, so the tile can tell a lack of
            // currency from a rank whose turn has not come.
            tile.SetOrderRankToOnSale("BUY"_key.Get(), currencyIcon, rankConfig.cost, canAfford, !wasOnSaleRankMet);
            wasOnSaleRankMet = true;
        } else if (choice == LOCKED_RANK) {
            const int level = _progressionService->GetUnlockValue(rankConfig.unlockableType);
            tile.SetOrderRankToLocked("LABEL_LEVEL"_key.ToUpper() + std::to_string(level));
        } else {
            tile.SetOrderRankToAvailable(choice);
            ++availableCount;
        }

        _tacticsTip->SetColor(availableCount >= 1 ? CustomColorHelper::ACTIVE_BLUE
                                                  : CustomColorHelper::DISABLE_LIGHT_SKY_BLUE);
        _treeWidget->HighlightTacticsLine(availableCount);
        if (_animator) {
            _animator->SetTrigger("DrawTree");
        }
    }
}

// The comparison is made anew each time, so undoing a choice locks the button again: a tactic
// moved from 0 to 1 and back to 0 leaves nothing to save.
void PickOrderPopup::RefreshSaveButton()
{
    _saveButton->ChangeState(HasConfigurationChanged() ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
}

void PickOrderPopup::RefreshCurrency()
{
    // If the item config has no order currency, the icon is null and the amount is still shown.
    const Ref<ItemConfig> currency = _itemsConfigModel->itemsById.GetOr(ItemIdHelper::ORDER_CURRENCY, nullptr);
    const Ref<Sprite> icon = currency ? Assets().Load<Sprite>(currency->iconPath) : nullptr;
    const int amount = _playerProgressionModel->GetItemQuantity(ItemIdHelper::ORDER_CURRENCY);
    _currencyWidget->SetCurrencyTile(icon, amount, CurrencyWidget::NO_CAP);
}

/// The working arrays first, then the slots.
bool PickOrderPopup::HasConfigurationChanged() const
{
    if (!_loadout) {
        return false;
    }
    for (const auto& [orderId, working] : _orderIdToTacticIds) {
        if (Differs(working, _loadout->orderIdToTactics.Find(orderId))) {
            return true;
        }
    }
    const std::vector<uint32_t>& original = _loadout->selectedOrderIds;
    for (int slot = 0; slot < std::ssize(_equippedOrderIds); ++slot) {
        if (!HasIndex(original, slot) || original[slot] != _equippedOrderIds[slot]) {
            return true;
        }
    }
    return false;
}

/// A locked order is shown but not taken; the order of the other slot swaps places with the current one.
void PickOrderPopup::OnSelectOrder(uint32_t orderId)
{
    if (!_isOpened || orderId == _currentOrderId) {
        return;
    }
    const Ref<OrderConfig>* order = _ordersConfigModel->ordersById.Find(orderId);
    // A locked order changes nothing here; the refresh below merely redraws the same selection.
    if (order && HasUnlockable((*order)->unlockableTypeEnum)) {
        const int slot = CurrentOrderSlot();
        // Gives 1 for slot 0 and 0 for slot 1, which holds for exactly two slots.
        const int other = std::abs(slot - 1);
        // Keeps an order from filling both slots. With [5, 8] and slot 0 current, choosing 8 first
        // puts 5 in slot 1 and then 8 in slot 0, giving [8, 5]. The swap must come before
        // _currentOrderId is overwritten.
        if (_equippedOrderIds[other] == orderId) {
            _equippedOrderIds[other] = _currentOrderId;
        }
        _currentOrderId = orderId;
        _equippedOrderIds[slot] = orderId;
    }
    RefreshAll();
}

void PickOrderPopup::HandleTabSwitch(int orderSlot)
{
    if (!_isOpened || orderSlot == CurrentOrderSlot() || !HasIndex(_equippedOrderIds, orderSlot)) {
        return;
    }
    // Sent before the refresh, because RefreshAll reads the current slot back from the session
    // model rather than from orderSlot.
    DispatchTessel(this, New<SelectOrderIndexEvent>(SelectOrderIndexEvent::SELECT_ORDER_INDEX, orderSlot));
    _currentOrderId = _equippedOrderIds[orderSlot];
    RefreshAll();
}

void PickOrderPopup::OnSelectTactic(int rank, int tacticIndex)
{
    // Changes the working copy alone; the loadout learns of it on saving. The index check ignores
    // a rank that the order's tactics do not cover.
    PlayerLoadout::Tactics* tactics = _orderIdToTacticIds.Find(_currentOrderId);
    if (!tactics || !HasIndex(*tactics, rank)) {
        return;
    }
    (*tactics)[rank] = tacticIndex;
    RefreshSaveButton();
}

void PickOrderPopup::OnTacticLockedClick(SceneObject* target, int rank)
{
    const OrderConfig* order = CurrentOrder();
    if (!order || !HasIndex(order->ranks, rank)) {
        return;
    }
    const int level = _progressionService->GetUnlockValue(order->ranks[rank].unlockableType);
    ShowFloatingText(target, "PLAYER_LEVEL_REQUIREMENT"_key.Replace("{:PlayerLevel}", std::to_string(level)));
}

void PickOrderPopup::OnTacticCantBuyClick(SceneObject* target)
{
    ShowFloatingText(target, "TACTIC_LOCK_WARNING"_key.GetReadable());
}

void PickOrderPopup::OnUnlockTacticClick(int rank)
{
    // Nothing is changed here. The rank shows as bought once the model raises orderTacticsChanged
    // and OrderTacticsChangedHandler copies it.
    DispatchTessel(this, New<UnlockOrderRankEvent>(UnlockOrderRankEvent::UNLOCK_RANK, _currentOrderId, rank));
}

void PickOrderPopup::OnClickOnFindCurrency(int)
{
    // Leaves for the screen state that looks for the order currency. Nothing on this path sends
    // the working copy, so choices not saved are dropped with the popup.
    _stateProxyService->ChangeState<FindItemState>(
        {.stateData = New<FindItemStateContext>(static_cast<uint32_t>(ItemIdHelper::ORDER_CURRENCY))});
    Close();
}

void PickOrderPopup::OnSaveButtonClick(int)
{
    // Must come first: a tactics change raised by the events below would otherwise call
    // OrderTacticsChangedHandler, which edits the working copy and redraws the ranks in the middle
    // of saving.
    Unbind();
    for (const auto& [orderId, working] : _orderIdToTacticIds) {
        // Each event carries the whole tactics array of one order, and orders left as they were
        // send none.
        if (Differs(working, _loadout->orderIdToTactics.Find(orderId))) {
            DispatchTessel(this,
                           New<SelectOrderTacticEvent>(SelectOrderTacticEvent::TACTIC_SELECTION, orderId, working));
        }
    }
    // The loadout's own array is read at each slot: the events of the earlier slots have changed it.
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    const uint32_t referenceId =
        MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), *_campaignsConfigModel);
    for (int slot = 0; slot < std::ssize(_equippedOrderIds); ++slot) {
        // Going from [5, 8] to [8, 5], the event for slot 0 may already have swapped both entries
        // in the loadout. Slot 1 then matches and sends nothing.
        if (At(_loadout->selectedOrderIds, slot) != _equippedOrderIds[slot]) {
            DispatchTessel(this, New<PickOrderEvent>(PickOrderEvent::PICK_ORDERS, context->mode, referenceId, slot,
                                                     _equippedOrderIds[slot]));
        }
    }
    Close();
}

void PickOrderPopup::OnSaveButtonLockedClick(int)
{
    ShowFloatingText(&_saveButton->Owner(), "NO_CHANGE_TOOLTIP"_key.GetReadable());
}

/// A rank bought opens at its first tactic in the working copy too, so that it alone changes nothing to save.
void PickOrderPopup::OrderTacticsChangedHandler(GameMode, uint32_t orderId, const PlayerLoadout::Tactics& tactics)
{
    PlayerLoadout::Tactics* working = _orderIdToTacticIds.Find(orderId);
    if (!working) {
        return;
    }
    // Bounds the loop by the shorter array, so a difference in length cannot read past either one.
    const size_t count = std::min(working->size(), tactics.size());
    for (size_t rank = 0; rank < count; ++rank) {
        // Copies only the newly opened rank and leaves other unsaved choices alone. With {1, 0,
        // -1} arriving and {0, -1, -1} in the working copy, the result is {0, 0, -1}: the unsaved
        // 0 at rank 0 survives. The loop stops there, as ranks are bought one at a time.
        if (tactics[rank] != LOCKED_RANK && (*working)[rank] == LOCKED_RANK) {
            (*working)[rank] = 0;
            break;
        }
    }
    RefreshTactics();
}

// The arguments are not used: a change to any item makes the amount of order currency be read
// again from the model.
void PickOrderPopup::OnItemQuantityChanged(uint32_t, float)
{
    RefreshCurrency();
}

void PickOrderPopup::MarkAsClosed(IPopup&)
{
    // Stops the tactics signal only; PoppuClosingHandler, also bound to closed, drops the one for
    // item quantities.
    Unbind();
    _playerSessionModel->isPickOrderOpen = false;
    _playerSessionModel->shouldPickOrderBeOpen = false;
}

void PickOrderPopup::PoppuClosingHandler(IPopup&)
{
    _playerProgressionModel->itemQuantitiesChanged.UnbindAll(this);
}

bool PickOrderPopup::IsSecondOrderEnabled() const
{
    // Outside the fast RPG population the second slot is always open; within it, the player needs
    // the unlockable.
    return !PopulationsModel::IS_FAST_RPG_POPULATION || HasUnlockable(UnlockableType::SECOND_ORDER_SLOT);
}

bool PickOrderPopup::HasUnlockable(UnlockableType type) const
{
    return _playerProgressionModel->HasPlayerUnlockable(type);
}

bool PickOrderPopup::IsOrderLocked(const OrderConfig& order) const
{
    return !HasUnlockable(order.unlockableTypeEnum);
}

std::string PickOrderPopup::GetLockedText(const OrderConfig& order)
{
    const Ref<UnlockableConfig>* unlockable = _unlockablesConfigModel->unlockablesByType.Find(order.unlockableTypeEnum);
    // An order whose unlockable has no config shows level 0 instead of failing.
    const int level = unlockable ? (*unlockable)->value : 0;
    return "LABEL_LEVEL"_key.ToUpper() + " " + std::to_string(level);
}

const OrderConfig* PickOrderPopup::CurrentOrder() const
{
    const Ref<OrderConfig>* order = _ordersConfigModel->ordersById.Find(_currentOrderId);
    // Null when the current id has no config, for example before the loadout is read. Callers
    // check for it before drawing.
    return order ? order->Get() : nullptr;
}

/// A slot outside the two shows the first.
int PickOrderPopup::CurrentOrderSlot() const
{
    // The value comes from shared session state, so it is checked here: -1 or 2 gives 0. Callers
    // use the result as an index without checking it again.
    const int slot = _playerSessionModel->currentOrderSlot;
    return slot >= 0 && slot < ORDER_SLOT_COUNT ? slot : 0;
}

GameMode PickOrderPopup::CurrentGameMode() const
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    return context ? context->mode : GameMode::DEFAULT;
}

void PickOrderPopup::ShowFloatingText(SceneObject* target, ReadableText text) const
{
    Dispatch(DisplayFloatingTextCommand{.transform = target, .text = std::move(text), .duration = 1});
}

void PickOrderPopup::Bind()
{
    _playerProgressionModel->orderTacticsChanged.Bind({this, &Self::OrderTacticsChangedHandler});
    _playerProgressionModel->itemQuantitiesChanged.Bind({this, &Self::OnItemQuantityChanged});
}

// Leaves itemQuantitiesChanged bound, so the currency display keeps following the model during a
// save until the popup closes.
void PickOrderPopup::Unbind()
{
    if (_playerProgressionModel) {
        _playerProgressionModel->orderTacticsChanged.UnbindAll(this);
    }
}

} // namespace Halberd
