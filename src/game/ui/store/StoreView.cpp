#include "game/ui/store/StoreView.h"

#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/StoreEvents.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/tracking/TrackingHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"
#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/ui/store/StoreOfferNavigation.h"
#include "game/ui/store/StoreTileWidget.h"

namespace Halberd {
namespace {

constexpr char CATEGORY_KEY_PREFIX[] = "STORE_OFFER_CATEGORY_";
constexpr char EVENT_WAIT[] = "_Ev_Pool_Item_Wait";
constexpr char EVENT_SHOW[] = "_Ev_Pool_Item_Show";

bool IsStoreState(const StateController* state)
{
    return state && state->Is<StoreState>();
}

bool IsGachaStoreState(const StateController* state)
{
    return state && state->Is<GachaStoreState>();
}

} // namespace

void StoreView::Describe(TypeBuilder<StoreView>& type)
{
    type.Field("apparitionTimeDelay", &Self::_apparitionTimeDelay);
    type.Field("root", &Self::_root).Required();
    type.Field("tabWidget", &Self::_tabWidget).Required();
    type.Field("tabTemplate", &Self::_tabTemplate).Required();
    type.Field("tabParent", &Self::_tabParent).Required();
    type.Field("infiniteScrollBehaviour", &Self::_infiniteScrollBehaviour).Required();
    type.Field("tilesContainer", &Self::_tilesContainer).Required();
    type.Field("scrollViewAnimator", &Self::scrollViewAnimator);
    type.Field("header", &Self::_header).Required();
}

void StoreView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _kpiTrackingService = GetService<KPITrackingService>();
    _storeModel = GetTesselModel<StoreModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _badgeNotificationModel = GetModel<BadgeNotificationModel>();

    BuildTabs();
    BuildList();
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    CheckViewActivate(StateMachine().CurrentState().Get());
    _storeModel->offersUpdated.Bind({this, &Self::OnOffersUpdated});
    _storeModel->offerPurchased.Bind({this, &Self::OnOfferPurchased});
    _tabWidget->onTabSwitched.Bind({this, &Self::HandleTabSwitch});
    _storeModel->storeOpened.Execute();
}

void StoreView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_storeModel) {
        _storeModel->offerPurchased.UnbindAll(this);
        _storeModel->priceChanged.UnbindAll(this);
        _storeModel->offersUpdated.UnbindAll(this);
        _storeModel->categoryChanged.UnbindAll(this);
    }
    if (_tabWidget) {
        _tabWidget->onTabSwitched.UnbindAll(this);
    }
    if (scrollview) {
        scrollview->reindexed.UnbindAll(this);
    }
    if (_uiModel) {
        _uiModel->loadingFadeOutStarted.UnbindAll(this);
    }
}

void StoreView::BuildTabs()
{
    std::vector<std::string> categoryIds = _storeModel->categories.Keys();
    std::ranges::sort(categoryIds);

    std::vector<TabPanelWidget::Tab> tabs;
    for (int index = 0; index < std::ssize(categoryIds); ++index) {
        SceneObject& button = Instantiate(*_tabTemplate, _tabParent.Get());
        button.SetName(button.Name() + std::to_string(index));
        tabs.push_back({.button = &button.RequireComponent<HB_AbstractIndexedButton>(), .content = _tilesContainer});
        tabIndexToCategoryId.Add(index, categoryIds[index]);
        categoryIdToTabIndex.Add(categoryIds[index], index);
    }
    _tabWidget->InitTabs(std::move(tabs));

    for (const auto& [index, categoryId] : tabIndexToCategoryId) {
        const std::string& name = _storeModel->categories.At(categoryId);
        _tabWidget->InitTabButton(index, Localization::GetReadable(CATEGORY_KEY_PREFIX + Unicode::ToUpper(name), true),
                                  {});
        _tabWidget->InitBadgeNotification(index, _badgeNotificationModel, BadgeNotificationTypeEnum::CLASSIC);

        const std::vector<Ref<StoreOffer>>* offers = _storeModel->offersByCategory.Find(categoryId);
        const bool canBuy =
            ItemHelper::CanClaimAnyGacha(*_storeModel, *_playerProgressionModel, categoryId) ||
            (offers && !offers->empty() && ItemHelper::CanAffordAnyOffer(*offers, *_playerProgressionModel));
        _tabWidget->SetTabBadgeNotification(index, canBuy);
    }
}

