/*
 * Runs the chapter, campaign and event selection commands and checks which mission ends up in the
 * current battle context. The fixture builds a small campaign of its own: AddChapter writes
 * chapters, missions and the player's progress into the models shared with the commands, so the
 * chapters must be in place before a command runs. SelectedMission then reads the outcome back.
 * The parameterised suite covers the flows within a chapter, and the single tests cover a finished
 * chapter, campaigns, refused flows and events.
 */
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

constexpr uint32_t CAMPAIGN_ID = 900;
constexpr uint32_t EVENT_ID = 950;

/// Every objective bit of a mission.
constexpr int ALL_OBJECTIVES = 7;

/// What a mission of the test chapter is to the player.
struct MissionState
{
    bool isFree = false;
    bool isUnlocked = false;

    /// The objectives won so far; below 0 the mission was never played.
    int objectives = -1;
};

/// Which mission a selection lands on, from what the player has unlocked and won.
class MissionSelectionTest : public Testing::GameTest
{
protected:
    MissionSelectionTest()
    {
        const auto campaign = New<CampaignConfig>();
        campaign->crcId = CAMPAIGN_ID;
        campaigns.campaignsById.Set(CAMPAIGN_ID, campaign);
    }

    /// A chapter of the test campaign, with one mission for each state given.
    uint32_t AddChapter(uint32_t chapterId, std::vector<MissionState> missions, bool isUnlocked = true)
    {
        const auto chapter = New<ChapterConfig>();
        chapter->id = chapterId;
        chapter->campaignId = CAMPAIGN_ID;
        for (size_t index = 0; index < missions.size(); ++index) {
            // Mission ids are built from the chapter id, so chapter 91 gets 911, 912 and so on.
            // Ten missions fit before the ids run into the next chapter: an eleventh in 91 would
            // be 921, the first of 92.
            const uint32_t missionId = chapterId * 10 + static_cast<uint32_t>(index) + 1;
            const auto mission = New<MissionConfig>();
            mission->missionId = missionId;
            mission->chapterId = chapterId;
            // Being free is expressed through the price alone: 0 for a free mission, 6 for the
            // others.
            mission->entryPrice.amount = missions[index].isFree ? 0 : 6;
            campaigns.missionsById.Set(missionId, mission);
            chapter->missionsIds.push_back(missionId);
            player.missionIdToUnlockState.Set(missionId, missions[index].isUnlocked);
            // An unplayed mission gets no entry at all, unlike an entry of 0, which is a mission
            // played without winning an objective.
            if (missions[index].objectives >= 0) {
                player.missionIdToObjectives.Set(missionId, missions[index].objectives);
            }
        }
        campaigns.chaptersById.Set(chapterId, chapter);
        // The order of the AddChapter calls is the order of the chapters in the campaign, which
        // the campaign test relies on.
        campaigns.orderedChapterIdsByCampaignId.GetOrAdd(CAMPAIGN_ID).push_back(chapterId);
        player.chapterIdToUnlockState.Set(chapterId, isUnlocked);
        return chapterId;
    }

    uint32_t SelectedMission() const
    {
        // With no context there is no selection, and 0 stands for that; no test uses 0 as a
        // mission id.
        const Ref<BattleContext> context = Get<TeamDeploymentModel>().CurrentBattleContext();
        return context ? context->missionId : 0;
    }

    CampaignsConfigModel& campaigns = Get<CampaignsConfigModel>();
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
};

struct ChapterCase
{
    std::string name;
    PveFlowType flow = PveFlowType::CHAPTER_LAST_MISSION;
    std::vector<MissionState> missions;

    /// The index of the chosen mission in the chapter.
    int expected = 0;
};

void PrintTo(const ChapterCase& row, std::ostream* stream)
{
    *stream << row.name;
}

class ChapterSelectionTest : public MissionSelectionTest, public testing::WithParamInterface<ChapterCase>
{
};

TEST_P(ChapterSelectionTest, AChapterLandsOnTheMissionThatItsFlowAsksFor)
{
    const ChapterCase& row = GetParam();
    const uint32_t chapter = AddChapter(91, row.missions);
    GameAccessor::Execute(SelectChapterCommand{.chapterId = chapter, .selectionType = row.flow});

    EXPECT_EQ(SelectedMission(), campaigns.chaptersById.At(chapter)->missionsIds.at(row.expected));
    EXPECT_EQ(Get<TeamDeploymentModel>().CurrentGameMode(), GameMode::CAMPAIGN);
    EXPECT_EQ(Get<PlayerSessionModel>().CurrentPveMissionConfig()->missionId, SelectedMission());
}

constexpr MissionState FREE{.isFree = true, .isUnlocked = true};
constexpr MissionState OPEN{.isUnlocked = true};
constexpr MissionState LOCKED{};
constexpr MissionState WON{.isUnlocked = true, .objectives = ALL_OBJECTIVES};
// 3 has two of the three bits of 7 set, so the mission counts as played but not fully won.
constexpr MissionState PARTLY_WON{.isUnlocked = true, .objectives = 3};

