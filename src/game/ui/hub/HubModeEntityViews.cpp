/*
 * Draws three hub entries, for limited-time events, daily operations and solo PvP, and opens the
 * matching screen when one is clicked. Each view fetches its models and services in
 * OnCustomTesselReady, binds to the model signals in InitializationComplete and unbinds in
 * OnCustomDestroy. Model signals, the looping timer and, for events and PvP, a return to the hub
 * then lead to a redraw. The event and daily views hold a reference to the one event on show,
 * which their countdowns read. A countdown that runs out dispatches an event to ask for fresh
 * data.
 */
#include "game/ui/hub/HubModeEntityViews.h"

#include "base/log/Console.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/time/DateModel.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/events/PvpEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"

namespace Halberd {
namespace {

// Splits one event list between two views: the event entry skips what this accepts, and the daily
// entry takes nothing else.
bool IsDaily(const EventConfig& event)
{
    return event.type == EventKind::DAILY_FARM;
}

/// Whole seconds from `now` to the event's end; none of an end that does not read as a date.
int SecondsTo(const std::string& end, DateTime now)
{
    const std::optional<DateTime> closing = DateTime::TryParse(end);
    // The cast drops fractions, so 0.9 seconds left reads as 0. An end 90 seconds past gives -90.
    // An unreadable end gives 0, and all three pass the callers' `remaining < 1` test.
    return closing ? static_cast<int>((*closing - now).TotalSeconds()) : 0;
}

void SetShown(Image& image, bool isShown)
{
    image.SetEnabled(isShown);
}

} // namespace

void EventHUBEntityView::Describe(TypeBuilder<EventHUBEntityView>& type)
{
    // The view uses these four handles without a null check, so each must be assigned.
    type.Field("eventTitle", &Self::_eventTitle).Required();
    type.Field("completion", &Self::_completion).Required();
    type.Field("eventPreview", &Self::_eventPreview).Required();
    type.Field("completionFill", &Self::_completionFill).Required();
}

// Relies on orderedEventIds being sorted already, so SortEvents has to run first. An id with no
// entry in idToEventConfig is skipped and the search goes on.
Ref<EventConfig> EventHUBEntityView::FirstEvent(const EventModel& events)
{
    for (const uint32_t eventId : events.orderedEventIds) {
        const Ref<EventConfig> event = events.idToEventConfig.GetOr(eventId, nullptr);
        if (event && !IsDaily(*event)) {
            return event;
        }
    }
    return nullptr;
}

// Walks the non-daily events in the order of activeEvents, not of orderedEventIds. With 4, 7 and 9
// open, 7 leads to 9, 9 wraps to 4, and an id that is not among them, such as 5, also gives 4. A
// single open event follows itself.
Ref<EventConfig> EventHUBEntityView::NextEventInRotation(const EventModel& events, uint32_t rememberedId)
{
    std::vector<Ref<EventConfig>> opened;
    for (const Ref<EventConfig>& event : events.activeEvents) {
        if (!IsDaily(*event)) {
            opened.push_back(event);
        }
    }
    if (opened.empty()) {
        return nullptr;
    }
    const auto remembered = std::ranges::find(opened, rememberedId, &EventConfig::eventId);
    // The comparison with `end()` has to come first, since `remembered + 1` must not be formed
    // from the end iterator.
    if (remembered == opened.end() || remembered + 1 == opened.end()) {
        return opened.front();
    }
    return *(remembered + 1);
}

void EventHUBEntityView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _stateProxyService = GetService<ApplicationStateProxyService>();
    _eventModel = GetTesselModel<EventModel>(this);
    // Leaves the entry blank until InitializationComplete draws the first event.
    ClearPreview();
}

void EventHUBEntityView::ClearPreview()
{
    _eventTitle->SetText("");
    _completion->SetText("");
    _timeRemaining->SetText("");
    SetShown(*_eventPreview, false);
    SetShown(*_completionFill, false);
}

