/*
 * Runs the item search screen: it starts a search from the state's context, counts the results per
 * tab, and shows the tab that has something to offer. Three refreshers turn results into rows of
 * one shared scroll list, and the open tab decides which of them is bound to the list's reindexed
 * signal. State changes drive everything through CheckViewActivate, which compares search counters
 * to tell a new search from a mere return to the screen. Taps on tiles come back here as callbacks
 * and become commands, buy events or state changes.
 */
#include "game/ui/find-item/FindItemView.h"

#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/find-item/FindItemTestData.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/BuyContext.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/BuyEvent.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/meta/find-item/FindItemCommands.h"
#include "game/ui/find-item/FindItemMilestoneTilesRefresher.h"
#include "game/ui/find-item/FindItemMissionTilesRefresher.h"
#include "game/ui/find-item/FindItemScrollItem.h"
#include "game/ui/find-item/FindItemStoreOfferTilesRefresher.h"
#include "game/ui/store/StoreOfferNavigation.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Tab ids run below this bound and index the key and count arrays further down, so a new tab needs
// an entry in each of those arrays as well.
constexpr int TAB_COUNT = 4;
constexpr int ALL_OBJECTIVES = 7;
constexpr int DAILY_FARM_BIT = 1;
constexpr float LOCKED_SIM_SECONDS = 1;

} // namespace

void FindItemView::Describe(TypeBuilder<FindItemView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("noResultsBackground", &Self::_noResultsBackground).Required();
    type.Field("noResultsFeedback", &Self::_noResultsFeedback).Required();
    type.Field("tabWidget", &Self::_tabWidget).Required();
    type.Field("itemImage", &Self::_itemImage).Required();
    type.Field("itemName", &Self::_itemName).Required();
    type.Field("infiniteScrollBehaviour", &Self::_infiniteScrollBehaviour).Required();
    // The one field that is not required. When set, InitRefreshers feeds the refreshers sample
    // data in place of the search results.
    type.Field("IS_TEST_DATA_FORCED", &Self::IS_TEST_DATA_FORCED);
}

// Models are fetched first because the search, the tabs and the refreshers read them. The scroll
// view must exist before the routine starts, since InitRefreshers hands it to all three
// refreshers.
void FindItemView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    stateProxyService = GetService<ApplicationStateProxyService>();
    _itemLocatorModel = GetTesselModel<ItemLocatorModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _campaignsModel = GetModel<CampaignsConfigModel>();

    Dispatch(RestoreBattleContextCommand{});
    LaunchFindItemSearchIfNeeded();
    InitTabs();
    infiniteScroll = New<FindItemScrollView>(_infiniteScrollBehaviour);
    StartRoutine(InitializationComplete());
}

// An item id of 0 in the context means that nothing is to be searched. The same holds when the
// current state is not a FindItemState or has no context.
void FindItemView::LaunchFindItemSearchIfNeeded()
{
    const auto* state = dynamic_cast<const FindItemState*>(StateMachine().CurrentState().Get());
    const Ref<FindItemStateContext> context = state ? state->GetStateContext() : nullptr;
    if (context && context->findItemId != 0) {
        Dispatch(FindItemCommand{.itemId = context->findItemId});
    }
}

void FindItemView::InitTabs()
{
    _tabWidget->InitTabs();
    for (int tab = MISSIONS_TAB_ID; tab < TAB_COUNT; ++tab) {
        _tabWidget->InitTabButton(tab, {});
    }
}

