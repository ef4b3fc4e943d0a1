#include "game/ui/header/HeaderView.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "framework/states/SubStateController.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/items/ItemsConfigModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/header/HeaderCommands.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StateUtils.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/objectives/PlayerProgressionModelExtension.h"
#include "game/helpers/tracking/TrackingHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/presentation/back-action/BackActionCommand.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/ui/toolkit/widgets/BadgeNotificationWidget.h"

namespace Halberd {
namespace {

using namespace ItemIdHelper;

constexpr char ENERGY_ICON_PVP[] = "UI/CurrencyIcons/EnergyIcons/EnergyIconPvP";
constexpr char ENERGY_ICON_PVE[] = "UI/CurrencyIcons/EnergyIcons/EnergyIconPvE";

bool IsEnergy(uint32_t id)
{
    return id == ARENA_ENERGY || id == CAMPAIGN_ENERGY;
}

std::string EnergyIconPath(uint32_t id)
{
    return id == ARENA_ENERGY ? ENERGY_ICON_PVP : ENERGY_ICON_PVE;
}

template <class... States>
bool IsAny(const BaseStateController& state)
{
    return (state.Is<States>() || ...);
}

/// The states whose tiles are drawn as the state lists them, and may be tapped.
bool DrawsItsOwnCurrencies(const BaseStateController& state)
{
    return IsAny<HUBState, PVEMissionChoiceState, SoldierSheetState, SoldierSheetActivatePopupState, GachaStoreState,
                 EventCampaignChoiceState, EventChildCampaignChoiceState, PVECampaignChoiceState,
                 DailyCampaignChoiceState, ObjectiveState, SettingsState, SoloPVPMainState, InboxState, GuildHUBState,
                 TimelineState>(state);
}

} // namespace

void HeaderView::Describe(TypeBuilder<HeaderView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("backIcon", &Self::_backIcon).Required();
    type.Field("settingsIcon", &Self::_settingsIcon).Required();
    type.Field("hubIcon", &Self::_hubIcon).Required();
    type.Field("backButton", &Self::_backButton).Required();
    type.Field("hubButton", &Self::_hubButton).Required();
    type.Field("tilePool", &Self::_tilePool).Required();
}

void HeaderView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    kpiTrackingService = GetService<KPITrackingService>();
    stateProxyService = GetService<ApplicationStateProxyService>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _badgeNotificationModel = GetModel<BadgeNotificationModel>();
    _objectivesConfigModel = GetModel<ObjectivesConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _objectiveModel = GetTesselModel<ObjectiveModel>(this);
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();

    _backButton->InitButton();
    _hubButton->InitButton();
    _backButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnBackClicked}});
    _hubButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnHubClicked}});
    _hubButton->BadgeNotification().Init(_badgeNotificationModel);
    _tilePool->Init();

    _root->SetActive(false);
    UpdateButtons(HeaderButtonStatus::HIDDEN);

    _playerProgressionModel->objectiveCompleted.Bind({this, &Self::OnObjectiveCompleted});
    _playerProgressionModel->soldierUnlocked.Bind({this, &Self::OnSoldierUnlocked});
    _playerProgressionModel->itemQuantitiesChanged.UnbindAll(this);
    _playerProgressionModel->itemQuantitiesChanged.Bind({this, &Self::OnItemQuantitiesChanged});
    _playerSessionModel->soldierCeremonyEnded.Bind({this, &Self::OnCeremonyEnded});

    GameAccessor::Execute(RegisterHeaderViewCommand{.view = this});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    ConstrainHeaderButtons(StateMachine().CurrentState().Get());
}

void HeaderView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    GameAccessor::Dispatch(UnregisterHeaderViewCommand());
    StateMachine().onStateChanged.RemoveAll(this);
    if (_subStateOwner) {
        _subStateOwner->subStateChanged.RemoveAll(this);
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->objectiveCompleted.UnbindAll(this);
        _playerProgressionModel->soldierUnlocked.UnbindAll(this);
        _playerProgressionModel->itemQuantitiesChanged.UnbindAll(this);
    }
    if (_playerSessionModel) {
        _playerSessionModel->soldierCeremonyEnded.UnbindAll(this);
        _playerSessionModel->soldierCeremonyCleared.Dispose();
    }
}