void StoreView::BuildList()
{
    scrollview = New<HorizontalInfiniteScrollView<ScrollableStoreTile>>(_infiniteScrollBehaviour);
    scrollview->reindexed.Bind({this, &Self::RefreshTile});
    for (const auto& [index, holder] : scrollview->GetActiveArea()) {
        holder->Init({this, &Self::OnOfferClicked});
        holder->tile->BadgeNotification().Init(_badgeNotificationModel);
    }
}

void StoreView::ApplicationStateChangedHandler(StateController*, StateController& toState)
{
    CheckViewActivate(&toState);
}

AbstractStoreStateContext* StoreView::Context() const
{
    const StateController* state = StateMachine().CurrentState().Get();
    if (IsStoreState(state)) {
        return storeContext.Get();
    }
    if (IsGachaStoreState(state)) {
        return gachaContext.Get();
    }
    return nullptr;
}

void StoreView::CheckViewActivate(const StateController* state)
{
    if (IsStoreState(state)) {
        storeContext = state->TryGetContext<AbstractStoreStateContext>().Get();
        _header->SetHeader("STORE"_key.GetReadable(true));
    } else if (IsGachaStoreState(state)) {
        gachaContext = state->TryGetContext<AbstractStoreStateContext>().Get();
        _header->SetHeader("GATCHA"_key.GetReadable(true));
    } else if (state && state->Is<CyclicStoreState>()) {
        FilterStrategy = nullptr;
        ShowScreen();
        RefreshTabsDisplay();
        return;
    } else {
        tabsAreEnabled = false;
        FilterStrategy = nullptr;
        _storeModel->priceChanged.Unbind({this, &Self::OnPriceChanged});
        _uiModel->loadingFadeOutStarted.Unbind({this, &Self::StartEntranceAnimation});
        _root->SetActive(false);
        RefreshTabsDisplay();
        return;
    }

    const AbstractStoreStateContext* context = Context();
    const AbstractStoreStateContext blank = StoreStateContext();
    GenericActivation(context ? *context : blank);
    SetupScrollViewForContent(context ? context->offerIndex : 0, context ? context->scrollPosition : 0);
    _kpiTrackingService->TryStopAndSend(IsStoreState(state) ? TrackingHelper::LOADING_TIMES_STORE
                                                            : TrackingHelper::LOADING_TIMES_GACHA_STORE);
    RefreshTabsDisplay();
}

void StoreView::GenericActivation(const AbstractStoreStateContext& context)
{
    const std::string& current = _storeModel->CurrentStoreCategoryId();
    if (const int* tab = categoryIdToTabIndex.Find(current); tab && !current.empty()) {
        currentTabIndex = *tab;
    } else {
        currentTabIndex = context.lastVisitedTabIndex;
    }
    tabsAreEnabled = true;

    if (current.empty() || !HasCategoryOffers(current)) {
        _storeModel->ModifyCurrentCategory(SelectFirstNonEmptyCategory(), false);
    }
    for (const auto& [index, categoryId] : tabIndexToCategoryId) {
        _tabWidget->HideTab(index, !HasCategoryOffers(categoryId));
    }

    FilterStrategy = {this, &Self::CategoryFilter};
    if (tabIndexToCategoryId.Contains(currentTabIndex)) {
        _tabWidget->SwitchTab(currentTabIndex);
    }
    ShowScreen();
}

void StoreView::ShowScreen()
{
    if (!_storeModel->priceChanged.HasCallback({this, &Self::OnPriceChanged})) {
        _storeModel->priceChanged.Bind({this, &Self::OnPriceChanged});
    }
    if (!_uiModel->loadingFadeOutStarted.HasCallback({this, &Self::StartEntranceAnimation})) {
        _uiModel->loadingFadeOutStarted.Bind({this, &Self::StartEntranceAnimation});
    }
    _root->SetActive(true);
}

