#pragma once

#include "base/tasks/Task.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/ui/find-item/FindItemTilesRefresher.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class CampaignsConfigModel;
class CustomText;
class EventModel;
class FindItemMilestoneTilesRefresher;
class IBuyContext;
class FindItemMissionTilesRefresher;
class FindItemStoreOfferTilesRefresher;
class InfiniteScrollBehaviour;
class ItemLocatorModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class StoreModel;
class StoreOffer;
class TabPanelWidget;

/// Shows, for one item, where the player can get it: campaign missions and events, milestones, store offers and orb
/// offers, each in a tab of one recycling list, titled with its count. A mission leads to its team deployment or to
/// what the player lacks to fight it, a milestone to its screen and an offer to that offer.
class FindItemView final : public VantorComplientView
{
    DECLARE_TYPE(FindItemView, VantorComplientView);

public:
    static void Describe(TypeBuilder<FindItemView>& type);

    static constexpr int MISSIONS_TAB_ID = 0;
    static constexpr int MILESTONES_TAB_ID = 1;
    static constexpr int VENDOR_TAB_ID = 2;
    static constexpr int ORB_DEPOT_TAB_ID = 3;

    int SelectedTab() const { return selectedTab; }

    /// Applies the first-non-empty-tab rule.
    void SelectTab();
    void ResetTabTitles();
    bool HasTabIndexFromContext() const { return tabIndexFromContext >= 0; }
    /// The missions whose first objective is won.
    int ComputeMissionCounts(const std::vector<uint32_t>& missionIds) const;

    void OnFightButtonClicked(uint32_t missionId);
    void OnSimulateButtonClicked(uint32_t missionId);
    void OnLockedFightButtonClicked(Handle<SceneObject> buttonTransform, uint32_t missionId);
    void OnLockedClearButtonClicked(Handle<SceneObject> buttonTransform, uint32_t missionId);
    void OnSelectEvent(uint32_t eventId);
    void OnEventInfo(uint32_t eventId);
    void RedirectToMilestone(int milestoneType);
    void OnOfferClicked(StoreOffer& offer);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void LaunchFindItemSearchIfNeeded();
    void InitTabs();
    Task<> InitializationComplete();
    void InitRefreshers();
    void RetrieveTabIndexFromContext();

    void ApplicationStateChangedHandler(StateController* previous, StateController& next);
    void CheckViewActivate(const StateController* state);
    void HandleNewSearch();
    void AnalyzeResults();
    void RefreshTabsTitles();
    std::string GetTabTitle(int tabIndex) const;
    void LockEmptyTabs();
    void ShowResults();
    void RefreshHeader();
    void HandleTabIndexFromContext();
    void HandleTabSwitch(int newTab);
    void RefreshTab(int tabIndex);
    void TryToSaveTabToContext(int tab) const;
    void OnItemQuantitiesChanged(uint32_t itemId, float delta);

    bool IsAttemptsExhausted(uint32_t missionId) const;
    void TriggerBuy(Ref<IBuyContext> context);
    void BuyAttempt(uint32_t missionId, Handle<SceneObject> messageAnchor);
    void BuyEntry(uint32_t missionId, Handle<SceneObject> messageAnchor);

    Handle<SceneObject> _root;
    Handle<SceneObject> _noResultsBackground;
    Handle<SceneObject> _noResultsFeedback;
    Handle<TabPanelWidget> _tabWidget;
    Handle<Image> _itemImage;
    Handle<CustomText> _itemName;
    Handle<InfiniteScrollBehaviour> _infiniteScrollBehaviour;
    bool IS_TEST_DATA_FORCED = false;

    Ref<FindItemScrollView> infiniteScroll;
    Delegate<void(FindItemScrollItem&, int)> currentScrollHandler;
    int selectedTab = MISSIONS_TAB_ID;
    int tabIndexFromContext = -1;
    Ref<FindItemMissionTilesRefresher> _missionsRefresher;
    Ref<FindItemMilestoneTilesRefresher> _milestonesRefresher;
    Ref<FindItemStoreOfferTilesRefresher> _storeOffersRefresher;
    /// The developers' sample of every place, when it stands in for the search.
    Ref<Object> _testData;
    int _missionsCount = 0;
    int _milestonesCount = 0;
    int _vendorOffersCount = 0;
    int _orbsOfferCount = 0;
    uint32_t latestSearch = 0;

    Handle<ItemLocatorModel> _itemLocatorModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<StoreModel> _storeModel;
    Handle<EventModel> _eventModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<ApplicationStateProxyService> stateProxyService;
};

} // namespace Halberd