/// The current sub-state, when the current state has one.
const BaseStateController* HeaderView::CurrentState() const
{
    const Handle<StateController> state = StateMachine().CurrentState();
    if (state && state->HasSubStates()) {
        if (const BaseStateController* subState = state->SubStateMachine()->CurrentState().Get()) {
            return subState;
        }
    }
    return state.Get();
}

bool HeaderView::HaveObjectiveToClaim() const
{
    return IsThereObjectiveToClaim(*_playerProgressionModel, *_objectivesConfigModel, *_dateModel, *_objectiveModel);
}

void HeaderView::UpdateButtons(HeaderButtonStatus status)
{
    const bool haveObjectiveToClaim = HaveObjectiveToClaim();
    if (status == HeaderButtonStatus::NEED_REFRESH) {
        status = buttonStatus;
    }
    if (!haveObjectiveToClaim && status == buttonStatus) {
        return;
    }
    buttonStatus = status;
    switch (status) {
    case HeaderButtonStatus::DEFAULT:
        ShowDefaultLayout(haveObjectiveToClaim);
        break;
    case HeaderButtonStatus::DEFAULT_UNLESS_PVP: {
        const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
        const bool isPvp = context ? context->IsPvp() : _teamDeploymentModel->IsPvpMode();
        if (isPvp) {
            _backButton->Owner().SetActive(false);
            _hubButton->Owner().SetActive(false);
        } else {
            ShowDefaultLayout(haveObjectiveToClaim);
        }
        break;
    }
    case HeaderButtonStatus::HUB:
        _backButton->Owner().SetActive(false);
        ShowButton(*_hubButton, _settingsIcon);
        _hubButton->BadgeNotification().Display(false);
        break;
    case HeaderButtonStatus::ONLY_HUB_BUTTON:
        _backButton->Owner().SetActive(false);
        ShowButton(*_hubButton, _hubIcon);
        ShowHubBadge(haveObjectiveToClaim);
        break;
    case HeaderButtonStatus::HIDDEN:
    case HeaderButtonStatus::HIDDEN_STRETCHED:
        _backButton->Owner().SetActive(false);
        _hubButton->Owner().SetActive(false);
        break;
    case HeaderButtonStatus::NEED_REFRESH:
        break;
    }
}

void HeaderView::ShowDefaultLayout(bool haveObjectiveToClaim)
{
    ShowButton(*_backButton, _backIcon);
    ShowButton(*_hubButton, _hubIcon);
    ShowHubBadge(haveObjectiveToClaim);
    if (StateMachine().GetHistory().empty()) {
        _backButton->Owner().SetActive(false);
    }
}

void HeaderView::ShowButton(HB_StandardIconButton& button, const Ref<Sprite>& icon)
{
    button.Owner().SetActive(true);
    button.ChangeState(ButtonStateEnum::NORMAL);
    button.RefreshIcon(icon, CustomColorHelper::PUR_WHITE);
}

void HeaderView::ShowHubBadge(bool haveObjectiveToClaim)
{
    const Handle<StateController> state = StateMachine().CurrentState();
    const bool isOnObjectives = state && state->Is<ObjectiveState>();
    _hubButton->BadgeNotification().Display(haveObjectiveToClaim && !isOnObjectives);
}

void HeaderView::UpdateCurrencies(const std::vector<uint32_t>& currencyIDs)
{
    DisplayCurrencyTiles(currencyIDs, true);
    RefreshCurrencyTiles(CurrentState(), currencyIDs);
}

/// Without the gain's flight, the tile shows the new amount at once.
void HeaderView::UpdateMotionCurrencies(uint32_t id, float, const std::vector<uint32_t>& currencyIDs)
{
    RefreshCurrencyTiles(CurrentState(), currencyIDs);
    OnItemQuantitiesChanged(id, 0);
}

void HeaderView::RefreshCurrencyTiles(const BaseStateController* state, const std::vector<uint32_t>& currencyItemIds)
{
    if (!state) {
        return;
    }
    if (DrawsItsOwnCurrencies(*state)) {
        DisplayCurrencyTiles(currencyItemIds, true);
    } else if (state->Is<StoreState>()) {
        DisplayCurrencyTiles(currencyItemIds, false);
    } else if (IsAny<SoldierCollectionState, PlayerProfileState>(*state)) {
        HideTiles();
    }
}

void HeaderView::HideTiles()
{
    currencyIdToWidget.Clear();
    _tilePool->EndOfRefresh(0);
}