// CHAPTER_LAST_MISSION stops at the first locked mission, so the open one behind it in the first
// row is not reached. CHAPTER_COMPLETION wants a mission that was played and has objectives left:
// in {WON, OPEN, PARTLY_WON} it passes over the finished one and the unplayed one and takes index
// 2, mission 913.
INSTANTIATE_TEST_SUITE_P(
    Flows, ChapterSelectionTest,
    testing::Values(
        ChapterCase{"LastOpenBeforeTheFirstLocked", PveFlowType::CHAPTER_LAST_MISSION, {OPEN, OPEN, LOCKED, OPEN}, 1},
        ChapterCase{"PastAFreeTutorialToALockedOne", PveFlowType::CHAPTER_LAST_MISSION, {FREE, LOCKED, LOCKED}, 1},
        ChapterCase{"FirstWhenNothingIsOpen", PveFlowType::CHAPTER_LAST_MISSION, {LOCKED, LOCKED}, 0},
        ChapterCase{"FirstNotFullyWon", PveFlowType::CHAPTER_COMPLETION, {WON, PARTLY_WON, PARTLY_WON}, 1},
        ChapterCase{"UnplayedOnesArePassedOver", PveFlowType::CHAPTER_COMPLETION, {WON, OPEN, PARTLY_WON}, 2},
        ChapterCase{"AFreeTutorialLeadsToTheNext", PveFlowType::CHAPTER_COMPLETION, {FREE, WON}, 1}));

TEST_F(MissionSelectionTest, AChapterFullyWonKeepsTheMissionOfTheSession)
{
    const uint32_t chapter = AddChapter(92, {WON, WON});
    AddChapter(93, {OPEN});
    // Selecting 931 first gives the session a mission to keep, so that "unchanged" can be told
    // from "nothing selected".
    GameAccessor::Execute(SelectChapterCommand{.chapterId = 93, .selectionType = PveFlowType::CHAPTER_LAST_MISSION});
    const uint32_t before = SelectedMission();

    GameAccessor::Execute(SelectChapterCommand{.chapterId = chapter, .selectionType = PveFlowType::CHAPTER_COMPLETION});

    EXPECT_EQ(SelectedMission(), before);
}

TEST_F(MissionSelectionTest, ACampaignGoesToItsLastUnlockedChapterOrElseItsFirst)
{
    // Chapter 94 is locked and comes first, so the unlocked 95 behind it does not count. The
    // campaign falls back to 94, where 941 is the last open mission before the locked 942.
    AddChapter(94, {OPEN, LOCKED}, false);
    AddChapter(95, {OPEN}, true);
    GameAccessor::Execute(
        SelectCampaignCommand{.campaignId = CAMPAIGN_ID, .selectionType = PveFlowType::CAMPAIGN_LAST_MISSION});
    EXPECT_EQ(SelectedMission(), 941u);

    player.chapterIdToUnlockState.Set(94, true);
    GameAccessor::Execute(
        SelectCampaignCommand{.campaignId = CAMPAIGN_ID, .selectionType = PveFlowType::CAMPAIGN_LAST_MISSION});
    EXPECT_EQ(SelectedMission(), 951u);
}

TEST_F(MissionSelectionTest, AnotherCampaignFlowIsRefusedAndSelectsNothing)
{
    AddChapter(96, {OPEN});
    GameAccessor::Execute(SelectCampaignCommand{.campaignId = CAMPAIGN_ID, .selectionType = PveFlowType::REFRESH});
    GameAccessor::Execute(SelectChapterCommand{.chapterId = 96, .selectionType = PveFlowType::TARGET_MISSION});

    // The chapter command logs the same text as the campaign command, hence a count of 2.
    EXPECT_EQ(console.Take("Unknown flow type to select a campaign."), 2);
    EXPECT_EQ(SelectedMission(), 0u);
}

TEST_F(MissionSelectionTest, AnEventGoesToItsLastUnlockedMissionEvenPastALockedOne)
{
    const auto event = New<EventConfig>();
    event->eventId = EVENT_ID;
    // 9504 gets no unlock state below, so it is logged once and passed over. The locked 9502 does
    // not end the search as it would within a chapter, which leaves 9503 as the last unlocked
    // mission.
    event->missionIds = {9501, 9502, 9503, 9504};
    Get<EventModel>().idToEventConfig.Set(EVENT_ID, event);
    player.missionIdToUnlockState.Set(9501, true);
    player.missionIdToUnlockState.Set(9502, false);
    player.missionIdToUnlockState.Set(9503, true);

    GameAccessor::Execute(SelectEventCommand{.eventId = EVENT_ID});

    EXPECT_EQ(SelectedMission(), 9503u);
    EXPECT_EQ(Get<TeamDeploymentModel>().CurrentGameMode(), GameMode::EVENT);
    EXPECT_EQ(console.Take("Can't find mission 9504 unlock state for event 950"), 1);
}

} // namespace
} // namespace Halberd