void EventHUBEntityView::InitializationComplete()
{
    Super::InitializationComplete();
    _eventModel->eventInfoUpdated.Bind({this, &Self::OnEventInfoUpdated});
    // Draws from what the model already holds, since its signal may have fired before the binding.
    // The argument is ignored.
    OnEventInfoUpdated(true);
}

void EventHUBEntityView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // StopFollowingProgress does not check the model itself, so a view destroyed before the model
    // was set needs this test.
    if (_playerProgressionModel) {
        StopFollowingProgress();
    }
    if (_eventModel) {
        _eventModel->eventInfoUpdated.UnbindAll(this);
    }
}

void EventHUBEntityView::OnUnlockableReached(const std::vector<UnlockableType>& types)
{
    Super::OnUnlockableReached(types);
    // The list of types is not examined here: whichever type was reached, the badge is refreshed
    // if the entry is unlocked.
    if (IsUnlocked()) {
        DisplayBadgeNotification();
    }
}

void EventHUBEntityView::DisplayBadgeNotification()
{
    // The negation shows the badge while HasPlayerUnlockable is true for EVENT_HUB and hides it
    // otherwise.
    badgeNotification->SetHidden(!_playerProgressionModel->HasPlayerUnlockable(UnlockableType::EVENT_HUB));
}

void EventHUBEntityView::OnNormalButtonClick(int index)
{
    Super::OnNormalButtonClick(index);
    // Keeps OnEventInfoUpdated from redrawing the preview while the choice screen is open. The
    // next entry into HUBState binds it again.
    _eventModel->eventInfoUpdated.Unbind({this, &Self::OnEventInfoUpdated});
    _stateProxyService->ChangeState<EventCampaignChoiceState>();
}

// The sort takes the player's level and two clocks, the player's local time and the server's UTC.
// All of them can move on between two calls, hence a new sort before an event is chosen.
void EventHUBEntityView::SortEvents()
{
    _eventModel->SortEvents(_playerProgressionModel->playerLevel, _dateModel->CurrentPlayerTimeZoneDateTime(),
                            _dateModel->GetCurrentServerUtcDateTime());
}

// Goes back to the first sorted event and leaves currentEventId alone, so the rotation later
// resumes from the event it last chose, not from the one shown here.
void EventHUBEntityView::OnEventInfoUpdated(bool)
{
    if (_eventModel->idToEventConfig.IsEmpty()) {
        ShowEvent(nullptr);
        return;
    }
    SortEvents();
    ShowEvent(FirstEvent(*_eventModel));
}

void EventHUBEntityView::OnCustomApplicationStateChanged(StateController* fromState, StateController& toState)
{
    Super::OnCustomApplicationStateChanged(fromState, toState);
    if (!toState.Is<HUBState>()) {
        return;
    }
    SortEvents();
    const Ref<EventConfig> next = NextEventInRotation(*_eventModel, currentEventId);
    // With nothing open the remembered id is kept, and the rotation can go on from it once events
    // are back.
    if (next) {
        currentEventId = next->eventId;
    }
    ShowEvent(next);
    _eventModel->eventInfoUpdated.Bind({this, &Self::OnEventInfoUpdated});
}