/// The search command is handled at this frame's late update, so its result is read once the frame has ended.
Task<> FindItemView::InitializationComplete()
{
    co_await EndOfFrame();
    // The refreshers come first because CheckViewActivate uses them in both of its outcomes, even
    // when it only hides the screen.
    InitRefreshers();
    // The saved tab is copied before any tab switch can happen, because HandleTabSwitch writes the
    // newly opened tab over lastVisitedTabIndex.
    RetrieveTabIndexFromContext();
    _tabWidget->onTabSwitched.Bind({this, &Self::HandleTabSwitch});
    _playerProgressionModel->itemQuantitiesChanged.Bind({this, &Self::OnItemQuantitiesChanged});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The state may have been entered before the handler above was added, so the current one is
    // checked by hand. By now onTabSwitched is bound, which lets the first switch fill the list.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void FindItemView::InitRefreshers()
{
    const Handle<ItemsConfigModel> items = GetModel<ItemsConfigModel>();
    const Handle<GearsConfigModel> gears = GetModel<GearsConfigModel>();
    Handle<Object> results = _itemLocatorModel.Get();
    // Only the refreshers see the sample. The search counter and the header's item are still read
    // from _itemLocatorModel. The sample is held in a member, while the refreshers receive just a
    // handle to it.
    if (IS_TEST_DATA_FORCED) {
        _testData =
            New<FindItemTestData>(*_storeModel, *_eventModel, *_campaignsModel, *GetModel<LootTablesConfigModel>());
        results = _testData.Get();
    }
    const FindItemMissionModels models{
        .campaigns = _campaignsModel,
        .events = _eventModel,
        .player = _playerProgressionModel,
        .date = GetTesselModel<DateModel>(this),
        .constants = GetModel<ConstantsConfigModel>(),
        .unlockables = GetModel<UnlockablesConfigModel>(),
        .time = GetModel<TimeModel>(),
        .guild = GetTesselModel<GuildModel>(this),
    };
    // Each button has an open and a locked routine: the open ones start a battle or a simulation,
    // the locked ones explain or offer to buy what is lacking.
    const FindItemMissionRoutines routines{
        .onSelectEvent = {this, &Self::OnSelectEvent},
        .onEventInfo = {this, &Self::OnEventInfo},
        .onFightButtonClicked = {this, &Self::OnFightButtonClicked},
        .onClearButtonClicked = {this, &Self::OnSimulateButtonClicked},
        .onLockedFightButtonClicked = {this, &Self::OnLockedFightButtonClicked},
        .onLockedClearButtonClicked = {this, &Self::OnLockedClearButtonClicked},
    };
    _missionsRefresher =
        New<FindItemMissionTilesRefresher>(results, infiniteScroll.Get(), items, gears, models, routines);
    _milestonesRefresher = New<FindItemMilestoneTilesRefresher>(
        results, infiniteScroll.Get(), items, gears, _playerProgressionModel, GetModel<UnlockablesConfigModel>(),
        Delegate<void(int)>{this, &Self::RedirectToMilestone});
    // Vendor and orb offers share one handler; the navigation helper receives the offer itself.
    const FindItemStoreOfferTilesRefresher::OfferCallback openOffer{this, &Self::OnOfferClicked};
    _storeOffersRefresher = New<FindItemStoreOfferTilesRefresher>(results, infiniteScroll.Get(), items, gears,
                                                                  _storeModel, openOffer, openOffer);
}

void FindItemView::RetrieveTabIndexFromContext()
{
    const auto* state = dynamic_cast<const FindItemState*>(StateMachine().CurrentState().Get());
    const Ref<FindItemStateContext> context = state ? state->GetStateContext() : nullptr;
    if (context) {
        tabIndexFromContext = context->lastVisitedTabIndex;
    }
}

void FindItemView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // The refreshers are created only after the first frame has ended, so a view destroyed earlier
    // reaches this point without them. The same reason lies behind the other null checks.
    if (_missionsRefresher) {
        _missionsRefresher->Destroy();
    }
    if (_storeOffersRefresher) {
        _storeOffersRefresher->Destroy();
    }
    // This handler targets a refresher and not the view, so removing by `this` would not find it;
    // it has to be unbound by its stored value.
    if (infiniteScroll && currentScrollHandler) {
        infiniteScroll->reindexed.Unbind(currentScrollHandler);
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->itemQuantitiesChanged.UnbindAll(this);
    }
    if (_tabWidget) {
        _tabWidget->onTabSwitched.UnbindAll(this);
    }
    StateMachine().onStateChanged.RemoveAll(this);
}

void FindItemView::ApplicationStateChangedHandler(StateController*, StateController& next)
{
    CheckViewActivate(&next);
}