bool StoreView::CategoryMatchesCurrentState(const std::string& categoryId) const
{
    const StateController* state = StateMachine().CurrentState().Get();
    if (IsStoreState(state)) {
        return categoryId.starts_with(StoreCategoryIdHelper::STORE_CATEGORY_ID);
    }
    if (IsGachaStoreState(state)) {
        return categoryId.starts_with(StoreCategoryIdHelper::GACHA_CATEGORY_ID);
    }
    return false;
}

bool StoreView::HasCategoryOffers(const std::string& categoryId) const
{
    const std::vector<Ref<StoreOffer>>* offers = _storeModel->offersByCategory.Find(categoryId);
    return offers && CategoryMatchesCurrentState(categoryId) &&
           std::ranges::any_of(*offers, [](const Ref<StoreOffer>& offer) { return offer->visibility; });
}

std::string StoreView::SelectFirstNonEmptyCategory()
{
    std::string last;
    for (const auto& [index, categoryId] : tabIndexToCategoryId) {
        last = categoryId;
        if (HasCategoryOffers(categoryId)) {
            currentTabIndex = index;
            _storeModel->currentStoreTab = index;
            return categoryId;
        }
    }
    return last;
}

void StoreView::CategoryFilter()
{
    const std::string& categoryId = _storeModel->CurrentStoreCategoryId();
    const std::vector<Ref<StoreOffer>>* offers = _storeModel->offersByCategory.Find(categoryId);
    if (categoryId.empty() || !offers) {
        return;
    }
    for (const Ref<StoreOffer>& offer : *offers) {
        if (offer->IsVisible(*_playerProgressionModel) && _storeModel->IsOfferDataValid(offer.Get())) {
            visibleOffers.push_back(offer);
        }
    }
}

void StoreView::SetupScrollViewForContent(int offerIndex, float scrollPosition)
{
    _tilesContainer->Owner().SetActive(true);
    visibleOffers.clear();
    if (FilterStrategy) {
        FilterStrategy();
    }
    scrollview->StopScrolling();
    scrollview->SetCapacity(static_cast<int>(visibleOffers.size()));

    if (offerIndex != 0 || scrollPosition != 0) {
        if (scrollViewAnimator) {
            scrollViewAnimator->SetEnabled(false);
        }
        StartRoutine(PositionListLater(offerIndex, scrollPosition));
        return;
    }
    if (scrollViewAnimator) {
        scrollViewAnimator->SetEnabled(true);
    }
    PositionList(0, 0);
}

Task<> StoreView::PositionListLater(int offerIndex, float scrollPosition)
{
    co_await NextFrame();
    PositionList(offerIndex, scrollPosition);
}

void StoreView::PositionList(int offerIndex, float scrollPosition)
{
    scrollview->SetIndex(offerIndex, scrollPosition);
    RefreshActiveTiles();
}

void StoreView::RefreshActiveTiles()
{
    for (const auto& [index, holder] : ActiveTiles()) {
        RefreshTile(*holder, index);
    }
}

std::vector<std::pair<int, Handle<ScrollableStoreTile>>> StoreView::ActiveTiles() const
{
    std::vector<std::pair<int, Handle<ScrollableStoreTile>>> active;
    for (const auto& [index, holder] : scrollview->GetActiveArea()) {
        if (index >= 0 && holder->Owner().IsActiveSelf()) {
            active.emplace_back(index, holder);
        }
    }
    return active;
}

Ref<Sprite> StoreView::CurrencyIcon(const StoreOffer& offer) const
{
    const Ref<ItemConfig> currency = _itemsConfigModel->itemsById.GetOr(offer.currencyType, nullptr);
    return currency ? GameAccessor::Assets().Load<Sprite>(currency->iconPath) : nullptr;
}

void StoreView::RefreshTile(ScrollableStoreTile& holder, int index)
{
    if (index < 0 || index >= std::ssize(visibleOffers)) {
        return;
    }
    const Ref<StoreOffer>& offer = visibleOffers[index];
    holder.SetupAndSetActive(offer, CurrencyIcon(*offer));
    const bool isFree =
        offer->GetPrice() == 0 || offer->CanClaimFreeGacha() || offer->CanClaimFreeItemGacha(*_playerProgressionModel);
    holder.tile->BadgeNotification().Display(isFree ||
                                             ItemHelper::CanAffordOfferWithToken(*offer, *_playerProgressionModel));
}

