/*
 * Shows a list of events as pooled tiles and keeps their countdowns running. A change of state
 * picks the filter, binds the model's signals and builds the list; EventInfoUpdatedHandler then
 * selects the events, orders or groups them, fills one tile for each and binds the clock. From
 * there each tick updates the timers, or rebuilds the list when an event opens or closes.
 * _eventConfigs and the tiles are matched by position, so both must be refreshed together.
 * Choosing a tile selects its event first and only then changes state or opens the popup, because
 * those read the selection from the battle context.
 */
#include "game/ui/events/EventCampaignChoiceView.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventGroupConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/DateHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/TimerHelper.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/ui/campaigns/CampaignTileWidget.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Start of a localization key that ends in the number of the event's kind: kind 4 gives
// EVENT_TYPE_NAME_4.
constexpr char EVENT_TYPE_NAME[] = "EVENT_TYPE_NAME_";

/// What an event's closed tile is desaturated to.
constexpr Color EVENT_DESATURATE_COLOR = Color::FromHex(0x704693);

// Whole seconds, with the fraction cut off: 90.7 becomes 90. The result is negative when the
// second time is the earlier one, so callers compare the times first.
int SecondsBetween(DateTime from, DateTime to)
{
    return static_cast<int>((to - from).TotalSeconds());
}

} // namespace

void EventCampaignChoiceView::OnCustomTesselReady()
{
    _eventModel = GetTesselModel<EventModel>(this);
    _dateModel = GetTesselModel<DateModel>(this);
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _timeModel = GetModel<TimeModel>();
    _guildModel = GetModel<GuildModel>();
    _tutorialModel = GetModel<TutorialModel>();
    // The base shows the current state once it is set up, so the models come first.
    Super::OnCustomTesselReady();
}

void EventCampaignChoiceView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    Unbind();
}

void EventCampaignChoiceView::Unbind()
{
    // The tests let this run even when a model was never fetched, as it is also called on
    // destruction.
    if (_timeModel) {
        _timeModel->clockTicked.UnbindAll(this);
    }
    if (_eventModel) {
        _eventModel->eventInfoUpdated.Unbind({this, &Self::EventInfoUpdatedHandler});
        _eventModel->eventEnergyRefreshed.Unbind({this, &Self::EventEnergyRefreshed});
    }
}

void EventCampaignChoiceView::CheckViewActivate(const StateController* state)
{
    Super::CheckViewActivate(state);
    // One change of state ends the list, whatever comes next; the following one may show it again.
    if (_currentState) {
        Unbind();
        _currentState = nullptr;
        return;
    }
    if (!state) {
        return;
    }
    // The filter is set before anything is drawn, because the header, the choice of events and the
    // tiles all depend on it. A state other than these three leaves the view without bindings.
    if (state->Is<EventCampaignChoiceState>()) {
        _currentFilter = EventTypeFilter::SPECIAL;
    } else if (state->Is<DailyCampaignChoiceState>()) {
        _currentFilter = EventTypeFilter::DAILY;
    } else if (state->Is<EventChildCampaignChoiceState>()) {
        _currentFilter = EventTypeFilter::EVENT_CHILD;
    } else {
        return;
    }
    // Ends a refresh with no tile in use, before the new list is filled from index 0.
    _campaignTilePool->EndOfRefresh(0);
    RefreshHeader();
    _eventModel->eventInfoUpdated.Bind({this, &Self::EventInfoUpdatedHandler});
    _eventModel->eventEnergyRefreshed.Bind({this, &Self::EventEnergyRefreshed});
    _root->SetActive(true);
    // Builds the list at once instead of waiting for the model's next update. The argument has no
    // effect, as the handler ignores it.
    EventInfoUpdatedHandler(true);
    ScrollToFirstTile();
    // Marks the list as shown; the next call tests this to end it. The cast is needed because the
    // handle holds a non-const controller.
    _currentState = const_cast<StateController*>(state);
}

void EventCampaignChoiceView::RefreshHeader()
{
    if (_currentFilter == EventTypeFilter::DAILY) {
        _titleHeader->SetHeader("DAILY_OPS_MODE_TITLE"_key.GetReadable(), "DAILY_OPS_MODE_SUBTITLE"_key.GetReadable());
    } else {
        _titleHeader->SetHeader("TITLE_EVENT"_key.GetReadable(), "SUBTITLE_EVENT"_key.GetReadable());
    }
}

