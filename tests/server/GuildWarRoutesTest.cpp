/*
 * Plays guild wars against a served game: requests go through the routes a client uses, and the
 * answers are compared with the server's rules and saved records. The fixture writes a guild
 * straight into the store, since founding one is not under test, and wraps the common requests in
 * helpers. Time passes when a test advances the test clock, and a war's new phase is read by a
 * request made after that. A full war needs its steps in order: found the guild, enlist, unlock an
 * assignment, prepare and play it, wait out the dates, enter, play.
 */
#include "base/containers/Lists.h"
#include "engine/loop/Time.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildResponseModels.h"
#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpResponseModels.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/hub/NetworkHubResponseModel.h"
#include "game/data/leaderboards/LeaderboardRecords.h"
#include "game/data/leaderboards/LeaderboardResponseModels.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/NetworkMatchmakingResponseModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpRank.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "server/Refusals.h"
#include "server/guilds/GuildStore.h"
#include "server/guilds/GuildWarClock.h"
#include "support/game/ServedGameTest.h"

#include <gmock/gmock.h>

namespace GameServer {
namespace {

using namespace ItemIdHelper;
using enum RuleCode;
using Halberd::GuildPvpState;
using testing::ElementsAre;

constexpr double HOUR = 60 * 60;
constexpr const char* OWN_GUILD = "HARBOUR_RATS";

class GuildWarRoutesTest : public Testing::ServedGameTest
{
protected:
    // Connecting comes first because the player whose record is arranged, and whose id Me()
    // returns, is there once the login is done.
    GuildWarRoutesTest()
    {
        Connect();
        Arrange([](Player& player) { player.record.playerLevel = 20; });
    }

    const std::string& Me() { return Get<Halberd::PlayerProgressionModel>().id; }

    /// The player leads a guild of their own with members who are not players.
    void FoundGuild(int otherMembers, GuildRank rank = GuildRank::LEADER)
    {
        Server().EditGuilds([&](GuildStore& guilds) {
            GuildRecord guild{.id = OWN_GUILD, .name = "Harbour Rats", .icon = "GP_03"};
            // The player is added under their real id with the given rank, so rank alone can
            // decide whether a request is refused. The guild's size is otherMembers + 1:
            // FoundGuild(4) makes a guild of five.
            guild.members.Add(Me(), {.username = "Me", .level = 20, .power = 5000, .rank = rank});
            for (int index = 1; index <= otherMembers; ++index) {
                // Recruits get predictable values: number 1 has level 19 and power 8500, number 4
                // level 22 and power 10000. They are marked as samples and send no requests of
                // their own.
                guild.members.Add(fmt::format("recruit-{}", index), {.username = fmt::format("Recruit {}", index),
                                                                     .level = 18 + index,
                                                                     .power = 8000 + 500 * index,
                                                                     .rank = GuildRank::SOLDIER,
                                                                     .isSample = true});
            }
            // The id is the same on each call, so founding again within a test replaces the guild,
            // and with it the war and season of the earlier one.
            guilds.Save(guild);
        });
    }

    GuildRecord Guild()
    {
        GuildRecord found;
        // The record is copied out of the callback, so what a test holds is a snapshot that later
        // requests do not change. The guild must have been founded before.
        Server().EditGuilds([&](GuildStore& guilds) { found = guilds.Find(OWN_GUILD).value(); });
        return found;
    }

    // Counts from the saved player rather than the client's model, so it shows what the server
    // really took or gave. An item the player does not have counts as 0.
    int Held(uint32_t itemId) { return Saved().itemIdToQuantity.GetOr(itemId, 0); }

    Ref<Halberd::GuildPvpWarConfig> Enlist()
    {
        auto answer = New<Halberd::NetworkEnlistInGuildPvpResponseModel>();
        // EXPECT is used here and in the other helpers that return a value, because ASSERT returns
        // without one and compiles only in void functions. After a failure the caller therefore
        // goes on with whatever the answer holds.
        EXPECT_EQ(Perform(RouteHelper::GUILD_PVP_ENLIST, {}, answer), NO_CODE);
        return answer->guildWar;
    }

