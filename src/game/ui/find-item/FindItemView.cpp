#include "game/ui/find-item/FindItemView.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionAvailability.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemsConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/unlockables/UnlockableConfig.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/ui/UIHelper.h"
#include "game/meta/find-item/FindItemCommands.h"
#include "game/ui/find-item/FindItemTileWidget.h"
#include "game/ui/toolkit/tabs/TabPanelWidget.h"
#include "game/ui/toolkit/text/CustomText.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

/// The milestone kinds, in the order their tiles are listed.
constexpr uint32_t SOLO_PVP_MILESTONE = 0;
constexpr uint32_t GUILD_PVP_MILESTONE = 1;
constexpr uint32_t OBJECTIVES_MILESTONE = 2;
constexpr uint32_t LOGIN_MILESTONE = 3;

bool IsOfTabKind(const StoreOffer& offer, bool isVendor)
{
    if (!offer.category || offer.category->empty()) {
        return false;
    }
    return offer.category->starts_with(isVendor ? StoreCategoryIdHelper::STORE_CATEGORY_ID
                                                : StoreCategoryIdHelper::GACHA_CATEGORY_ID);
}

} // namespace

void FindItemView::Describe(TypeBuilder<FindItemView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("noResultsBackground", &Self::_noResultsBackground).Required();
    type.Field("noResultsFeedback", &Self::_noResultsFeedback).Required();
    type.Field("tabWidget", &Self::_tabWidget).Required();
    type.Field("itemImage", &Self::_itemImage).Required();
    type.Field("itemName", &Self::_itemName).Required();
    type.Field("tilePool", &Self::_tilePool).Required();
}

void FindItemView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _itemLocatorModel = GetTesselModel<ItemLocatorModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _itemsModel = GetModel<ItemsConfigModel>();
    _gearsModel = GetModel<GearsConfigModel>();
    _campaignsModel = GetModel<CampaignsConfigModel>();
    _unlockablesModel = GetModel<UnlockablesConfigModel>();

    _tilePool->Init();
    _tabWidget->InitTabs();
    for (int tab = MISSIONS_TAB_ID; tab <= ORB_DEPOT_TAB_ID; ++tab) {
        _tabWidget->InitTabButton(tab, {});
    }
    _tabWidget->onTabSwitched.Bind({this, &Self::SwitchTab});

    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void FindItemView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_tabWidget) {
        _tabWidget->onTabSwitched.Unbind({this, &Self::SwitchTab});
    }
}

void FindItemView::ApplicationStateChangedHandler(StateController*, StateController& next)
{
    CheckViewActivate(&next);
}

void FindItemView::CheckViewActivate(const StateController* state)
{
    const auto* findItemState = dynamic_cast<const FindItemState*>(state);
    if (!findItemState) {
        _root->SetActive(false);
        return;
    }
    _root->SetActive(true);
    const Ref<FindItemStateContext> context = findItemState->GetStateContext();
    const uint32_t itemId = context ? context->findItemId : 0;
    if (context && context->lastVisitedTabIndex != FindItemStateContext::TAB_INDEX_NOT_SET_VALUE) {
        _selectedTab = context->lastVisitedTabIndex;
    }
    const Ref<ItemConfig> item = ItemHelper::GetItem(itemId, *_itemsModel, *_gearsModel);
    _itemName->SetText(item ? Localization::Get(item->name) : std::string());
    _itemImage->SetSprite(item ? AssetBundlesHelper::LoadSpriteOrNone(item->iconPath) : nullptr);
    Dispatch(FindItemCommand{.itemId = itemId});
    RefreshResult();
}

void FindItemView::OnUpdate()
{
    if (_root->IsActiveSelf() && _itemLocatorModel && _itemLocatorModel->searchCount != _latestSearch) {
        RefreshResult();
    }
}