bool EventCampaignChoiceView::IsInFilter(const EventConfig& event) const
{
    // The kinds' values act as bits. A kind of value 4 gives 0 with DAILY (1) and 4 with SPECIAL
    // (1022, the bits from 2 to 512), so it is listed as special. EVENT_CHILD has all 31 value
    // bits set and lets every positive value through.
    return (static_cast<int>(event.type) & static_cast<int>(_currentFilter)) != 0;
}

bool EventCampaignChoiceView::ShouldEventBeDisplayed(const EventConfig& event) const
{
    if (_currentFilter != EventTypeFilter::EVENT_CHILD) {
        return IsInFilter(event);
    }
    // The list of a group has no group id of its own: it takes the group of the event in the
    // battle context, which OnSelectCampaign selects before it enters this state. Without a known
    // event there, nothing is listed.
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context || !context->eventId) {
        return false;
    }
    const EventConfig* chosen = _eventModel->idToEventConfig.GetOr(*context->eventId, nullptr).Get();
    return chosen && chosen->groupId == event.groupId;
}

void EventCampaignChoiceView::EventInfoUpdatedHandler(bool)
{
    _eventConfigs.clear();
    for (const uint32_t eventId : _eventModel->orderedEventIds) {
        const Ref<EventConfig> event = _eventModel->idToEventConfig.GetOr(eventId, nullptr);
        if (!event) {
            LiveLogger::LogError(
                fmt::format("Cannot find the event config for id {0}. Please check webtool data.", eventId));
            continue;
        }
        if (!EventModel::IsEventDataValid(event.Get())) {
            continue;
        }
        // Read for each event, since the current time depends on whether its time zone is global.
        const DateTime now = _dateModel->GetCurrentDateTime(event->isTimeZoneGlobal);
        const std::optional<DateTime> announce = DateTime::TryParse(event->announceTime);
        // Both ends are exclusive. Announced at 10:00 and closing at 18:00, an event is absent at
        // 10:00 sharp, listed at 17:59 and gone at 18:00. An announce time that does not parse
        // counts as already past, while a permanent event passes below whatever its times are.
        const bool isOpen = (!announce || now > *announce) && now < DateTime::Parse(event->closingTime);
        if ((isOpen || event->type == EventKind::PERMANENT) && ShouldEventBeDisplayed(*event)) {
            _eventConfigs.push_back(event);
        }
    }
    if (_currentFilter == EventTypeFilter::EVENT_CHILD) {
        // Events with the same required level keep the model's order.
        StableSortBy(_eventConfigs, &EventConfig::levelRequired);
    } else {
        RemoveGroupChildren();
    }
    for (int index = 0; index < std::ssize(_eventConfigs); ++index) {
        FillTile(index, *At(_eventConfigs, index));
    }
    _campaignTilePool->EndOfRefresh(static_cast<int>(_eventConfigs.size()));
    // This handler runs many times while the list is shown, even from within a tick. Unbinding
    // first keeps a single clock binding; otherwise each rebuild would add another.
    _timeModel->clockTicked.UnbindAll(this);
    _timeModel->clockTicked.Bind({this, &Self::OnClockTicked});
}

void EventCampaignChoiceView::RemoveGroupChildren()
{
    std::vector<uint32_t> eventGroupIds;
    // Works from a copy because the list itself is emptied and refilled. The first event of each
    // group stands for the whole group and events without a group all stay: groups 7, none, 7, 9
    // leave the first, second and fourth events.
    const std::vector<Ref<EventConfig>> copyOfConfig = _eventConfigs;
    _eventConfigs.clear();
    for (const Ref<EventConfig>& event : copyOfConfig) {
        if (event->HasEventGroup()) {
            if (Contains(eventGroupIds, event->groupId)) {
                continue;
            }
            eventGroupIds.push_back(event->groupId);
        }
        _eventConfigs.push_back(event);
    }
}

