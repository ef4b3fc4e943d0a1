/*
 * Plays scripted server answers to the guild war controllers and checks what they leave in the
 * guild, player and deployment models. The fixture builds a guild with a war, a season with a
 * price list and a stock of 100 passes. A test queues an answer first, then sends the event, then
 * waits until the request has ended or a model has changed. Changes of screen go through
 * ApplicationStateProxyService, which keeps the next state pending until the war's information has
 * been answered.
 */
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/events/PvpEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/guild/GuildHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/meta/ScriptedAnswersTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr uint32_t COST_REFERENCE = 4;

class GuildPvpControllersTest : public Testing::ScriptedAnswersTest
{
protected:
    GuildPvpControllersTest()
    {
        guilds.ownGuild = New<GuildConfig>();
        guilds.ownGuild->war = New<GuildPvpWarConfig>();
        guilds.ownGuild->war->playerCount = 30;
        guilds.seasonInfo = New<GuildPvpSeasonInfoConfig>();
        guilds.seasonInfo->unlockCostRef = COST_REFERENCE;
        // The prices of successive unlocks, found through the season's cost reference: 1 for the
        // first, 2 for the second, 5 from the third on.
        Get<GuildsConfigModel>().unlockCostsById.Set(COST_REFERENCE, {1, 2, 5});
        player.itemStock.itemIdToQuantity.Set(ItemIdHelper::ASSIGNMENT_PASS, 100);
    }

    void GiveWarSoldiers()
    {
        // Exactly the minimum number of soldiers, each at exactly the minimum level, so the test
        // stands on the edge of what a war accepts. The ids start at 1, hence the inclusive end.
        for (uint32_t id = 1; id <= GuildHelper::MINIMUM_SOLDIER_COUNT_FOR_WAR; ++id) {
            const auto soldier = New<SoldierProgression>();
            soldier->unlocked = true;
            soldier->soldierLevel = GuildHelper::MINIMUM_SOLDIER_LEVEL_FOR_WAR;
            player.soldierIdToSoldierProgression.Set(id, soldier);
        }
    }

    /// Each assignment is an unlockable mission set of the war.
    void GiveAssignments(std::initializer_list<uint32_t> ids)
    {
        for (const uint32_t id : ids) {
            const auto assignment = New<GuildPvpAssignmentConfig>();
            assignment->assignmentRef = id;
            guilds.ownGuild->war->idToAssignments.Set(id, assignment);
        }
    }

    void Unlock(uint32_t assignmentId, bool result)
    {
        // fmt writes a bool as true or false, which is also valid JSON. The answer must be queued
        // before the request that uses it up.
        Answer(Outcome::SUCCESS, fmt::format(R"({{"result": {}}})", result));
        Request<GuildPvpAssignmentEvent>(GuildPvpAssignmentEvent::UNLOCK_ASSIGNMENT, assignmentId);
        // Endings pile up over several calls, so this waits for one more than there are now.
        AwaitEnded(ended.size() + 1);
    }

    // These references are bound before the constructor's body runs, which already writes through
    // them.
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    GuildModel& guilds = Get<GuildModel>();
    TeamDeploymentModel& deployment = Get<TeamDeploymentModel>();
};

// One row of the test below: the phase that the server reports, what the player has, and the role
// and game mode expected from them.
struct WarRole
{
    std::string_view name;
    int state;
    // Raw JSON placed into the answer unquoted, so that "null" can stand for a player without a
    // record.
    std::string_view playerWar;
    bool hasSoldiers;
    bool hasUnlockable;
    bool isSpectator;
    GameMode mode;
};

