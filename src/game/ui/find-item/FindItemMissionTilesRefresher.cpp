/*
 * Turns the mission and event ids of an item search into an ordered list of tiles.
 * RefreshMissionsPage sorts the results into unlocked and locked groups, joins them into
 * _presentedList and records in two index lists which positions are events and which are campaign
 * missions. RefreshTileDependingOnIndex reads those lists to choose the widget and fill it from
 * the configs. Countdown texts are renewed on clock ticks, which the page refresh binds. Destroy
 * undoes these bindings and the button bindings made by InitTiles, so it should run while the list
 * still exists.
 */
#include "game/ui/find-item/FindItemMissionTilesRefresher.h"

#include "base/text/Unicode.h"
#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionAvailability.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootReward.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/data/unlockables/UnlockableConfig.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/DateHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/TimerHelper.h"
#include "game/helpers/ui/UIHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/ui/campaigns/CampaignTileWidget.h"
#include "game/ui/find-item/FindItemPVETileWidget.h"
#include "game/ui/find-item/FindItemScrollItem.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/items/ItemTileWidget.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Completed with the number of the event type to form a localization key, so a type whose value is
// 4 looks up EVENT_TYPE_NAME_4.
constexpr char EVENT_TYPE_NAME[] = "EVENT_TYPE_NAME_";

int SecondsBetween(DateTime from, DateTime to)
{
    return static_cast<int>((to - from).TotalSeconds());
}

bool IsDailyFarm(const EventConfig& event)
{
    // Tests one bit instead of the whole value, so an event type that combines DAILY_FARM with
    // other bits also counts. GUILD_EVENT and PERMANENT are compared as whole values elsewhere in
    // this class.
    return (static_cast<int>(event.type) & static_cast<int>(EventKind::DAILY_FARM)) != 0;
}

bool Contains(const std::vector<int>& indices, int index)
{
    return std::ranges::find(indices, index) != indices.end();
}

