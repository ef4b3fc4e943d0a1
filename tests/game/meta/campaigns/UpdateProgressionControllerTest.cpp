/*
 * Sends scored objectives as an event and checks what they leave in the player's progression and
 * in the session. The event carries only the objectives, so the mission comes from the battle
 * context, which a test must add before it scores. The fixture loads the real configuration and
 * gives each chapter and mission a starting entry, and the tests compare against those entries.
 */
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/events/MissionEvents.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

class UpdateProgressionControllerTest : public Testing::GameTest
{
protected:
    /// With the defaults that the player's start-up job gives every chapter and mission.
    UpdateProgressionControllerTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        // Each configured id gets an entry, so that the At reads below find one and the last test
        // can expect exactly one zero per mission.
        for (const uint32_t chapterId : campaigns.chaptersById.Keys()) {
            player.chapterIdToUnlockState.Set(chapterId, false);
            player.chapterIdToObjectivesCount.Set(chapterId, 0);
        }
        for (const uint32_t missionId : campaigns.missionsById.Keys()) {
            player.missionIdToUnlockState.Set(missionId, false);
            player.missionIdToDailyCompletion.Set(missionId, 0);
            player.missionIdToObjectives.Set(missionId, 0);
        }
    }

    // The objectives are bits: 0b001 is the first alone, 0b111 the first three.
    static void Score(int objectives)
    {
        Send<CampaignProgressionEvent>(CampaignProgressionEvent::UPDATE_PROGRESSION, objectives);
    }

    /// A mission followed by another of the same chapter.
    const MissionConfig& FirstMission() const
    {
        for (const auto& [id, mission] : campaigns.missionsById) {
            // The next id may lead to no mission, hence the null default. A mission that ends its
            // chapter is passed over too, as its successor belongs to another one.
            const Ref<MissionConfig> next = campaigns.missionsById.GetOr(mission->nextMissionId, nullptr);
            if (next && next->chapterId == mission->chapterId) {
                return *mission;
            }
        }
        throw KeyNotFoundError("a mission with a next one in its chapter");
    }

    const CampaignsConfigModel& campaigns = Get<CampaignsConfigModel>();
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
};

TEST_F(UpdateProgressionControllerTest, NewObjectivesCountAndAnimateAndTheSameOnesOnlyAddAnAttempt)
{
    const MissionConfig& mission = FirstMission();
    Get<TeamDeploymentModel>().AddBattleContext(New<BattleContext>(GameMode::CAMPAIGN, mission.missionId));

    // The mission goes from no objectives to the first, which counts an attempt, unlocks the next
    // mission and asks for the animation.
    Score(0b001);
    EXPECT_EQ(player.missionIdToObjectives.At(mission.missionId), 0b001);
    EXPECT_EQ(player.missionIdToDailyCompletion.At(mission.missionId), 1);
    EXPECT_TRUE(player.missionIdToUnlockState.At(mission.nextMissionId));
    EXPECT_TRUE(player.playMissionProgressionAnimation);
    EXPECT_EQ(session.previousMissionCompletedId, mission.missionId);

    // Lowered by hand, as otherwise the check below could not tell whether the second score raised
    // it again.
    player.playMissionProgressionAnimation = false;
    // The same bit brings nothing new: the attempts go from 1 to 2, but the session's completed
    // mission falls back to 0.
    Score(0b001);
    EXPECT_EQ(player.missionIdToDailyCompletion.At(mission.missionId), 2);
    EXPECT_FALSE(player.playMissionProgressionAnimation);
    EXPECT_EQ(session.previousMissionCompletedId, 0u);
    EXPECT_EQ(session.previousChapterCompletion, player.chapterIdToObjectivesCount.At(mission.chapterId));
}

TEST_F(UpdateProgressionControllerTest, WithoutABattleNothingChanges)
{
    Score(0b111);
    EXPECT_EQ(console.Take("Cannot execute UpdateProgressionController due to null battle context."), 1);
    // Compares the whole list, so a change to any mission would show, not only to one that the
    // test picked.
    EXPECT_EQ(player.missionIdToObjectives.Values(), std::vector<int>(campaigns.missionsById.Size(), 0));
}

} // namespace
} // namespace Halberd