// Shows or hides the screen for the given state. A null state or one of another type fails the
// cast and hides it, which also stops the mission timers from updating unseen tiles.
void FindItemView::CheckViewActivate(const StateController* state)
{
    if (!dynamic_cast<const FindItemState*>(state)) {
        _root->SetActive(false);
        _missionsRefresher->UnbindTimers();
        return;
    }
    _root->SetActive(true);
    _playerSessionModel->isPickOrderOpen = false;
    // No search has been handled since the last visit, so the tab chosen then is simply opened
    // again. With latestSearch at 3, a searchCount of 3 ends here, while 4 goes on to rebuild the
    // results.
    if (latestSearch >= _itemLocatorModel->searchCount) {
        _tabWidget->SwitchTab(selectedTab);
        return;
    }
    latestSearch = _itemLocatorModel->searchCount;
    HandleNewSearch();
    // Runs last so that a tab remembered from the context wins over the one SelectTab chose.
    HandleTabIndexFromContext();
}

// The order matters: AnalyzeResults stores the four counts, and the titles, the locks, the choice
// of tab and the empty-result display are all derived from them. ShowResults also needs the
// selectedTab set by SelectTab.
void FindItemView::HandleNewSearch()
{
    AnalyzeResults();
    RefreshTabsTitles();
    LockEmptyTabs();
    SelectTab();
    ShowResults();
    RefreshHeader();
}

// These stored counts are a snapshot of one search. Later quantity changes refill the open tab but
// do not come through here, so titles and locks keep the values of the last search.
void FindItemView::AnalyzeResults()
{
    _missionsCount = _missionsRefresher->GetDisplayableTilesCount();
    _milestonesCount = _milestonesRefresher->GetDisplayableTilesCount();
    _vendorOffersCount = _storeOffersRefresher->GetVendorDisplayableTilesCount();
    _orbsOfferCount = _storeOffersRefresher->GetOrbsDisplayableTilesCount();
}

void FindItemView::RefreshTabsTitles()
{
    for (int tab = MISSIONS_TAB_ID; tab < TAB_COUNT; ++tab) {
        _tabWidget->SetTabTitle(tab, GetTabTitle(tab));
    }
}

// The index selects from both arrays, so their order must follow the tab ids and the index must
// lie from 0 to 3. With 5 missions, the first tab reads as the localized word followed by (5).
std::string FindItemView::GetTabTitle(int tabIndex) const
{
    static constexpr const char* KEYS[] = {"MISSION", "MILESTONE", "STORE", "GATCHA"};
    const int counts[] = {_missionsCount, _milestonesCount, _vendorOffersCount, _orbsOfferCount};
    return fmt::format("{0} ({1})", Localization::Get(KEYS[tabIndex], true), counts[tabIndex]);
}

void FindItemView::ResetTabTitles()
{
    static constexpr const char* KEYS[] = {"MISSION", "MILESTONE", "STORE", "GATCHA"};
    _missionsCount = 0;
    _milestonesCount = 0;
    _vendorOffersCount = 0;
    _orbsOfferCount = 0;
    for (int tab = MISSIONS_TAB_ID; tab < TAB_COUNT; ++tab) {
        _tabWidget->SetTabTitle(tab, Localization::GetReadable(KEYS[tab]));
    }
}

void FindItemView::LockEmptyTabs()
{
    const int counts[] = {_missionsCount, _milestonesCount, _vendorOffersCount, _orbsOfferCount};
    for (int tab = MISSIONS_TAB_ID; tab < TAB_COUNT; ++tab) {
        _tabWidget->LockTab(tab, counts[tab] == 0);
    }
}

// Picks the first tab with results, in tab order. Counts of 0, 2, 5 and 0 select the milestones.
// With no results at all it falls back to missions, so selectedTab still holds a valid id.
void FindItemView::SelectTab()
{
    if (_missionsCount > 0) {
        selectedTab = MISSIONS_TAB_ID;
    } else if (_milestonesCount > 0) {
        selectedTab = MILESTONES_TAB_ID;
    } else if (_vendorOffersCount > 0) {
        selectedTab = VENDOR_TAB_ID;
    } else if (_orbsOfferCount > 0) {
        selectedTab = ORB_DEPOT_TAB_ID;
    } else {
        selectedTab = MISSIONS_TAB_ID;
    }
}

