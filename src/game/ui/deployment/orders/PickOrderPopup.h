#pragma once

#include "engine/ui/text/TextReadings.h"
#include "framework/popups/BasePopup.h"
#include "game/data/kinds/GameMode.h"
#include "game/data/kinds/UnlockableType.h"
#include "game/data/player/PlayerLoadout.h"

namespace Engine {
class Animator;
class Image;
class ScrollView;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class BadgeNotificationModel;
class CampaignsConfigModel;
class CurrencyWidget;
class CustomText;
class HB_StandardButton;
class ItemsConfigModel;
class OrderConfig;
class OrderTacticPoolWidget;
class OrderTileWidget;
class OrdersConfigModel;
class PickOrderTreeWidget;
class PlayerProgressionModel;
class PlayerSessionModel;
class ProgressionService;
class TabPanelWidget;
class TeamDeploymentModel;
class UnlockablesConfigModel;

/// Chooses which order sits in each of the loadout's two slots, and the tactic of each unlocked rank, and sells the
/// next rank of an order. Choices stay in a working copy until saved; a rank bought here reaches the loadout at once.
class PickOrderPopup final : public BasePopup<PickOrderPopup>
{
    DECLARE_TYPE(PickOrderPopup, BasePopup);

public:
    static void Describe(TypeBuilder<PickOrderPopup>& type);

    /// Compares the working copy with the loadout as it is now.
    bool HasConfigurationChanged() const;

private:
    void Initialize() override;
    void OnDestroy() override;

    void InitOrderTiles();
    void InitSaveButton();
    Task<> PopupOpeningHandler();
    void ReadLoadout();

    void RefreshAll();
    void RefreshOrderSelectionPanel();
    void RefreshSelectedOrder();
    void RefreshTactics();
    void RefreshSaveButton();
    void RefreshCurrency();

    void OnSelectOrder(uint32_t orderId);
    void HandleTabSwitch(int orderSlot);
    void OnSelectTactic(int rank, int tacticIndex);
    void OnTacticLockedClick(SceneObject* target, int rank);
    void OnTacticCantBuyClick(SceneObject* target);
    void OnUnlockTacticClick(int rank);
    void OnClickOnFindCurrency(int);
    void OnSaveButtonClick(int);
    void OnSaveButtonLockedClick(int);
    void OrderTacticsChangedHandler(GameMode mode, uint32_t orderId, const PlayerLoadout::Tactics& tactics);
    void OnItemQuantityChanged(uint32_t itemId, float);
    void MarkAsClosed(IPopup&);
    void PoppuClosingHandler(IPopup&);

    bool IsSecondOrderEnabled() const;
    bool HasUnlockable(UnlockableType type) const;
    bool IsOrderLocked(const OrderConfig& order) const;
    std::string GetLockedText(const OrderConfig& order);
    const OrderConfig* CurrentOrder() const;
    int CurrentOrderSlot() const;
    GameMode CurrentGameMode() const;
    void ShowFloatingText(SceneObject* target, ReadableText text) const;
    void Bind();
    void Unbind();

    Handle<Animator> _animator;
    Handle<Image> _selectionPanelBackground;
    std::vector<Handle<OrderTileWidget>> _orderTileTemplate;
    Handle<TabPanelWidget> _tabPanel;
    Handle<PickOrderTreeWidget> _treeWidget;
    Handle<CustomText> _orderName;
    Handle<CustomText> _chargeTime;
    Handle<CustomText> _orderDescription;
    Handle<CustomText> _tacticsTip;
    Handle<HB_StandardButton> _saveButton;
    Handle<OrderTacticPoolWidget> _tacticPool;
    Handle<CurrencyWidget> _currencyWidget;
    Handle<ScrollView> _orderScrollView;

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<BadgeNotificationModel> _badgeNotificationModel;
    Handle<OrdersConfigModel> _ordersConfigModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<UnlockablesConfigModel> _unlockablesConfigModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<CampaignsConfigModel> _campaignsConfigModel;
    Handle<ProgressionService> _progressionService;
    Handle<ApplicationStateProxyService> _stateProxyService;

    uint32_t _currentOrderId = 0;
    std::vector<uint32_t> _equippedOrderIds;
    OrderedMap<uint32_t, PlayerLoadout::Tactics> _orderIdToTacticIds;
    /// The loadout itself: its selected orders and tactic arrays are the snapshot that the working copy is compared
    /// with, so a rank bought while the popup is open belongs to both.
    Ref<PlayerLoadout> _loadout;
    /// The orders that the snapshot holds, in its order.
    std::vector<uint32_t> _originalOrderIds;
    OrderedMap<uint32_t, Handle<OrderTileWidget>> _orderTilesByOrderId;
    bool _isOpened = false;
};

} // namespace Halberd