void FindItemView::RefreshResult()
{
    _latestSearch = _itemLocatorModel->searchCount;
    AnalyseResult();
    for (int tab = MISSIONS_TAB_ID; tab <= ORB_DEPOT_TAB_ID; ++tab) {
        _tabWidget->SetTabTitle(tab, GetTabTitle(tab));
    }
    _tabWidget->SwitchTab(_selectedTab);
    SwitchTab(_selectedTab);
}

void FindItemView::AnalyseResult()
{
    const ItemLocatorModel& result = *_itemLocatorModel;
    _missionsCount = 0;
    for (const auto& [missionId, location] : result.locationsByMissionId) {
        _missionsCount += _campaignsModel->missionsById.Contains(missionId) ? 1 : 0;
    }
    const bool hasLogin = result.dailyRewards || result.lifetimeRewards;
    _milestonesCount = int(result.soloPvp) + int(result.guildPvp) + int(result.objectives) + int(hasLogin);
    _vendorOffersCount = std::ssize(ShownOffers(true));
    _orbsOfferCount = std::ssize(ShownOffers(false));
}

std::string FindItemView::GetTabTitle(int tabIndex) const
{
    static constexpr const char* KEYS[] = {"MISSION", "MILESTONE", "STORE", "GATCHA"};
    const int counts[] = {_missionsCount, _milestonesCount, _vendorOffersCount, _orbsOfferCount};
    return fmt::format("{0} ({1})", Localization::Get(KEYS[tabIndex], true), counts[tabIndex]);
}

std::vector<Ref<StoreOffer>> FindItemView::ShownOffers(bool isVendor) const
{
    std::vector<Ref<StoreOffer>> offers;
    for (const auto& [reference, location] : _itemLocatorModel->locationsByStoreOfferId) {
        const Ref<StoreOffer> offer = _storeModel->FindOfferByReference(reference);
        if (offer && offer->visibility && IsOfTabKind(*offer, isVendor)) {
            offers.push_back(offer);
        }
    }
    return offers;
}

void FindItemView::SwitchTab(int tabIndex)
{
    _selectedTab = tabIndex;
    RememberTab();
    _shownIds.clear();
    if (tabIndex == MISSIONS_TAB_ID) {
        RefreshMissionsPage();
    } else if (tabIndex == MILESTONES_TAB_ID) {
        RefreshMilestonesPage();
    } else {
        RefreshOffersPage(tabIndex == VENDOR_TAB_ID);
    }
    _tilePool->EndOfRefresh(std::ssize(_shownIds));
    const bool isEmpty = _shownIds.empty();
    _noResultsBackground->SetActive(isEmpty);
    _noResultsFeedback->SetActive(isEmpty);
}

/// The tab is kept in the state's context, so that coming back from a mission or an offer opens it again.
void FindItemView::RememberTab() const
{
    const auto* state = dynamic_cast<const FindItemState*>(StateMachine().CurrentState().Get());
    const Ref<FindItemStateContext> context = state ? state->GetStateContext() : nullptr;
    if (context) {
        context->lastVisitedTabIndex = _selectedTab;
    }
}

void FindItemView::RefreshMissionsPage()
{
    // Open missions first, then the locked ones, each in the order the search met them.
    for (const bool isLockedPass : {false, true}) {
        for (const auto& [missionId, location] : _itemLocatorModel->locationsByMissionId) {
            const Ref<MissionConfig> mission = _campaignsModel->missionsById.GetOr(missionId, nullptr);
            if (!mission) {
                if (!isLockedPass) {
                    LiveLogger::LogWarning("No Campaign found for " + std::to_string(missionId));
                }
                continue;
            }
            const std::string lockedText = MissionLockedText(*mission);
            if (lockedText.empty() == isLockedPass) {
                continue;
            }
            AddMissionTile(*mission, location, lockedText);
        }
    }
}

