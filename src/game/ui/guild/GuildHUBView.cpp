/*
 * Switches the guild hub's panels on and off with the application state and follows the own
 * guild's war by comparing its dates with server time. Entering GuildHUBState binds the handlers
 * for guild updates, clock ticks and purchases, and leaving it unbinds them. Clock ticks and guild
 * updates both lead to GetGuildInfos when a phase has run out. The answer comes back through
 * ownGuildUpdated to RefreshAll, which picks the panel again and re-reads the war. The loading
 * indicator spans several refreshes: one refresh raises it, and a later one that sees another war
 * state starts the delayed hiding.
 */
#include "game/ui/guild/GuildHUBView.h"

#include "base/tasks/Routine.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/ui/guild/GuildGatchaWidget.h"
#include "game/ui/guild/GuildSelectionView.h"

namespace Halberd {
namespace {

/// After an answer with a new war state, the covered panels come back this many seconds later.
constexpr float INDICATOR_HIDE_DELAY = 1;

} // namespace

void GuildHUBView::Describe(TypeBuilder<GuildHUBView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("noGuildParent", &Self::_noGuildParent).Required();
    type.Field("haveGuildParent", &Self::_haveGuildParent).Required();
    type.Field("objToDisableOnIndicatorShows", &Self::_objToDisableOnIndicatorShows);
    type.Field("guildPvPLoadingIndicator", &Self::_guildPvPLoadingIndicator).Required();
    type.Field("guildInfoButtonParent", &Self::_guildInfoButtonParent);
    type.Field("guildGatchaWidget", &Self::_guildGatchaWidget);
}

void GuildHUBView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _timeModel = GetModel<TimeModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _constantModel = GetModel<ConstantsConfigModel>();
    _guildModel = GetModel<GuildModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _stateProxyService = GetService<ApplicationStateProxyService>();

    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    _guildModel->guildEnlisted.Bind({this, &Self::GuildEnlistedHandler});
    // The hub state may already be in force when this view becomes ready, and no change event
    // would then follow, so the current state is checked once by hand.
    if (const Handle<StateController> state = StateMachine().CurrentState()) {
        CheckViewActivate(*state);
    }
}

void GuildHUBView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_hideRoutine) {
        _hideRoutine->Stop();
    }
    StateMachine().onStateChanged.RemoveAll(this);
    // The models are filled in by OnCustomTesselReady, so each is tested in case destruction comes
    // first.
    if (_guildModel) {
        _guildModel->guildEnlisted.UnbindAll(this);
        _guildModel->ownGuildUpdated.UnbindAll(this);
    }
    if (_timeModel) {
        _timeModel->clockTicked.UnbindAll(this);
    }
    if (_storeModel) {
        _storeModel->offerPurchased.UnbindAll(this);
    }
}

bool GuildHUBView::ShouldShowGuildScreen() const
{
    return _guildModel->ownGuild && !_forceShowGuildSelection;
}

void GuildHUBView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckViewActivate(to);
}

// Runs for each state change. A state other than the hub hides the root and drops the handlers
// that matter only while the hub is open; guildEnlisted stays bound until the view is destroyed.
void GuildHUBView::CheckViewActivate(const StateController& state)
{
    if (!state.Is<GuildHUBState>()) {
        _forceShowGuildSelection = false;
        _root->SetActive(false);
        _guildModel->ownGuildUpdated.Unbind({this, &Self::RefreshAll});
        _storeModel->offerPurchased.Unbind({this, &Self::OfferPurchasedHandler});
        _timeModel->clockTicked.UnbindAll(this);
        return;
    }
    if (const auto* hub = dynamic_cast<const GuildHUBState*>(&state)) {
        // Without a context the flag keeps its value, which is false once a state other than the
        // hub has been entered.
        if (const Ref<GuildHUBStateContext> context = hub->GetStateContext()) {
            _forceShowGuildSelection = context->forceShowGuildSearch;
        }
    }
    _guildModel->ownGuildUpdated.Bind({this, &Self::RefreshAll});

    // The guild screens show the collection by power, unfiltered, with the campaign's team.
    Dispatch(New<SortPlayerSoldiersEvent>(SortPlayerSoldiersEvent::SORT_COLLECTION, SoldierSorting::POWER));
    Dispatch(
        New<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_COLLECTION, std::vector<uint32_t>{}, false));
    Dispatch(New<GameModeEvent>(GameModeEvent::UPDATE_SOLDIER_COLLECTION, GameMode::CAMPAIGN));

    HideAll();
    SetCorrectScreenActive();
    if (ShouldShowGuildScreen()) {
        GetGuildInfos();
    }
    // Unbinding first keeps a single tick handler if the hub state is entered twice in a row.
    _timeModel->clockTicked.UnbindAll(this);
    _timeModel->clockTicked.Bind({this, &Self::ClockTicked});
    _storeModel->offerPurchased.Bind({this, &Self::OfferPurchasedHandler});
    // This only hands over the models; it does not refresh the link.
    if (_guildGatchaWidget) {
        _guildGatchaWidget->InitializeGatchaLinkWidget(*_storeModel, *_playerSessionModel, *_playerProgressionModel,
                                                       *_stateProxyService);
    }
}