void StoreView::HandleTabSwitch(int tabIndex)
{
    _tilesContainer->Owner().SetActive(true);
    const int previousIndex = currentTabIndex;
    currentTabIndex = tabIndex;
    _storeModel->currentStoreTab = tabIndex;
    _storeModel->ModifyCurrentCategory(tabIndexToCategoryId.At(tabIndex), false);

    AbstractStoreStateContext* context = Context();
    if (previousIndex != tabIndex) {
        if (context) {
            context->offerIndex = 0;
            context->scrollPosition = 0;
            LiveLogger::Log("Reset store Scroll position to 0.");
        }
        SetupScrollViewForContent(0, 0);
    }
    StartEntranceAnimation();
    if (context && context->lastVisitedTabIndex != tabIndex) {
        context->lastVisitedTabIndex = tabIndex;
    }
    _storeModel->storeCategorySelected.Execute(tabIndexToCategoryId.GetOr(previousIndex, std::string()));
}

void StoreView::OnCategoryChanged(const std::string& categoryId)
{
    if (categoryId.empty()) {
        return;
    }
    if (!HasCategoryOffers(categoryId)) {
        _storeModel->ModifyCurrentCategory(SelectFirstNonEmptyCategory(), false);
        return;
    }
    const int* tab = categoryIdToTabIndex.Find(categoryId);
    if (tab && *tab != _tabWidget->GetCurrentTabIndex()) {
        _tabWidget->SwitchTab(*tab);
    }
}

void StoreView::RefreshTabsDisplay()
{
    _tabParent->SetActive(tabsAreEnabled);
    if (!tabsAreEnabled) {
        _storeModel->categoryChanged.Unbind({this, &Self::OnCategoryChanged});
        return;
    }
    if (!_storeModel->categoryChanged.HasCallback({this, &Self::OnCategoryChanged})) {
        _storeModel->categoryChanged.Bind({this, &Self::OnCategoryChanged});
    }
    OnCategoryChanged(_storeModel->CurrentStoreCategoryId());
}

void StoreView::OnOfferClicked(StoreOffer& clicked)
{
    const Ref<StoreOffer> offer(&clicked);
    _storeModel->SetCurrentStoreOffer(offer);
    if (AbstractStoreStateContext* context = Context()) {
        context->scrollPosition = _infiniteScrollBehaviour->scroll->HorizontalNormalizedPosition();
        context->offerIndex = scrollview->Index();
    }
    Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::SAVE_PURCHASED_OFFER));
    StoreOfferNavigation::OpenOffer(*offer);
}

void StoreView::OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>&)
{
    if (offer.IsGacha()) {
        return;
    }
    _storeModel->ModifyCurrentCategory(offer.category.value_or(std::string()), false);
    Dispatch(New<StoreEvent>(StoreEvent::GET_STORE_INFO));
}

void StoreView::OnOffersUpdated()
{
    if (IsStoreState(StateMachine().CurrentState().Get()) && tabIndexToCategoryId.Contains(currentTabIndex)) {
        HandleTabSwitch(currentTabIndex);
    }
}

void StoreView::OnPriceChanged(StoreOffer&)
{
    RefreshActiveTiles();
}

void StoreView::StartEntranceAnimation()
{
    if (_entranceRoutine) {
        StopRoutine(_entranceRoutine);
    }
    _entranceRoutine = StartRoutine(EntranceAnimation());
}

Task<> StoreView::EntranceAnimation()
{
    const auto active = ActiveTiles();
    if (active.empty()) {
        co_return;
    }
    for (const auto& [index, holder] : active) {
        Dispatch(SendSingleEventCommand{.eventName = holder->tile->Owner().Name() + EVENT_WAIT, .isDelayed = true});
    }
    for (const auto& [index, holder] : active) {
        co_await WaitSeconds(_apparitionTimeDelay);
        if (holder) {
            Dispatch(SendSingleEventCommand{.eventName = holder->tile->Owner().Name() + EVENT_SHOW, .isDelayed = true});
        }
    }
}

} // namespace Halberd