    Ref<Halberd::NetworkGuildPvpInfoResponseModel> WarInfo()
    {
        auto answer = New<Halberd::NetworkGuildPvpInfoResponseModel>();
        EXPECT_EQ(Pull(answer), NO_CODE);
        return answer;
    }

    Ref<Halberd::NetworkGuildHubResponseModel> Hub()
    {
        auto hub = New<Halberd::NetworkGuildHubResponseModel>();
        EXPECT_EQ(Perform(RouteHelper::GUILD_HUB, {{"page", 0}, {"quantity", 3}}, hub), NO_CODE);
        return hub;
    }

    // The rules map ids to names, so the name is searched for among the values. An unknown name
    // throws, which ends the test instead of sending a made-up id.
    uint32_t Assignment(std::string_view name)
    {
        for (const auto& [id, reference] : ServerRules().guilds.assignmentsById) {
            if (reference == name) {
                return id;
            }
        }
        throw InvalidOperationError("No assignment " + std::string(name));
    }

    const Halberd::GuildPvpAssignmentMissionConfig& FirstMission(std::string_view name)
    {
        // Callers take the slot from this mission's index rather than assuming that the first
        // mission has slot 0.
        return *ServerRules().guilds.assignmentMissionsByAssignmentId.At(Assignment(name)).front();
    }

    Json::Members Squad() const
    {
        const uint32_t soldierId = ServerRules().startingSoldierIdsByCell.Values().front();
        return {{"soldiers", Json::Members{{"4", Json(soldierId)}}}};
    }

    // Returns the code instead of expecting success, since tests also use it to check refusals. A
    // successful preparation is what a later PlayAssignment uses up.
    int Prepare(std::string_view name, int slot)
    {
        Json::Members form = Squad();
        form.Set("assignmentReference", Assignment(name));
        form.Set("missionSlot", slot);
        form.Set("orders", Json::Array());
        form.Set("tactics", Json::Array());
        return Perform(RouteHelper::GUILD_PVP_ASSIGNMENT_PREPARE, std::move(form));
    }

    // Reports the result of a prepared battle. Without a preparation, or with one already used,
    // the server answers NOT_EARNED, which such tests pass as the expected code.
    Ref<Halberd::NetworkLootResponseModel> PlayAssignment(std::string_view name, int slot, bool isWon,
                                                          int expected = NO_CODE)
    {
        auto answer = New<Halberd::NetworkLootResponseModel>();
        const Json::Members form = {{"assignmentReference", Assignment(name)},
                                    {"missionSlot", slot},
                                    {"completed", isWon},
                                    {"soldierDead", 0},
                                    {"secondSpent", 60},
                                    {"killedSoldierIds", Json::Array()}};
        EXPECT_EQ(Perform(RouteHelper::GUILD_PVP_ASSIGNMENT_PLAY, form, answer), expected);
        return answer;
    }

