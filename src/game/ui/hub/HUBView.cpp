/*
 * Runs the hub screen's fixed buttons and puts the rest of the game back to a neutral state
 * whenever the player arrives there. Setup fetches the models first, then prepares the buttons,
 * then starts following language, state and objective changes. Each state change passes through
 * one check that shows the root in the hub state and hides it in any other. On arrival the same
 * check resets navigation, redraws the badges and sends out the requests for fresh data. Clicks
 * only change state, open a popup or open a web page.
 */
#include "game/ui/hub/HUBView.h"

#include "engine/logging/SharedSymbols.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/events/SettingsEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/SoldierStates.h"
#include "game/helpers/objectives/PlayerProgressionModelExtension.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/paths/URLHelper.h"
#include "game/helpers/tracking/TrackingHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/meta/crafting/GearCraftingCommands.h"
#include "game/meta/find-item/FindItemCommands.h"
#include "game/meta/hub-popups/HubPopupCommands.h"
#include "game/meta/upgrades/CheckSoldierUpgradeService.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/presentation/soldier-previews/SoldierPreviewCommands.h"

namespace Halberd {
namespace {

/// A soldier can rank up.
constexpr int RANK_UP_UPGRADE_MASK = 1;

} // namespace

// The rest of the class dereferences these fields without a null check, so each one is marked as
// required.
void HUBView::Describe(TypeBuilder<HUBView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("soldierButton", &Self::_soldierButton).Required();
    type.Field("objectiveButton", &Self::_objectiveButton).Required();
    type.Field("communityButton", &Self::_communityButton).Required();
    type.Field("surveyButton", &Self::surveyButton).Required();
    type.Field("timelineButton", &Self::_timelineButton).Required();
    type.Field("dailyRewardButton", &Self::_dailyRewardButton).Required();
    type.Field("mailBoxButton", &Self::_mailBoxButton).Required();
    type.Field("MOTDButton", &Self::_MOTDButton).Required();
}

// The id is appended last and exactly as given, so the suffix has to end where the id's value
// begins.
std::string HUBView::SurveyURL(const std::string& publicPlayerId)
{
    return std::string(URLHelper::EXTERNAL_URL_SURVEY) + URLHelper::EXTERNAL_URL_SURVEY_SUFFIX + publicPlayerId;
}

void HUBView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _trackingService = GetService<KPITrackingService>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _stateProxyService = GetService<ApplicationStateProxyService>();
    _checkSoldierUpgradeService = GetService<CheckSoldierUpgradeService>();
    _dateModel = GetTesselModel<DateModel>(this);
    _objectiveModel = GetTesselModel<ObjectiveModel>(this);
    _badgeNotificationModel = GetModel<BadgeNotificationModel>();
    _localizationModel = GetModel<LocalizationModel>();
    _objectivesConfigModel = GetModel<ObjectivesConfigModel>();
    _playerModel = GetModel<PlayerModel>();

    // The models must be fetched by now, because InitButtons hands the badge model to three of the
    // buttons.
    InitButtons();
    RefreshButtonTitles();
    _localizationModel->localizationUpdated.Bind({this, &Self::OnLocalizationUpdated});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The handler added above hears only of later changes, so the current state is checked by
    // hand. Without this, a view created while the hub is already open would miss its arrival
    // work.
    CheckState(StateMachine().CurrentState().Get());
    // Objective updates redraw the button in any state, even while the root is hidden, so it is up
    // to date when the hub shows again.
    _objectiveModel->objectiveInfoUpdated.Bind({this, &Self::RefreshObjectiveButton});
}

void HUBView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    // The models are fetched only in OnCustomTesselReady, so a view destroyed before that has
    // nothing to unbind from.
    if (_localizationModel) {
        _localizationModel->localizationUpdated.UnbindAll(this);
    }
    if (_objectiveModel) {
        _objectiveModel->objectiveInfoUpdated.UnbindAll(this);
    }
}

