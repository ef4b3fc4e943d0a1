/*
 * Works out how often a mission can be played or auto-won, and answers related questions about
 * events, chapters and mission names. Playing is limited by energy and by daily attempts or the
 * event's own rules. Auto-winning first requires all stars, then takes the playing result and
 * narrows it by tickets in LimitByTickets. Each result pairs a state with a count, and callers
 * need both, since a count above 0 can come with LOCK. The one piece of shared state is the id of
 * the mission that unlocks hard mode.
 */
#include "game/helpers/campaigns/CampaignHelper.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/events/EventModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/helpers/ids/ItemIdHelper.h"

#include <atomic>
#include <fmt/format.h>

namespace Halberd::CampaignHelper {
namespace {

using enum ButtonStateEnum;

constexpr int LETTER_COUNT = 26;

/// The game's reader and the embedded server's both store it, each on a thread of its own.
struct HardModeUnlock
{
    // Atomic, so the threads can store and read the id without a lock.
    std::atomic<uint32_t> missionId = 0;
};

MissionAvailability RunsOrNotEnough(int runs)
{
    return runs >= 1 ? MissionAvailability{CALL_TO_ACTION, runs} : MissionAvailability{NOT_ENOUGH, 0};
}

bool HasAllStars(const PlayerProgressionModel& player, uint32_t missionId)
{
    // Compares the whole mask, so one missing objective is enough to fail. A mission without an
    // entry counts as 0.
    return player.missionIdToObjectives.GetOr(missionId, 0) == MissionObjective::ALL;
}

/// Of the runs that could be played, those for which the player also has the tickets.
/// `runsWithoutPrice` is what a simulation price below 1 ticket gives: a campaign mission then needs no ticket, while
/// an event mission gives no run at all.
MissionAvailability LimitByTickets(MissionAvailability playable, const PlayerProgressionModel& player, Price price,
                                   int runsWithoutPrice)
{
    // Whole division drops the remainder: 7 tokens at a price of 2 give 3 runs. The test on the
    // price also keeps a price of 0 out of the division.
    const int runs =
        price.amount >= 1 ? player.GetItemQuantity(ItemIdHelper::AUTOWIN_TOKEN) / price.amount : runsWithoutPrice;
    // Tickets are judged before the playing state, so lacking them shows even when the day's
    // attempts are used up. A locked mission stays locked and only gains the shortage.
    if (runs < 1) {
        const bool isLocked = playable.availability == LOCK || playable.availability == LOCK_NOT_ENOUGH;
        return {isLocked ? LOCK_NOT_ENOUGH : NOT_ENOUGH, 0};
    }
    // The smaller limit wins: 4 playable runs and tickets for 3 give NORMAL with 3. Other states
    // pass through unchanged, so used-up attempts remain NORMAL with 0.
    if (playable.availability == CALL_TO_ACTION) {
        return {NORMAL, std::min(playable.nbMissionPossible, runs)};
    }
    return playable;
}

std::string ToLetters(int index)
{
    const char last = static_cast<char>('A' + index % LETTER_COUNT);
    // The 1 is subtracted because the letters have no zero digit. Index 27 gives 'B' as the last
    // letter and 27 / 26 - 1 = 0, hence 'A', in front: "AB". The index must not be negative.
    return index < LETTER_COUNT ? std::string{last} : ToLetters(index / LETTER_COUNT - 1) + last;
}

} // namespace

uint32_t MissionIdThatUnlockedHardMode()
{
    return Global<HardModeUnlock>().missionId;
}

void SetMissionIdThatUnlockedHardMode(uint32_t missionId)
{
    Global<HardModeUnlock>().missionId = missionId;
}

MissionAvailability GetNbMissionsPossible(const PlayerProgressionModel& player, const CampaignsConfigModel& campaigns,
                                          uint32_t missionId)
{
    const MissionConfig& mission = *campaigns.missionsById.At(missionId);
    // At least 1, which keeps the division below defined when the entry price is 0. Such a mission
    // then counts one run per unit of energy.
    const int energyPerRun = std::max(mission.entryPrice.amount, 1);
    const int runsByEnergy = player.GetItemQuantity(ItemIdHelper::CAMPAIGN_ENERGY) / energyPerRun;
    if (mission.attempts < 1) {
        return RunsOrNotEnough(runsByEnergy);
    }

    // With 3 attempts, 1 of them used, and energy for 5 runs, 2 attempts are left and the result
    // is 2.
    const int attemptsLeft = mission.attempts - player.missionIdToDailyCompletion.GetOr(missionId, 0);
    if (attemptsLeft < 1) {
        // The count is 0 either way; the state tells whether energy is lacking too.
        return {runsByEnergy >= 1 ? NORMAL : LOCK_NOT_ENOUGH, 0};
    }
    return RunsOrNotEnough(std::min(runsByEnergy, attemptsLeft));
}

bool AreAttemptsExhausted(const MissionConfig& mission, const PlayerProgressionModel& player)
{
    const int runsToday = player.missionIdToDailyCompletion.GetOr(mission.missionId, 0);
    return mission.attempts >= 1 && mission.attempts - runsToday <= 0;
}

MissionAvailability GetNbMissionsPossible(const PlayerProgressionModel& player, const EventModel& events,
                                          uint32_t missionId)
{
    const EventMissionConfig& mission = *events.idToMissionConfig.At(missionId);
    const EventConfig& event = *events.idToEventConfig.At(mission.eventId);
    const int runs = EventModel::IsEventFree(event) ? UNLIMITED_RUNS : event.GetEnergyCount(player);
    // The runs are still reported beside LOCK, so the count alone does not show that the mission
    // can be played.
    if (event.completeOnce && HasBeenCompleted(player, mission)) {
        return {LOCK, runs};
    }
    return RunsOrNotEnough(runs);
}

MissionAvailability GetNbAutoWinPossible(const PlayerProgressionModel& player, const CampaignsConfigModel& campaigns,
                                         uint32_t missionId)
{
    if (!HasAllStars(player, missionId)) {
        return {LOCK, 0};
    }
    const Price price = campaigns.missionsById.At(missionId)->simulationPrice;
    // With no ticket price the limit is UNLIMITED_RUNS, so the smaller number is always that of
    // the playable runs.
    return LimitByTickets(GetNbMissionsPossible(player, campaigns, missionId), player, price, UNLIMITED_RUNS);
}

MissionAvailability GetNbAutoWinPossible(const PlayerProgressionModel& player, const EventModel& events,
                                         const EventConfig& event, uint32_t missionId)
{
    if (!HasAllStars(player, missionId) || !event.isSimulationAllowed) {
        return {LOCK, 0};
    }
    const Price price = events.idToMissionConfig.At(missionId)->simulationPrice;
    // The final 0 makes an event mission without a ticket price end as NOT_ENOUGH, or
    // LOCK_NOT_ENOUGH if it is locked.
    return LimitByTickets(GetNbMissionsPossible(player, events, missionId), player, price, 0);
}

bool HasBeenCompleted(const PlayerProgressionModel& player, const EventMissionConfig& mission)
{
    // Tests a single bit, so the mission counts as completed whichever other objectives were
    // missed.
    return player.missionIdToObjectives.GetOr(mission.missionId, 0) & MissionObjective::MISSION_COMPLETE;
}

bool IsEventPlayable(const EventConfig* event, const DateModel& date, const PlayerProgressionModel& player)
{
    if (!event) {
        return false;
    }
    // A closing time that cannot be parsed becomes the latest possible date, so the event does not
    // close.
    const DateTime closing = DateTime::TryParse(event->closingTime).value_or(DateTime::MaxValue());
    // The closing instant itself already counts as closed.
    return date.GetCurrentDateTime(event->isTimeZoneGlobal) < closing && event->HasEnoughEnergyToEnter(player);
}

std::string GetMissionName(int chapterId, int missionIndex)
{
    return fmt::format("{:02}-{}", chapterId + 1, ToLetters(missionIndex));
}

bool IsChapterUnlocked(uint32_t chapterId, const CampaignsConfigModel& campaigns, const PlayerProgressionModel& player)
{
    const ChapterConfig& chapter = *campaigns.chaptersById.At(chapterId);
    // A previous chapter of 0 marks the campaign's first chapter. If the campaign is not unlocked,
    // the chapter's own stored state below still decides.
    if (chapter.previousChapterId == 0) {
        const CampaignConfig& campaign = *campaigns.campaignsById.At(chapter.campaignId);
        if (player.HasPlayerUnlockable(campaign.AsUnlockable())) {
            return true;
        }
    }
    return player.chapterIdToUnlockState.GetOr(chapterId, false);
}

uint32_t GetCampaignIdFromChapterId(const OrderedMap<uint32_t, std::vector<uint32_t>>& campaignIdToOrderedChapterIds,
                                    uint32_t chapterId)
{
    for (const auto& [campaignId, chapterIds] : campaignIdToOrderedChapterIds) {
        if (Contains(chapterIds, chapterId)) {
            return campaignId;
        }
    }
    return 0;
}

} // namespace Halberd::CampaignHelper