void GuildHUBView::SetCorrectScreenActive()
{
    const bool showsOwnGuild = ShouldShowGuildScreen();
    _noGuildParent->Owner().SetActive(!showsOwnGuild);
    _haveGuildParent->SetActive(showsOwnGuild);
    if (_guildInfoButtonParent) {
        _guildInfoButtonParent->SetActive(showsOwnGuild);
    }
    _root->SetActive(true);
}

void GuildHUBView::HideAll()
{
    _noGuildParent->Owner().SetActive(false);
    _haveGuildParent->SetActive(false);
}

/// One request at a time: every answer refreshes the timeline, which would ask again at once while the server still
/// answers the phase that should have ended, and the requests would pile up. The clock asks again once it is answered.
void GuildHUBView::GetGuildInfos()
{
    if (_isAskingForGuildInfos) {
        return;
    }
    _isAskingForGuildInfos = true;
    const auto quantity =
        static_cast<int>(_constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_SUGGESTION_DISPLAY_MAX));
    const auto event = New<GetGuildHubInfoEvent>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO, 0, quantity);
    // Both outcomes must clear the flag, because while it stays set every later call returns at
    // once and the timeline gets no new data.
    event->success = {this, [this] { _isAskingForGuildInfos = false; }};
    event->failed = {this, [this] { _isAskingForGuildInfos = false; }};
    Dispatch(event);
}

void GuildHUBView::RefreshAll()
{
    const Handle<StateController> state = StateMachine().CurrentState();
    if (!state || !state->Is<GuildHUBState>()) {
        return;
    }
    // The tick goes first so that a battle date already passed turns the war to WAR before the
    // title is refreshed. If both steps ask for guild information, the pending flag lets just one
    // request out.
    ClockTicked();
    SetCorrectScreenActive();
    if (ShouldShowGuildScreen()) {
        RefreshGuildPVPTitle();
    }
}