    /// Enlists a guild of five, of whom the player fights one enlistment battle, and runs the clock to the war.
    void GoToWar()
    {
        FoundGuild(4);
        // Ten passes are exactly the price of the season's first unlock, so none are left
        // afterwards.
        Arrange([](Player& player) { player.Give(ASSIGNMENT_PASS, 10); });
        Enlist();
        // A failed ASSERT in this helper leaves the helper, not the test that called it, so the
        // test would go on without a war.
        ASSERT_EQ(Perform(RouteHelper::GUILD_PVP_UNLOCK, {{"assignmentReference", Assignment("PIER_SWEEP")}}), NO_CODE);
        ASSERT_EQ(Prepare("PIER_SWEEP", FirstMission("PIER_SWEEP").index), NO_CODE);
        // This battle decides the outcome of the matchmaking: the same guild without any battle
        // ends in ENLISTMENT_FAILED.
        PlayAssignment("PIER_SWEEP", FirstMission("PIER_SWEEP").index, true);
        // Lands on the matchmaking date itself, 24 hours after enlisting. The battles open an hour
        // later, so a caller that wants to fight has to advance once more.
        TestClock().Advance(24 * HOUR);
    }
};

TEST_F(GuildWarRoutesTest, OnlyAManagerOfAGuildOfFiveEnlistsItOnceAndTheHubThenShowsTheWar)
{
    // With no guild at all the refusal is GUILD_LOST; the later refusals, for size and rank, are
    // LOCKED.
    EXPECT_EQ(Perform(RouteHelper::GUILD_PVP_ENLIST), static_cast<int>(GUILD_LOST));
    EXPECT_EQ(Pull(New<Halberd::NetworkGuildPvpInfoResponseModel>()), static_cast<int>(GUILD_LOST));

    // Three others and the player make four, one short of the five that enlisting needs.
    FoundGuild(3);
    EXPECT_FALSE(Hub()->guild->warReady);
    EXPECT_EQ(Hub()->guild->war->state, GuildPvpState::NONE);
    EXPECT_EQ(Perform(RouteHelper::GUILD_PVP_ENLIST), static_cast<int>(LOCKED));
    // Now the size is enough and the rank is too low, so this refusal can come from the rank
    // alone.
    FoundGuild(4, GuildRank::SOLDIER);
    EXPECT_EQ(Perform(RouteHelper::GUILD_PVP_ENLIST), static_cast<int>(LOCKED));

    FoundGuild(4);
    // Read before enlisting, because the war's three dates are counted from the moment of
    // enlistment and compared for equality.
    const DateTime now = DateTime::FromUnixSeconds(static_cast<double>(TestClock().UtcNow().ToUnixSeconds()));
    const Ref<Halberd::GuildPvpWarConfig> war = Enlist();
    EXPECT_EQ(war->state, GuildPvpState::ENLISTMENT);
    EXPECT_EQ(war->assignments.size(), 3U);
    EXPECT_FALSE(war->assignments[0]->unlocked);
    // The phases add up from the enlistment: 24 hours to enlist, 1 hour between matchmaking and
    // battles, 24 hours of battles, which gives 24, 25 and 49 hours.
    EXPECT_EQ(DateTime::Parse(war->matchmakingDate), now.AddHours(24));
    EXPECT_EQ(DateTime::Parse(war->battleDate), now.AddHours(25));
    EXPECT_EQ(DateTime::Parse(war->endDate), now.AddHours(49));
    // One line for each of the five members, though nobody has fought yet.
    EXPECT_EQ(war->enlistmentProgression.size(), 5U);
    EXPECT_EQ(Perform(RouteHelper::GUILD_PVP_ENLIST), static_cast<int>(ALREADY_DONE));

    const auto hub = Hub();
    EXPECT_TRUE(hub->guild->warReady);
    EXPECT_EQ(hub->guild->warState, GuildPvpState::ENLISTMENT);
    EXPECT_EQ(hub->guild->warStateEnd, war->matchmakingDate);
    EXPECT_EQ(hub->guild->war->id, war->id);
    // Asserted, not expected, because the next line dereferences it.
    ASSERT_NE(hub->playerWar, nullptr);
    EXPECT_EQ(hub->playerWar->enlistmentAttempts, 0);
    EXPECT_EQ(hub->season->templateId, "Template_01");
    EXPECT_NE(hub->season->unlockCostRef, 0U);
    EXPECT_EQ(hub->season->ranks.front()->points, 0);

    // The login tells the hub of the guild and its war.
    Connect();
    const Ref<Halberd::GuildConfig> summary = Get<Halberd::GuildModel>().ownGuild;
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->id, OWN_GUILD);
    EXPECT_EQ(summary->warState, GuildPvpState::ENLISTMENT);
}

/// The game's hub takes the own guild from its own answer, and its guild entry counts down to the end of the war's
/// phase: that answer gives the guild as the guild's hub does, with its war.
TEST_F(GuildWarRoutesTest, TheGamesHubLearnsTheWarsPhaseAndItsEnd)
{
    FoundGuild(4);
    Arrange([](Player& player) { player.Give(ASSIGNMENT_PASS, 10); });
    const Ref<Halberd::GuildPvpWarConfig> war = Enlist();
    const auto enlisting = New<Halberd::NetworkHubResponseModel>();
    ASSERT_EQ(Pull(enlisting), NO_CODE);
    ASSERT_NE(enlisting->guild, nullptr);
    EXPECT_EQ(enlisting->guild->name, "Harbour Rats");
    EXPECT_EQ(enlisting->guild->warState, GuildPvpState::ENLISTMENT);
    EXPECT_EQ(enlisting->guild->warStateEnd, war->matchmakingDate);
    ASSERT_NE(enlisting->guild->war, nullptr);
    EXPECT_EQ(enlisting->guild->war->id, war->id);

    // Past the matchmaking, once the guild's hub has moved the war on, the game's hub counts down to the battles.
    ASSERT_EQ(Perform(RouteHelper::GUILD_PVP_UNLOCK, {{"assignmentReference", Assignment("PIER_SWEEP")}}), NO_CODE);
    ASSERT_EQ(Prepare("PIER_SWEEP", FirstMission("PIER_SWEEP").index), NO_CODE);
    PlayAssignment("PIER_SWEEP", FirstMission("PIER_SWEEP").index, true);
    TestClock().Advance(24 * HOUR);
    // Done for its effect, its answer being unused: the pull below reads the phase that this
    // request has stored.
    Hub();
    const auto matched = New<Halberd::NetworkHubResponseModel>();
    ASSERT_EQ(Pull(matched), NO_CODE);
    EXPECT_EQ(matched->guild->warState, GuildPvpState::MATCHMAKING_OK);
    EXPECT_EQ(matched->guild->warStateEnd, war->battleDate);
}

TEST_F(GuildWarRoutesTest, TheRecruitsThatAPlayAddsWearABadgeThatTheGameDraws)
{
    const auto& recruits = ServerRules().guildWar.recruits;
    // Without this check an empty list would let the loop pass without looking at a single
    // recruit.
    ASSERT_FALSE(recruits.empty());
    for (const GuildWarRecruitRule& recruit : recruits) {
        EXPECT_TRUE(ServerRules().items.portraitItemsById.Contains(recruit.portrait)) << recruit.username;
    }
}

TEST_F(GuildWarRoutesTest, UnlocksCostTheSeasonsPricesInTurnAndAreNeverBoughtTwice)
{
    FoundGuild(4);
    // Thirty passes cover the first two prices, 10 and 15, and leave 5, which is too little for
    // the third.
    Arrange([](Player& player) { player.Give(ASSIGNMENT_PASS, 30); });
    EXPECT_EQ(Perform(RouteHelper::GUILD_PVP_UNLOCK, {{"assignmentReference", Assignment("PIER_SWEEP")}}),
              static_cast<int>(LOCKED));
    Enlist();
    const auto unlock = [&](std::string_view name) {
        return Perform(RouteHelper::GUILD_PVP_UNLOCK, {{"assignmentReference", Assignment(name)}});
    };
    EXPECT_EQ(unlock("PIER_SWEEP"), NO_CODE);
    EXPECT_EQ(Held(ASSIGNMENT_PASS), 20);
    // The repeated purchase is refused before it costs anything: the balance goes from 20 to 5
    // with the next unlock, which is its price of 15 and no more.
    EXPECT_EQ(unlock("PIER_SWEEP"), static_cast<int>(ALREADY_DONE));
    EXPECT_EQ(unlock("CRANE_YARD"), NO_CODE);
    EXPECT_EQ(Held(ASSIGNMENT_PASS), 5);
    EXPECT_EQ(unlock("LIGHT_RUN"), static_cast<int>(NOT_ENOUGH_ITEMS));
    EXPECT_EQ(Held(ASSIGNMENT_PASS), 5);
    EXPECT_EQ(Perform(RouteHelper::GUILD_PVP_UNLOCK, {{"assignmentReference", 12345}}),
              static_cast<int>(UNKNOWN_REFERENCE));

    const auto war = WarInfo()->guildWar;
    // Refused purchases do not count, so two unlocks stand after five requests made since
    // enlisting.
    EXPECT_EQ(war->unlocks, 2);
    EXPECT_TRUE(war->assignments[0]->unlocked);
    EXPECT_FALSE(war->assignments[2]->unlocked);
}

TEST_F(GuildWarRoutesTest, EnlistmentBattlesCountTheirAttemptsAndBringGuildTokensToTheWarCompanyOnly)
{
    FoundGuild(4);
    Arrange([](Player& player) { player.Give(ASSIGNMENT_PASS, 10); });
    Enlist();
    const int slot = FirstMission("PIER_SWEEP").index;
    // Enlisting alone opens no assignment: it has to be unlocked before a battle in it can be
    // prepared.
    EXPECT_EQ(Prepare("PIER_SWEEP", slot), static_cast<int>(LOCKED));
    ASSERT_EQ(Perform(RouteHelper::GUILD_PVP_UNLOCK, {{"assignmentReference", Assignment("PIER_SWEEP")}}), NO_CODE);
    EXPECT_EQ(Prepare("PIER_SWEEP", 99), static_cast<int>(UNKNOWN_REFERENCE));
    PlayAssignment("PIER_SWEEP", slot, true, static_cast<int>(NOT_EARNED));

    ASSERT_EQ(Prepare("PIER_SWEEP", slot), NO_CODE);
    // The expected reward comes from opening the same table that the mission names. The comparison
    // below holds as long as that table gives the same items each time it is opened.
    const Items expected = ServerRules().OpenTable(FirstMission("PIER_SWEEP").rewardId);
    const auto [tokenId, tokens] = *expected.begin();
    const auto won = PlayAssignment("PIER_SWEEP", slot, true);
    EXPECT_EQ(won->loots.GetOr(tokenId, 0), tokens);
    EXPECT_EQ(Held(tokenId), 0) << "guild tokens stay with the guild";
    // The win has used up the preparation, so reporting it again cannot bring the tokens twice.
    PlayAssignment("PIER_SWEEP", slot, true, static_cast<int>(NOT_EARNED));

    const auto info = WarInfo();
    // The refused preparations and plays above have cost no attempt; the one battle that was
    // really prepared has.
    EXPECT_EQ(info->playerWar->enlistmentAttempts, 1);
    const auto* line =
        FindFirst(info->guildWar->enlistmentProgression, [&](const auto& each) { return each.id == Me(); });
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->collectedShards, static_cast<uint32_t>(tokens));
    // The player's own soldiers have joined the war company.
    for (const uint32_t soldierId : ServerRules().startingSoldierIdsByCell.Values()) {
        EXPECT_GE(info->guildWar->unlockedSoldiers.GetOr(soldierId, 0), 1) << soldierId;
    }