void EventHUBEntityView::ShowEvent(Ref<EventConfig> event)
{
    // Stored before anything is drawn, because SecondsToClosing, RefreshCompletion and the two hub
    // soldier overrides read the member, not the argument.
    _currentEvent = std::move(event);
    // The progress handlers may still be bound after this return; their own check of _currentEvent
    // makes them do nothing.
    if (!_currentEvent) {
        ClearPreview();
        Console::Warning("No event to show in the Hub preview.");
        return;
    }
    const EventConfig& shown = *_currentEvent;
    _eventTitle->SetText(Localization::GetReadable(shown.inGameTitle, true));
    if (!shown.tileHubBackground.empty()) {
        const Ref<Sprite> preview = Assets().Load<Sprite>(shown.tileHubBackground);
        _eventPreview->SetSprite(preview);
        SetShown(*_eventPreview, true);
        if (Global<SharedSymbols>().IS_IN_EDITOR && !preview) {
            LiveLogger::LogWarning(fmt::format("Cannot find the {} hub preview asset", shown.tileHubBackground));
            _eventPreview->SetColor(Color::CYAN);
            SetShown(*_eventPreview, false);
        } else if (Global<SharedSymbols>().IS_IN_EDITOR) {
            // Undoes the cyan tint that an earlier event with a missing sprite left on this same
            // image.
            _eventPreview->SetColor(Color::WHITE);
        }
    }
    UpdateCountdown(shown.type == EventKind::PERMANENT ? 0 : SecondsToClosing());

    // The event shown before may have followed the other signal, so both are unbound before one is
    // bound. Classic PvE events follow mission objectives, the others item quantities.
    StopFollowingProgress();
    UpdateHubSoldier();
    if (shown.meta == EventMetaType::CLASSIC_PVE) {
        _playerProgressionModel->missionObjectivesChanged.Bind({this, &Self::OnMissionObjectivesChanged});
    } else {
        _playerProgressionModel->itemQuantitiesChanged.Bind({this, &Self::OnItemQuantitiesChanged});
    }
    RefreshCompletion();
}

void EventHUBEntityView::StopFollowingProgress()
{
    _playerProgressionModel->itemQuantitiesChanged.Unbind({this, &Self::OnItemQuantitiesChanged});
    _playerProgressionModel->missionObjectivesChanged.Unbind({this, &Self::OnMissionObjectivesChanged});
}

/// An event of a group shows the best completion among the group's.
void EventHUBEntityView::RefreshCompletion()
{
    // _currentEvent must be set: ShowEvent and both progress handlers check it before they call
    // this.
    const EventConfig& shown = *_currentEvent;
    int percents = shown.GetEventPercentCompletion(_playerProgressionModel.Get());
    if (shown.HasEventGroup()) {
        for (const uint32_t eventId : _eventModel->orderedEventIds) {
            const Ref<EventConfig> other = _eventModel->idToEventConfig.GetOr(eventId, nullptr);
            if (other && other->groupId == shown.groupId) {
                // With 40 for the shown event and 65 and 20 for others of its group, percents ends
                // at 65, giving "65%" and a fill of 0.65. The shown event may meet itself in this
                // loop, which changes nothing.
                percents = std::max(percents, other->GetEventPercentCompletion(_playerProgressionModel.Get()));
            }
        }
    }
    _completion->SetText(fmt::format("{}%", percents));
    _completionFill->SetFillAmount(static_cast<float>(percents) / 100);
    SetShown(*_completionFill, true);
}

void EventHUBEntityView::OnItemQuantitiesChanged(uint32_t itemId, float)
{
    // The signal reports whichever item changed, so the id is compared with the event's point item
    // to avoid needless redraws.
    if (_currentEvent && itemId == _currentEvent->pointItemId) {
        RefreshCompletion();
    }
}

void EventHUBEntityView::OnMissionObjectivesChanged(uint32_t, int mask)
{
    // Only the lowest bit of the mask counts: 5 (binary 101) refreshes the completion, 6 (binary
    // 110) does not.
    if (_currentEvent && (mask & 1) != 0) {
        RefreshCompletion();
    }
}

int EventHUBEntityView::SecondsToClosing() const
{
    // The event's own flag picks the clock, so that closingTime is compared with the time of the
    // zone it is meant for. _currentEvent must not be null.
    return SecondsTo(_currentEvent->closingTime, _dateModel->GetCurrentDateTime(_currentEvent->isTimeZoneGlobal));
}

