/*
 * Describes the fields of an event and answers questions about its energy, its refills and the
 * player's progress in it. The energy comes from one of two places, as `HasEnergyAsItem` decides:
 * an item in the player's stock, whose rules are in `ItemsConfigModel`, or the event's own
 * `energy` counter with `startEnergy`, `refreshEnergy` and `refreshRate`. A change to how energy
 * works therefore has to be made for both.
 */
#include "game/data/events/EventConfig.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/SyncMarks.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/StringFormatHelper.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char UNKNOWN_ENERGY_ICON_PATH[] = "UI/AbilityIcons/Actives/AbilityIconActiveGeneric";

} // namespace

void EventConfig::Describe(TypeBuilder<EventConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("eventId", &EventConfig::eventId);
    type.Field("meta", &EventConfig::meta);
    type.Field("levelRequired", &EventConfig::levelRequired);
    type.Field("isProgressionSaved", &EventConfig::isProgressionSaved);
    type.Field("pointItemId", &EventConfig::pointItemId);
    type.Field("inGameTitle", &EventConfig::inGameTitle);
    type.Field("inGameSubtitle", &EventConfig::inGameSubtitle);
    type.Field("inGameDescription", &EventConfig::inGameDescription);
    type.Field("showInGameDescription", &EventConfig::showInGameDescription);
    type.Field("missionIds", &EventConfig::missionIds);
    type.Field("isSimulationAllowed", &EventConfig::isSimulationAllowed);
    type.Field("bonusPointPerSoldier", &EventConfig::bonusPointPerSoldier);
    type.Field("completeOnce", &EventConfig::completeOnce);
    type.Field("tileBackground", &EventConfig::tileBackground);
    type.Field("tileHubBackground", &EventConfig::tileHubBackground);
    type.Field("tileImage", &EventConfig::tileImage);
    type.Field("tileBorderColor", &EventConfig::tileBorderColor);
    type.Field("tileBorderFX", &EventConfig::tileBorderFX);
    type.Field("tileFX", &EventConfig::tileFX);
    type.Field("hubSoldier", &EventConfig::hubSoldier);
    type.Field("parrallaxImg1", &EventConfig::parrallaxImg1);
    type.Field("parrallaxImg2", &EventConfig::parrallaxImg2);
    type.Field("parrallaxImg3", &EventConfig::parrallaxImg3);
    type.Field("objectiveGroupReference", &EventConfig::objectiveGroupReference);
    type.Field("energy", &EventConfig::energy);
    type.Field("startEnergy", &EventConfig::startEnergy);
    type.Field("refreshEnergy", &EventConfig::refreshEnergy);
    type.Field("energyPrice", &EventConfig::energyPrice);
    type.Field("refreshRate", &EventConfig::refreshRate);
    type.Field("payEnergy", &EventConfig::payEnergy);
    type.Field("energyItem", &EventConfig::energyItem);
    type.Field("eventStepRewardConfigs", &EventConfig::eventStepRewardConfigs);
    type.Field("eventLeaderboardRewardConfigs", &EventConfig::eventLeaderboardRewardConfigs);
    type.Field("isTimeZoneGlobal", &EventConfig::isTimeZoneGlobal);
    type.Field("startingTime", &EventConfig::startingTime);
    type.Field("closingTime", &EventConfig::closingTime);
    type.Field("announceTime", &EventConfig::announceTime);
    type.Field("gacha", &EventConfig::gacha);
    type.Field("type", &EventConfig::type);
    type.Field("leaderboardCode", &EventConfig::leaderboardCode);
    type.Field("position", &EventConfig::position);
    type.Field("groupId", &EventConfig::groupId);
}

int EventConfig::GetEnergyCount(const PlayerProgressionModel& player) const
{
    // The 0 of a free event means that there is nothing to count, not that the player may not
    // enter.
    if (payEnergy == EventEnergyCost::FREE) {
        return 0;
    }
    return HasEnergyAsItem() ? player.GetItemQuantity(energyItem) : energy;
}

bool EventConfig::HasEnoughEnergyToEnter(const PlayerProgressionModel& player) const
{
    // The free case needs its own test, because `GetEnergyCount` answers 0 for it.
    return payEnergy == EventEnergyCost::FREE || GetEnergyCount(player) > 0;
}

void EventConfig::ConsumeEnergy(PlayerProgressionModel& player, int count)
{
    if (HasEnergyAsItem()) {
        player.RemoveItems(energyItem, count);
    } else {
        // What is left is kept in this config object itself and not in the player, which is why
        // the method is not const.
        energy -= count;
    }
}

void EventConfig::UpdateProgression(PlayerProgressionModel& player, const EventMissionConfig& mission,
                                    int objectiveMask, int dailyCompletion) const
{
    using namespace MissionObjective;
    // The daily count and the unlocking of the next mission depend on completion alone, whether or
    // not simulation is allowed.
    if (objectiveMask & MISSION_COMPLETE) {
        player.CountDailyCompletion(mission.missionId, dailyCompletion);
        // Missions unlock in the order of the list: with 7, 8 and 9, completing 8 unlocks 9.
        // Completing the last one, or a mission that is not in the list, unlocks nothing.
        const int index = IndexOf(missionIds, mission.missionId);
        if (index >= 0 && HasIndex(missionIds, index + 1)) {
            player.missionIdToUnlockState.Set(At(missionIds, index + 1), true);
        }
    }

    // An event without simulation grants only the completion objective. A mask of
    // `MISSION_COMPLETE` and `SOLDIERS_ALIVE` then unlocks one objective, where an event with
    // simulation unlocks both.
    const int earned = objectiveMask & (isSimulationAllowed ? ALL : MISSION_COMPLETE);
    // The objectives are handed to the player one bit at a time, and those that were not earned
    // are left as they are.
    for (const int bit : {MISSION_COMPLETE, SOLDIERS_ALIVE, FINSIHED_IN_TIME}) {
        if (earned & bit) {
            player.UnlockMissionObjective(mission.missionId, bit);
        }
    }
}