void FindItemView::ShowResults()
{
    const int total = _missionsCount + _milestonesCount + _vendorOffersCount + _orbsOfferCount;
    // With nothing to show, no tab is switched to, so the content of each tab is hidden explicitly
    // and the no-results graphics take its place.
    if (total < 1) {
        for (int tab = MISSIONS_TAB_ID; tab < TAB_COUNT; ++tab) {
            _tabWidget->HideTabContent(tab);
        }
    } else {
        _tabWidget->SwitchTab(selectedTab);
    }
    _noResultsFeedback->SetActive(total == 0);
    _noResultsBackground->SetActive(total == 0);
}

void FindItemView::RefreshHeader()
{
    const Ref<ItemConfig> item = ItemHelper::GetItem(_itemLocatorModel->lastItemIdSearched,
                                                     *GetModel<ItemsConfigModel>(), *GetModel<GearsConfigModel>());
    // An id found in neither the items nor the gears leaves the header as it was, apart from the
    // logged error.
    if (!item) {
        LiveLogger::LogError("Cannot refresh header with null find item.");
        return;
    }
    _itemName->SetText(Localization::GetReadable(item->name, true));
    // The sprite loader may yield none.
    _itemImage->SetSprite(AssetBundlesHelper::LoadSpriteOrNone(item->iconPath));
    _itemName->Owner().SetActive(true);
    _itemImage->Owner().SetActive(true);
}

// A negative index means there is nothing to restore. Resetting to -1 makes the remembered tab
// count once, so a later search on this view opens the tab picked by SelectTab.
void FindItemView::HandleTabIndexFromContext()
{
    if (tabIndexFromContext < 0) {
        return;
    }
    _tabWidget->SwitchTab(tabIndexFromContext);
    tabIndexFromContext = -1;
}

// RefreshTab runs first because it sets selectedTab, which is then saved to the context. Mission
// timers are released on the other tabs, since the shared list no longer shows missions there.
void FindItemView::HandleTabSwitch(int newTab)
{
    RefreshTab(newTab);
    TryToSaveTabToContext(selectedTab);
    if (newTab != MISSIONS_TAB_ID) {
        _missionsRefresher->UnbindTimers();
    }
}

void FindItemView::RefreshTab(int tabIndex)
{
    selectedTab = tabIndex;
    // The list is shared, so the previous tab's refresher must be detached first; otherwise
    // scrolling would let two refreshers fill the same places.
    if (currentScrollHandler) {
        infiniteScroll->reindexed.Unbind(currentScrollHandler);
    }
    FindItemTilesRefresher* refresher = nullptr;
    if (tabIndex == MISSIONS_TAB_ID) {
        refresher = _missionsRefresher.Get();
        _missionsRefresher->RefreshMissionsPage();
    } else if (tabIndex == MILESTONES_TAB_ID) {
        refresher = _milestonesRefresher.Get();
        _milestonesRefresher->RefreshMilestonePage();
    } else if (tabIndex == VENDOR_TAB_ID) {
        refresher = _storeOffersRefresher.Get();
        _storeOffersRefresher->RefreshVendorPage();
    } else if (tabIndex == ORB_DEPOT_TAB_ID) {
        refresher = _storeOffersRefresher.Get();
        _storeOffersRefresher->RefreshOrbsPage();
    }
    // The handler is bound only after the page has been laid out, so the layout itself runs with
    // no tab handler attached. An unknown tab index leaves the handler empty, which the check at
    // the top of this method relies on.
    currentScrollHandler = {};
    if (refresher) {
        currentScrollHandler = {refresher, &FindItemTilesRefresher::RefreshTileDependingOnIndex};
        infiniteScroll->reindexed.Bind(currentScrollHandler);
    }
}

/// Coming back to this state through the history then opens the same tab.
void FindItemView::TryToSaveTabToContext(int tab) const
{
    const auto* state = dynamic_cast<const FindItemState*>(StateMachine().CurrentState().Get());
    const Ref<FindItemStateContext> context = state ? state->GetStateContext() : nullptr;
    if (context && context->lastVisitedTabIndex != tab) {
        context->lastVisitedTabIndex = tab;
    }
}