    // A lost battle brings nothing, and the attempts run out at three.
    ASSERT_EQ(Prepare("PIER_SWEEP", slot), NO_CODE);
    EXPECT_TRUE(PlayAssignment("PIER_SWEEP", slot, false)->loots.IsEmpty());
    ASSERT_EQ(Prepare("PIER_SWEEP", slot), NO_CODE);
    // An attempt is spent by preparing, not by reporting a result: one battle was won, one lost
    // and the third merely prepared, yet the fourth preparation is refused.
    EXPECT_EQ(Prepare("PIER_SWEEP", slot), static_cast<int>(NO_ATTEMPTS_LEFT));
}

TEST_F(GuildWarRoutesTest, TheWarRunsFromItsDatesAgainstTheSampleGuildsAndIsSettledAtItsEnd)
{
    GoToWar();
    const auto matched = WarInfo();
    EXPECT_EQ(matched->guildWar->state, GuildPvpState::MATCHMAKING_OK);
    std::vector<std::string> names;
    for (const auto& line : matched->leaderboards->guildLeaderboard) {
        names.push_back(line->name);
    }
    EXPECT_THAT(names, ElementsAre("Harbour Rats", "Iron Tide", "Gull Watch", "Lamplighters"));
    // Being matched is not yet being at war: the squad is refused until the battle date.
    EXPECT_EQ(Perform(RouteHelper::GUILD_PVP_ENTER, Squad()), static_cast<int>(LOCKED));

    TestClock().Advance(HOUR);
    EXPECT_EQ(WarInfo()->guildWar->state, GuildPvpState::WAR);
    auto entry = New<Halberd::NetworkMatchmakingResponseModel>();
    ASSERT_EQ(Perform(RouteHelper::GUILD_PVP_ENTER, Squad(), entry), NO_CODE);
    ASSERT_EQ(entry->matchs.size(), 3U);
    EXPECT_EQ(entry->matchs[0]->guildname, "Iron Tide");
    // Taken from the second opponent because the form below names it with skipIndex 1. The war's
    // total damage must later equal this power.
    const int teamPower = entry->matchs[1]->teamPower;

    // The points are the war's own, and the damage is at most the opponent's power, however far beyond an int's range.
    auto play = New<Halberd::NetworkGuildPvpPlayResponseModel>();
    const Json::Members form = {{"completed", true},
                                {"soldierDead", 0},
                                {"secondSpent", 80},
                                {"damage", 1e30},
                                {"killedSoldierIds", Json::Array()},
                                {"skipIndex", 1},
                                {"orders", Json::Array()},
                                {"tactics", Json::Array()}};
    ASSERT_EQ(Perform(RouteHelper::GUILD_PVP_PLAY, form, play), NO_CODE);
    EXPECT_EQ(play->points, ServerRules().guildWar.battles[0].pointsPerWin);
    EXPECT_FALSE(play->loots.IsEmpty());
    // One entry pays for one battle, so sending the same result again earns nothing.
    EXPECT_EQ(Perform(RouteHelper::GUILD_PVP_PLAY, form), static_cast<int>(NOT_EARNED));
    const auto fought = WarInfo();
    EXPECT_EQ(fought->playerWar->battle, 1);
    EXPECT_EQ(fought->playerWar->warLost, 0);
    EXPECT_EQ(fought->playerWar->warBattles, 1);
    EXPECT_EQ(fought->playerWar->totalDamage, teamPower);
    EXPECT_FALSE(fought->leaderboards->bonusLeaderboard.empty());
    EXPECT_EQ(fought->guildWar->warRank, fought->leaderboards->guildRank);
    EXPECT_EQ(fought->guildWar->matchmakingValid, 1);

    auto scores = New<Halberd::NetworkMembersScoreResponseModel>();
    ASSERT_EQ(Pull(scores), NO_CODE);
    // Members who have not fought are listed too, hence five scores after a single battle.
    EXPECT_EQ(scores->progress.Size(), 5);
    EXPECT_EQ(scores->progress.At(Me()), play->points);

    // With the 24 hours and the hour before, this reaches the end date, 49 hours after enlisting.
    // The hub request that follows finds the war over and its results booked.
    TestClock().Advance(24 * HOUR);
    const auto after = Hub();
    EXPECT_EQ(after->guild->war->state, GuildPvpState::NONE);
    EXPECT_GE(after->guild->warRank, 1);
    const auto& places = ServerRules().guildWar.warPlaces;
    // Ranks count from 1 and the places from 0, so rank 1 reads places[0]. The check above that
    // the rank is at least 1 keeps the index from going below zero.
    EXPECT_EQ(after->guild->season->trophies, places.at(after->guild->warRank - 1).trophies);
    EXPECT_EQ(after->guild->members.At(Me())->totalWarPoints, play->points);

    // The player's rewards wait in the inbox, to be claimed once.
    const std::vector<InboxMail> mails = Saved().personalMails;
    ASSERT_EQ(mails.size(), 1U);
    const Items placeLoot = ServerRules().OpenTable(places.at(after->guild->warRank - 1).reward);
    for (const auto& [itemId, quantity] : placeLoot) {
        // At least, not exactly: the mail may hold more than the place's own loot.
        EXPECT_GE(mails[0].gift.GetOr(itemId, 0), quantity);
    }
    // Read before the claim, so that the difference is the gift's gold alone; a gift without gold
    // counts as 0.
    const int gold = Held(GOLD);
    EXPECT_EQ(Perform(RouteHelper::MAIL_CLAIM, {{"messageId", mails[0].id}}), NO_CODE);
    EXPECT_EQ(Held(GOLD), gold + mails[0].gift.GetOr(GOLD, 0));
    EXPECT_EQ(Perform(RouteHelper::MAIL_CLAIM, {{"messageId", mails[0].id}}), static_cast<int>(ALREADY_DONE));

    // Every guild of the group has its place's trophies on the season's board.
    auto board = New<Halberd::NetworkLeaderboardResponseModel>();
    board->parameters = ServerRules().guildWar.leaderboardCode + "/type/guild";
    ASSERT_EQ(Pull(board, true), NO_CODE);
    int total = 0;
    for (const auto& line : board->lb) {
        total += line->rankingPoints;
        if (line->id == OWN_GUILD) {
            EXPECT_EQ(line->position, after->guild->season->leaderboardPlace);
            EXPECT_EQ(line->portrait, "GP_03");
        }
    }
    int expected = 0;
    for (const GuildWarPlaceRule& place : places) {
        expected += place.trophies;
    }
    // The test need not know who finished where: when each guild of the group has a different
    // place, the board's trophies add up to those of all places together.
    EXPECT_EQ(total, expected);
}