void HUBView::InitButtons()
{
    _soldierButton->InitButton();
    _soldierButton->BadgeNotification().Init(_badgeNotificationModel);

    _objectiveButton->InitButton();
    // This is only a starting state, which RefreshObjectiveButton later replaces from the player's
    // progress. The click callback and title of this button and the soldier button come from
    // RefreshButtonTitles, which must therefore run after this method.
    _objectiveButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    _objectiveButton->BadgeNotification().Init(_badgeNotificationModel);

    // Icon buttons are given no title, so a language change leaves them alone and their callbacks
    // are bound just once, here.
    InitIconButton(*_communityButton, &Self::OnCommunityClicked);
    InitIconButton(*surveyButton, &Self::OnSurveyClicked);
    InitIconButton(*_timelineButton, &Self::OnTimelineClicked);
    InitIconButton(*_dailyRewardButton, &Self::OnDailyRewardClicked);
    InitIconButton(*_mailBoxButton, &Self::OnMailBoxClicked);

    _mailBoxButton->RefreshIcon(Assets().Load<Sprite>(PathHelper::INBOX_ICON_GENERIC_PATH));
    _mailBoxButton->BadgeNotification().Init(_badgeNotificationModel);

    InitIconButton(*_MOTDButton, &Self::OnMOTDClicked);
}

void HUBView::InitIconButton(HB_StandardIconButton& button, void (HUBView::*onClick)(int))
{
    button.InitButton();
    button.SetState(ButtonStateEnum::NORMAL, {.callback = {this, onClick}});
}

/// Removing first keeps a language change from binding a callback twice.
void HUBView::RefreshButtonTitles()
{
    // The first call comes before anything is bound, so removing a listener that is not there has
    // to be harmless. The objective button needs two removals because it is clickable in two
    // states.
    _soldierButton->RemoveStateListener(ButtonStateEnum::NORMAL, {this, &Self::OnSoldiersClicked});
    _objectiveButton->RemoveStateListener(ButtonStateEnum::NORMAL, {this, &Self::OnObjectivesClicked});
    _objectiveButton->RemoveStateListener(ButtonStateEnum::CALL_TO_ACTION, {this, &Self::OnObjectivesClicked});

    _soldierButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnSoldiersClicked},
                                                       .title = "SOLDIER_LIST"_key.GetReadable(true)});
    const ReadableText activities = "ACTIVITIES"_key.GetReadable(true);
    // Both states get the same callback and title, so RefreshObjectiveButton can switch between
    // them without touching either.
    for (const ButtonStateEnum state : {ButtonStateEnum::NORMAL, ButtonStateEnum::CALL_TO_ACTION}) {
        _objectiveButton->SetState(state, {.callback = {this, &Self::OnObjectivesClicked}, .title = activities});
    }
}

void HUBView::CheckState(const StateController* state)
{
    // A null state counts as being outside the hub. Returning here also skips the resets, so
    // moving between other screens keeps their navigation.
    if (!state || !state->Is<HUBState>()) {
        _root->SetActive(false);
        return;
    }
    _root->SetActive(true);
    ResetNavigation();
    Refresh();

    Dispatch(
        New<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_COLLECTION, std::vector<uint32_t>(), false));
    Dispatch(New<GameModeEvent>(GameModeEvent::UPDATE_SOLDIER_COLLECTION, GameMode::CAMPAIGN));
    // Refresh has already drawn the objective button from the data at hand. If newer data arrives,
    // objectiveInfoUpdated draws it again.
    Dispatch(New<ObjectiveEvent>(ObjectiveEvent::OBJECTIVE_INFO));
    Dispatch(New<ObjectiveEvent>(ObjectiveEvent::OBJECTIVE_EVENTS));
    _playerSessionModel->SetCurrentPveCampaignConfig(nullptr);
    GameAccessor::Dispatch(TryShowNextHubPopupCommand());
    // The loading time is stopped after the refresh and the requests above, so whatever they do
    // synchronously is part of the measurement.
    _trackingService->TryStopAndSend(TrackingHelper::LOADING_TIMES_BACK_TO_HUB);
    Dispatch(New<ChangeQualitySettingsEvent>(ChangeQualitySettingsEvent::QUALITY_SETTINGS_RESULT,
                                             _playerSessionModel->qualitySettingsChangeState));
}