// Prices and attempts shown in the rows may depend on what the player owns, so the open tab is
// refilled. Other states are skipped, as returning to this one switches to the tab again.
void FindItemView::OnItemQuantitiesChanged(uint32_t, float)
{
    if (StateMachine().CurrentState()->Is<FindItemState>()) {
        RefreshTab(selectedTab);
    }
}

int FindItemView::ComputeMissionCounts(const std::vector<uint32_t>& missionIds) const
{
    int count = 0;
    for (const uint32_t missionId : missionIds) {
        count += (_playerProgressionModel->missionIdToObjectives.GetOr(missionId, 0) & 1) != 0 ? 1 : 0;
    }
    return count;
}

void FindItemView::OnFightButtonClicked(uint32_t missionId)
{
    _playerSessionModel->shouldPickOrderBeOpen = false;
    // The mission is selected before the deployment screen is requested.
    Execute(SelectFindItemMissionCommand{{.missionId = missionId, .mode = GameMode::CAMPAIGN}});
    Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::CAMPAIGN});
}

// Walks from mission to chapter to campaign to build the context. There is no fallback value here,
// unlike the GetOr lookups elsewhere, so the mission must belong to a configured chapter.
void FindItemView::OnSimulateButtonClicked(uint32_t missionId)
{
    const uint32_t chapterId = _campaignsModel->chapterIdsByMissionId.At(missionId);
    const uint32_t campaignId = _campaignsModel->chaptersById.At(chapterId)->campaignId;
    auto context = New<SimulateContext>(GameMode::CAMPAIGN, missionId, 0, chapterId, campaignId);
    Dispatch(SimulateTeamDeploymentBattleCommand{.context = std::move(context)});
}

/// A mission with no daily limit never runs out of attempts: what it lacks is its entry price.
bool FindItemView::IsAttemptsExhausted(uint32_t missionId) const
{
    // An unknown mission counts as not exhausted. Callers then go on to BuyEntry, which looks it
    // up again and does nothing.
    const Ref<MissionConfig> mission = _campaignsModel->missionsById.GetOr(missionId, nullptr);
    return mission && CampaignHelper::AreAttemptsExhausted(*mission, *_playerProgressionModel);
}

void FindItemView::TriggerBuy(Ref<IBuyContext> context)
{
    Dispatch(New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, std::move(context)));
}

// Offers one attempt refresh item as the price. The message, anchored to the given object, carries
// the text for not having enough items.
void FindItemView::BuyAttempt(uint32_t missionId, Handle<SceneObject> messageAnchor)
{
    const BuyMessage message{std::move(messageAnchor), "FLOATING_NOT_ENOUGH_ITEMS"_key.Get()};
    TriggerBuy(New<AttemptBuyContext>(static_cast<int>(missionId), AttemptBuyContext::NO_ID,
                                      Price{ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH, 1}, 0, message));
}

void FindItemView::BuyEntry(uint32_t missionId, Handle<SceneObject> messageAnchor)
{
    const Ref<MissionConfig> mission = _campaignsModel->missionsById.GetOr(missionId, nullptr);
    if (!mission) {
        return;
    }
    const Price cost = mission->entryPrice;
    const BuyMessage message{std::move(messageAnchor), "FLOATING_NOT_ENOUGH_ITEMS"_key.Get()};
    // The owned quantity of the price's item is passed along with the cost, so the buy context has
    // both what is needed and what is held.
    TriggerBuy(New<DefaultBuyContext>(cost, _playerProgressionModel->GetItemQuantity(cost.itemId), message));
}

// Exhausted attempts are dealt with before the entry price, because paying the entry would not
// help a mission with no attempts left. The attempt message hangs on the button's parent, the
// entry message on the button itself.
void FindItemView::OnLockedFightButtonClicked(Handle<SceneObject> buttonTransform, uint32_t missionId)
{
    if (IsAttemptsExhausted(missionId)) {
        BuyAttempt(missionId, buttonTransform->Parent());
        return;
    }
    BuyEntry(missionId, buttonTransform);
}