TEST_F(GuildWarRoutesTest, AGuildWithTooFewFightersFailsItsEnlistmentAndWaitsOutTheLockout)
{
    FoundGuild(4);
    Enlist();
    TestClock().Advance(24 * HOUR);
    EXPECT_EQ(WarInfo()->guildWar->state, GuildPvpState::ENLISTMENT_FAILED);
    EXPECT_EQ(Perform(RouteHelper::GUILD_PVP_ENLIST), static_cast<int>(LOCKED));
    // The lockout lasts until the hour after the failed matchmaking is over, and the same guild
    // can then enlist again.
    TestClock().Advance(HOUR);
    EXPECT_EQ(Enlist()->state, GuildPvpState::ENLISTMENT);
}

TEST_F(GuildWarRoutesTest, APlayMovesTheWarsDatesAndHoldsItsPhase)
{
    FoundGuild(4);
    const Ref<Halberd::GuildPvpWarConfig> war = Enlist();
    // Twenty hours before the planned matchmaking is 4 hours after enlisting, so the new date
    // still lies ahead of the clock.
    const DateTime soon = DateTime::Parse(war->matchmakingDate).AddHours(-20);
    Server().EditGuilds([&](GuildStore& guilds) {
        GuildRecord guild = guilds.Find(OWN_GUILD).value();
        GuildWarClock::MoveTo(guild.war, GuildPvpState::MATCHMAKING_FAILED, soon);
        // The hold is set after the move and outlasts the new date by three seconds, which leaves
        // a gap in which date and hold disagree.
        guild.war.heldUntil = soon.AddSeconds(3);
        guilds.Save(guild);
    });
    const GuildWarRecord moved = Guild().war;
    // The later dates follow the moved one at their usual distances, 1 hour and then another 24.
    EXPECT_EQ(moved.matchmakingDate, soon);
    EXPECT_EQ(moved.battleDate, soon.AddHours(1));
    EXPECT_EQ(moved.endDate, soon.AddHours(25));

    // Held past its date, the enlistment goes on until the hold ends; then the forced outcome comes.
    TestClock().Advance(4 * HOUR + 1);
    EXPECT_EQ(WarInfo()->guildWar->state, GuildPvpState::ENLISTMENT);
    // The clock stood one second past the date, within the hold; three more make it four seconds,
    // past the hold's end.
    TestClock().Advance(3);
    EXPECT_EQ(WarInfo()->guildWar->state, GuildPvpState::MATCHMAKING_FAILED);

    // Works on a copy, so the stored war stays as it is. Moving to NONE pulls the battle and end
    // dates to the given moment, leaving no phase ahead.
    GuildWarRecord record = moved;
    GuildWarClock::MoveTo(record, GuildPvpState::NONE, soon);
    EXPECT_EQ(record.endDate, soon);
    EXPECT_EQ(record.battleDate, soon);
}

