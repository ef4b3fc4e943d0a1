/*
 * Takes missions from entry to reward and hands out the chapters' rewards. Requests that name a
 * mission pass through OpenMission, which refuses what is still locked. Hard missions are paid for
 * in Prepare and the others on a win in Play; `paidMissionId` carries the payment from the one
 * request to the other. Play and Simulate both end in RewardWins, which records the stars and the
 * attempts used.
 */
#include "server/routes/CampaignRoutes.h"

#include "base/containers/Lists.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/grids/GridHelper.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "server/players/Objectives.h"

namespace GameServer {
namespace {

using enum RuleCode;

/// Bounds the loot of a mission that costs nothing.
constexpr int MAX_SIMULATED_RUNS = 1000;

} // namespace

void CampaignRoutes::Register(RouteTable& table)
{
    table.Activity(RouteHelper::MISSION_PREPARE, &CampaignRoutes::Prepare);
    table.Activity(RouteHelper::MISSION_PLAY, &CampaignRoutes::Play);
    table.Activity(RouteHelper::MISSION_SIMULATE, &CampaignRoutes::Simulate);
    table.Activity(RouteHelper::MISSION_RESET, &CampaignRoutes::ResetAttempts);
    table.Activity(RouteHelper::CHAPTER_COLLECT, &CampaignRoutes::CollectChapter);
}

void CampaignRoutes::Prepare()
{
    const MissionConfig& mission = OpenMission();
    const Price& price = mission.entryPrice;
    RequireAttempts(mission, 1);
    // Asked for every mission, though only a hard one is charged here: the others are charged by
    // Play once they are won.
    Require(_player.Quantity(price.itemId) >= price.amount, NOT_ENOUGH_ITEMS, "There is not enough energy");
    SaveSquad(GameMode::CAMPAIGN, ChapterOf(mission).campaignId, mission.missionId);

    // Entering any mission drops an earlier payment. After paying for hard mission 7 and then
    // preparing normal mission 3, a win of 7 is refused until it is entered again.
    _record.paidMissionId = 0;
    if (IsPaidOnEntry(mission)) {
        _player.Spend(price.itemId, price.amount);
        _record.paidMissionId = mission.missionId;
    }
}

Json CampaignRoutes::Play()
{
    const MissionConfig& mission = OpenMission();
    // Clears the payment before the result is looked at, so one entry pays for one outcome: a loss
    // uses it up, and a second win on the same entry is NOT_EARNED.
    const bool isPaid = std::exchange(_record.paidMissionId, 0) == mission.missionId;
    if (!_form.Get<bool>(RouteHelper::COMPLETED)) {
        return _player.Reward({});
    }

    if (IsPaidOnEntry(mission)) {
        Require(isPaid, NOT_EARNED, "The mission has not been entered");
    } else {
        _player.Spend(mission.entryPrice.itemId, mission.entryPrice.amount);
    }
    return RewardWins(mission, JudgeWin(mission.objectiveTimeOut), 1);
}

Json CampaignRoutes::Simulate()
{
    const MissionConfig& mission = OpenMission();
    const int runs = _form.Get<int>(RouteHelper::NUMBER);
    Require(runs >= 1 && runs <= MAX_SIMULATED_RUNS, INVALID_CHOICE, "The number of runs is out of range");
    // As all stars are held already, the ALL passed to RewardWins adds none, and the loot is not
    // that of a first win.
    Require(StarsOf(mission.missionId) == MissionObjective::ALL, NOT_EARNED, "The mission lacks a star");

    for (const Price& price : {mission.entryPrice, mission.simulationPrice}) {
        // Both prices are charged for each run: 6 and 1 over 10 runs take 60 and 10. The product
        // is widened to 64 bits before it is multiplied, so that it cannot overflow an int.
        _player.Spend(price.itemId, int64_t{price.amount} * runs);
    }
    return RewardWins(mission, MissionObjective::ALL, runs);
}

void CampaignRoutes::ResetAttempts()
{
    const MissionConfig& mission = OpenMission();
    // The price follows the daily limit and not the attempts used: a limit of 3 at 50 each costs
    // 150 gold. A limit below 1 means no limit, and the clamp keeps a negative one from giving a
    // negative price.
    const int64_t attempts = std::max(mission.attempts, 0);
    _player.Spend(ItemIdHelper::GOLD, attempts * _rules.IntConstant(ConstantsIdHelper::TOKEN_TO_HC_MOD));
    _record.missionIdToDailyCompletion.Remove(mission.missionId);
}

Json CampaignRoutes::CollectChapter()
{
    const ChapterConfig& chapter = *Referenced(_rules.campaigns.chaptersById, Reference());
    for (const uint32_t missionId : chapter.missionsIds) {
        const bool hasStars = !_rules.campaigns.missionsById.At(missionId)->IsFreeTutorialMission();
        Require(!hasStars || StarsOf(missionId) == MissionObjective::ALL, NOT_EARNED, "The chapter lacks a star");
    }
    // Both tests and marks the chapter, so it has to follow the star checks: a refused request
    // must not leave the chapter marked as collected.
    Require(AddUnique(_record.chapterIdRewarded, chapter.id), ALREADY_DONE, "The chapter's reward has been collected");
    return _player.Reward(_rules.OpenTable(chapter.reward, true));
}

const MissionConfig& CampaignRoutes::OpenMission() const
{
    const MissionConfig& mission = *Referenced(_rules.campaigns.missionsById, Reference());
    const ChapterConfig& chapter = ChapterOf(mission);
    const CampaignConfig& campaign = *_rules.campaigns.campaignsById.At(chapter.campaignId);
    const uint32_t previousId = mission.previousMissionId;

    Require(_player.HasReached(campaign.AsUnlockable()), LOCKED, "The campaign is locked");
    Require(static_cast<float>(_record.playerLevel) >= chapter.levelRequired, LOCKED, "The chapter is locked");
    // The stars are bits, and only the one for completion is needed here. A previous id of 0 means
    // that no mission comes before.
    Require(previousId == 0 || (StarsOf(previousId) & MissionObjective::MISSION_COMPLETE), LOCKED,
            "The mission is locked");
    return mission;
}

const ChapterConfig& CampaignRoutes::ChapterOf(const MissionConfig& mission) const
{
    return *_rules.campaigns.chaptersById.At(mission.chapterId);
}

void CampaignRoutes::RequireAttempts(const MissionConfig& mission, int runs) const
{
    const int used = _record.missionIdToDailyCompletion.GetOr(mission.missionId, 0);
    // With a limit of 3 and 2 used, one more run passes and two do not.
    Require(mission.attempts < 1 || used + runs <= mission.attempts, NO_ATTEMPTS_LEFT, "Today's attempts are used up");
}

Json CampaignRoutes::RewardWins(const MissionConfig& mission, int stars, int runs)
{
    // Play does not ask this itself, and other wins may have used up the attempts since Prepare.
    RequireAttempts(mission, runs);
    // Must come before the stars are added below, or a first win would no longer look like one.
    Items loot = _rules.OpenTable(mission.reward, StarsOf(mission.missionId) == 0);
    for (auto& [itemId, quantity] : loot) {
        // The table is opened once and multiplied, so 3 of an item over 10 runs give 30.
        quantity = Numbers::Narrow<int>(int64_t{quantity} * runs);
    }

    // Stars only add up: a poorer win later takes none away.
    _record.missionIdToObjectives.GetOrAdd(mission.missionId) |= stars;
    _record.missionIdToDailyCompletion.GetOrAdd(mission.missionId) += runs;
    const bool isHard = ChapterOf(mission).type == MissionType::HARD;
    Objectives(_player).Advance(isHard ? Objectives::WIN_HARD_MISSION : Objectives::WIN_NORMAL_MISSION, runs);
    return _player.Reward(loot);
}

} // namespace GameServer