int EventConfig::GetStartEnergy(const ItemsConfigModel& items, const PlayerProgressionModel& player) const
{
    // For an item, the most that the player can hold takes the place of the starting amount.
    return HasEnergyAsItem() ? ItemHelper::GetItemCap(player, items, energyItem) : startEnergy;
}

uint32_t EventConfig::GetEnergyItemId() const
{
    // The event's own energy is no item of the stock, so a fixed id is returned for it.
    return HasEnergyAsItem() ? energyItem : ItemIdHelper::EVENT_ATTEMPT_REFRESH;
}

std::string EventConfig::GetEnergyIconPath(const ItemsConfigModel& items) const
{
    if (!HasEnergyAsItem()) {
        return PathHelper::EVENT_ENERGY_FULL_ICON_PATH;
    }
    // An item that is not in the catalogue gives a generic icon and a warning, so the caller gets
    // a usable path instead of an empty one.
    if (const Ref<ItemConfig>* item = items.itemsById.Find(energyItem)) {
        return (*item)->iconPath;
    }
    LiveLogger::LogWarning(fmt::format("Missing energy icon for the unknown item {0}", energyItem));
    return UNKNOWN_ENERGY_ICON_PATH;
}

bool EventConfig::HasRefreshRate(const ItemsConfigModel& items) const
{
    // An item refreshes when a rule exists for it, whatever the event's own `refreshRate` says.
    return HasEnergyAsItem() ? items.itemRefreshesById.Contains(energyItem) : refreshRate > 0;
}

int EventConfig::GetRefreshEnergy(const ItemsConfigModel& items) const
{
    if (!HasEnergyAsItem()) {
        return refreshEnergy;
    }
    const ItemRefreshConfig* rule = items.itemRefreshesById.Find(energyItem);
    // An item without a rule gains nothing, in line with `HasRefreshRate`, which is false for it.
    return rule ? rule->amount : 0;
}

std::string EventConfig::GetNextRefreshTimeRemaining(const TimeModel& time, const ItemsConfigModel& items) const
{
    // An item without a refresh rule has no next refresh, so the time model is not asked.
    if (HasEnergyAsItem() && !HasRefreshRate(items)) {
        return "";
    }
    const float seconds =
        HasEnergyAsItem() ? time.GetItemRefillRemainingTime(energyItem) : time.GetEventRefillRemainingTime(eventId);
    // A negative time gives an empty text. Otherwise the fraction is cut off, so 59.9 seconds are
    // shown as 59.
    return seconds < 0 ? "" : StringFormatHelper::SecondToTime(static_cast<int>(seconds));
}

bool EventConfig::CanBeRefilled(const DateModel& date) const
{
    if (energy >= startEnergy) {
        return false;
    }
    // A permanent event is not held to a closing time, so the text in `closingTime` is not even
    // parsed.
    if (type == EventKind::PERMANENT) {
        return true;
    }

    // A closing time that cannot be parsed counts as closed, and so does one that is exactly now.
    // The current time is asked for with the event's own time zone setting, so that both sides of
    // the comparison match.
    const std::optional<DateTime> closing = DateTime::TryParse(closingTime);
    return closing && *closing > date.GetCurrentDateTime(isTimeZoneGlobal);
}

float EventConfig::GetEventCompletion(const PlayerProgressionModel* player) const
{
    const auto [done, total] = GetProgress(player);
    // The test of the total avoids a division by zero for an event that has nothing to complete.
    return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0;
}

int EventConfig::GetEventPercentCompletion(const PlayerProgressionModel* player) const
{
    const auto [done, total] = GetProgress(player);
    // Multiplied before dividing, as 2 / 3 in whole numbers would be 0. The result is rounded
    // down: 2 of 3 gives 66, and 199 of 200 gives 99, so 100 is not shown before everything is
    // done.
    return total > 0 ? done * 100 / total : 0;
}

// Gives what is done and the total, in missions or in reward steps depending on the event. Both
// completion methods work from this pair, so they agree on what counts.
EventConfig::Progress EventConfig::GetProgress(const PlayerProgressionModel* player) const
{
    if (!player) {
        return {};
    }
    // A guild event counts missions whatever its `meta` is, so this test has to come before the
    // one for points. An event without an entry in the player's maps counts as 0 of 0.
    if (meta == EventMetaType::CLASSIC_PVE || type == EventKind::GUILD_EVENT) {
        return {player->completedMissionCountByEventId.GetOr(eventId, 0),
                player->totalMissionCountByEventId.GetOr(eventId, 0)};
    }
    if (meta != EventMetaType::POINTS && meta != EventMetaType::POINTS_LEADERBOARD) {
        return {};
    }

    const int points = player->itemStock.itemIdToQuantity.GetOr(pointItemId, 0);
    const int stepCount = Count(eventStepRewardConfigs);
    const int nextStep = FindIndex(eventStepRewardConfigs, [&](const auto& step) { return step.pointValue >= points; });
    // The index of the step found serves as the number of steps done, which relies on the steps
    // being in ascending order of points. When none is found the points exceed them all: 350
    // points against steps of 100, 200 and 300 give 3 of 3.
    return {nextStep < 0 ? stepCount : nextStep, stepCount};
}

} // namespace Halberd
