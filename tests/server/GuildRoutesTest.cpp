/*
 * Drives the guild routes as one connected player and checks both the answers and the guild
 * records left on the server. The fixture arranges situations by writing straight into the
 * server's GuildStore through EditGuilds, then sends activities through Perform, wrapped by Accept
 * for those that must succeed and Refuse for those that must change no guild. The server, its
 * sample guilds and the test clock are shared by the steps of a test, so later steps build on what
 * earlier ones left. The tests at the end use no server: they write a database file in an older
 * shape, close it, and open it again with a GuildStore, whose construction has to bring the names'
 * skeletons up to date.
 */
#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "engine/loop/Time.h"
#include "game/data/guild/GuildResponseModels.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/kinds/GameMode.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "server/Refusals.h"
#include "server/guilds/GuildStore.h"
#include "server/guilds/GuildWarClock.h"
#include "server/players/PlayerStore.h"
#include "support/game/ServedGameTest.h"
#include "support/server/JoinedNames.h"
#include "support/server/NameCase.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <span>

namespace GameServer {
namespace {

using namespace ItemIdHelper;
using enum RuleCode;
using enum GuildRank;
using testing::ElementsAre;

// In seconds, 86400, to match AddSeconds and the clock's Advance.
constexpr int DAY = 24 * 60 * 60;
// These are the guilds' ids, as the store and the routes take them; the searches are checked by
// the shown names, such as "Iron Tide".
constexpr const char* IRON_TIDE = "IRON_TIDE";
constexpr const char* GULL_WATCH = "GULL_WATCH";

// The sample members' ids follow their order in the configuration.
constexpr const char* IRON_LEADER = "sample-IRON_TIDE-1";
constexpr const char* IRON_OFFICER = "sample-IRON_TIDE-2";
constexpr const char* IRON_SOLDIER = "sample-IRON_TIDE-3";
constexpr const char* IRON_RECRUIT = "sample-IRON_TIDE-4";

// The connected player starts without a guild. Other people exist only as records in the store,
// because only one player is connected.
class GuildRoutesTest : public Testing::ServedGameTest
{
protected:
    GuildRoutesTest() { Connect(); }

    // The id is read from the client's model and used as a key in the server's records, so both
    // sides must know the player by the same id.
    const std::string& Me() { return Get<Halberd::PlayerProgressionModel>().id; }

    // The answer is read into the model if one is given. The check is an EXPECT, so a test goes on
    // after an unexpected code; the activity is added to the message because the failure is
    // reported here and not at the caller's line.
    void Accept(std::string activity, Json::Members parameters = {}, Ref<Object> model = {})
    {
        EXPECT_EQ(Perform(activity, std::move(parameters), std::move(model)), NO_CODE) << activity;
    }

    /// Also sees that no guild changed.
    void Refuse(RuleCode code, std::string activity, Json::Members parameters = {})
    {
        // Failures are reported inside this helper, so the trace tells which call of a loop or
        // table was refused wrongly.
        SCOPED_TRACE(activity + " " + Json(parameters).ToText());
        // The whole records are compared as JSON, so a refused call that changed a rank, an
        // application or a season is caught as well as one that added or removed a guild.
        const std::vector<Json> before = GuildTexts();
        EXPECT_EQ(Perform(activity, parameters), static_cast<int>(code));
        EXPECT_EQ(GuildTexts(), before);
    }

    std::vector<Json> GuildTexts()
    {
        std::vector<Json> texts;
        // The records are turned into JSON inside the callback, so the result holds nothing that
        // belongs to the store.
        Server().EditGuilds([&](GuildStore& guilds) {
            for (const GuildRecord& guild : guilds.All()) {
                texts.push_back(guild.ToJson());
            }
        });
        return texts;
    }

    GuildRecord Guild(std::string_view guildId)
    {
        GuildRecord found;
        // The guild must exist, since the value is taken without a check. What comes back is a
        // copy: changing it changes nothing on the server.
        Server().EditGuilds([&](GuildStore& guilds) { found = guilds.Find(guildId).value(); });
        return found;
    }

    /// Puts the player in Iron Tide at a rank, as a member of long standing.
    void Enlist(GuildRank rank)
    {
        Server().EditGuilds([&](GuildStore& guilds) {
            // The record found is a copy, so the changes count only once Save has written it back.
            GuildRecord guild = guilds.Find(IRON_TIDE).value();
            // Set replaces an earlier entry, so a test may call this again to change the rank. The
            // date in 2020 keeps the player clear of the rule that holds back members of less than
            // a day.
            guild.members.Set(Me(), {.username = "Me", .createdAt = DateTime(2020, 1, 1), .rank = rank});
            if (rank == LEADER) {
                // The guild must not have two leaders. A later call with a lower rank does not
                // give the lead back, so steps that need IRON_LEADER to lead must come before this
                // one.
                guild.members.At(IRON_LEADER).rank = OFFICER;
            }
            guilds.Save(guild);
        });
    }

    // The player must be a member of Iron Tide, as At expects the key to be there.
    GuildRank RankOf(std::string_view playerId) { return Guild(IRON_TIDE).members.At(playerId).rank; }

    Ref<Halberd::NetworkSearchGuildsResponseModel> Search(Json::Members criteria, int page = 0)
    {
        criteria.Set("page", page);
        // Two to a page is less than the three sample guilds, so an unfiltered search needs a
        // second page. The caller's own quantity would be overwritten here, which is why tests of
        // the quantity call Perform or Refuse themselves.
        criteria.Set("quantity", 2);
        if (!criteria.Contains("search")) {
            criteria.Set("search", "");
        }
        auto answer = New<Halberd::NetworkSearchGuildsResponseModel>();
        Accept(RouteHelper::GUILD_SEARCH, criteria, answer);
        return answer;
    }

