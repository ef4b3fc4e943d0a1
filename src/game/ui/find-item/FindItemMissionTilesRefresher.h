/*
 * Declares the refresher behind the missions tab, which shares its base class with the store
 * offers' refresher. Found rows are held by kind (special operations, daily operations, campaign
 * missions), each kind split into open and locked, beside the presented list that callers can
 * read. Further members hold row indices and tiles with running timers, separately for events and
 * campaign missions. What the tab reads comes in as FindItemMissionModels, and what a tap does
 * comes in as FindItemMissionRoutines, so the screen decides the reaction and this class holds no
 * navigation of its own.
 */
#pragma once

#include "engine/ui/text/TextReadings.h"
#include "game/data/campaigns/MissionInfo.h"
#include "game/ui/find-item/FindItemTilesRefresher.h"

namespace Halberd {

// Forward declarations are enough because this header names these types only through handles, refs
// and references. MissionInfo is kept by value in the vectors, so its header is included instead.
class CampaignConfig;
class CampaignTileWidget;
class CampaignsConfigModel;
class ChapterConfig;
class ConstantsConfigModel;
class DateModel;
class EventConfig;
class EventModel;
class FindItemPVETileWidget;
class GuildModel;
class MissionConfig;
class PlayerProgressionModel;
class TimeModel;
class UnlockablesConfigModel;

/// The models the mission tab reads.
struct FindItemMissionModels
{
    Handle<CampaignsConfigModel> campaigns;
    Handle<EventModel> events;
    Handle<PlayerProgressionModel> player;
    Handle<DateModel> date;
    Handle<ConstantsConfigModel> constants;
    Handle<UnlockablesConfigModel> unlockables;
    Handle<TimeModel> time;
    Handle<GuildModel> guild;
};

/// What the screen does when a mission or an event tile is tapped.
struct FindItemMissionRoutines
{
    // The first four routines share one signature and the last two another, so a positional
    // initializer in the wrong order still compiles. Name the members when filling this struct.
    Delegate<void(uint32_t)> onSelectEvent;
    Delegate<void(uint32_t)> onEventInfo;
    Delegate<void(uint32_t)> onFightButtonClicked;
    Delegate<void(uint32_t)> onClearButtonClicked;
    // Same arguments as the locked signals of FindItemPVETileWidget: the tapped button's object,
    // then the mission's id.
    Delegate<void(Handle<SceneObject>, uint32_t)> onLockedFightButtonClicked;
    Delegate<void(Handle<SceneObject>, uint32_t)> onLockedClearButtonClicked;
};

/// The missions tab: special and daily operations and campaign missions, the open ones first, each kind in its turn.
/// While the tab is shown, the events' countdowns and the time to the daily reset of used-up missions run.
class FindItemMissionTilesRefresher final : public FindItemTilesRefresher
{
    DECLARE_TYPE(FindItemMissionTilesRefresher, FindItemTilesRefresher);

public:
    FindItemMissionTilesRefresher(Handle<Object> results, Handle<FindItemScrollView> list,
                                  Handle<ItemsConfigModel> items, Handle<GearsConfigModel> gears,
                                  FindItemMissionModels models, FindItemMissionRoutines routines);

    /// Missions missing from the configuration and events no longer configured do not count.
    int GetDisplayableTilesCount() const;

    void RefreshMissionsPage();
    // The entry is a recycled place that may still show another row, of another kind, so a call
    // has to set everything that differs between rows.
    void RefreshTileDependingOnIndex(FindItemScrollItem& entry, int index) override;

    bool IsEventUnlocked(const EventConfig& event) const;
    int GetEventCompletion(const EventConfig& event) const;
    bool IsMissionUnlocked(const MissionConfig& mission) const;

    void RefreshEventTimers();
    void RefreshCampaignAttemptsTimers();
    void UnbindTimers();
    void UnbindTiles(const std::vector<std::pair<int, Handle<FindItemScrollItem>>>& activeArea);
    void Destroy();

    // A reference to the member, not a copy: a caller that keeps it sees later changes to the
    // list, and its iterators may not outlive them.
    const std::vector<MissionInfo>& PresentedList() const { return _presentedList; }

private:
    void InitTiles();
    // Const, with the rows going into the caller's target, so the same method can serve the open
    // and the locked list of either event type.
    void AddEvents(const IItemLocatorModel::Locations& locations, const char* type, bool isUnlocked,
                   std::vector<MissionInfo>& target) const;
    void AddCampaignMissions(bool isUnlocked, std::vector<MissionInfo>& target) const;
    void Present(std::vector<MissionInfo>& rows, std::vector<int>& indices);
    void RefreshEventTile(CampaignTileWidget& tile, const MissionInfo& row);
    void RefreshCampaignMissionTile(FindItemPVETileWidget& tile, const MissionInfo& row);
    void RefreshRewards(FindItemPVETileWidget& tile, const MissionInfo& row, int objectives) const;
    void RefreshFightButton(FindItemPVETileWidget& tile, const MissionConfig& mission);
    void SetEventTimer(CampaignTileWidget& tile, const EventConfig& event) const;
    ReadableText LockedText(const MissionConfig& mission);

    std::vector<MissionInfo> _unlockedSpecOps;
    std::vector<MissionInfo> _unlockedDailyOps;
    std::vector<MissionInfo> _unlockedMissions;
    std::vector<MissionInfo> _lockedSpecOps;
    std::vector<MissionInfo> _lockedDailyOps;
    std::vector<MissionInfo> _lockedMissions;
    std::vector<MissionInfo> _presentedList;
    std::vector<int> _eventTilesIndices;
    std::vector<int> _campaignMissionTilesIndices;
    // These two lists hold tiles, not rows. Tiles are recycled while scrolling, so an entry is
    // meaningful only as long as its tile still shows the row it was added for.
    std::vector<Handle<FindItemPVETileWidget>> _campaignMissionTilesWithTimerToRefresh;
    std::vector<Handle<CampaignTileWidget>> _eventTilesWithTimerToRefresh;

    Ref<ChapterConfig> _chapterConfig;
    Ref<CampaignConfig> _campaignConfig;

    FindItemMissionModels _models;
    FindItemMissionRoutines _routines;
};

} // namespace Halberd