// Finds the first thing that blocks an instant clear, in this order: missing objectives, attempts,
// the auto-win token, and last the entry price.
void FindItemView::OnLockedClearButtonClicked(Handle<SceneObject> buttonTransform, uint32_t missionId)
{
    // The comparison is exact: a stored value of 3, or the 0 used for a mission never recorded,
    // shows the locked text, and only 7 passes. Objectives cannot be bought, so no buy event
    // follows.
    if (_playerProgressionModel->missionIdToObjectives.GetOr(missionId, 0) != ALL_OBJECTIVES) {
        Dispatch(DisplayFloatingTextCommand{.transform = buttonTransform,
                                            .text = "FLOATING_LOCKED_SIM"_key.GetReadable(),
                                            .duration = LOCKED_SIM_SECONDS});
        return;
    }
    if (IsAttemptsExhausted(missionId)) {
        BuyAttempt(missionId, buttonTransform->Parent());
        return;
    }
    // Holding a token leaves the entry price as the remaining obstacle.
    if (_playerProgressionModel->GetItemQuantity(ItemIdHelper::AUTOWIN_TOKEN) >= 1) {
        BuyEntry(missionId, buttonTransform);
        return;
    }
    const BuyMessage message{buttonTransform, "FLOATING_NOT_ENOUGH_ITEMS"_key.Get()};
    // The owned quantity is given as 0 because the check above has just found less than one token.
    TriggerBuy(New<DefaultBuyContext>(Price{ItemIdHelper::AUTOWIN_TOKEN, 1}, 0, message));
}

void FindItemView::OnSelectEvent(uint32_t eventId)
{
    const Ref<EventConfig> event = _eventModel->idToEventConfig.GetOr(eventId, nullptr);
    if (!event) {
        LiveLogger::LogError(fmt::format("Did not found the {0} event.", eventId));
        return;
    }
    // The event's first mission becomes the selection, so the event needs at least one. This
    // happens before the state change, which takes no mission of its own.
    Execute(SelectFindItemMissionCommand{{.missionId = event->missionIds.at(0), .mode = GameMode::EVENT}});
    // The type is tested as a set of bits: values 1 and 3 both contain the daily bit and open the
    // daily choice, while 2 opens the event choice.
    if ((static_cast<int>(event->type) & DAILY_FARM_BIT) != 0) {
        stateProxyService->ChangeState<DailyMissionChoiceState>();
    } else {
        stateProxyService->ChangeState<EventMissionChoiceState>();
    }
}

void FindItemView::OnEventInfo(uint32_t eventId)
{
    Execute(SelectFindItemEventCommand{{.eventId = eventId}});
    MissingScreenGuard::TryOpenPopup("CampaignInfoPopup");
}

void FindItemView::RedirectToMilestone(int milestoneType)
{
    // Daily login is the one milestone that opens a popup over the screen; the other known types
    // change state. Unknown types are ignored.
    switch (milestoneType) {
    case FindItemMilestoneTilesRefresher::TYPE_PVP:
        stateProxyService->ChangeState<SoloPVPMainState>();
        break;
    case FindItemMilestoneTilesRefresher::TYPE_GUILD_PVP:
        stateProxyService->ChangeState<GuildHUBState>();
        break;
    case FindItemMilestoneTilesRefresher::TYPE_DAILY_OBJECTIVES:
        stateProxyService->ChangeState<ObjectiveState>();
        break;
    case FindItemMilestoneTilesRefresher::TYPE_DAILY_LOGIN:
        MissingScreenGuard::TryOpenPopup("DailyRewardPopup");
        break;
    default:
        break;
    }
}

void FindItemView::OnOfferClicked(StoreOffer& clicked)
{
    // The store's current offer is set before navigation starts, so a screen opened by it can
    // already read the choice from the model.
    _storeModel->SetCurrentStoreOffer(Ref<StoreOffer>(&clicked));
    StoreOfferNavigation::OpenOffer(clicked);
}

} // namespace Halberd