Ref<Sprite> LoadIcon(const std::string& path)
{
    return GameAccessor::Assets().Load<Sprite>(path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

} // namespace

FindItemMissionTilesRefresher::FindItemMissionTilesRefresher(Handle<Object> results, Handle<FindItemScrollView> list,
                                                             Handle<ItemsConfigModel> items,
                                                             Handle<GearsConfigModel> gears,
                                                             FindItemMissionModels models,
                                                             FindItemMissionRoutines routines)
    : FindItemTilesRefresher(std::move(results), std::move(list), std::move(items), std::move(gears)),
      _models(std::move(models)),
      _routines(std::move(routines))
{
    InitTiles();
}

void FindItemMissionTilesRefresher::InitTiles()
{
    _campaignMissionTilesWithTimerToRefresh.clear();
    _eventTilesWithTimerToRefresh.clear();
    const ReadableText clearText = Localization::GetReadable("CLEAR", true);
    for (const auto& [index, entry] : _list->GetActiveArea()) {
        // Each list entry holds both a mission tile and an event tile, and either can be shown
        // later, so both are bound now.
        FindItemPVETileWidget& mission = *entry->pveTile;
        mission.Init(clearText);
        mission.onFightButtonClicked.Bind(_routines.onFightButtonClicked);
        mission.onClearButtonClicked.Bind(_routines.onClearButtonClicked);
        mission.onLockedFightButtonClicked.Bind(_routines.onLockedFightButtonClicked);
        mission.onLockedClearButtonClicked.Bind(_routines.onLockedClearButtonClicked);

        CampaignTileWidget& event = *entry->eventTile;
        event.Init();
        event.onTileClick.Bind(_routines.onSelectEvent);
        event.onInfoButtonClick.Bind(_routines.onEventInfo);
        // Event tiles join their timer list once, here, while mission tiles join and leave theirs
        // in RefreshFightButton.
        _eventTilesWithTimerToRefresh.emplace_back(&event);
    }
}

int FindItemMissionTilesRefresher::GetDisplayableTilesCount() const
{
    const IItemLocatorModel& results = Results();
    int count = 0;
    for (const auto& [missionId, location] : results.locationsByMissionId) {
        // Results whose id has no config are left out of the count, because no tile could be
        // filled for them.
        count += _models.campaigns->missionsById.Contains(missionId) ? 1 : 0;
    }
    for (const auto* locations : {&results.locationsBySpecOpsId, &results.locationsByDailyOpsId}) {
        for (const auto& [eventId, location] : *locations) {
            count += _models.events->idToEventConfig.Contains(eventId) ? 1 : 0;
        }
    }
    return count;
}

bool FindItemMissionTilesRefresher::IsEventUnlocked(const EventConfig& event) const
{
    // The event's own time zone flag picks the clock, so the current time is read per event before
    // it is compared with the event's times.
    const DateTime now = _models.date->GetCurrentDateTime(event.isTimeZoneGlobal);
    // Both limits are exclusive: an event running from 10:00 to 18:00 is still locked at exactly
    // 10:00 and already locked at 18:00.
    if (now <= DateTime::Parse(event.startingTime) || now >= DateTime::Parse(event.closingTime)) {
        return false;
    }
    if (_models.player->playerLevel < event.levelRequired) {
        return false;
    }
    // Only a guild event also needs the player to have a guild; for other types the first half is
    // true and the guild is not consulted.
    return event.type != EventKind::GUILD_EVENT || _models.guild->ownGuild;
}

int FindItemMissionTilesRefresher::GetEventCompletion(const EventConfig& event) const
{
    if (!event.HasEventGroup()) {
        return event.GetEventPercentCompletion(_models.player.Get());
    }
    // For a grouped event the completion is the best one in the group, so members at 40 and 75
    // percent both show 75. The search runs over orderedEventIds, so only events listed there take
    // part.
    int best = 0;
    for (const uint32_t eventId : _models.events->orderedEventIds) {
        const Ref<EventConfig> other = _models.events->idToEventConfig.GetOr(eventId, nullptr);
        if (other && other->groupId == event.groupId) {
            best = std::max(best, other->GetEventPercentCompletion(_models.player.Get()));
        }
    }
    return best;
}

bool FindItemMissionTilesRefresher::IsMissionUnlocked(const MissionConfig& mission) const
{
    // An absent unlock state counts as locked. An unlocked mission still needs its campaign's
    // unlockable, so both tests must pass.
    if (!_models.player->missionIdToUnlockState.GetOr(mission.missionId, false)) {
        return false;
    }
    const uint32_t campaignId =
        CampaignHelper::GetCampaignIdFromChapterId(_models.campaigns->orderedChapterIdsByCampaignId, mission.chapterId);
    const Ref<CampaignConfig> campaign = _models.campaigns->campaignsById.GetOr(campaignId, nullptr);
    return campaign && _models.player->HasPlayerUnlockable(campaign->AsUnlockable());
}

void FindItemMissionTilesRefresher::AddEvents(const IItemLocatorModel::Locations& locations, const char* type,
                                              bool isUnlocked, std::vector<MissionInfo>& target) const
{
    for (const auto& [eventId, location] : locations) {
        const Ref<EventConfig> event = _models.events->idToEventConfig.GetOr(eventId, nullptr);
        // RefreshMissionsPage calls this twice per kind, once for each flag, and each call keeps
        // only the events whose state matches it. The closing time is stored for the sort by end
        // date.
        if (event && IsEventUnlocked(*event) == isUnlocked) {
            target.emplace_back(eventId, type, isUnlocked, DateTime::Parse(event->closingTime));
        }
    }
}

void FindItemMissionTilesRefresher::AddCampaignMissions(bool isUnlocked, std::vector<MissionInfo>& target) const
{
    const CampaignsConfigModel& campaigns = *_models.campaigns;
    for (const auto& [missionId, location] : Results().locationsByMissionId) {
        const Ref<MissionConfig> mission = campaigns.missionsById.GetOr(missionId, nullptr);
        if (!mission) {
            // The page refresh runs this method once for each lock state, so logging in the
            // unlocked pass alone reports a missing mission once instead of twice.
            if (isUnlocked) {
                LiveLogger::Log("No Campaign found for " + std::to_string(missionId));
            }
            continue;
        }
        const uint32_t campaignId =
            CampaignHelper::GetCampaignIdFromChapterId(campaigns.orderedChapterIdsByCampaignId, mission->chapterId);
        const Ref<CampaignConfig> campaign = campaigns.campaignsById.GetOr(campaignId, nullptr);
        const Ref<ChapterConfig> chapter = campaigns.chaptersById.GetOr(mission->chapterId, nullptr);
        if (!campaign || !chapter) {
            continue;
        }
        if (UIHelper::IsPveMissionUnlocked(*mission, *campaign, *_models.player) != isUnlocked) {
            continue;
        }
        // The lock state is stored in the row, and the tile reads it from there when it is drawn
        // instead of testing the mission again.
        target.emplace_back(missionId, campaign->name, isUnlocked, mission->index,
                            static_cast<uint32_t>(chapter->index), static_cast<uint32_t>(campaign->index));
    }
}

void FindItemMissionTilesRefresher::RefreshMissionsPage()
{
    // The list, the six groups and both index lists are members that keep their rows from the
    // previous refresh, and the steps below only append, so all of them must start empty.
    _presentedList.clear();
    for (auto* rows : {&_unlockedSpecOps, &_unlockedDailyOps, &_unlockedMissions, &_lockedSpecOps, &_lockedDailyOps,
                       &_lockedMissions}) {
        rows->clear();
    }
    _eventTilesIndices.clear();
    _campaignMissionTilesIndices.clear();

    const IItemLocatorModel& results = Results();
    for (const bool isUnlocked : {true, false}) {
        AddEvents(results.locationsBySpecOpsId, MissionInfo::SPEC_OPS, isUnlocked,
                  isUnlocked ? _unlockedSpecOps : _lockedSpecOps);
        AddEvents(results.locationsByDailyOpsId, MissionInfo::DAILY_OPS, isUnlocked,
                  isUnlocked ? _unlockedDailyOps : _lockedDailyOps);
        AddCampaignMissions(isUnlocked, isUnlocked ? _unlockedMissions : _lockedMissions);
    }

    // Events close soonest first; campaign missions keep the order in which the search met them.
    const auto byEndDate = [](const MissionInfo& x, const MissionInfo& y) { return x.eventEndDate < y.eventEndDate; };
    for (auto* rows : {&_unlockedSpecOps, &_unlockedDailyOps, &_lockedSpecOps, &_lockedDailyOps}) {
        std::ranges::stable_sort(*rows, byEndDate);
    }

    // This is the order of the finished list: the unlocked groups come before the locked ones, and
    // in each half spec ops come first, then daily ops, then campaign missions.
    Present(_unlockedSpecOps, _eventTilesIndices);
    Present(_unlockedDailyOps, _eventTilesIndices);
    Present(_unlockedMissions, _campaignMissionTilesIndices);
    Present(_lockedSpecOps, _eventTilesIndices);
    Present(_lockedDailyOps, _eventTilesIndices);
    Present(_lockedMissions, _campaignMissionTilesIndices);

    LayOut(static_cast<int>(_presentedList.size()));

    TimeModel& time = *_models.time;
    // Unbinding before binding keeps one registration of each handler however often the page is
    // refreshed; without it a tick could run them several times.
    time.clockTicked.Unbind({this, &Self::RefreshCampaignAttemptsTimers});
    time.clockTicked.Bind({this, &Self::RefreshCampaignAttemptsTimers});
    time.clockTicked.Unbind({this, &Self::RefreshEventTimers});
    time.clockTicked.Bind({this, &Self::RefreshEventTimers});
}

void FindItemMissionTilesRefresher::Present(std::vector<MissionInfo>& rows, std::vector<int>& indices)
{
    for (MissionInfo& row : rows) {
        // The position is taken before the row is appended, so it is the row's own index. Two spec
        // ops, one daily op and three missions give event indices 0, 1, 2 and mission indices 3,
        // 4, 5; a locked spec op after them gets 6 in the event list.
        indices.push_back(static_cast<int>(_presentedList.size()));
        _presentedList.push_back(row);
    }
}

void FindItemMissionTilesRefresher::RefreshTileDependingOnIndex(FindItemScrollItem& entry, int index)
{
    if (index < 0 || index >= std::ssize(_presentedList)) {
        return;
    }
    const MissionInfo& row = _presentedList[index];
    // The two index lists don't overlap, as Present gives each position to one of them, so the
    // entry switches to one kind of tile before that tile is filled.
    if (Contains(_eventTilesIndices, index)) {
        entry.SetModeEvent();
        RefreshEventTile(*entry.eventTile, row);
    } else if (Contains(_campaignMissionTilesIndices, index)) {
        entry.SetModeCampaignMission();
        RefreshCampaignMissionTile(*entry.pveTile, row);
    }
}

void FindItemMissionTilesRefresher::RefreshEventTile(CampaignTileWidget& tile, const MissionInfo& row)
{
    const Ref<EventConfig> found = _models.events->idToEventConfig.GetOr(row.id, nullptr);
    if (!found) {
        return;
    }
    const EventConfig& event = *found;
    const DateTime now = _models.date->GetCurrentDateTime(event.isTimeZoneGlobal);
    const DateTime start = DateTime::Parse(event.startingTime);
    const DateTime close = DateTime::Parse(event.closingTime);

    if (row.isUnlocked) {
        tile.SetState(CampaignTileStateEnum::AVAILABLE);
        const int secondsLeft = SecondsBetween(now, close);
        tile.SetTimer(StringFormatHelper::SecondToTime(secondsLeft), TimerHelper::IsTimerEnding(secondsLeft));
    } else {
        // A locked event that hasn't begun counts down to its start, with the flag for an ending
        // timer kept false. One that has begun, or is already over, gets the locked state and no
        // countdown.
        if (now < start) {
            tile.SetState(CampaignTileStateEnum::ANNOUCED);
            tile.SetTimer(StringFormatHelper::SecondToTime(SecondsBetween(now, start)), false);
        } else {
            tile.SetState(CampaignTileStateEnum::LOCKED);
        }
        // One requirement at most is set, and the level is tested first, so a player who lacks
        // both the level and the guild sees the level.
        if (_models.player->playerLevel < event.levelRequired) {
            tile.SetRequirement("MIN_LVL_REQUIREMENT"_key.Replace(LocalizationHelper::PLAYER_LEVEL,
                                                                  std::to_string(event.levelRequired)));
        } else if (event.type == EventKind::GUILD_EVENT && !_models.guild->ownGuild) {
            tile.SetRequirement(Localization::GetReadable("PLAYER_GUILD_REQUIREMENT"));
        }
    }

    const std::string background =
        event.tileBackground.empty() ? AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH : event.tileBackground;
    tile.SetCommons(event.eventId, Localization::GetReadable(event.inGameTitle),
                    Localization::GetReadable(event.inGameSubtitle), LoadIcon(background), {}, nullptr, nullptr, {}, {},
                    {}, GameMode::DEFAULT);

    // A daily farm is labelled by the weekday of its start time, any other event by its type; the
    // free branch below puts the label in upper case itself.
    const std::string detail = IsDailyFarm(event)
                                   ? Localization::Get(DateHelper::GetDayOfTheWeekName(start))
                                   : Localization::Get(EVENT_TYPE_NAME + std::to_string(static_cast<int>(event.type)));
    if (event.payEnergy != EventEnergyCost::FREE) {
        const int energy = event.GetEnergyCount(*_models.player);
        const int startEnergy = event.GetStartEnergy(*_itemsModel, *_models.player);
        tile.SetHeader(energy, startEnergy, detail, event.GetEnergyIconPath(*_itemsModel));
    } else {
        tile.SetHeader(Unicode::ToUpper(detail));
    }
    tile.SetCompletion(GetEventCompletion(event));
    // Tiles are refilled for different rows, so both branches set the timer's visibility; hiding
    // alone would leave it hidden for the next event.
    if (event.type == EventKind::PERMANENT) {
        tile.HideTimer();
    } else {
        tile.ShowTimer();
    }
}

void FindItemMissionTilesRefresher::RefreshCampaignMissionTile(FindItemPVETileWidget& tile, const MissionInfo& row)
{
    const CampaignsConfigModel& campaigns = *_models.campaigns;
    const Ref<MissionConfig> found = campaigns.missionsById.GetOr(row.id, nullptr);
    if (!found) {
        return;
    }
    const MissionConfig& mission = *found;
    const Ref<ChapterConfig> chapter = campaigns.chaptersById.GetOr(mission.chapterId, nullptr);
    const Ref<CampaignConfig> campaign =
        chapter ? campaigns.campaignsById.GetOr(chapter->campaignId, nullptr) : nullptr;
    if (!chapter || !campaign) {
        return;
    }
    // Zero-based place of the mission in its chapter: for ids 11, 12 and 13, mission 13 gives 2,
    // and the name is built from that and the chapter's index.
    const auto position = std::ranges::find(chapter->missionsIds, mission.missionId) - chapter->missionsIds.begin();
    const ReadableText campaignName = Localization::GetReadable("CAMPAIGN_TITLE_" + Unicode::ToUpper(campaign->id));
    const std::string missionName = CampaignHelper::GetMissionName(chapter->index, static_cast<int>(position));
    // A mission with no stored objectives counts as 0. The same number then decides the reward
    // quantities in RefreshRewards.
    const int objectives = _models.player->missionIdToObjectives.GetOr(mission.missionId, 0);
    tile.SetPVEFindItemTile(mission.missionId, campaignName, missionName, chapter->type == MissionType::HARD,
                            objectives, Localization::Get("FIGHT", true));
    if (row.isUnlocked) {
        tile.SetStateUnlocked();
    } else {
        tile.SetStateLocked(LockedText(mission));
    }
    RefreshRewards(tile, row, objectives);
    RefreshFightButton(tile, mission);

    const MissionAvailability autoWin =
        CampaignHelper::GetNbAutoWinPossible(*_models.player, campaigns, mission.missionId);
    const Ref<ItemConfig> ticket = _itemsModel->itemsById.GetOr(mission.simulationPrice.itemId, nullptr);
    tile.clearButton().RefreshCurrency(ticket ? LoadIcon(ticket->iconPath) : nullptr, mission.simulationPrice.amount);
    tile.clearButton().ChangeState(autoWin.availability);
}

ReadableText FindItemMissionTilesRefresher::LockedText(const MissionConfig& mission)
{
    const CampaignsConfigModel& campaigns = *_models.campaigns;
    // The lookups are kept in members rather than locals, so this method changes the object. A
    // missing chapter makes the campaign null as well, and the result is then an empty text.
    _chapterConfig = campaigns.chaptersById.GetOr(mission.chapterId, nullptr);
    _campaignConfig = _chapterConfig ? campaigns.campaignsById.GetOr(_chapterConfig->campaignId, nullptr) : nullptr;
    if (!_campaignConfig) {
        return {};
    }
    return UIHelper::GetPveMissionLockedText(mission, *_campaignConfig, *_models.player, *_models.unlockables);
}

void FindItemMissionTilesRefresher::RefreshRewards(FindItemPVETileWidget& tile, const MissionInfo& row,
                                                   int objectives) const
{
    const ItemLocationInfo* location = Results().locationsByMissionId.Find(row.id);
    ItemPoolWidget& pool = tile.rewardPool();
    int shown = 0;
    // If the row's mission isn't in the current results, location is null; the loop then runs over
    // an empty list and EndOfRefresh still gets 0.
    for (const Ref<LootReward>& reward : location ? location->rewards : std::vector<Ref<LootReward>>{}) {
        const Ref<ItemConfig> item = ItemHelper::GetItem(reward->itemId, *_itemsModel, *_gearsModel);
        const int quantity = reward->GetComputedMaxQuantity(objectives);
        if (!item || quantity < 1) {
            continue;
        }
        const int style = reward->GetComputedTileMask(objectives) + ItemTileStyleEnum::TOKENS + ItemTileStyleEnum::FIND;
        // The counter advances only for tiles that are filled, so skipped rewards leave no gap:
        // quantities of 2, 0 and 5 fill tiles 0 and 1, and EndOfRefresh gets 2.
        pool.GetTile(shown).SetItemTile(LoadIcon(item->iconPath), quantity, reward->itemId, style, row.isUnlocked);
        ++shown;
    }
    pool.EndOfRefresh(shown);
}

void FindItemMissionTilesRefresher::RefreshFightButton(FindItemPVETileWidget& tile, const MissionConfig& mission)
{
    const MissionAvailability fight =
        CampaignHelper::GetNbMissionsPossible(*_models.player, *_models.campaigns, mission.missionId);
    HB_TitlePriceButton& button = tile.fightButton();
    button.ChangeState(fight.availability);
    const Handle<FindItemPVETileWidget> handle(&tile);
    // Removed first in every case, so a tile reused for another mission isn't left in the timer
    // list and one that stays there isn't listed twice.
    std::erase(_campaignMissionTilesWithTimerToRefresh, handle);
    // In this state the button shows the time until the local reset in place of a price, and joins
    // the list that RefreshCampaignAttemptsTimers updates on each tick.
    if (fight.availability == ButtonStateEnum::NORMAL) {
        button.RefreshCurrency(nullptr, 0);
        button.RefreshTitle(StringFormatHelper::SecondToTime(_models.date->SecondsBeforeLocalReset()));
        _campaignMissionTilesWithTimerToRefresh.push_back(handle);
        return;
    }
    const Ref<ItemConfig> energy = _itemsModel->itemsById.GetOr(mission.entryPrice.itemId, nullptr);
    button.RefreshCurrency(energy ? LoadIcon(energy->iconPath) : nullptr, mission.entryPrice.amount);
    std::string title = Localization::Get("FIGHT", true);
    // The count of runs left is appended only if attempts is above 0. With 5 attempts and 2 runs
    // today, the title ends in (3); no entry for today counts as 0 runs.
    if (mission.attempts > 0) {
        const int runsToday = _models.player->missionIdToDailyCompletion.GetOr(mission.missionId, 0);
        title += fmt::format("({})", mission.attempts - runsToday);
    }
    button.RefreshTitle(title);
}

void FindItemMissionTilesRefresher::RefreshCampaignAttemptsTimers()
{
    const std::string title = StringFormatHelper::SecondToTime(_models.date->SecondsBeforeLocalReset());
    for (const Handle<FindItemPVETileWidget>& tile : _campaignMissionTilesWithTimerToRefresh) {
        // A handle may have gone null since it was stored, and a tile hidden in the scene needs no
        // update; it catches up at the first tick after it shows again.
        if (tile && tile->Owner().IsActiveInHierarchy()) {
            tile->fightButton().RefreshTitle(title);
        }
    }
}

void FindItemMissionTilesRefresher::RefreshEventTimers()
{
    for (const Handle<CampaignTileWidget>& tile : _eventTilesWithTimerToRefresh) {
        if (!tile || !tile->Owner().IsActiveInHierarchy()) {
            continue;
        }
        // The event is looked up by the id the tile holds now, because one widget serves different
        // events as the list is refilled.
        const Ref<EventConfig> event = _models.events->idToEventConfig.GetOr(tile->Id(), nullptr);
        if (event) {
            SetEventTimer(*tile, *event);
        }
    }
}

void FindItemMissionTilesRefresher::SetEventTimer(CampaignTileWidget& tile, const EventConfig& event) const
{
    const DateTime now = _models.date->GetCurrentDateTime(event.isTimeZoneGlobal);
    const DateTime start = DateTime::Parse(event.startingTime);
    const DateTime close = DateTime::Parse(event.closingTime);
    // Counts down to the start first, then to the close. From the closing time on the tile keeps
    // its last text, and its state is not touched here, only its timer.
    if (now < start) {
        tile.SetTimer(StringFormatHelper::SecondToTime(SecondsBetween(now, start)), false);
    } else if (now < close) {
        const int secondsLeft = SecondsBetween(now, close);
        tile.SetTimer(StringFormatHelper::SecondToTime(secondsLeft), TimerHelper::IsTimerEnding(secondsLeft));
    }
}

void FindItemMissionTilesRefresher::UnbindTimers()
{
    if (!_models.time) {
        return;
    }
    _models.time->clockTicked.Unbind({this, &Self::RefreshCampaignAttemptsTimers});
    _models.time->clockTicked.Unbind({this, &Self::RefreshEventTimers});
}

void FindItemMissionTilesRefresher::UnbindTiles(
    const std::vector<std::pair<int, Handle<FindItemScrollItem>>>& activeArea)
{
    for (const auto& [index, entry] : activeArea) {
        if (!entry) {
            continue;
        }
        // Each widget is tested by itself, so one that is missing doesn't stop the other's
        // callbacks from being unbound. The Unbind calls must mirror the Bind calls in InitTiles,
        // so a new button needs a line in both.
        if (FindItemPVETileWidget* mission = entry->pveTile.Get()) {
            mission->onFightButtonClicked.Unbind(_routines.onFightButtonClicked);
            mission->onClearButtonClicked.Unbind(_routines.onClearButtonClicked);
            mission->onLockedFightButtonClicked.Unbind(_routines.onLockedFightButtonClicked);
            mission->onLockedClearButtonClicked.Unbind(_routines.onLockedClearButtonClicked);
        }
        if (CampaignTileWidget* event = entry->eventTile.Get()) {
            event->onTileClick.Unbind(_routines.onSelectEvent);
            event->onInfoButtonClick.Unbind(_routines.onEventInfo);
        }
    }
}

void FindItemMissionTilesRefresher::Destroy()
{
    UnbindTimers();
    // The timers are unbound without the list, but the tiles can be reached only through it, so a
    // null list skips them.
    if (_list) {
        UnbindTiles(_list->GetActiveArea());
    }
}

} // namespace Halberd