void FindItemView::AddMissionTile(const MissionConfig& mission, const ItemLocationInfo& location,
                                  const std::string& lockedText)
{
    const int index = std::ssize(_shownIds);
    _shownIds.push_back(mission.missionId);
    const std::string rewards =
        fmt::format("{} ({})", Localization::Get("FIND_ITEM_REWARDS"), std::ssize(location.rewards));
    const bool isLocked = !lockedText.empty();
    FindItemTileWidget& tile = _tilePool->GetTile(index, TileCallbacks());
    tile.SetTile(MissionTitle(mission), isLocked ? lockedText : rewards, Localization::Get("FIGHT", true), isLocked);
    const MissionAvailability autoWin =
        CampaignHelper::GetNbAutoWinPossible(*_playerProgressionModel, *_campaignsModel, mission.missionId);
    tile.SetClearButton(Localization::Get("CLEAR", true), isLocked ? ButtonStateEnum::LOCK : autoWin.availability);
}

std::string FindItemView::MissionTitle(const MissionConfig& mission) const
{
    const Ref<ChapterConfig> chapter = _campaignsModel->chaptersById.GetOr(mission.chapterId, nullptr);
    if (!chapter) {
        return {};
    }
    const auto position = std::ranges::find(chapter->missionsIds, mission.missionId) - chapter->missionsIds.begin();
    const std::string missionName = CampaignHelper::GetMissionName(chapter->index, int(position));
    const Ref<CampaignConfig> campaign = _campaignsModel->campaignsById.GetOr(chapter->campaignId, nullptr);
    if (!campaign) {
        return missionName;
    }
    const std::string campaignName = Localization::Get("CAMPAIGN_TITLE_" + Unicode::ToUpper(campaign->id));
    return fmt::format("{} \u00b7 {}", campaignName, missionName);
}

std::string FindItemView::MissionLockedText(const MissionConfig& mission) const
{
    const Ref<ChapterConfig> chapter = _campaignsModel->chaptersById.GetOr(mission.chapterId, nullptr);
    const Ref<CampaignConfig> campaign =
        chapter ? _campaignsModel->campaignsById.GetOr(chapter->campaignId, nullptr) : nullptr;
    if (!campaign) {
        return {};
    }
    if (UIHelper::IsPveMissionUnlocked(mission, *campaign, *_playerProgressionModel)) {
        return {};
    }
    return UIHelper::GetPveMissionLockedText(mission, *campaign, *_playerProgressionModel, *_unlockablesModel);
}

bool FindItemView::IsMilestoneLocked(uint32_t milestoneType) const
{
    if (milestoneType == SOLO_PVP_MILESTONE) {
        return !_playerProgressionModel->HasPlayerUnlockable(UnlockableType::PVP);
    }
    if (milestoneType == GUILD_PVP_MILESTONE) {
        return !_playerProgressionModel->HasPlayerUnlockable(UnlockableType::GUILD_PVP);
    }
    return false;
}

std::string FindItemView::MilestoneRequirementText(uint32_t milestoneType) const
{
    const UnlockableType type = milestoneType == SOLO_PVP_MILESTONE ? UnlockableType::PVP : UnlockableType::GUILD_PVP;
    const Ref<UnlockableConfig> unlockable = _unlockablesModel->unlockablesByType.GetOr(type, nullptr);
    const int level = unlockable ? unlockable->value : 0;
    return Strings::Replace(Localization::Get("MIN_LVL_REQUIREMENT"), "{:PlayerLevel}", std::to_string(level));
}