/// The other screens reopen where the player left them, until the player comes home.
void HUBView::ResetNavigation()
{
    // These values live in shared models rather than in this view, so they would outlast the
    // change of screen if they were not cleared here.
    _storeModel->SetCurrentStoreCategoryId({});
    _playerSessionModel->shouldSoldierTrainingBeOpen = false;
    _playerSessionModel->isPickOrderOpen = false;
    _playerSessionModel->shouldPickOrderBeOpen = false;
    Execute(ClearBattleContextCommand());
    GameAccessor::Dispatch(ResetGearCraftingHictoryCommand());
    GameAccessor::Dispatch(ResetFindItemCommand());
}

void HUBView::Refresh()
{
    // Unlike the objective badge, this one is worked out only on arrival in the hub, and it asks
    // about rank-ups alone.
    _soldierButton->BadgeNotification().Display(
        _checkSoldierUpgradeService->AreSoldiersUpgradable(RANK_UP_UPGRADE_MASK));
    surveyButton->Owner().SetActive(Global<SharedSymbols>().ALLOW_SURVEY);
    RefreshObjectiveButton();
}

void HUBView::RefreshObjectiveButton()
{
    const bool isClaimable =
        IsThereObjectiveToClaim(*_playerProgressionModel, *_objectivesConfigModel, *_dateModel, *_objectiveModel);
    _objectiveButton->BadgeNotification().Display(isClaimable);
    // Three cases follow. With a reward to claim, the button shows its badge and calls to action.
    // With nothing to claim but objectives still open, it calls to action without a badge. With
    // everything completed and claimed, it is plain.
    const bool callsToAction = isClaimable || !_playerProgressionModel->allObjectiveCompleted;
    _objectiveButton->ChangeState(callsToAction ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::NORMAL);
}

void HUBView::ApplicationStateChangedHandler(StateController* fromState, StateController& toState)
{
    // Previews are cleared on the way out of the hub, before the new state is checked. There may
    // be no previous state, hence the null test.
    if (fromState && fromState->Is<HUBState>()) {
        Execute(ClearSoldiersPreviewCommand());
    }
    CheckState(&toState);
}

void HUBView::OnLocalizationUpdated(const CultureInfoEx&)
{
    // The culture itself is not needed, as the titles are looked up again by key.
    RefreshButtonTitles();
}

void HUBView::OnSoldiersClicked(int)
{
    StateMachine().ChangeState<SoldierCollectionState>();
}

void HUBView::OnObjectivesClicked(int)
{
    _stateProxyService->ChangeState<ObjectiveState>();
}

void HUBView::OnCommunityClicked(int)
{
    ApplicationModel::OpenURL(Global<DeploymentSettings>().communityUrl);
}

void HUBView::OnSurveyClicked(int)
{
    // The address is built on each click, so it carries the player name held at that moment.
    ApplicationModel::OpenURL(SurveyURL(_playerModel->PlayerUniqueName()));
}

void HUBView::OnTimelineClicked(int)
{
    StateMachine().ChangeState<TimelineState>();
}

void HUBView::OnDailyRewardClicked(int)
{
    // The popup is chosen by a plain string, so the compiler will not catch a renamed popup. The
    // same goes for OnMOTDClicked.
    MissingScreenGuard::TryOpenPopup("DailyRewardPopup");
}

void HUBView::OnMailBoxClicked(int)
{
    // The inbox badge is marked as seen by the click itself, before the state change is requested,
    // and so does not depend on how that request turns out.
    _badgeNotificationModel->SetAsSeen(BadgeNotificationEnum::INBOX, "");
    _stateProxyService->ChangeState<InboxState>();
}

void HUBView::OnMOTDClicked(int)
{
    MissingScreenGuard::TryOpenPopup("MOTDPopup");
}

} // namespace Halberd