TEST_F(GuildPvpControllersTest, TheWarsPhaseDecidesWhetherThePlayerTakesPartAndTheGameMode)
{
    // In state 0 the player needs both the soldiers and the unlockable, and lacking either one
    // makes a spectator. In state 5 the enlistment counts instead: with 2 attempts the player
    // fights even with too few soldiers, while 0 attempts or no record means watching. State 2
    // leaves the game mode at its default.
    const WarRole roles[] = {
        {"enlists", 0, R"({"enlistmentAttempts": 0})", true, true, false, GameMode::GUILD_ENLIST},
        {"enlists without the unlockable", 0, R"({"enlistmentAttempts": 0})", true, false, true,
         GameMode::GUILD_ENLIST},
        {"enlists with too few soldiers", 0, R"({"enlistmentAttempts": 0})", false, true, true, GameMode::GUILD_ENLIST},
        {"fights", 5, R"({"enlistmentAttempts": 2})", false, true, false, GameMode::GUILD_PVP},
        {"fights without having enlisted", 5, R"({"enlistmentAttempts": 0})", false, true, true, GameMode::GUILD_PVP},
        {"fights without a record", 5, "null", true, true, true, GameMode::GUILD_PVP},
        {"waits for its match", 2, R"({"enlistmentAttempts": 2})", true, true, false, GameMode::DEFAULT},
    };
    int updates = 0;
    guilds.guildPvpInfoUpdated.Bind({&guilds, [&] { ++updates; }});
    for (const WarRole& role : roles) {
        SCOPED_TRACE(role.name);
        player.soldierIdToSoldierProgression.Clear();
        if (role.hasSoldiers) {
            GiveWarSoldiers();
        }
        player.playerUnlockables.clear();
        if (role.hasUnlockable) {
            player.playerUnlockables.push_back(UnlockableType::GUILD_PVP);
        }
        // The rows share one fixture, so role, mode and endings are put back first. A spectator or
        // a war mode seen below then comes from this row's answer.
        guilds.isSpectator = false;
        deployment.SetCurrentGameMode(GameMode::DEFAULT);
        ended.clear();
        const int updatesBefore = updates;

        Answer(Outcome::SUCCESS,
               fmt::format(R"({{"guildWar": {{"state": {}}}, "playerWar": {}}})", role.state, role.playerWar));
        Request<GuildPvpEvent>(GuildPvpEvent::GET_GUILD_PVP_INFO);
        AwaitEnded();

        EXPECT_EQ(guilds.isSpectator, role.isSpectator);
        EXPECT_EQ(deployment.CurrentGameMode(), role.mode);
        // The answer has no player count, so the 30 from the fixture must survive the update of
        // the war.
        EXPECT_EQ(guilds.ownGuild->war->playerCount, 30) << "The counts of the earlier record stay";
        EXPECT_EQ(updates, updatesBefore + 1);
    }
    EXPECT_EQ(SentPath(), "player/guild/pvp");
}

TEST_F(GuildPvpControllersTest, AWarAnswerWithoutAWarAbandonsTheChangeOfScreen)
{
    ApplicationStateProxyService& proxy = Get<ApplicationStateProxyService>();
    States().ChangeState<HUBState>();
    int updates = 0;
    guilds.guildPvpInfoUpdated.Bind({&guilds, [&] { ++updates; }});

    Answer(Outcome::SUCCESS, R"({"guildWar": null})");
    proxy.ChangeState<GuildWarChoiceState>();
    // No next state means that the change was either made or dropped. The current state, checked
    // next, tells which.
    ASSERT_TRUE(RunUntil([&] { return !proxy.NextState(); }));
    EXPECT_TRUE(States().IsCurrentState<HUBState>());
    // An answer that is successful but has a null war removes the guild's war, and the listeners
    // for updated information are not called.
    EXPECT_FALSE(guilds.OwnWar());
    EXPECT_EQ(updates, 0);

    // The war's record came back, and a failed request still lets the screen open.
    guilds.ownGuild->war = New<GuildPvpWarConfig>();
    Answer(Outcome::FAILURE);
    proxy.ChangeState<GuildWarChoiceState>();
    ASSERT_TRUE(RunUntil([&] { return !proxy.NextState(); }));
    EXPECT_TRUE(States().IsCurrentState<GuildWarChoiceState>());
    console.Take();
}