TEST_F(GuildWarRoutesTest, TheCrateTakesItsPriceAndDrawsFromTheSeasonsTable)
{
    FoundGuild(4);
    const GuildWarRules& season = ServerRules().guildWar;
    // Exactly one price is given, so a single draw empties the balance and the second has to be
    // refused.
    Arrange([&](Player& player) { player.Give(season.gachaCurrencyId, season.gachaPrice); });
    auto loot = New<Halberd::NetworkLootResponseModel>();
    ASSERT_EQ(Perform(RouteHelper::GUILD_PVP_GACHA_COLLECT, {}, loot), NO_CODE);
    EXPECT_EQ(loot->loots.Size(), 1);
    EXPECT_EQ(Held(season.gachaCurrencyId), 0);
    EXPECT_EQ(Perform(RouteHelper::GUILD_PVP_GACHA_COLLECT), static_cast<int>(NOT_ENOUGH_ITEMS));
}

/// The season ends with the calendar month: a guild that won a war in it has the rewards of its place and of the rank
/// of its trophies in each player's inbox; one that won none has nothing. Either starts the new season with nothing.
TEST_F(GuildWarRoutesTest, TheSeasonsEndRewardsTheMembersOfAGuildThatWonAWar)
{
    const GuildWarRules& rules = ServerRules().guildWar;
    const GuildSeasonRankRule& top = rules.ranks.back();
    for (const int victories : {1, 0}) {
        SCOPED_TRACE(victories);
        FoundGuild(4);
        // Read again in each round, because the round before has moved the clock into the next
        // month.
        const DateTime now = DateTime::FromUnixSeconds(Time::UtcNow().ToUnixSeconds());
        Server().EditGuilds([&](GuildStore& guilds) {
            GuildRecord guild = guilds.Find(OWN_GUILD).value();
            // The trophies are booked under the season running now. Both rounds have those of the
            // top rank and differ in their victories alone, so the victories decide about the
            // rewards.
            guild.season = {.seasonId = GuildWarClock::SeasonIdAt(now), .trophies = top.points, .victories = victories};
            guilds.Save(guild);
        });
        EXPECT_EQ(Hub()->guild->season->leaderboardPlace, 1);
        // The inbox carries over between rounds, and in the second it still has the first round's
        // mail, so the mails are counted against this number and not against zero.
        const size_t mailsBefore = Saved().personalMails.size();

        const DateTime next = GuildWarClock::SeasonStartAt(now).AddMonths(1);
        // Goes from now to the start of the next month and an hour beyond, so the check does not
        // sit on the boundary itself.
        TestClock().Advance((next - now).TotalSeconds() + HOUR);
        const auto after = Hub();
        EXPECT_EQ(after->guild->season->trophies, 0);
        EXPECT_EQ(after->guild->season->leaderboardPlace, 0);
        const std::vector<InboxMail> mails = Saved().personalMails;
        if (victories == 0) {
            EXPECT_EQ(mails.size(), mailsBefore);
            continue;
        }
        ASSERT_EQ(mails.size(), mailsBefore + 1);
        // Both rewards arrive in one mail. Each table is checked against the whole gift with at
        // least, since the two may share an item and its quantities would then add up.
        for (const uint32_t table : {rules.seasonPlaces.front().reward, top.seasonReward}) {
            for (const auto& [itemId, quantity] : ServerRules().OpenTable(table)) {
                EXPECT_GE(mails.back().gift.GetOr(itemId, 0), quantity) << itemId;
            }
        }
        // A second request hands nothing over again.
        Hub();
        EXPECT_EQ(Saved().personalMails.size(), mails.size());
    }
}

} // namespace
} // namespace GameServer