    // Takes the base of the hub's and the search's answers, so one helper reads both. The order is
    // kept, as the tests check it too.
    static std::vector<std::string> Names(const Halberd::NetworkAbstractSearchGuildsResponseModel& answer)
    {
        std::vector<std::string> names;
        for (const Ref<Halberd::GuildConfig>& guild : answer.guilds) {
            names.push_back(guild->name);
        }
        return names;
    }

    /// What the name check answers.
    bool IsUnique(std::string name)
    {
        auto checked = New<Halberd::NetworkCheckGuildNameResponseModel>();
        // The check is accepted even for a taken or blank name; the verdict is in the model and
        // not in the code.
        Accept(RouteHelper::GUILD_CHECK_NAME, {{"name", std::move(name)}}, checked);
        return checked->unique;
    }

    /// Each may be taken for a guild's name: the check says so, and founding refuses it.
    void ExpectTaken(std::span<const Testing::NameCase> names)
    {
        // The player must be guildless here: founding by a member is refused with the same
        // ALREADY_DONE whatever the name is, and would prove nothing about it.
        for (const auto& [name, what] : names) {
            EXPECT_FALSE(IsUnique(name)) << what;
            Refuse(ALREADY_DONE, RouteHelper::GUILD_CREATE, Creation(name));
        }
    }

    /// A name that hides a character: the check calls it taken, and founding refuses it as malformed.
    void ExpectHiding(const Testing::NameCase& name)
    {
        EXPECT_FALSE(IsUnique(name.name)) << name.what;
        // Perform is called directly because the outcome is FAILED and not one of the rule codes
        // that Refuse takes.
        EXPECT_EQ(Perform(RouteHelper::GUILD_CREATE, Creation(name.name)), FAILED) << name.what;
        // The failed call is expected to leave a console message with these words.
        console.Take("resulted in");
    }

    /// Founds a guild under each name, each of one member who is not a player.
    void FoundForOthers(std::initializer_list<const char*> names)
    {
        // Writing to the store goes round the create route, so nothing is paid and the connected
        // player stays guildless, as ExpectTaken needs.
        Server().EditGuilds([&](GuildStore& guilds) {
            for (const char* name : names) {
                GuildRecord guild;
                guild.id = fmt::format("guild-{}", guilds.NextNumber());
                guild.name = name;
                // The member's id is built from the guild's, so no outsider belongs to two guilds.
                // The guild's id must therefore be set first.
                guild.members.Add("outsider-" + guild.id, {.username = "Someone", .createdAt = DateTime(2020, 1, 1)});
                guilds.Save(guild);
            }
        });
    }

