#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/session/SoldierUpgradeType.h"
#include "game/flow/header/IHeaderView.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class RectTransform;
class Sprite;
} // namespace Engine

namespace Vantor {
class BaseStateController;
class StateController;
class SubStateController;
} // namespace Vantor

namespace Halberd {

class ApplicationStateProxyService;
class BadgeNotificationModel;
class ConstantsConfigModel;
class DateModel;
class EventConfig;
class EventModel;
class GuildModel;
class HB_StandardIconButton;
class HeaderCurrencyWidget;
class HeaderTilePoolWidget;
class ItemsConfigModel;
class KPITrackingService;
class LootTablesConfigModel;
class ObjectiveModel;
class ObjectivesConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class StoreModel;
class StoreOffer;
class TeamDeploymentModel;
class TimeModel;

/// The strip above the menus: the back button, the hub button (the settings button on the hub) and the tiles of the
/// currencies that matter on the current screen. The header service says what to show; a tap on a tile leads to where
/// more of that currency can be had.
class HeaderView final : public VantorComplientView, public IHeaderView
{
    DECLARE_TYPE(HeaderView, VantorComplientView);

public:
    static void Describe(TypeBuilder<HeaderView>& type);

    void UpdateButtons(HeaderButtonStatus status) override;
    void UpdateCurrencies(const std::vector<uint32_t>& currencyIDs) override;
    void UpdateMotionCurrencies(uint32_t id, float delta, const std::vector<uint32_t>& currencyIDs) override;

    void CheckViewActivate(const BaseStateController* state) { ConstrainHeaderButtons(state); }
    void RefreshCurrencyTiles(const BaseStateController* state, const std::vector<uint32_t>& currencyItemIds);
    void DisplayCurrencyTiles(const std::vector<uint32_t>& currencyItemIds, bool overrideIsRefillable);
    void SaveStoreStateAndUpdateCategory(const std::string& targetCategory);
    void DisplayPopup(uint32_t currencyItemId);
    void OnStoreUpdated();
    void EventEnergyRefreshed(uint32_t eventId);
    void RefreshEventCurrencyTiles();
    void RefreshTimer();

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    const BaseStateController* CurrentState() const;
    bool HaveObjectiveToClaim() const;
    void ShowDefaultLayout(bool haveObjectiveToClaim);
    void ShowButton(HB_StandardIconButton& button, const Ref<Sprite>& icon);
    void ShowHubBadge(bool haveObjectiveToClaim);
    void ConstrainHeaderButtons(const BaseStateController* state);
    /// Takes the tile row to where the layout of `status` wants it, sliding while the bar shows.
    void PlaceTileRow(HeaderButtonStatus status);
    float TileRowX(HeaderButtonStatus status) const;
    void SetTileRowX(float x);
    RectTransform& TileRow() const;
    void HideTiles();
    void DisplayGuildTile(int index, const Ref<Sprite>& icon, int amount, int cap);
    int GuildWarConstant(uint32_t constantId) const;
    /// The lives that the player has left in the guild war; none for a spectator.
    void DisplayWarLivesTile();
    /// The enlistment attempts left, and the assignment passes on the enlistment's own screen; none for a spectator.
    void DisplayGuildEnlistmentTiles(bool withAssignmentPasses);

    void ApplicationStateChangedHandler(StateController* fromState, StateController& toState);
    void SubStateChangedHandler(SubStateController* fromState, SubStateController& toState);
    void OnItemQuantitiesChanged(uint32_t itemId, float quantity);
    void OnObjectiveCompleted();
    void OnSoldierUnlocked(uint32_t soldierId);
    void OnCeremonyEnded(SoldierUpgradeType type, bool isForced);
    void OnClickCurrencyTiles(uint32_t currencyItemId);
    void OnBackClicked(int);
    void OnHubClicked(int);
    void GoToStore();
    void GoToHub();
    void SkipCeremonyThen(void (HeaderView::*continuation)(bool));
    void GoToHubAfterCeremony(bool);
    void GoToStoreAfterCeremony(bool);
    void RestoreStoreState();

    /// Opens the currency popup on the first resources offer that holds the currency; false when none does.
    bool ShowCurrencyPopup(uint32_t currencyItemId);
    void OfferEventAttempts();

    /// The event that the battle context names, when the game knows it.
    Ref<EventConfig> CurrentEvent() const;
    bool IsEnergy(uint32_t id) const;
    std::string EnergyIconPath(uint32_t id);
    std::string EventRefreshText(const EventConfig& event) const;
    void ListenToClock();

    Handle<SceneObject> _root;
    Ref<Sprite> _backIcon;
    Ref<Sprite> _settingsIcon;
    Ref<Sprite> _hubIcon;
    Handle<HB_StandardIconButton> _backButton;
    Handle<HB_StandardIconButton> _hubButton;
    Handle<HeaderTilePoolWidget> _tilePool;

    Handle<KPITrackingService> kpiTrackingService;
    Handle<ApplicationStateProxyService> stateProxyService;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<StoreModel> _storeModel;
    Handle<BadgeNotificationModel> _badgeNotificationModel;
    Handle<ObjectivesConfigModel> _objectivesConfigModel;
    Handle<DateModel> _dateModel;
    Handle<ObjectiveModel> _objectiveModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<EventModel> _eventModel;
    Handle<TimeModel> _timeModel;
    Handle<LootTablesConfigModel> _lootTablesModel;
    Handle<ConstantsConfigModel> _constantsConfigModel;
    Handle<GuildModel> _guildModel;

    /// The resources offers looked up last.
    std::vector<Ref<StoreOffer>> offersCache;
    /// The currency whose popup waits for the store's offers, or 0.
    uint32_t currencyWaitingForPopupDisplay = 0;

    HeaderButtonStatus buttonStatus = HeaderButtonStatus::DEFAULT;
    OrderedMap<uint32_t, Handle<HeaderCurrencyWidget>> currencyIdToWidget;
    bool isPlayerInCurrencyPurchaseQuickFlow = false;
    /// The rectangle that holds the tile row. None when the pool's parent has no rectangle: the row then stays put.
    Handle<RectTransform> titlePoolParentRect;
    /// The row's x at start, beside the buttons. It counts from the row's anchor, so that it holds whatever shape the
    /// screen takes.
    float defaultCurrenciesX = 0;
    Handle<StateController> _subStateOwner;
};

} // namespace Halberd
