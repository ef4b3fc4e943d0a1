#pragma once

#include "engine/scene/Template.h"
#include "game/data/player/RewardList.h"
#include "game/kit/toolkit/lists/InfiniteScrollView.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Animator;
class Canvas;
class Sprite;
} // namespace Engine

namespace Halberd {

class AbstractStoreStateContext;
class BadgeNotificationModel;
class BasicHeaderWidget;
class InfiniteScrollBehaviour;
class ItemsConfigModel;
class KPITrackingService;
class PlayerProgressionModel;
class ScrollableStoreTile;
class StoreModel;
class StoreOffer;
class TabPanelWidget;
class UIModel;

/// The store and the supply crates: a tab for each category of the screen, and a recycling row of offer tiles of the
/// chosen one in priority order. A tap makes the offer current and opens its content, the gacha content or, for
/// resources, the currency popup. The state's context keeps the tab and the scroll position for the way back.
class StoreView final : public VantorComplientView
{
    DECLARE_TYPE(StoreView, VantorComplientView);

public:
    static void Describe(TypeBuilder<StoreView>& type);

    /// Whether the category belongs to the screen of the current state: "1..." to the store, "2..." to the crates.
    bool CategoryMatchesCurrentState(const std::string& categoryId) const;
    bool HasCategoryOffers(const std::string& categoryId) const;

    const std::vector<Ref<StoreOffer>>& VisibleOffers() const { return visibleOffers; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void BuildTabs();
    void BuildList();
    void ApplicationStateChangedHandler(StateController* fromState, StateController& toState);
    void CheckViewActivate(const StateController* state);
    void GenericActivation(const AbstractStoreStateContext& context);
    void ShowScreen();
    std::string SelectFirstNonEmptyCategory();
    void CategoryFilter();
    void SetupScrollViewForContent(int offerIndex, float scrollPosition);
    Task<> PositionListLater(int offerIndex, float scrollPosition);
    void PositionList(int offerIndex, float scrollPosition);
    void RefreshTile(ScrollableStoreTile& holder, int index);
    void RefreshActiveTiles();
    void HandleTabSwitch(int tabIndex);
    void OnCategoryChanged(const std::string& categoryId);
    void RefreshTabsDisplay();
    void OnOfferClicked(StoreOffer& offer);
    void OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>& rewards);
    void OnOffersUpdated();
    void OnPriceChanged(StoreOffer& offer);
    void StartEntranceAnimation();
    Task<> EntranceAnimation();
    Ref<Sprite> CurrencyIcon(const StoreOffer& offer) const;
    AbstractStoreStateContext* Context() const;
    std::vector<std::pair<int, Handle<ScrollableStoreTile>>> ActiveTiles() const;

    float _apparitionTimeDelay = 0.08f;
    Handle<TabPanelWidget> _tabWidget;
    Ref<Template> _tabTemplate;
    Handle<SceneObject> _tabParent;
    Handle<InfiniteScrollBehaviour> _infiniteScrollBehaviour;
    Handle<Canvas> _tilesContainer;
    Handle<Animator> scrollViewAnimator;
    Handle<BasicHeaderWidget> _header;
    Handle<SceneObject> _root;

    Ref<HorizontalInfiniteScrollView<ScrollableStoreTile>> scrollview;
    OrderedMap<int, std::string> tabIndexToCategoryId;
    OrderedMap<std::string, int> categoryIdToTabIndex;
    int currentTabIndex = 0;
    bool tabsAreEnabled = false;
    std::vector<Ref<StoreOffer>> visibleOffers;

    /// Refills `visibleOffers`; without one the list is empty.
    Delegate<void()> FilterStrategy;
    Handle<Routine> _entranceRoutine;
    Handle<AbstractStoreStateContext> storeContext;
    Handle<AbstractStoreStateContext> gachaContext;

    Handle<KPITrackingService> _kpiTrackingService;
    Handle<StoreModel> _storeModel;
    Handle<UIModel> _uiModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<BadgeNotificationModel> _badgeNotificationModel;
};

} // namespace Halberd