    Json::Members Creation(std::string name) const
    {
        // Everything but the name is acceptable, so when a founding is refused for a guildless
        // player with enough gold, the name is the cause.
        return {
            {"name", std::move(name)}, {"description", "Fresh blood"}, {"icon", "GP_03"}, {"state", 0}, {"motd", ""},
            {"country", "FR"}};
    }
};

TEST_F(GuildRoutesTest, AGuildlessPlayerFindsTheSampleGuildsByPageAndByEveryCriterion)
{
    auto hub = New<Halberd::NetworkGuildHubResponseModel>();
    // Three to a page shows all the sample guilds at once, in the order that the searches keep
    // too.
    Accept(RouteHelper::GUILD_HUB, {{"page", 0}, {"quantity", 3}}, hub);
    EXPECT_EQ(hub->guild, nullptr);
    EXPECT_THAT(Names(*hub), ElementsAre("Iron Tide", "Gull Watch", "Lamplighters"));
    EXPECT_EQ(hub->guilds[0]->numberOfMembers, 4);
    EXPECT_EQ(hub->guilds[0]->members.Size(), 4);
    // Each sample member wears a badge that the game can draw, as a player does, and has given tokens before.
    for (const auto& [memberId, member] : hub->guilds[0]->members) {
        SCOPED_TRACE(memberId);
        const auto portrait = Numbers::TryParse<uint32_t>(member->portrait);
        // An ASSERT, because the number is dereferenced in the next check.
        ASSERT_TRUE(portrait.has_value()) << member->portrait;
        EXPECT_TRUE(ServerRules().items.portraitItemsById.Contains(*portrait));
        EXPECT_GT(member->totalDonation, 0);
    }
    EXPECT_TRUE(hub->guilds[1]->applications.IsEmpty());
    ASSERT_NE(hub->season, nullptr);
    EXPECT_FALSE(hub->season->ranks.empty());

    const auto firstPage = Search({});
    // maxPage counts pages, while page itself starts at 0: three guilds at two a page make 2
    // pages, and the last is page 1.
    EXPECT_EQ(firstPage->maxPage, 2);
    EXPECT_EQ(firstPage->activeGuildsCount, 3);
    EXPECT_THAT(Names(*firstPage), ElementsAre("Iron Tide", "Gull Watch"));
    EXPECT_THAT(Names(*Search({}, 1)), ElementsAre("Lamplighters"));
    // The text is trimmed, compared without regard to case and matched within the name: "  tIDE "
    // finds "Iron Tide".
    EXPECT_THAT(Names(*Search({{"search", "  tIDE "}})), ElementsAre("Iron Tide"));
    EXPECT_THAT(Names(*Search({{"state", 1}})), ElementsAre("Gull Watch"));
    EXPECT_THAT(Names(*Search({{"country", "US"}})), ElementsAre("Lamplighters"));
    // Iron Tide has exactly four members and is not listed for a limit of 4.
    EXPECT_THAT(Names(*Search({{"memberLimit", 4}})), ElementsAre("Lamplighters"));
    EXPECT_THAT(Names(*Search({{"powerLimit", 30000}})), ElementsAre("Lamplighters"));
    Refuse(INVALID_CHOICE, RouteHelper::GUILD_SEARCH, {{"page", 0}, {"quantity", 0}, {"search", ""}});
}

TEST_F(GuildRoutesTest, ASearchByGuildPvpRankFindsTheGuildsWithItsPointsInTheCurrentSeason)
{
    const std::vector<GuildSeasonRankRule>& ranks = ServerRules().guildWar.ranks;
    // The second rank is read next, so the test stops here if the configuration has fewer than
    // two.
    ASSERT_GE(ranks.size(), 2U);
    // The threshold comes from the server's rules, so the test holds when the configured points
    // change.
    const int points = ranks[1].points;
    // The id must be that of the season now running; trophies stored under another id count as
    // none.
    const std::string season = GuildWarClock::SeasonIdAt(DateTime::FromUnixSeconds(Time::UtcNow().ToUnixSeconds()));
    // The rank's minimum exactly, one short of it this season with more in another, and only another season's.
    Server().EditGuilds([&](GuildStore& guilds) {
        const auto edit = [&](const char* guildId, GuildSeasonRecord current, GuildSeasonRecord last) {
            GuildRecord guild = guilds.Find(guildId).value();
            // Both seasons are replaced, so nothing from the sample records can add to the
            // trophies under test.
            guild.season = std::move(current);
            guild.lastSeason = std::move(last);
            guilds.Save(guild);
        };
        edit(IRON_TIDE, {.seasonId = season, .trophies = points}, {});
        edit(GULL_WATCH, {.seasonId = season, .trophies = points - 1}, {.seasonId = "2000-01", .trophies = points});
        edit("LAMPLIGHTERS", {.seasonId = "2000-01", .trophies = points * 10}, {});
    });

    EXPECT_THAT(Names(*Search({{"minPvpScore", points}})), ElementsAre("Iron Tide"));
    // The pages are counted after the filter: one match makes one page, though three guilds exist.
    EXPECT_EQ(Search({{"minPvpScore", points}})->maxPage, 1);
    EXPECT_THAT(Names(*Search({{"minPvpScore", points - 1}})), ElementsAre("Iron Tide", "Gull Watch"));
    // Lamplighters holds ten times the points, but in season 2000-01, so it must not appear here.
    EXPECT_THAT(Names(*Search({{"minPvpScore", points + 1}})), ElementsAre());
    // The first rank starts at none, which a guild without trophies this season has.
    EXPECT_EQ(Search({{"minPvpScore", ranks.front().points}})->maxPage, 2);
    EXPECT_THAT(Names(*Search({{"minPvpScore", ranks.front().points}}, 1)), ElementsAre("Lamplighters"));
    EXPECT_EQ(Search({})->maxPage, 2);
    // Criteria narrow each other: two guilds have the points, and only Gull Watch of them has
    // state 1.
    EXPECT_THAT(Names(*Search({{"minPvpScore", points - 1}, {"state", 1}})), ElementsAre("Gull Watch"));
}

TEST_F(GuildRoutesTest, EachListedGuildCarriesItsTrophiesOfTheCurrentSeasonForTheSearchToShowItsRank)
{
    const std::vector<GuildSeasonRankRule>& ranks = ServerRules().guildWar.ranks;
    // Guards the reading of the second rank below.
    ASSERT_GE(ranks.size(), 2U);
    const int points = ranks[1].points;
    const std::string season = GuildWarClock::SeasonIdAt(DateTime::FromUnixSeconds(Time::UtcNow().ToUnixSeconds()));
    // This season's trophies beside the last one's, another season's alone, and none.
    Server().EditGuilds([&](GuildStore& guilds) {
        const auto edit = [&](const char* guildId, GuildSeasonRecord current, GuildSeasonRecord last) {
            GuildRecord guild = guilds.Find(guildId).value();
            guild.season = std::move(current);
            guild.lastSeason = std::move(last);
            guilds.Save(guild);
        };
        // The answer must show the current points alone, neither the 9 of the past season nor the
        // sum of both.
        edit(IRON_TIDE, {.seasonId = season, .trophies = points, .victories = 3},
             {.seasonId = "2000-01", .trophies = 9});
        edit(GULL_WATCH, {.seasonId = "2000-01", .trophies = points * 10, .victories = 4}, {});
        edit("LAMPLIGHTERS", {}, {});
    });

    auto hub = New<Halberd::NetworkGuildHubResponseModel>();
    Accept(RouteHelper::GUILD_HUB, {{"page", 0}, {"quantity", 3}}, hub);
    // "i" is in "Iron Tide" and "Lamplighters" but not in "Gull Watch", so the matches fit on one
    // page of two.
    const auto searched = Search({{"search", "i"}});
    // These are ASSERTs because the guilds are indexed below by the positions checked here.
    ASSERT_THAT(Names(*hub), ElementsAre("Iron Tide", "Gull Watch", "Lamplighters"));
    ASSERT_THAT(Names(*searched), ElementsAre("Iron Tide", "Lamplighters"));
    // -1 for a guild that comes without a season.
    const auto trophies = [](const Halberd::NetworkAbstractSearchGuildsResponseModel& answer) {
        std::vector<int> found;
        for (const Ref<Halberd::GuildConfig>& guild : answer.guilds) {
            // The -1 keeps a missing season apart from one of 0 trophies: a listed guild must come
            // with a season even when it has won nothing in it.
            found.push_back(guild->season ? guild->season->trophies : -1);
        }
        return found;
    };
    EXPECT_THAT(trophies(*hub), ElementsAre(points, 0, 0));
    EXPECT_THAT(trophies(*searched), ElementsAre(points, 0));
    EXPECT_EQ(hub->guilds[0]->season->victories, 3);
    // Its 4 victories belong to season 2000-01, so they are dropped together with the trophies.
    EXPECT_EQ(hub->guilds[1]->season->victories, 0);

    // The search's tile draws the border of the rank that the trophies reach, as the hub's season ranks them.
    std::vector<Ref<Halberd::PvpRank>> seasonRanks = hub->season->ranks;
    // The ranks are put in rising order of points before the border is looked up.
    StableSortBy(seasonRanks, [](const Ref<Halberd::PvpRank>& rank) { return rank->points; });
    const auto border = [&](const Halberd::GuildConfig& guild) {
        return Halberd::PvpHelper::GetRankBorderPathFromRankingPoints(guild.season->trophies, seasonRanks,
                                                                      Halberd::GameMode::GUILD_PVP);
    };
    // Iron Tide reaches the second rank with exactly its points, while Lamplighters with 0 stays
    // at the first, so the borders must differ.
    EXPECT_NE(border(*searched->guilds[0]), border(*searched->guilds[1]));
}

TEST_F(GuildRoutesTest, APageAtTheLimitsOfItsNumbersIsEmptyOrRefusedForTheSearchAndAGuildlessHub)
{
    // Held in 64 bits so that MOST + 1 and -MOST - 1 can be written without overflow in the test
    // itself.
    constexpr int64_t MOST = std::numeric_limits<int>::max();
    // A page of 2147483647 is valid and merely empty, though page times quantity, 214748364700 for
    // 100 a page, is far beyond an int. A page one higher does not fit an int at all and ends as
    // FAILED, while a negative page or a quantity out of range is refused by rule.
    const struct
    {
        int64_t page;
        int64_t quantity;
        // A plain int, because the outcomes mix NO_CODE and FAILED with rule codes.
        int outcome;
    } cases[] = {
        {MOST, 100, NO_CODE},
        {MOST, 1, NO_CODE},
        {MOST + 1, 100, FAILED},
        {-1, 100, static_cast<int>(INVALID_CHOICE)},
        {0, MOST, static_cast<int>(INVALID_CHOICE)},
        {0, -MOST - 1, static_cast<int>(INVALID_CHOICE)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("page {} quantity {}", test.page, test.quantity));
        for (const char* route : {RouteHelper::GUILD_SEARCH, RouteHelper::GUILD_HUB}) {
            // A new model for each call, so guilds from an earlier answer cannot be taken for this
            // one's. The search's model serves the hub as well, since only the list of guilds is
            // looked at.
            auto answer = New<Halberd::NetworkSearchGuildsResponseModel>();
            const Json::Members criteria{{"page", test.page}, {"quantity", test.quantity}, {"search", ""}};
            EXPECT_EQ(Perform(route, criteria, answer), test.outcome) << route;
            EXPECT_TRUE(answer->guilds.empty()) << route;
        }
    }
    console.Take("resulted in");
    // After all the odd numbers the server still answers an ordinary search.
    EXPECT_THAT(Names(*Search({})), ElementsAre("Iron Tide", "Gull Watch"));
}

TEST_F(GuildRoutesTest, AnOpenGuildTakesThePlayerAtOnceAndAnotherOnRequestUntilTheApplicationLapses)
{
    Refuse(UNKNOWN_REFERENCE, RouteHelper::GUILD_APPLY, {{"guildId", "NOWHERE"}});
    auto applied = New<Halberd::NetworkApplyToGuildResponseModel>();
    Accept(RouteHelper::GUILD_APPLY, {{"guildId", GULL_WATCH}}, applied);
    EXPECT_FALSE(applied->applicationId.empty());
    // A second application to the same guild is refused while the first is pending.
    Refuse(ALREADY_DONE, RouteHelper::GUILD_APPLY, {{"guildId", GULL_WATCH}});
    EXPECT_EQ(Guild(GULL_WATCH).applications.At(applied->applicationId).playerId, Me());
    // The search gives the player the id of their own application, which is what the cancelling
    // below needs.
    EXPECT_EQ(Search({{"state", 1}})->guilds[0]->applicationId, applied->applicationId);

    Accept(RouteHelper::GUILD_APPLICATION_CANCEL, {{"applicationId", applied->applicationId}});
    EXPECT_TRUE(Guild(GULL_WATCH).applications.IsEmpty());
    Refuse(UNKNOWN_REFERENCE, RouteHelper::GUILD_APPLICATION_CANCEL, {{"applicationId", applied->applicationId}});

    // An application stays pending for the configured minutes only.
    Accept(RouteHelper::GUILD_APPLY, {{"guildId", GULL_WATCH}});
    // After 49 minutes the first application has lapsed, so applying again is accepted instead of
    // refused with ALREADY_DONE.
    TestClock().Advance(49 * 60);
    Accept(RouteHelper::GUILD_APPLY, {{"guildId", GULL_WATCH}});
    // 47 minutes are still within the limit, so the second application is pending when the player
    // joins Iron Tide, and there is something for the joining to withdraw.
    TestClock().Advance(47 * 60);

    Accept(RouteHelper::GUILD_APPLY, {{"guildId", IRON_TIDE}}, applied);
    // The guild comes in the answer when the player is taken at once. It has the four sample
    // members and the player, 5 in all.
    ASSERT_NE(applied->guild, nullptr);
    EXPECT_EQ(applied->guild->numberOfMembers, 5);
    EXPECT_EQ(RankOf(Me()), RECRUIT);
    EXPECT_TRUE(Guild(GULL_WATCH).applications.IsEmpty()) << "joining withdraws the other applications";
    // A member cannot apply elsewhere, not even to a guild never applied to before.
    Refuse(ALREADY_DONE, RouteHelper::GUILD_APPLY, {{"guildId", "LAMPLIGHTERS"}});

    Accept(RouteHelper::GUILD_LEAVE);
    EXPECT_FALSE(Guild(IRON_TIDE).members.Contains(Me()));
    Refuse(LOCKED, RouteHelper::GUILD_LEAVE);
}

TEST_F(GuildRoutesTest, EachRankActsOnlyOnTheRanksBelowItAndNobodyOnTheLeader)
{
    struct Case
    {
        GuildRank myRank;
        const char* activity;
        const char* target;
        RuleCode refusal;
    };
    // The order matters: the row that tries to kick IRON_LEADER must come before the rows of
    // LEADER, for which Enlist makes him an officer. The refused calls themselves change nothing,
    // so the rows do not disturb each other otherwise.
    const std::vector<Case> refusals = {
        {RECRUIT, RouteHelper::GUILD_KICK, IRON_RECRUIT, LOCKED},
        {SOLDIER, RouteHelper::GUILD_KICK, IRON_RECRUIT, LOCKED},
        {OFFICER, RouteHelper::GUILD_KICK, IRON_LEADER, LOCKED},
        {OFFICER, RouteHelper::GUILD_KICK, IRON_OFFICER, LOCKED},
        {OFFICER, RouteHelper::GUILD_PROMOTE, IRON_OFFICER, LOCKED},
        {OFFICER, RouteHelper::GUILD_PROMOTE, IRON_RECRUIT, LOCKED},
        {OFFICER, RouteHelper::GUILD_DEMOTE, IRON_OFFICER, LOCKED},
        {OFFICER, RouteHelper::GUILD_KICK, "sample-GULL_WATCH-4", UNKNOWN_REFERENCE},
        {LEADER, RouteHelper::GUILD_DEMOTE, IRON_SOLDIER, LOCKED},
        {LEADER, RouteHelper::GUILD_INBOX, "sample-GULL_WATCH-4", UNKNOWN_REFERENCE},
    };
    for (const Case& refused : refusals) {
        Enlist(refused.myRank);
        // The routes expect the rank that the target holds now. Someone outside the guild has none
        // here, so RECRUIT is sent just to fill the parameter.
        const GuildRank targetRank =
            Guild(IRON_TIDE).members.Contains(refused.target) ? RankOf(refused.target) : RECRUIT;
        // One set of parameters serves every activity of the table: the player and rank for
        // kicking and ranking, the rest for the mail.
        Refuse(refused.refusal, refused.activity,
               {{"playerId", refused.target},
                {"rank", static_cast<int>(targetRank)},
                {"recipients", Json::Array{refused.target}},
                {"title", "INBOX_GUILD_DIRECT_NAME"},
                {"subtitle", "INBOX_GUILD_DIRECT_DESC"},
                {"body", "Hello"}});
    }

    Enlist(OFFICER);
    // The rank sent is the one held before the change, not the one wanted: 1 is a soldier and 2 an
    // officer. A soldier sent as 2 does not match the record and is refused; sent as 1, he becomes
    // an officer.
    Refuse(INVALID_CHOICE, RouteHelper::GUILD_PROMOTE, {{"playerId", IRON_SOLDIER}, {"rank", 2}});
    Accept(RouteHelper::GUILD_PROMOTE, {{"playerId", IRON_SOLDIER}, {"rank", 1}});
    EXPECT_EQ(RankOf(IRON_SOLDIER), OFFICER);
    Accept(RouteHelper::GUILD_KICK, {{"playerId", IRON_RECRUIT}});
    EXPECT_FALSE(Guild(IRON_TIDE).members.Contains(IRON_RECRUIT));
    // The mail is well formed and its recipient a member, so only the sender's rank can be the
    // cause: officers may not mail.
    Refuse(LOCKED, RouteHelper::GUILD_INBOX,
           {{"recipients", Json::Array{IRON_OFFICER}}, {"title", "T"}, {"subtitle", "S"}, {"body", "Hello"}});
}

TEST_F(GuildRoutesTest, TheLeaderHandsTheLeadOverAndAMemberOfLessThanADayIsNeitherPromotedNorDemoted)
{
    Enlist(LEADER);
    // 2 is the officer's present rank; the demotion takes him one step down to soldier.
    Accept(RouteHelper::GUILD_DEMOTE, {{"playerId", IRON_OFFICER}, {"rank", 2}});
    EXPECT_EQ(RankOf(IRON_OFFICER), SOLDIER);

    // The recruit joined two days ago and has been made a soldier since.
    Server().EditGuilds([&](GuildStore& guilds) {
        GuildRecord guild = guilds.Find(IRON_TIDE).value();
        guild.members.At(IRON_RECRUIT).rank = SOLDIER;
        // This makes the membership 82800 seconds old, 23 hours, an hour short of the day that a
        // change of rank needs.
        guild.members.At(IRON_RECRUIT).createdAt = TestClock().UtcNow().AddSeconds(-DAY + 3600);
        guilds.Save(guild);
    });
    Refuse(LOCKED, RouteHelper::GUILD_PROMOTE, {{"playerId", IRON_RECRUIT}, {"rank", 1}});
    // 82800 and 3601 seconds make 86401, just over a day, so the same promotion now passes.
    TestClock().Advance(3601);
    Accept(RouteHelper::GUILD_PROMOTE, {{"playerId", IRON_RECRUIT}, {"rank", 1}});

    // Enlist made IRON_LEADER an officer, hence the 2. Promoting an officer hands him the lead,
    // and the player who gave it becomes an officer in the same step.
    Accept(RouteHelper::GUILD_PROMOTE, {{"playerId", IRON_LEADER}, {"rank", 2}});
    EXPECT_EQ(RankOf(IRON_LEADER), LEADER);
    EXPECT_EQ(RankOf(Me()), OFFICER);

    // A leader who leaves without naming a successor leaves the one of highest rank and longest standing.
    Enlist(LEADER);
    // IRON_RECRUIT is an officer too by now, but his membership is little more than a day old, so
    // standing decides between the two. The officer demoted above is out of the running as a
    // soldier.
    Accept(RouteHelper::GUILD_LEAVE);
    EXPECT_EQ(RankOf(IRON_LEADER), LEADER);
}

TEST_F(GuildRoutesTest, ManagersAnswerApplicationsAndTheLeaderMailsMembers)
{
    Enlist(OFFICER);
    Server().EditGuilds([&](GuildStore& guilds) {
        GuildRecord guild = guilds.Find(IRON_TIDE).value();
        const GuildMemberRecord applicant = {.username = "Newcomer", .level = 9};
        // The applicants are written into the store because no second player is connected to
        // apply. They carry the test clock's time, so they have not lapsed when they are answered.
        guild.applications.Add("application-a", {"outsider-a", applicant, TestClock().UtcNow()});
        guild.applications.Add("application-b", {"outsider-b", applicant, TestClock().UtcNow()});
        guilds.Save(guild);
    });
    auto hub = New<Halberd::NetworkGuildHubResponseModel>();
    Accept(RouteHelper::GUILD_HUB, {{"page", 0}, {"quantity", 3}}, hub);
    ASSERT_NE(hub->guild, nullptr);
    EXPECT_EQ(hub->guild->applications.Size(), 2) << "a manager sees the applications";

    auto accepted = New<Halberd::NetworkAcceptGuildApplyResponseModel>();
    Accept(RouteHelper::GUILD_APPLICATION_ACCEPT, {{"applicationId", "application-a"}}, accepted);
    EXPECT_EQ(accepted->id, "outsider-a");
    EXPECT_EQ(RankOf("outsider-a"), RECRUIT);
    Accept(RouteHelper::GUILD_APPLICATION_REFUSE, {{"applicationId", "application-b"}});
    // The accepted application must be gone as well as the refused one.
    EXPECT_TRUE(Guild(IRON_TIDE).applications.IsEmpty());
    Refuse(UNKNOWN_REFERENCE, RouteHelper::GUILD_APPLICATION_REFUSE, {{"applicationId", "application-b"}});

    // Only now the leader, as officers answer applications but may not send mail.
    Enlist(LEADER);
    const Json::Members mail = {{"recipients", Json::Array{IRON_OFFICER, "outsider-a"}},
                                {"title", "INBOX_GUILD_GENERAL_NAME"},
                                {"subtitle", "INBOX_GUILD_GENERAL_DESC"},
                                {"body", "Muster at dawn"}};
    Accept(RouteHelper::GUILD_INBOX, mail);
    Server().EditGuilds([&](GuildStore& guilds) {
        const std::vector<StoredGuildMail> mails = guilds.MailsTo("outsider-a");
        // An ASSERT leaves just this callback, not the test, but that is enough to keep the lines
        // below from reading an empty list.
        ASSERT_EQ(mails.size(), 1);
        EXPECT_EQ(mails[0].mail.body, "Muster at dawn");
        EXPECT_EQ(mails[0].mail.senderId, Me());
    });
    Json::Members tooLong = mail;
    // Only the body differs from the mail accepted above, so its 201 characters are the cause of
    // the refusal.
    tooLong.Set("body", std::string(201, 'a'));
    Refuse(INVALID_CHOICE, RouteHelper::GUILD_INBOX, tooLong);
}

TEST_F(GuildRoutesTest, FoundingAGuildCostsGoldAndNeedsAFreeNameWithinTheLimits)
{
    // 21 characters are one or more too many for a name.
    Refuse(INVALID_CHOICE, RouteHelper::GUILD_CREATE, Creation(std::string(21, 'x')));
    Refuse(ALREADY_DONE, RouteHelper::GUILD_CREATE, Creation("iron tide"));
    Json::Members noDescription = Creation("Harbour Rats");
    // A description of blanks counts as none.
    noDescription.Set("description", " ");
    Refuse(INVALID_CHOICE, RouteHelper::GUILD_CREATE, noDescription);

    EXPECT_FALSE(IsUnique(" iron TIDE "));
    // A blank name is reported as not unique, though no guild bears it, so the check never offers
    // it.
    EXPECT_FALSE(IsUnique(" "));
    EXPECT_TRUE(IsUnique("Harbour Rats"));

    // Read after the refusals and before the founding, so that the difference below is the price
    // of the one guild.
    const int gold = Saved().itemIdToQuantity.At(GOLD);
    auto created = New<Halberd::NetworkGuildInfoResponseModel>();
    Accept(RouteHelper::GUILD_CREATE, Creation("Harbour Rats"), created);
    ASSERT_NE(created->guild, nullptr);
    EXPECT_EQ(created->guild->name, "Harbour Rats");
    EXPECT_EQ(created->guild->members.At(Me())->rank, LEADER);
    EXPECT_GT(created->guild->members.At(Me())->power, 0) << "the power of the founder's soldiers";
    EXPECT_EQ(Saved().itemIdToQuantity.At(GOLD), gold - 100);
    EXPECT_FALSE(IsUnique("harbour rats"));
    // The name is free; the refusal comes from the founder already having a guild.
    Refuse(ALREADY_DONE, RouteHelper::GUILD_CREATE, Creation("Second Guild"));

    Accept(RouteHelper::GUILD_EDIT,
           {{"description", "Rats no more"}, {"icon", "GP_05"}, {"state", 1}, {"motd", "Hi"}, {"country", "GB"}});
    EXPECT_EQ(Guild(created->guild->id).state, 1);
    // The founder was the only member, so the guild goes with them, and its name is free again.
    Accept(RouteHelper::GUILD_LEAVE);
    Server().EditGuilds([&](GuildStore& guilds) { EXPECT_FALSE(guilds.Find(created->guild->id)); });

    // One gold short of the price of 100. With the player guildless and the name free once more,
    // only the gold can be refused.
    Arrange([](Player& poor) { poor.record.itemIdToQuantity.Set(GOLD, 99); });
    Refuse(NOT_ENOUGH_ITEMS, RouteHelper::GUILD_CREATE, Creation("Harbour Rats"));
}

TEST_F(GuildRoutesTest, ANameThatMayBeTakenForAGuildsIsTakenAndTheNameCheckSaysSo)
{
    // Beside "Iron Tide", each looks the same to a reader.
    const Testing::NameCase lookalikes[] = {
        {"Iron\u00A0Tide", "a no-break space"},
        {"Iron\u2002Tide", "an en space"},
        {"lron Tide", "a small L for the capital I"},
        {"Ir\u043En Tide", "a Cyrillic o"},
        {"IRON TIDE", "another case"},
        {"iron tide", "lower case"},
        {"\u0406ron Tide", "a Ukrainian I in another case"},
        {"Iron Tide\u00A0", "a no-break space after it"},
        {"\u00A0Iron Tide", "a no-break space before it"},
        {"Iron Tide\u3000", "an ideographic space after it"},
        {"Iron  Tide", "two spaces"},
        {"Iron\u3000\u00A0Tide", "a run of two kinds of space"},
        {"Iron Tide\u2800", "a Braille blank after it"},
        {"Iron\u2800Tide", "a Braille blank for its space"},
    };
    ExpectTaken(lookalikes);
    // Near misses must stay free: one letter more, one letter that looks different, and a missing
    // space.
    EXPECT_TRUE(IsUnique("Iron Tides"));
    EXPECT_TRUE(IsUnique("Iron Bide"));
    EXPECT_TRUE(IsUnique("IronTide")) << "a space missing shows";
}

// A name is compared in the forms in which the game shows names: as written, and in capitals.
TEST_F(GuildRoutesTest, ANameIsTakenForAnotherOnlyInAFormThatTheGameShows)
{
    // The second name returns below with U+200C added, which is refused as hiding a character and
    // not as taken.
    FoundForOthers({"CORN FIELD", "\u0930\u093E\u092E\u094D"});

    const Testing::NameCase lookalikes[] = {
        {"corn field", "lower case"},
        {"CORN  FIELD", "two spaces"},
        {"C0RN FIELD", "a zero for the O"},
    };
    // "corn field" is taken because its capitals are "CORN FIELD", the form in which the game may
    // show it.
    ExpectTaken(lookalikes);
    ExpectHiding({"\u0930\u093E\u092E\u094D\u200C", "a non-joiner that joins nothing"});

    // In small letters "rn" may pass for "m", but a name stored in capitals is never shown in
    // small letters, so that likeness does not count here.
    EXPECT_TRUE(IsUnique("COM FIELD")) << "\"M\" is no \"RN\" in capitals";
    // Founding must agree with the check. It makes the player a member, so no ExpectTaken may
    // follow.
    Accept(RouteHelper::GUILD_CREATE, Creation("COM FIELD"));
}

// A character may be written in forms that show alike: wider, as one of a pair, or with a joiner, which shows as
// nothing wherever a font lacks the emoji or the letter's form that it asks for.
TEST_F(GuildRoutesTest, ANameInAnotherFormOfItsCharactersIsTakenForIt)
{
    // Each name is the plain counterpart of one or more lookalikes below; all belong to outsiders,
    // so the player stays free to try founding.
    FoundForOthers({"Fox \U0001F436\U0001F680", "D\u017Eemal", "IRON", "\u30AB\u30FC\u30C9", "Fox \U0001F469\U0001F680",
                    "\U0001F426\U0001F525", "\u0D30\u0D3E\u0D1C\u0D7B"});

    const Testing::NameCase lookalikes[] = {
        {"\u01C5emal", "the titlecase digraph for a D and a \u017E"},
        {"\u01C4EMAL", "the capital digraph"},
        {"\uFF29\uFF32\uFF2F\uFF2E", "fullwidth capitals"},
        {"\uFF49\uFF52\uFF4F\uFF4E", "fullwidth small letters"},
        {"I\uFF32ON", "a fullwidth letter among the others"},
        {"\uFF76\uFF70\uFF84\uFF9E", "halfwidth kana, the voiced mark apart"},
        {"Fox \U0001F436\u200D\U0001F680", "a joiner between two emoji that no font joins"},
        {"Fox \U0001F469\u200D\U0001F680", "the astronaut, a woman beside a rocket where a font lacks it"},
        {Testing::PHOENIX.name, "the phoenix, a bird beside a fire where a font lacks it"},
        {Testing::RAJAN.name, "a chillu written with a joiner, for the chillu itself"},
    };
    ExpectTaken(lookalikes);
    // One joiner between the same emoji makes the name taken, as above; a second one makes it
    // malformed.
    ExpectHiding({"Fox \U0001F436\u200D\u200D\U0001F680", "two joiners between two emoji"});

    EXPECT_TRUE(IsUnique("Dzemal")) << "the caron shows";
    EXPECT_TRUE(IsUnique("IRONS"));
    EXPECT_TRUE(IsUnique("\u0D30\u0D3E\u0D1C\u0D28")) << "the virama shows";
    const std::string blackBird = fmt::format("Fox {}", Testing::BLACK_BIRD.name);
    EXPECT_TRUE(IsUnique(blackBird));
    Accept(RouteHelper::GUILD_CREATE, Creation(blackBird));
    // The guild just founded now keeps out the same two signs side by side, so the comparison
    // works from a stored name with the composed form as well.
    EXPECT_FALSE(IsUnique("Fox \U0001F426\u2B1B")) << "a bird beside a black square";
}

TEST(GuildStoreTest, TheGuildsOfAnOlderServerAreFoundByTheLooksOfTheirNames)
{
    // Declared before the stores, so that it is destroyed after them and the file is closed by
    // then.
    const Testing::TemporaryFolder older;
    {
        // The inner scope closes this store before the file is opened again, as a restarted server
        // would find it.
        PlayerStore store(older / "players.db");
        store.Transact([&] {
            // A table without any column for skeletons; the guild's row holds only its id and its
            // record.
            store.Run("CREATE TABLE guilds (id TEXT PRIMARY KEY, record TEXT NOT NULL)");
            GuildRecord guild;
            guild.id = "guild-1";
            guild.name = "Iron Tide";
            store.Run("INSERT INTO guilds (id, record) VALUES (?, ?)", {guild.id, guild.ToJson().ToText()});
        });
    }
    PlayerStore store(older / "players.db");
    // Constructing the GuildStore is the only step between the old table and the checks, so the
    // upgrade must happen in it.
    GuildStore guilds(store, "key");
    store.Transact([&] {
        EXPECT_TRUE(guilds.IsNameTaken("Iron\u00A0Tide"));
        EXPECT_TRUE(guilds.IsNameTaken("iron tide"));
        EXPECT_FALSE(guilds.IsNameTaken("Gull Watch"));
        // No row may be left without a skeleton, as its name could not be found by its looks. Run
        // gives the count as text.
        EXPECT_EQ(store.Run("SELECT count(*) FROM guilds WHERE skeleton IS NULL"), "0");
    });
}

// A server whose skeletons were worked out otherwise: compared in lower case, and with the blanks as they stood, so
// that "Corn Field" kept "Com Field" out and "Iron Tide" + U+3000 passed beside "Iron Tide".
TEST(GuildStoreTest, TheSkeletonsOfAnOlderDefinitionAreWorkedOutAgainAtStart)
{
    const Testing::TemporaryFolder older;
    {
        PlayerStore store(older / "players.db");
        store.Transact([&] {
            store.Run("CREATE TABLE guilds (id TEXT PRIMARY KEY, record TEXT NOT NULL, skeleton TEXT, "
                      "lower_skeleton TEXT)");
            // SQLite does not drop a column that an index still uses, so the upgrade has to remove
            // this index before lower_skeleton.
            store.Run("CREATE INDEX guilds_by_lower_skeleton ON guilds (lower_skeleton)");
            const auto add = [&](const char* id, const char* name, const char* skeleton, const char* lower) {
                GuildRecord guild;
                guild.id = id;
                guild.name = name;
                // The skeletons are written by hand, as the older rules made them, instead of
                // being worked out by the present ones.
                store.Run("INSERT INTO guilds (id, record, skeleton, lower_skeleton) VALUES (?, ?, ?, ?)",
                          {guild.id, guild.ToJson().ToText(), skeleton, lower});
            };
            add("guild-1", "Corn Field", "Corn Fleld", "corn fleld");
            add("guild-2", "Iron Tide\u3000", "lron Tide\u3000", "lron tlde\u3000");
            add("guild-3", "\u3000\u3000", "\u3000\u3000", "\u3000\u3000");
        });
    }
    PlayerStore store(older / "players.db");
    GuildStore guilds(store, "key");
    store.Transact([&] {
        // The stored "corn fleld" is what kept this name out; with the lower case gone from the
        // comparison it is free.
        EXPECT_FALSE(guilds.IsNameTaken("COM FIELD"));
        EXPECT_TRUE(guilds.IsNameTaken("CORN FIELD"));
        // The stored name ends in U+3000 and the one asked for does not; both must now come to the
        // same skeleton.
        EXPECT_TRUE(guilds.IsNameTaken("Iron Tide"));
        EXPECT_FALSE(guilds.IsNameTaken("Gull Watch")) << "a stored name that shows nothing takes no other";
        // No row may come back: the old column is gone, not just unused.
        EXPECT_FALSE(store.Run("SELECT 1 FROM pragma_table_info('guilds') WHERE name = 'lower_skeleton'"));
    });

    // Saved again, and read by the next start, the skeletons stand.
    store.Transact([&] {
        GuildRecord guild = guilds.Find("guild-1").value();
        guild.members.Add("someone", {.username = "Someone"});
        // Saving proves that the upgraded table can still be written, and that the skeletons
        // written by Save are ones that the next start accepts.
        guilds.Save(guild);
    });
    GuildStore again(store, "key");
    store.Transact([&] { EXPECT_TRUE(again.IsNameTaken("corn field")); });
}

// Skeletons that the rules before these wrote: the joiner kept, the fullwidth letters as themselves, and the digraph's
// caron left where a caron of its own becomes a breve.
TEST(GuildStoreTest, TheSkeletonsOfAnOlderVersionOfTheRulesAreWorkedOutAgainAtStart)
{
    const Testing::TemporaryFolder older;
    const std::string olderVersion = "1; names as written and in capitals, 2 ICU 72.1";
    {
        PlayerStore store(older / "players.db");
        // The present GuildStore makes the tables here, so only the skeletons and the version have
        // to be set back.
        GuildStore guilds(store, "key");
        store.Transact([&] {
            const auto add = [&](const char* name, const char* skeleton, const char* upperSkeleton) {
                GuildRecord guild;
                guild.id = fmt::format("guild-{}", guilds.NextNumber());
                guild.name = name;
                guild.members.Add("someone-" + guild.id, {.username = "Someone"});
                guilds.Save(guild);
                // This must follow Save, which writes skeletons by the present rules; the update
                // puts the older ones in their place.
                store.Run("UPDATE guilds SET skeleton = ?, upper_skeleton = ? WHERE id = ?",
                          {skeleton, upperSkeleton, guild.id});
            };
            add("Fox \U0001F436\u200D\U0001F680", "Fox \U0001F436\u200D\U0001F680", "FOX \U0001F436\u200D\U0001F680");
            add("\u01C5emal", "Dz\u030Cernal", "DZ\u030CEMAL");
            add("\uFF29\uFF32\uFF2F\uFF2E", "l\uFF32ON", "l\uFF32ON");
            // Without the older version the next start would have no sign that the skeletons are
            // out of date.
            store.Run("UPDATE guild_index SET version = ?", {olderVersion});
        });
    }
    PlayerStore store(older / "players.db");
    GuildStore guilds(store, "key");
    store.Transact([&] {
        // Each name asked for differs in its characters from the stored one: without the joiner,
        // with the digraph as two letters, in ordinary capitals. The skeletons set above would not
        // match them, so the three checks pass only if all were worked out again.
        EXPECT_TRUE(guilds.IsNameTaken("Fox \U0001F436\U0001F680"));
        EXPECT_TRUE(guilds.IsNameTaken("D\u017Eemal"));
        EXPECT_TRUE(guilds.IsNameTaken("IRON"));
        // The version must be renewed together with the skeletons, so that it again tells by which
        // rules they were made.
        EXPECT_NE(store.Run("SELECT version FROM guild_index"), olderVersion);
    });
}

} // namespace
} // namespace GameServer
