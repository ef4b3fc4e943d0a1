/*
 * Tests what follows from a rise in the player's level: the screens that open, the unlockables
 * that are reached, the chapters that unlock and the campaign totals. The fixture builds a tiny
 * campaign by hand with limits just above the starting level, so that a single level-up crosses
 * them. Tests raise the level through one helper that signals the change and runs some frames,
 * then look at the current state or at the player model. Screens that cannot open at once stay
 * pending until a later state allows them.
 */
#include "base/containers/Lists.h"
#include "engine/device/Preferences.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/objectives/ObjectiveEventsModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/meta/progression/ProgressionService.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

constexpr auto CAMPAIGN_ORDER = static_cast<UnlockableType>(0x1234);

Ref<ChapterConfig> Chapter(uint32_t id, MissionType type, float levelRequired, std::vector<uint32_t> missions)
{
    auto chapter = New<ChapterConfig>();
    chapter->id = id;
    chapter->type = type;
    chapter->levelRequired = levelRequired;
    chapter->missionsIds = std::move(missions);
    return chapter;
}

/// A player of level 3 in the hub, past the forced tutorial, with two normal and two hard chapters.
class Progression : public GameTest
{
protected:
    Progression()
    {
        UseEmptyScenes();
        Global<Preferences>().SetInt(PrefHelper::TUTORIAL_COMPLETED, 1);
        player.playerLevel = 3;
        CampaignsConfigModel& campaigns = Get<CampaignsConfigModel>();
        // Chapter 2 needs level 4, one above the starting level. Both hard chapters need only
        // level 1, so the level alone never holds back chapter 6.
        campaigns.chaptersById = {{1, Chapter(1, MissionType::NORMAL, 1, {11, 12})},
                                  {2, Chapter(2, MissionType::NORMAL, 4, {21, 22})},
                                  {5, Chapter(5, MissionType::HARD, 1, {51})},
                                  {6, Chapter(6, MissionType::HARD, 1, {61})}};
        campaigns.orderedChapterIdsByCampaignId = {{static_cast<uint32_t>(UnlockableType::NORMAL), {1, 2}},
                                                   {static_cast<uint32_t>(UnlockableType::HARD), {5, 6}}};
        auto unlock = New<UnlockableConfig>();
        unlock->type = CAMPAIGN_ORDER;
        // Level 4 is the first level-up made in the tests, so the unlockable is still ahead at the
        // start and reached by that step.
        unlock->value = 4;
        unlock->hasPreview = true;
        Get<UnlockablesConfigModel>().unlockablesByUpgradeMetric.Set(UpgradeMetric::PLAYER_LEVEL, {unlock});
        // The store rating hears the level changes too.
        for (const uint32_t ratingLevel : {ConstantsIdHelper::RATING_PROMPT_FIRST_LEVEL_TRIGGER,
                                           ConstantsIdHelper::RATING_PROMPT_SECOND_LEVEL_TRIGGER,
                                           ConstantsIdHelper::RATING_PROMPT_THIRD_LEVEL_TRIGGER}) {
            // The tests go no higher than level 6, so with 100 the rating prompt cannot come
            // between the screens they expect.
            Get<ConstantsConfigModel>().constantsById.Set(ratingLevel, 100);
        }
        // The configuration above has to be in place before the hub is entered and the start-up
        // finishes.
        States().ChangeState<HUBState>();
        FinishStartup();
        RunFrames();
    }

    // The level is stored before the signal goes out, so a listener that reads the model sees the
    // new value. The two frames leave time for a screen to open.
    void LevelUp(int level)
    {
        player.playerLevel = level;
        player.playerLevelChanged.Execute(level);
        RunFrames(2);
    }

    bool IsCurrent(const TypeInfo& state) const { return States().CurrentStateType() == &state; }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    ProgressionService& progression = Get<ProgressionService>();
};

TEST_F(Progression, ALevelUpOpensAtOnceFromObjectivesAndWaitsOutARewardScreen)
{
    States().ChangeState<ObjectiveState>();
    LevelUp(4);
    EXPECT_TRUE(IsCurrent(TypeOf<PlayerLevelUpState>()));
    // The level before the rise is kept for the screen: 3, while the player is already at 4.
    EXPECT_EQ(session.lastPlayerLevel, 3);

    States().ChangeState<RewardBattlePVEState>();
    LevelUp(5);
    EXPECT_TRUE(IsCurrent(TypeOf<RewardBattlePVEState>()));
    // The level-up is remembered but not shown over the reward screen. Returning to the hub is
    // enough to open it, with no second signal.
    EXPECT_TRUE(session.isLevelingUp);
    EXPECT_FALSE(progression.WillDisplayProgressionSequence());

    States().ChangeState<HUBState>();
    RunFrames(2);
    EXPECT_TRUE(IsCurrent(TypeOf<PlayerLevelUpState>()));
}