void EventHUBEntityView::OnTimerLooped(Tessel::Timer&)
{
    if (!_currentEvent) {
        return;
    }
    const int remaining = SecondsToClosing();
    // The request goes out again at each loop while less than a second is left, and the countdown
    // is still updated afterwards.
    if (remaining < 1) {
        Dispatch(New<EventEvent>(EventEvent::EVENT_INFO, true));
    }
    UpdateCountdown(remaining);
}

// The order of the tests matters: the event is asked about its soldier data only once it is known
// to exist.
bool EventHUBEntityView::IsHubSoldierDataValid() const
{
    return IsUnlocked() && _currentEvent && _currentEvent->IsHubSoldierDataValid();
}

uint32_t EventHUBEntityView::GetHubSoldierReference() const
{
    // Gives 0 when no event is on show, a case in which IsHubSoldierDataValid is false.
    return _currentEvent ? _currentEvent->hubSoldier : 0;
}

void DailyOpsHUBEntityView::Describe(TypeBuilder<DailyOpsHUBEntityView>& type)
{
    type.Field("dailyOpsTitle", &Self::_dailyOpsTitle).Required();
}

void DailyOpsHUBEntityView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _stateProxyService = GetService<ApplicationStateProxyService>();
    _eventModel = GetTesselModel<EventModel>(this);
    _timeRemaining->SetText("");
    _dailyOpsTitle->SetText("");
}

void DailyOpsHUBEntityView::InitializationComplete()
{
    Super::InitializationComplete();
    _eventModel->eventInfoUpdated.Bind({this, &Self::OnEventInfoUpdated});
    // The title is turned into text when it is drawn, so a localization update needs a redraw to
    // replace it.
    _localizationModel->localizationUpdated.Bind({this, &Self::OnLocalizationUpdated});
    RefreshDaily();
}

void DailyOpsHUBEntityView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_eventModel) {
        _eventModel->eventInfoUpdated.UnbindAll(this);
    }
    if (_localizationModel) {
        _localizationModel->localizationUpdated.UnbindAll(this);
    }
}

void DailyOpsHUBEntityView::RefreshDaily()
{
    // Sorting comes first because the loop below keeps the first daily operation it meets in
    // orderedEventIds.
    _eventModel->SortEvents(_playerProgressionModel->playerLevel, _dateModel->CurrentPlayerTimeZoneDateTime(),
                            _dateModel->GetCurrentServerUtcDateTime());
    // Dropped before the search, so that OnTimerLooped stops counting down a daily operation that
    // has left the list.
    _currentDaily = nullptr;
    for (const uint32_t eventId : _eventModel->orderedEventIds) {
        const Ref<EventConfig> event = _eventModel->idToEventConfig.GetOr(eventId, nullptr);
        if (event && IsDaily(*event)) {
            _currentDaily = event;
            break;
        }
    }
    if (!_currentDaily) {
        return;
    }
    _dailyOpsTitle->SetText(Localization::GetReadable(_currentDaily->inGameTitle, true));
    UpdateCountdown(SecondsToClosing());
}

// Needs _currentDaily: both callers return early when there is none.
int DailyOpsHUBEntityView::SecondsToClosing() const
{
    return SecondsTo(_currentDaily->closingTime, _dateModel->GetCurrentDateTime(_currentDaily->isTimeZoneGlobal));
}

void DailyOpsHUBEntityView::OnUnlockableReached(const std::vector<UnlockableType>& types)
{
    Super::OnUnlockableReached(types);
    if (IsUnlocked()) {
        DisplayBadgeNotification();
    }
}

void DailyOpsHUBEntityView::DisplayBadgeNotification()
{
    badgeNotification->SetHidden(!_playerProgressionModel->HasPlayerUnlockable(UnlockableType::DAILY_HUB));
}

void DailyOpsHUBEntityView::OnNormalButtonClick(int index)
{
    Super::OnNormalButtonClick(index);
    _stateProxyService->ChangeState<DailyCampaignChoiceState>();
}