TEST_F(GuildPvpControllersTest, ASoftErrorOnTheWarsInformationAbandonsTheChangeOfScreenAndLetsTheNextOneThrough)
{
    ApplicationStateProxyService& proxy = Get<ApplicationStateProxyService>();
    States().ChangeState<HUBState>();
    // Unlike a plain failure, which lets the screen open, a soft error keeps the player in the
    // hub.
    Answer(Outcome::SOFT_ERROR, "{}", 5);
    proxy.ChangeState<GuildWarChoiceState>();
    ASSERT_TRUE(RunUntil([&] { return !proxy.NextState(); }));
    EXPECT_TRUE(States().IsCurrentState<HUBState>());

    // Nothing is left pending, so the next change goes through, even on a failed request.
    Answer(Outcome::FAILURE);
    proxy.ChangeState<GuildWarChoiceState>();
    ASSERT_TRUE(RunUntil([&] { return !proxy.NextState(); }));
    EXPECT_TRUE(States().IsCurrentState<GuildWarChoiceState>());
    console.Take();
}

TEST_F(GuildPvpControllersTest, EachUnlockCostsTheNextPriceUpToTheLastOne)
{
    GiveAssignments({11, 12, 13, 14});
    // The counter picks the price, so it has to start at 0 for the first unlock to cost 1.
    guilds.ownGuild->war->unlocks = 0;
    Unlock(11, true);
    Unlock(12, false);
    Unlock(13, true);
    Unlock(14, true);

    EXPECT_EQ(SentForm(0), "assignmentReference=11");
    EXPECT_EQ(SentPath(0), "player/activity/guild.pvp.unlock");
    // Prices 1, then none for the refused one, then 5 and, past the list, 5 again.
    EXPECT_EQ(player.GetItemQuantity(ItemIdHelper::ASSIGNMENT_PASS), 100 - 1 - 5 - 5);
    // The refused unlock counts as well, which is why the price of 2 is skipped: the passes go
    // from 100 to 99, stay there, then fall to 94 and 89. Its assignment also ends up unlocked.
    EXPECT_EQ(guilds.ownGuild->war->unlocks, 4);
    EXPECT_TRUE(guilds.ownGuild->war->idToAssignments.At(12)->unlocked);
}

TEST_F(GuildPvpControllersTest, EnlistingStartsTheWarWithAFreshPlayerRecord)
{
    for (const Outcome outcome : ALL_OUTCOMES) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // War and player record are removed before each outcome, so finding them afterwards shows
        // that this very answer created them.
        guilds.ownGuild->war = nullptr;
        guilds.playerInfo = nullptr;
        // The same body is sent with every outcome. It may be applied on success alone, although a
        // failed answer carries a war too.
        Answer(outcome, R"({"guildWar": {"_id": "w1", "state": 0}})");
        Request<GuildPvpEvent>(GuildPvpEvent::ENLIST);
        AwaitEnded(ended.size() + 1);
        EXPECT_EQ(ended.back(), Ending(outcome));
        EXPECT_EQ(guilds.OwnWar() && guilds.OwnWar()->id == "w1", outcome == Outcome::SUCCESS);
        EXPECT_EQ(guilds.playerInfo != nullptr, outcome == Outcome::SUCCESS);
    }
    EXPECT_EQ(SentPath(), "player/activity/guild.pvp.enlist");
    console.Take();
}

TEST_F(GuildPvpControllersTest, MembersWithoutAScoreLeaveTheWarsProgression)
{
    for (const char* id : {"a", "b", "c"}) {
        guilds.ownGuild->war->teamProgression.push_back({.id = id});
    }
    Answer(Outcome::SUCCESS, R"({"progress": {"a": 3, "c": 8}})");
    // The event is sent without handlers for its end, so the test waits for the list itself to
    // shrink from three members to two.
    Send<GuildNetworkEvent>(GuildNetworkEvent::GET_MEMBERS_SCORE);
    ASSERT_TRUE(RunUntil([&] { return guilds.ownGuild->war->teamProgression.size() == 2; }));

    EXPECT_EQ(SentPath(), "player/guild/warProgression");
    // Member b has no score and is dropped. The others are ordered by score, highest first: c with
    // 8 comes before a with 3, although a stood first in both the list and the answer.
    EXPECT_EQ(guilds.ownGuild->war->teamProgression[0].id, "c");
    EXPECT_EQ(guilds.ownGuild->war->teamProgression[1].score, 3);
}

} // namespace
} // namespace Halberd