TEST_F(Progression, TheLevelUpGoesBeforeANewSoldierWhoFollowsOnTheNextCheck)
{
    // Both screens are due at once here. The level-up wins, and the soldier must not be forgotten
    // but follow on the return to the hub.
    session.newUnlockableSoldierIds = {42};
    LevelUp(4);
    EXPECT_TRUE(IsCurrent(TypeOf<PlayerLevelUpState>()));

    States().ChangeState<HUBState>();
    RunFrames(2);
    EXPECT_TRUE(IsCurrent(TypeOf<NewSoldierAvailableState>()));
}

TEST_F(Progression, ReachedUnlockablesAreListedOnceUntilTheLevelUpScreenSavesThem)
{
    EXPECT_EQ(progression.GetNextImportantUnlockable()->type, CAMPAIGN_ORDER);
    std::vector<int> reached;
    player.playerUnlockablesReached.Bind({&player, [&](const auto& list) { reached.push_back(Count(list)); }});

    // Level 4 reaches the unlockable and level 5 passes it again, yet it is listed once. With
    // nothing left beyond it, the next important one is null.
    LevelUp(4);
    LevelUp(5);
    EXPECT_EQ(progression.GetLastPlayerUnlockables(), std::vector<UnlockableType>{CAMPAIGN_ORDER});
    EXPECT_EQ(progression.GetNextImportantUnlockable(), nullptr);

    progression.SaveAndResetPlayerLastUnlockables(false);
    // The second call finds the list already emptied, so the signal is heard once, with one entry.
    progression.SaveAndResetPlayerLastUnlockables(false);
    EXPECT_EQ(reached, std::vector<int>{1});
    EXPECT_TRUE(player.HasPlayerUnlockable(CAMPAIGN_ORDER));
}

TEST_F(Progression, ALevelChangeOpensAtMostOneChapterOfEachCampaign)
{
    player.chapterIdToUnlockState.Set(1, true);
    // Mission 12 is the last of chapter 1. Having an objective there is enough to open chapter 2
    // at level 4, although nothing is recorded for mission 11.
    player.missionIdToObjectives.Set(12, 1);
    LevelUp(4);
    EXPECT_TRUE(player.chapterIdToUnlockState.GetOr(2, false));
    // Opening a chapter also opens its first mission.
    EXPECT_TRUE(player.missionIdToUnlockState.GetOr(21, false));
    EXPECT_TRUE(player.chapterIdToUnlockState.GetOr(5, false));
    // The same level change opened chapter 5, and one chapter of each campaign is the limit, so
    // chapter 6 must wait.
    EXPECT_FALSE(player.chapterIdToUnlockState.GetOr(6, false));

    // The second hard chapter needs the first hard one and the second normal one done.
    player.missionIdToObjectives.Set(51, 1);
    LevelUp(5);
    EXPECT_FALSE(player.chapterIdToUnlockState.GetOr(6, false));
    // Mission 22 ends chapter 2, the last condition still missing. The level-up to 6 then opens
    // chapter 6, because chapters are only checked when the level changes.
    player.missionIdToObjectives.Set(22, 7);
    LevelUp(6);
    EXPECT_TRUE(player.chapterIdToUnlockState.GetOr(6, false));
}

TEST_F(Progression, CampaignCountsTakeEachChaptersMissionsAndObjectives)
{
    // Missions with an entry count as completed: 11 and 12 of the four normal ones, 51 of the two
    // hard ones. The normal objectives are the chapter counts added up, 8 and 0.
    player.missionIdToObjectives = {{11, 7}, {12, 1}, {51, 3}};
    player.chapterIdToObjectivesCount = {{1, 8}, {2, 0}, {5, 2}, {6, 0}};
    progression.UpdateCampaignCompletion();
    EXPECT_EQ(player.normalMissionCompletedCpt, 2);
    EXPECT_EQ(player.normalMissionTotalCpt, 4);
    EXPECT_EQ(player.normalObjectiveCompletedCpt, 8);
    EXPECT_EQ(player.hardMissionCompletedCpt, 1);
    EXPECT_EQ(player.hardMissionTotalCpt, 2);
}

TEST_F(Progression, AnEventWithoutObjectiveGroupIsReported)
{
    // The event is left without an objective group, which the message reports as group 0. The
    // check runs when the objectives are signalled as updated, not when the event is added.
    Get<EventModel>().idToEventConfig.Set(9, New<EventConfig>());
    Get<ObjectiveEventsModel>().objectiveEventsUpdated.Execute();
    EXPECT_EQ(console.Take("Unable to find objective group 0 from idToEventConfig. Are GD data dirty ?"), 1);
}

} // namespace
} // namespace Testing