void DailyOpsHUBEntityView::OnTimerLooped(Tessel::Timer&)
{
    if (!_currentDaily) {
        return;
    }
    const int remaining = SecondsToClosing();
    // Covers an operation that has ended and one whose closing time cannot be read, since
    // SecondsTo gives 0 for the latter.
    if (remaining < 1) {
        Dispatch(New<EventEvent>(EventEvent::EVENT_INFO, true));
    }
    UpdateCountdown(remaining);
}

void PVPHUBEntityView::Describe(TypeBuilder<PVPHUBEntityView>& type)
{
    // Neither field is marked as required, which is why RefreshRank tests both handles before use.
    type.Field("pvpRankingIcon", &Self::pvpRankingIcon);
    type.Field("pvpRankingName", &Self::pvpRankingName);
}

void PVPHUBEntityView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _pvpModel = GetModel<PvpModel>();
    stateProxyService = GetService<ApplicationStateProxyService>();
    _timeRemaining->SetText("");
}

void PVPHUBEntityView::InitializationComplete()
{
    Super::InitializationComplete();
    _pvpModel->infoUpdated.Bind({this, &Self::OnInfoUpdated});
    // The hub may already be the current state when the view is initialized, and no change would
    // then be signalled. Replaying the current state as both origin and target draws the entry in
    // that case.
    if (const Handle<StateController> state = StateMachine().CurrentState()) {
        OnCustomApplicationStateChanged(state.Get(), *state);
    }
}

void PVPHUBEntityView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_pvpModel) {
        _pvpModel->infoUpdated.UnbindAll(this);
    }
}

void PVPHUBEntityView::OnNormalButtonClick(int index)
{
    Super::OnNormalButtonClick(index);
    stateProxyService->ChangeState<SoloPVPMainState>();
}

void PVPHUBEntityView::OnCustomApplicationStateChanged(StateController* fromState, StateController& toState)
{
    Super::OnCustomApplicationStateChanged(fromState, toState);
    if (toState.Is<HUBState>()) {
        RefreshAll();
    }
}

void PVPHUBEntityView::OnInfoUpdated(bool success)
{
    // A failed update leaves the rank, countdown and soldier as they were drawn last.
    if (success) {
        RefreshAll();
    }
}

void PVPHUBEntityView::RefreshAll()
{
    RefreshRank();
    RefreshCountdown();
    UpdateHubSoldier();
}

void PVPHUBEntityView::RefreshRank()
{
    // currentRank is dereferenced unchecked, so the model must hold a rank before the hub is
    // entered.
    const PvpRank& rank = *_pvpModel->currentRank;
    if (pvpRankingName) {
        pvpRankingName->SetText(Localization::GetReadable(rank.LocalizationFriendlyName()));
    }
    if (pvpRankingIcon) {
        // The second argument to Load is the image to fall back on when the rank's own icon is not
        // found.
        pvpRankingIcon->SetSprite(Assets().Load<Sprite>(rank.GetIconPath(GameMode::PVP, true),
                                                        AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
    }
}

// Runs at each timer loop as well as in RefreshAll, so it does only the countdown and leaves the
// sprite load to RefreshRank.
void PVPHUBEntityView::RefreshCountdown()
{
    // Becomes negative once endDate has passed: 30 seconds after it, remaining is -30.
    const int remaining =
        static_cast<int>((_pvpModel->endDate - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
    if (remaining <= 0 && _pvpModel->State() != Tessel::ModelState::READY) {
        Dispatch(New<PvpEvent>(PvpEvent::PVP_GET_INFO));
    }
    UpdateCountdown(remaining);
}

bool PVPHUBEntityView::IsHubSoldierDataValid() const
{
    return IsUnlocked() && _pvpModel->IsHubSoldierDataValid();
}

uint32_t PVPHUBEntityView::GetHubSoldierReference() const
{
    return _pvpModel->soldierReference;
}

} // namespace Halberd