void HeaderView::DisplayCurrencyTiles(const std::vector<uint32_t>& currencyItemIds, bool overrideIsRefillable)
{
    currencyIdToWidget.Clear();
    int index = 0;
    for (const uint32_t id : currencyItemIds) {
        // A state may name a currency that this game's configuration does not have: it gets no tile, rather than an
        // empty one.
        if (currencyIdToWidget.Contains(id) || (!IsEnergy(id) && !_itemsConfigModel->itemsById.Contains(id))) {
            continue;
        }
        HeaderCurrencyWidget& tile = _tilePool->GetTile(index);
        ++index;
        currencyIdToWidget.Add(id, &tile);
        tile.Init();

        HeaderCurrencyWidget::Content content{.id = id};
        if (IsEnergy(id)) {
            const std::string base = EnergyIconPath(id);
            content.icon = Assets().Load<Sprite>(base + "Background");
            content.iconFill = Assets().Load<Sprite>(base);
            content.iconFillBackground = Assets().Load<Sprite>(base + "FillBackground");
            content.iconLightBack = Assets().Load<Sprite>(base + "FXCharge");
            content.iconFillBackgroundLight = Assets().Load<Sprite>(base + "FXFull");
        } else if (const Ref<ItemConfig> item = _itemsConfigModel->itemsById.GetOr(id, nullptr)) {
            content.icon = Assets().Load<Sprite>(item->iconPath);
        }
        content.amount = _playerProgressionModel->GetItemQuantity(id);
        content.cap = ItemHelper::GetItemCap(*_playerProgressionModel, *_itemsConfigModel, id);
        const bool isTappable = overrideIsRefillable && IsItemRefillable(id);
        content.isItemRefillable = isTappable && content.cap != 0;
        tile.SetTile(content);

        tile.onButtonNormalState().UnbindAll(this);
        tile.onButtonSelectedState().UnbindAll(this);
        if (isTappable) {
            tile.onButtonNormalState().Bind({this, &Self::OnClickCurrencyTiles});
            tile.onButtonSelectedState().Bind({this, &Self::OnClickCurrencyTiles});
        }
    }
    _tilePool->EndOfRefresh(index);
}

void HeaderView::OnItemQuantitiesChanged(uint32_t itemId, float)
{
    const Handle<HeaderCurrencyWidget>* tile = currencyIdToWidget.Find(itemId);
    if (tile && *tile) {
        (*tile)->UpdateCurrencyAmount(_playerProgressionModel->GetItemQuantity(itemId),
                                      ItemHelper::GetItemCap(*_playerProgressionModel, *_itemsConfigModel, itemId));
    }
}

void HeaderView::ApplicationStateChangedHandler(StateController* fromState, StateController& toState)
{
    if (fromState && fromState->HasSubStates()) {
        fromState->subStateChanged.RemoveAll(this);
    }
    _subStateOwner = nullptr;
    if (toState.HasSubStates() && toState.IsNot<BattleState>()) {
        toState.subStateChanged.RemoveAll(this);
        toState.subStateChanged.Add({this, &Self::SubStateChangedHandler});
        _subStateOwner = &toState;
    }
    ConstrainHeaderButtons(&toState);
}

void HeaderView::SubStateChangedHandler(SubStateController*, SubStateController& toState)
{
    ConstrainHeaderButtons(&toState);
}

void HeaderView::ConstrainHeaderButtons(const BaseStateController* state)
{
    if (!state || !TryGetHeaderButtons(*state)) {
        _root->SetActive(false);
        return;
    }
    _root->SetActive(true);
    const TypeInfo* previous = StateMachine().PeekHistoryHead();
    if (previous == &TypeOf<TeamDeploymentState>()) {
        if (state->Is<SoldierSheetState>()) {
            _hubButton->Owner().SetActive(false);
            buttonStatus = HeaderButtonStatus::NEED_REFRESH;
        } else if (state->Is<TeamDeploymentState>()) {
            _hubButton->Owner().SetActive(true);
        }
        return;
    }
    if (previous == &TypeOf<SoldierSheetState>() &&
        StateMachine().PeekState(*previous) == &TypeOf<TeamDeploymentState>()) {
        _hubButton->Owner().SetActive(false);
        buttonStatus = HeaderButtonStatus::NEED_REFRESH;
    }
}