void FindItemView::RefreshMilestonesPage()
{
    const ItemLocatorModel& result = *_itemLocatorModel;
    const std::pair<uint32_t, bool> milestones[] = {
        {SOLO_PVP_MILESTONE, result.soloPvp},
        {GUILD_PVP_MILESTONE, result.guildPvp},
        {OBJECTIVES_MILESTONE, result.objectives},
        {LOGIN_MILESTONE, result.dailyRewards || result.lifetimeRewards},
    };
    static constexpr const char* TITLES[] = {"FIND_ITEM_MILESTONE_PVP", "FIND_ITEM_MILESTONE_GUILD_PVP",
                                             "FIND_ITEM_MILESTONE_OBJECTIVES", "FIND_ITEM_MILESTONE_LOGIN"};
    for (const auto& [type, isFound] : milestones) {
        if (isFound) {
            _shownIds.push_back(type);
        }
    }
    // A locked PvP tile goes last, and a locked guild war tile after it.
    for (const uint32_t type : {SOLO_PVP_MILESTONE, GUILD_PVP_MILESTONE}) {
        const auto found = std::ranges::find(_shownIds, type);
        if (found != _shownIds.end() && IsMilestoneLocked(type)) {
            _shownIds.erase(found);
            _shownIds.push_back(type);
        }
    }
    for (int index = 0; index < std::ssize(_shownIds); ++index) {
        const uint32_t type = _shownIds[index];
        const bool isLocked = IsMilestoneLocked(type);
        const std::string subtitle =
            isLocked ? MilestoneRequirementText(type) : Localization::Get("FIND_ITEM_MILESTONE_SUBTITLE");
        const char* status = isLocked ? "FIND_ITEM_LOCKED" : "FIND_ITEM_ENTER";
        FindItemTileWidget& tile = _tilePool->GetTile(index, TileCallbacks());
        tile.SetTile(Localization::Get(TITLES[type]), subtitle, Localization::Get(status, true), isLocked);
        tile.HideClearButton();
    }
}

void FindItemView::RefreshOffersPage(bool isVendor)
{
    for (const Ref<StoreOffer>& offer : ShownOffers(isVendor)) {
        const int index = std::ssize(_shownIds);
        _shownIds.push_back(offer->reference);
        FindItemTileWidget& tile = _tilePool->GetTile(index, TileCallbacks());
        tile.SetTile(Localization::Get(offer->nameKey), offer->GetFormattedPrice(), Localization::Get("STORE", true),
                     false);
    }
}

void FindItemView::OnTileClicked(int index)
{
    const uint32_t id = _shownIds.at(index);
    if (_selectedTab == MISSIONS_TAB_ID) {
        OnFightButtonClicked(id);
        return;
    }
    if (_selectedTab == MILESTONES_TAB_ID) {
        OnMilestoneClicked(id);
        return;
    }
    GetService<ApplicationStateProxyService>()->ChangeState<StoreState>();
}

void FindItemView::OnMilestoneClicked(uint32_t milestoneType)
{
    if (milestoneType == SOLO_PVP_MILESTONE) {
        GetService<ApplicationStateProxyService>()->ChangeState<SoloPVPMainState>();
    } else if (milestoneType == GUILD_PVP_MILESTONE) {
        GetService<ApplicationStateProxyService>()->ChangeState<GuildHUBState>();
    } else if (milestoneType == OBJECTIVES_MILESTONE) {
        GetService<ApplicationStateProxyService>()->ChangeState<ObjectiveState>();
    } else {
        MissingScreenGuard::TryOpenPopup("DailyRewardPopup");
    }
}

std::pair<ButtonCallback, ButtonCallback> FindItemView::TileCallbacks()
{
    return {ButtonCallback{this, &Self::OnTileClicked}, ButtonCallback{this, &Self::OnClearClicked}};
}

void FindItemView::OnClearClicked(int index)
{
    OnSimulateButtonClicked(_shownIds.at(index));
}

void FindItemView::OnSimulateButtonClicked(uint32_t missionId)
{
    const uint32_t chapterId = _campaignsModel->chapterIdsByMissionId.At(missionId);
    const uint32_t campaignId = _campaignsModel->chaptersById.At(chapterId)->campaignId;
    auto context = New<SimulateContext>(GameMode::CAMPAIGN, missionId, 0, chapterId, campaignId);
    Dispatch(SimulateTeamDeploymentBattleCommand{.context = std::move(context)});
}

void FindItemView::OnFightButtonClicked(uint32_t missionId)
{
    Execute(SelectFindItemMissionCommand{{.missionId = missionId, .mode = GameMode::CAMPAIGN}});
    Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::CAMPAIGN});
}

} // namespace Halberd