int GuildHUBView::SecondsTo(const std::string& date) const
{
    // A date that cannot be parsed gives 0, which the callers treat as a phase that is already
    // over. The cast drops any fraction, so 0.9 seconds left also counts as 0, and a past date
    // gives zero or a negative number.
    const std::optional<DateTime> end = DateTime::TryParse(date);
    if (!end) {
        return 0;
    }
    return static_cast<int>((*end - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
}

// Dereferences the own war without a test, so callers must first make sure there is one, as
// ClockTicked and RefreshGuildPVPTitle do.
int GuildHUBView::GetGuildMatchmakingDateLeftTime() const
{
    return SecondsTo(_guildModel->OwnWar()->matchmakingDate);
}

void GuildHUBView::ClockTicked()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    if (!war) {
        return;
    }
    switch (war->state) {
    case GuildPvpState::ENLISTMENT:
        if (GetGuildMatchmakingDateLeftTime() <= 0) {
            GetGuildInfos();
        }
        break;
    case GuildPvpState::MATCHMAKING_OK:
        if (SecondsTo(war->battleDate) <= 0) {
            // The start of the battle needs no request: its date is already known, so the phase is
            // advanced locally. The state must be written before the title refresh, which reads
            // the war again, and later ticks then compare against endDate instead.
            war->state = GuildPvpState::WAR;
            RefreshGuildPVPTitle();
        }
        break;
    case GuildPvpState::WAR:
        if (SecondsTo(war->endDate) <= 0) {
            GetGuildInfos();
        }
        break;
    default:
        break;
    }
}

void GuildHUBView::RefreshGuildPVPTitle()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    if (!war) {
        return;
    }
    // The pending check sees the state before the switch below can arm a new one, so a check armed
    // in this call is first run by the next refresh.
    if (_onRefreshGuildPVPTitle) {
        _onRefreshGuildPVPTitle(static_cast<int>(war->state));
    }
    int secondsLeft = 0;
    switch (war->state) {
    case GuildPvpState::MATCHMAKING_OK:
        secondsLeft = SecondsTo(war->battleDate);
        break;
    case GuildPvpState::WAR:
        secondsLeft = SecondsTo(war->endDate);
        break;
    case GuildPvpState::ENLISTMENT:
        secondsLeft = GetGuildMatchmakingDateLeftTime();
        // Enlistment is over but the state has not moved on, so the panels are covered until it
        // does. Testing the indicator first keeps repeated refreshes from arming the check again.
        if (secondsLeft < 1 && !IsLoadingIndicatorShowing()) {
            _onRefreshGuildPVPTitle = {this, &Self::TryToDisablePvPLoadingIndicator};
            _prevGuildWarState = static_cast<int>(war->state);
            ActivatePvPLoadingIndicator(true);
        }
        break;
    default:
        return;
    }
    // With 1 second left nothing is asked; at 0 or below the phase has run out and fresh
    // information is needed.
    if (secondsLeft < 1) {
        GetGuildInfos();
    }
}

bool GuildHUBView::IsLoadingIndicatorShowing() const
{
    return _guildPvPLoadingIndicator->IsActiveSelf();
}

void GuildHUBView::ActivatePvPLoadingIndicator(bool show)
{
    for (const Handle<SceneObject>& object : _objToDisableOnIndicatorShows) {
        object->SetActive(!show);
    }
    _guildPvPLoadingIndicator->SetActive(show);
}

void GuildHUBView::TryToDisablePvPLoadingIndicator(int currentGuildWarState)
{
    // The remembered state is the one in force when the indicator was raised. If that was
    // ENLISTMENT, another ENLISTMENT answer leaves the cover up, while MATCHMAKING_OK starts the
    // hiding.
    if (!IsLoadingIndicatorShowing() || currentGuildWarState == _prevGuildWarState) {
        return;
    }
    // A further refresh during the delay restarts it, so the panels return one full delay after
    // the last such refresh.
    if (_hideRoutine) {
        _hideRoutine->Stop();
    }
    _hideRoutine = StartRoutine(HideLoadingIndicatorLater());
}

Task<> GuildHUBView::HideLoadingIndicatorLater()
{
    co_await WaitSeconds(INDICATOR_HIDE_DELAY);
    // The check stays armed until the delay has passed; clearing it here stops later refreshes
    // from starting another hide. The routine handle is dropped as well, so that nobody stops a
    // routine that has finished.
    _onRefreshGuildPVPTitle = nullptr;
    _prevGuildWarState = NO_WAR_STATE;
    _hideRoutine = nullptr;
    ActivatePvPLoadingIndicator(false);
}

void GuildHUBView::GuildEnlistedHandler()
{
    GameAccessor::Execute(
        UpdateBattleContextCommand{.updatedContext = New<EnlistmentBattleContext>(GameMode::GUILD_ENLIST, 0, 0)});
    // The battle context and the cleared assignment are set before the state change, so that the
    // enlistment state does not start with an earlier selection.
    _playerSessionModel->ClearSelectedAssignmentData();
    _stateProxyService->ChangeState<GPVPEnlistmentState>();
}

void GuildHUBView::OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>& loots)
{
    if (!offer.IsGacha()) {
        return;
    }
    // The loot is stored before the change of state, so it is in the store model by the time the
    // gacha sequence begins. Other purchases are ignored here.
    _storeModel->lastLootPurchased = loots;
    StateMachine().ChangeState<GachaSequenceState>();
}

} // namespace Halberd