void HeaderView::OnObjectiveCompleted()
{
    ConstrainHeaderButtons(CurrentState());
}

void HeaderView::OnSoldierUnlocked(uint32_t)
{
    _root->SetActive(false);
}

void HeaderView::OnCeremonyEnded(SoldierUpgradeType, bool)
{
    ConstrainHeaderButtons(CurrentState());
}

void HeaderView::OnClickCurrencyTiles(uint32_t currencyItemId)
{
    switch (currencyItemId) {
    case EVENT_ENERGY__RAID:
    case EVENT_ENERGY__CAMPAIGN:
    case ARENA_ENERGY:
    case CAMPAIGN_ENERGY:
        DisplayPopup(currencyItemId);
        break;
    case RAID_TOKENS:
        stateProxyService->ChangeState<FindItemState>({.stateData = New<FindItemStateContext>(RAID_TOKENS)});
        break;
    case CASH:
    case GOLD:
        SaveStoreStateAndUpdateCategory(StoreCategoryIdHelper::CURRENCY_ID);
        GoToStore();
        break;
    default:
        _storeModel->SetCurrentStoreCategoryId(StoreCategoryIdHelper::BUNDLES_ID);
        GoToStore();
        break;
    }
}

void HeaderView::SaveStoreStateAndUpdateCategory(const std::string& targetCategory)
{
    if (!isPlayerInCurrencyPurchaseQuickFlow) {
        isPlayerInCurrencyPurchaseQuickFlow = true;
        _storeModel->SaveStoreState();
    }
    _storeModel->ModifyCurrentCategory(targetCategory, false);
}

/// The store's currency popup is not part of the game yet: the guard tells the player so.
void HeaderView::DisplayPopup(uint32_t)
{
    MissingScreenGuard::TryOpenPopup("StoreCurrencyPopup");
}

void HeaderView::RestoreStoreState()
{
    if (isPlayerInCurrencyPurchaseQuickFlow) {
        isPlayerInCurrencyPurchaseQuickFlow = false;
        _storeModel->RestoreSavedStoreState();
    }
}

void HeaderView::GoToStore()
{
    if (_playerSessionModel->isPlayingUpgradeSequence) {
        SkipCeremonyThen(&Self::GoToStoreAfterCeremony);
        return;
    }
    stateProxyService->ChangeState<StoreState>();
}

void HeaderView::OnBackClicked(int)
{
    if (buttonStatus != HeaderButtonStatus::HUB) {
        GameAccessor::Dispatch(BackActionCommand());
    }
}

void HeaderView::OnHubClicked(int)
{
    if (buttonStatus == HeaderButtonStatus::HUB) {
        StateMachine().ChangeState<SettingsState>();
        return;
    }
    if (_playerSessionModel->isChapterEndCinematic) {
        _playerSessionModel->isChapterEndCinematic = false;
        _playerSessionModel->chapterEndCinematicTrigger.Execute();
        return;
    }
    if (_playerSessionModel->isLevelingUp) {
        _playerSessionModel->isLevelingUp = false;
        StateMachine().SetState<PlayerLevelUpState>();
        return;
    }
    if (_playerSessionModel->isPlayingUpgradeSequence) {
        RestoreStoreState();
        SkipCeremonyThen(&Self::GoToHubAfterCeremony);
        return;
    }
    kpiTrackingService->StartMeasuring(TrackingHelper::LOADING_TIMES_BACK_TO_HUB);
    RestoreStoreState();
    GoToHub();
}

void HeaderView::GoToHub()
{
    stateProxyService->SetState(TypeOf<HUBState>(), false);
}

void HeaderView::SkipCeremonyThen(void (HeaderView::*continuation)(bool))
{
    _playerSessionModel->soldierCeremonyCleared.UnbindAll(this);
    _playerSessionModel->soldierCeremonyCleared.Bind({this, continuation});
    _playerSessionModel->StopMotionSequence(true);
}

void HeaderView::GoToHubAfterCeremony(bool)
{
    _playerSessionModel->soldierCeremonyCleared.UnbindAll(this);
    GoToHub();
}

void HeaderView::GoToStoreAfterCeremony(bool)
{
    _playerSessionModel->soldierCeremonyCleared.UnbindAll(this);
    stateProxyService->ChangeState<StoreState>();
}

} // namespace Halberd
