#pragma once

#include "game/data/events/EventKind.h"
#include "game/data/events/EventRewardConfigs.h"
#include "game/data/items/Price.h"

namespace Halberd {

class DateModel;
class EventMissionConfig;
class ItemsConfigModel;
class PlayerProgressionModel;
class TimeModel;

/// A set of missions that the server opens for a time, with attempts ("energy") and rewards of its own. The attempts
/// are either the event's own counter or an item of the player's stock.
class EventConfig final : public Object
{
    DECLARE_TYPE(EventConfig, Object);

public:
    static void Describe(TypeBuilder<EventConfig>& type);

    bool IsHubSoldierDataValid() const { return hubSoldier != 0; }
    bool HasEventGroup() const { return groupId != 0; }
    bool HasEnergyAsItem() const { return energyItem != 0; }

    /// 0 for a free event.
    int GetEnergyCount(const PlayerProgressionModel& player) const;
    bool HasEnoughEnergyToEnter(const PlayerProgressionModel& player) const;
    void ConsumeEnergy(PlayerProgressionModel& player, int count);

    /// Counts a won mission of this event into the player's progression. An event that cannot be auto-won has no stars
    /// but the first.
    void UpdateProgression(PlayerProgressionModel& player, const EventMissionConfig& mission, int objectiveMask,
                           int dailyCompletion) const;

    /// The most attempts that refills give.
    int GetStartEnergy(const ItemsConfigModel& items, const PlayerProgressionModel& player) const;

    /// A pseudo item stands for the event's own counter.
    uint32_t GetEnergyItemId() const;
    std::string GetEnergyIconPath(const ItemsConfigModel& items) const;

    /// Whether attempts come back with time, and how many at once.
    bool HasRefreshRate(const ItemsConfigModel& items) const;
    int GetRefreshEnergy(const ItemsConfigModel& items) const;

    /// "1h 5m", or empty when no refill is under way.
    std::string GetNextRefreshTimeRemaining(const TimeModel& time, const ItemsConfigModel& items) const;

    /// One timed refill of the event's own counter, and a bought one to the brim.
    void RefillEnergy() { energy = std::min(energy + refreshEnergy, startEnergy); }
    void RefullEnergy() { energy = startEnergy; }
    bool CanBeRefilled(const DateModel& date) const;

    /// From 0 to 1: the share of reward steps passed, or of missions completed.
    float GetEventCompletion(const PlayerProgressionModel* player) const;
    int GetEventPercentCompletion(const PlayerProgressionModel* player) const;

    uint32_t eventId = 0;
    EventKind type = static_cast<EventKind>(UNSET_INT);
    EventMetaType meta = EventMetaType::CLASSIC_PVE;
    uint32_t groupId = 0;
    int levelRequired = UNSET_INT;

    /// In the order of play.
    std::vector<uint32_t> missionIds;
    bool isProgressionSaved = true;
    bool isSimulationAllowed = true;
    bool completeOnce = false;

    /// The dates are the server's UTC if this is set, and else in the player's time zone. They sort as texts.
    bool isTimeZoneGlobal = false;
    std::string announceTime;
    std::string startingTime;
    std::string closingTime;

    // Attempts
    EventEnergyCost payEnergy = EventEnergyCost::FREE;
    uint32_t energyItem = 0;
    int energy = 0;
    int startEnergy = 0;
    int refreshEnergy = 0;

    /// Seconds between two refills. 0 or less for none.
    int refreshRate = 0;

    /// The price of a full refill, if one can be bought.
    std::optional<Price> energyPrice;

    // Rewards
    uint32_t pointItemId = 0;
    float bonusPointPerSoldier = UNSET_FLOAT;
    std::vector<EventStepRewardConfig> eventStepRewardConfigs;
    std::vector<EventLeaderboardRewardConfig> eventLeaderboardRewardConfigs;
    uint32_t objectiveGroupReference = 0;
    uint32_t gacha = 0;
    std::string leaderboardCode;

    /// The player's place on the leaderboard.
    int position = 0;

    // Looks
    std::string inGameTitle;
    std::string inGameSubtitle;
    std::string inGameDescription;
    bool showInGameDescription = false;
    std::string tileBackground;
    std::string tileHubBackground;
    std::string tileImage;
    std::string tileBorderColor;
    std::string tileBorderFX;
    std::string tileFX;
    uint32_t hubSoldier = 0;
    std::string parrallaxImg1;
    std::string parrallaxImg2;
    std::string parrallaxImg3;

private:
    struct Progress
    {
        int done = 0;
        int total = 0;
    };

    Progress GetProgress(const PlayerProgressionModel* player) const;
};

} // namespace Halberd
