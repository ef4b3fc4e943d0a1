/*
 * Opens the solo PvP screen against scripted answers and checks whether the change of state goes
 * through. The fixture starts in the hub, so an abandoned change shows as still being there.
 * OpenSeason asks the proxy for the screen and waits until nothing is pending. The season's data,
 * battle and leaderboard row are then read from the models that the answer has filled.
 */
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/leaderboards/LeaderboardModels.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/meta/ScriptedAnswersTest.h"

namespace Halberd {
namespace {

class UpdatePvpDataControllerTest : public Testing::ScriptedAnswersTest
{
protected:
    UpdatePvpDataControllerTest()
    {
        States().ChangeState<HUBState>();
        Get<PlayerProgressionModel>().id = "me";
        Get<PlayerModel>().username = "Me";
        // The code of the player's rank names the leaderboard that receives the player's own row.
        pvp.currentRank->leaderboardCode = "gold";
    }

    /// True once the change to the season's screen has been made or abandoned.
    bool OpenSeason()
    {
        proxy.ChangeState<SoloPVPMainState>();
        return RunUntil([&] { return !proxy.NextState(); });
    }

    ApplicationStateProxyService& proxy = Get<ApplicationStateProxyService>();
    PvpModel& pvp = Get<PvpModel>();
};

TEST_F(UpdatePvpDataControllerTest, ASeasonWithoutDatesIsClosedForMaintenance)
{
    // This answer brings no dates, and the test sets none on the model either. The request
    // succeeds, yet the season does not become ready and the session gets the maintenance text as
    // its error title.
    Answer(Outcome::SUCCESS);
    ASSERT_TRUE(OpenSeason());
    EXPECT_EQ(SentPath(), "player/pvp");
    EXPECT_TRUE(States().IsCurrentState<HUBState>());
    EXPECT_NE(pvp.State(), Tessel::ModelState::READY);
    EXPECT_EQ(Get<PlayerSessionModel>().softErrorTitle,
              Localization::Get("FEATURE_MAINTENANCE_POPUP_DESCRIPTION", /*toUpper=*/true));
    console.Take();
}

TEST_F(UpdatePvpDataControllerTest, ARunningSeasonIsFetchedOnceAndChoosesItsBattle)
{
    const auto battle = New<BattleConfig>();
    // The answer's templateId has the same value, and that match is what selects this battle. Its
    // three waves give the wave count of 3.
    battle->templateSceneName = "Arena_T";
    battle->waves = {{1}, {2}, {3}};
    Get<BattlesConfigModel>().battlesById.Set(5, battle);
    // The end is set here and the start comes with the answer. Together they span 2020 to 2099, so
    // the season is running.
    pvp.end = "01/01/2099 00:00:00";
    pvp.SetLeaderboardPlace(4);
    Get<SoloPvpLeaderboardModel>().GetLeaderboard("gold").rankPlayersCount = 50;
    std::vector<bool> updates;
    pvp.infoUpdated.Bind({&pvp, [&](bool pulled) { updates.push_back(pulled); }});

    Answer(Outcome::SUCCESS, R"({"start": "01/01/2020 00:00:00", "templateId": "Arena_T", "rankingPoints": 40})");
    ASSERT_TRUE(OpenSeason());
    EXPECT_TRUE(States().IsCurrentState<SoloPVPMainState>());
    EXPECT_EQ(pvp.State(), Tessel::ModelState::READY);
    EXPECT_EQ(Get<BattleModel>().CurrentConfig(), battle);
    EXPECT_EQ(Get<BattleModel>().waveCount, 3);
    // The answer holds no leaderboard rows. The row at place 4 is made from the player's own id
    // and name and the place set above.
    const Ref<SoloPvpLeaderboardRecord> own = Get<SoloPvpLeaderboardModel>().GetLeaderboard("gold").GetRecord(4);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->id, "me");
    EXPECT_EQ(own->username, "Me");

    // No second answer is queued. The season is ready and still running, so the screen opens from
    // the model: one request in total, and listeners get true for the fetched data, then false for
    // the reuse.
    States().ChangeState<HUBState>();
    ASSERT_TRUE(OpenSeason());
    EXPECT_TRUE(States().IsCurrentState<SoloPVPMainState>());
    EXPECT_EQ(http.sent.size(), 1);
    EXPECT_EQ(updates, (std::vector<bool>{true, false}));
    console.Take();
}

TEST_F(UpdatePvpDataControllerTest, APlaceWithoutARankAddsNoRowToAnyLeaderboard)
{
    const auto battle = New<BattleConfig>();
    battle->templateSceneName = "Arena_T";
    Get<BattlesConfigModel>().battlesById.Set(5, battle);
    // Without a rank there is no leaderboard code to file the row under. The season must still
    // become ready, with no table updated and place 4 of the gold one left empty.
    pvp.currentRank = nullptr;
    pvp.end = "01/01/2099 00:00:00";
    pvp.SetLeaderboardPlace(4);
    std::vector<std::string> updatedTables;
    SoloPvpLeaderboardModel& leaderboards = Get<SoloPvpLeaderboardModel>();
    leaderboards.updatedTable.Bind({&pvp, [&](const std::string& code) { updatedTables.push_back(code); }});

    Answer(Outcome::SUCCESS, R"({"start": "01/01/2020 00:00:00", "templateId": "Arena_T", "rankingPoints": 40})");
    ASSERT_TRUE(OpenSeason());
    EXPECT_EQ(pvp.State(), Tessel::ModelState::READY);
    EXPECT_TRUE(updatedTables.empty());
    EXPECT_FALSE(leaderboards.GetLeaderboard("gold").GetRecord(4));
    console.Take();
}

TEST_F(UpdatePvpDataControllerTest, AFailedFetchAbandonsTheChangeOfScreen)
{
    Answer(Outcome::FAILURE);
    ASSERT_TRUE(OpenSeason());
    EXPECT_TRUE(States().IsCurrentState<HUBState>());
    // The failed fetch must leave nothing pending in the proxy. This change to another screen is
    // expected to be complete at once, without running a frame.
    proxy.ChangeState<SettingsState>();
    EXPECT_TRUE(States().IsCurrentState<SettingsState>());
    console.Take();
}

} // namespace
} // namespace Halberd