int EventCampaignChoiceView::GetEventCompletion(const EventConfig& event) const
{
    if (_currentFilter == EventTypeFilter::EVENT_CHILD || !event.HasEventGroup()) {
        return event.GetEventPercentCompletion(_playerProgressionModel.Get());
    }
    // A group's tile shows the best completion among its events, so 20, 75 and 40 percent give 75.
    // The search covers all of the model's ordered events, including those that are not listed
    // now.
    int best = 0;
    for (const uint32_t eventId : _eventModel->orderedEventIds) {
        const EventConfig* other = _eventModel->idToEventConfig.GetOr(eventId, nullptr).Get();
        if (other && other->groupId == event.groupId) {
            best = std::max(best, other->GetEventPercentCompletion(_playerProgressionModel.Get()));
        }
    }
    return best;
}

void EventCampaignChoiceView::FillTile(int index, const EventConfig& event)
{
    CheckTilePool(index);
    CampaignTileWidget& tile = *_campaignTilePool->GetAllTiles()[index];

    // A group's tile takes only its title and background from the group. Its id, subtitle,
    // effects, cost, times and required level come from the event that stands for it.
    const bool isGroupTile = _currentFilter != EventTypeFilter::EVENT_CHILD && event.HasEventGroup();
    std::string title = event.inGameTitle;
    std::string background = event.tileBackground;
    if (isGroupTile) {
        const EventGroupConfig* group = _eventModel->groups.Find(event.groupId);
        if (group) {
            title = group->title;
            background = group->image;
        } else {
            LiveLogger::LogError(
                fmt::format("Cannot find the group {0} for the event config for id {1}. Please check webtool data.",
                            event.groupId, event.eventId));
            // An unknown group still gets its tile, but without title or image, rather than with
            // those of a single event.
            title.clear();
            background.clear();
        }
    }
    Ref<Sprite> sprite = background.empty()
                             ? nullptr
                             : Assets().Load<Sprite>(background, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
    tile.SetCommons(event.eventId, title.empty() ? ReadableText() : Localization::GetReadable(title),
                    Localization::GetReadable(event.inGameSubtitle), std::move(sprite), event.tileBorderColor,
                    LoadUIEffectIfExists<BorderAnimationStruct>(event.tileBorderFX),
                    LoadUIEffectIfExists<TileAnimationStruct>(event.tileFX), event.parrallaxImg1, event.parrallaxImg2,
                    event.parrallaxImg3, GameMode::EVENT);
    tile.SetCompletion(GetEventCompletion(event));
    // The info popup describes one event, not a group.
    if (isGroupTile) {
        tile.HideInfoButton();
    }
    tile.SetDesaturateColor(EVENT_DESATURATE_COLOR);

    const DateTime start = DateTime::Parse(event.startingTime);
    // A daily farm is labelled with the weekday of its starting time, other events with the name
    // of their kind.
    const std::string detail = event.type == EventKind::DAILY_FARM
                                   ? Localization::Get(DateHelper::GetDayOfTheWeekName(start))
                                   : Localization::Get(EVENT_TYPE_NAME + std::to_string(static_cast<int>(event.type)));
    if (event.payEnergy != EventEnergyCost::FREE) {
        const int energy = event.GetEnergyCount(*_playerProgressionModel);
        const int startEnergy = event.GetStartEnergy(*_itemsConfigModel, *_playerProgressionModel);
        tile.SetHeader(energy, startEnergy, detail, event.GetEnergyIconPath(*_itemsConfigModel));
    } else {
        tile.SetHeader(Unicode::ToUpper(detail));
    }

    const DateTime now = _dateModel->GetCurrentDateTime(event.isTimeZoneGlobal);
    const DateTime close = DateTime::Parse(event.closingTime);
    const int level = _playerProgressionModel->playerLevel;
    const std::string levelRequirement =
        "MIN_LVL_REQUIREMENT"_key.Replace(LocalizationHelper::PLAYER_LEVEL, std::to_string(event.levelRequired));
    // Before the start the countdown runs to the start, and a level that is too low adds its
    // requirement without changing the state.
    if (now < start) {
        tile.SetState(CampaignTileStateEnum::ANNOUCED);
        if (level < event.levelRequired) {
            tile.SetRequirement(levelRequirement);
        }
        tile.SetTimer(StringFormatHelper::SecondToTime(SecondsBetween(now, start)), false);
    } else if (now < close) {
        // The level is tested before the guild, so a level 10 player without a guild sees the
        // level requirement of a level 15 guild event, and the guild requirement only from level
        // 15 on.
        if (level < event.levelRequired) {
            tile.SetState(CampaignTileStateEnum::LOCKED);
            tile.SetRequirement(levelRequirement);
        } else if (event.type == EventKind::GUILD_EVENT && !_guildModel->ownGuild) {
            tile.SetState(CampaignTileStateEnum::LOCKED);
            tile.SetRequirement(Localization::GetReadable("PLAYER_GUILD_REQUIREMENT"));
        } else {
            tile.SetState(CampaignTileStateEnum::AVAILABLE);
        }
        const int secondsLeft = SecondsBetween(now, close);
        tile.SetTimer(StringFormatHelper::SecondToTime(secondsLeft), TimerHelper::IsTimerEnding(secondsLeft));
    }
    if (event.type == EventKind::PERMANENT) {
        tile.HideTimer();
    } else {
        tile.ShowTimer();
    }
}

void EventCampaignChoiceView::OnClockTicked()
{
    // Counts the tiles in the order in which FillTile was called; a different order here would put
    // countdowns on the wrong tiles.
    int tileIndex = 0;
    for (const Ref<EventConfig>& event : _eventConfigs) {
        if (!IsInFilter(*event)) {
            continue;
        }
        CampaignTileWidget& tile = *_campaignTilePool->GetAllTiles()[tileIndex];
        ++tileIndex;
        // Skipped before the times are compared: a permanent event stays listed after its closing
        // time, and would otherwise cause a rebuild on every tick.
        if (event->type == EventKind::PERMANENT) {
            tile.HideTimer();
            continue;
        }
        tile.ShowTimer();
        const DateTime now = _dateModel->GetCurrentDateTime(event->isTimeZoneGlobal);
        const DateTime start = DateTime::Parse(event->startingTime);
        const DateTime close = DateTime::Parse(event->closingTime);
        // An event that opens or closes changes the list.
        if (now >= close || (now >= start && tile.TileState() == CampaignTileStateEnum::ANNOUCED)) {
            EventInfoUpdatedHandler(true);
            // The handler has just cleared and refilled _eventConfigs, so the loop must not go on
            // over it. The rebuild has also set every timer.
            return;
        }
        if (now < start) {
            tile.SetTimer(StringFormatHelper::SecondToTime(SecondsBetween(now, start)), false);
        } else {
            const int secondsLeft = SecondsBetween(now, close);
            tile.SetTimer(StringFormatHelper::SecondToTime(secondsLeft), TimerHelper::IsTimerEnding(secondsLeft));
        }
    }
    _campaignTilePool->EndOfRefresh(static_cast<int>(_eventConfigs.size()));
}

void EventCampaignChoiceView::OnSelectCampaign(uint32_t eventId)
{
    // Comes before the change of state, since the child list finds its group through the selected
    // event. Within that list a grouped event leads on to its missions instead of opening the same
    // list again.
    Execute(SelectEventCommand{.eventId = eventId});
    const EventConfig* event = _eventModel->idToEventConfig.GetOr(eventId, nullptr).Get();
    if (_currentFilter != EventTypeFilter::EVENT_CHILD && event && event->HasEventGroup()) {
        StateMachine().ChangeState<EventChildCampaignChoiceState>();
    } else if (StateMachine().CurrentState()->Is<DailyCampaignChoiceState>()) {
        StateMachine().ChangeState<DailyMissionChoiceState>();
    } else {
        StateMachine().ChangeState<EventMissionChoiceState>();
    }
}

void EventCampaignChoiceView::OnCampaignInfoClick(uint32_t eventId)
{
    if (_tutorialModel->IsTutorialRunning()) {
        return;
    }
    // The popup takes no argument and reads its event from the battle context, so the event must
    // be selected before it opens.
    Execute(SelectEventCommand{.eventId = eventId});
    MissingScreenGuard::TryOpenPopup("CampaignInfoPopup");
}

} // namespace Halberd
