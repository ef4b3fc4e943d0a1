/*
 * Checks the server's guild search, its guild hub suggestions and its season board against a plain
 * walk over every stored guild. The fixture connects a player, then saves a fixed set of guilds
 * whose traits are all derived from their number. Each expectation is computed from the records
 * read back from the store, while the answer is asked of the server, and both are reduced to the
 * same small comparable structs. Paged lists go through one shared check, and the board is
 * compared whole, again after guilds are edited.
 */
#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/loop/Time.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildResponseModels.h"
#include "game/data/leaderboards/LeaderboardRecords.h"
#include "game/data/leaderboards/LeaderboardResponseModels.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "server/guilds/GuildStore.h"
#include "server/guilds/GuildWarClock.h"
#include "support/game/ServedGameTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace GameServer {
namespace {

/// The lines of the season's board, as many as a leaderboard's top holds.
constexpr int BOARD_LINES = 100;

/// Names that differ in case, in letters that change length in capitals, and in nothing but their number.
constexpr const char* NAME_STEMS[] = {"Iron Wolves", "iron wolves", "IRON Tide", "Straße", "STRASSE", "Élan", "élan"};

/// A guild as the sample guilds' list shows it: only what the three answers tell apart.
struct Listed
{
    std::string id;
    // Empty when the player has not applied to this guild.
    std::string applicationId;

    bool operator==(const Listed&) const = default;
};

// One row of the season's board, built both from the server's answer and from the stored guilds,
// so that a whole board compares with a single equality.
struct BoardLine
{
    std::string id;
    std::string name;
    std::string icon;
    int position = 0;
    int rankingPoints = 0;
    int collectionPower = 0;
    int numberOfMembers = 0;

    bool operator==(const BoardLine&) const = default;
};

/// The criteria of a search, each set or not, as the advanced search sends them.
struct Criteria
{
    std::string search;
    // The member and power limits are exclusive upper bounds: a limit of 6 keeps guilds of at most
    // 5 members.
    std::optional<int> memberLimit;
    std::optional<int> state;
    std::optional<int> powerLimit;
    // An inclusive lower bound. Zero differs from unset, since guilds can stand below none and
    // only an unset score lets them all through.
    std::optional<int> minPvpScore;
    // An empty country is still sent, but filters nothing, just as when it is unset.
    std::optional<std::string> country;
};

// GoogleTest finds these printers by argument-dependent lookup and uses them to show readable
// entries when a comparison fails.
void PrintTo(const Listed& guild, std::ostream* out)
{
    *out << guild.id << (guild.applicationId.empty() ? "" : " applied as " + guild.applicationId);
}

void PrintTo(const BoardLine& line, std::ostream* out)
{
    *out << fmt::format("{} {} '{}' {} points {} power {} members {}", line.position, line.id, line.name, line.icon,
                        line.rankingPoints, line.collectionPower, line.numberOfMembers);
}

/// Many guilds, of names, sizes, powers, states, countries and season trophies that make the lists' order, their ties
/// and every criterion tell: guilds whose listings may differ from what a reading of every guild gives.
class GuildListingsTest : public Testing::ServedGameTest
{
protected:
    // More than the board's lines, so the board must cut some guilds off, and more than the 77
    // distinct names, so some names repeat.
    static constexpr int GUILDS = 140;

    GuildListingsTest()
    {
        // The connection and the season come before the guilds, because making a guild reads both
        // the player's id and the season.
        Connect();
        _season = GuildWarClock::SeasonIdAt(DateTime::FromUnixSeconds(Time::UtcNow().ToUnixSeconds()));
        Server().EditGuilds([&](GuildStore& guilds) {
            for (int number = 1; number <= GUILDS; ++number) {
                guilds.Save(MadeGuild(number));
            }
        });
    }

    const std::string& Me() { return Get<Halberd::PlayerProgressionModel>().id; }

    GuildRecord MadeGuild(int number)
    {
        GuildRecord guild;
        guild.id = fmt::format("listed-{}", number);
        // The stems cycle every 7 numbers and the suffixes every 11, so guilds 1 and 78 are both
        // "iron wolves 1".
        guild.name = fmt::format("{} {}", NAME_STEMS[number % std::size(NAME_STEMS)], number % 11);
        guild.icon = fmt::format("GP_0{}", 1 + number % 5);
        guild.state = number % 3 == 0 ? 1 : 0;
        constexpr const char* COUNTRIES[] = {"FR", "GB", "US", ""};
        guild.country = COUNTRIES[number % std::size(COUNTRIES)];
        // From one member to a full guild.
        const int members = 1 + number * 7 % 25;
        // Guild 25 gets one member (175 % 25 is 0) and guild 7 gets 25 (49 % 25 is 24).
        for (int member = 1; member <= members; ++member) {
            guild.members.Add(fmt::format("{}-member-{}", guild.id, member),
                              {.username = fmt::format("Member {}", member),
                               .power = 400 * (number * 13 % 17),
                               .rank = member == 1 ? GuildRank::LEADER : GuildRank::SOLDIER,
                               .isSample = true});
        }
        // Trophies of this season, tied, none, below none, of the season before once the guild has moved on, and of
        // another season, which count none.
        const int trophies = number * 5 % 9 - 2;
        // Trophies run from -2 to 6 here. Guild 7 has 35 % 9 - 2 = 6 in this season, guild 63 has
        // -2, and guild 16 has 6 + 3 = 9 kept as its last season.
        switch (number % 6) {
        case 0:
            break;
        case 1:
        case 2:
        case 3:
            guild.season = {.seasonId = _season, .trophies = trophies};
            break;
        case 4:
            guild.season = {.seasonId = "9999-12"};
            guild.lastSeason = {.seasonId = _season, .trophies = trophies + 3};
            break;
        default:
            guild.season = {.seasonId = "2000-01", .trophies = 50};
        }
        // Every eighth guild holds one application of the connected player, so the listings must
        // show an application id on some guilds and none on the others.
        if (number % 8 == 0) {
            guild.applications.Add(fmt::format("application-{}", number),
                                   {.playerId = Me(), .appliedAt = DateTime::FromUnixSeconds(0)});
        }
        return guild;
    }

    std::vector<GuildRecord> AllGuilds()
    {
        // The order in which the store returns the guilds is the order the listings are held to,
        // so callers filter this list without sorting it.
        std::vector<GuildRecord> all;
        Server().EditGuilds([&](GuildStore& guilds) { all = guilds.All(); });
        return all;
    }

    std::vector<Listed> ListedOf(const std::vector<GuildRecord>& guilds, int page, int quantity)
    {
        std::vector<Listed> listed;
        // Pages count from zero: page 2 of 7 starts at index 14. A page past the end skips the
        // loop and stays empty.
        const size_t first = static_cast<size_t>(page) * quantity;
        for (size_t index = first; index < guilds.size() && index < first + quantity; ++index) {
            Listed entry{.id = guilds[index].id};
            for (const auto& [applicationId, application] : guilds[index].applications) {
                if (application.playerId == Me()) {
                    entry.applicationId = applicationId;
                }
            }
            listed.push_back(entry);
        }
        return listed;
    }

    static std::vector<Listed> ListedOf(const Halberd::NetworkAbstractSearchGuildsResponseModel& answer)
    {
        std::vector<Listed> listed;
        for (const Ref<Halberd::GuildConfig>& guild : answer.guilds) {
            listed.push_back({.id = guild->id, .applicationId = guild->applicationId});
        }
        return listed;
    }

    /// Each page of the answers, and one past the last, against the pages of `expected`.
    void ExpectPages(const std::vector<GuildRecord>& expected, int quantity,
                     FunctionRef<Ref<Halberd::NetworkAbstractSearchGuildsResponseModel>(int page)> ask)
    {
        // Rounds up, so 140 guilds make 20 pages of 7 and 2 pages of 100. With nothing expected it
        // is 0, and the loop below still asks for page 0, which must come back empty.
        const int pages = static_cast<int>((expected.size() + quantity - 1) / quantity);
        for (int page = 0; page <= pages; ++page) {
            SCOPED_TRACE(fmt::format("page {} of {}", page, quantity));
            const auto answer = ask(page);
            EXPECT_EQ(ListedOf(*answer), ListedOf(expected, page, quantity));
            // The answer's maximum is the number of pages, one more than the index of the last
            // page that holds guilds.
            EXPECT_EQ(answer->maxPage, pages);
            EXPECT_EQ(answer->currentPage, page);
            // Counts all stored guilds, however few of them the criteria let through.
            EXPECT_EQ(answer->activeGuildsCount, Count(AllGuilds()));
        }
    }

    Ref<Halberd::NetworkSearchGuildsResponseModel> Search(const Criteria& criteria, int page, int quantity)
    {
        Json::Members form{{"search", criteria.search}, {"page", page}, {"quantity", quantity}};
        // Leaves unset criteria out of the form altogether, so that a state of 0 is sent as a real
        // criterion and not mistaken for none.
        const auto add = [&](const char* field, const std::optional<int>& value) {
            if (value) {
                form.Set(field, *value);
            }
        };
        add("memberLimit", criteria.memberLimit);
        add("state", criteria.state);
        add("powerLimit", criteria.powerLimit);
        add("minPvpScore", criteria.minPvpScore);
        if (criteria.country) {
            form.Set("country", *criteria.country);
        }
        auto answer = New<Halberd::NetworkSearchGuildsResponseModel>();
        EXPECT_EQ(Perform(RouteHelper::GUILD_SEARCH, std::move(form), answer), NO_CODE);
        return answer;
    }

    /// What a search finds, read guild by guild.
    std::vector<GuildRecord> Found(const Criteria& criteria)
    {
        std::vector<GuildRecord> found;
        for (GuildRecord& guild : AllGuilds()) {
            // The search text is trimmed first, so "  iRoN " looks for "iRoN" in any case. All the
            // criteria that are set must hold together.
            const bool fits = Unicode::ContainsIgnoreCase(guild.name, Strings::Trim(criteria.search)) &&
                              (!criteria.memberLimit || guild.members.Size() < *criteria.memberLimit) &&
                              (!criteria.state || guild.state == *criteria.state) &&
                              (!criteria.country || criteria.country->empty() || guild.country == *criteria.country) &&
                              (!criteria.powerLimit || guild.CollectionPower() < *criteria.powerLimit) &&
                              (!criteria.minPvpScore || guild.TrophiesIn(_season) >= *criteria.minPvpScore);
            if (fits) {
                // Moving is fine here: the loop walks its own copy of the store's guilds, and the
                // guild is not read again.
                found.push_back(std::move(guild));
            }
        }
        return found;
    }

    std::vector<BoardLine> Board()
    {
        auto board = New<Halberd::NetworkLeaderboardResponseModel>();
        board->parameters = ServerRules().guildWar.leaderboardCode + "/type/guild";
        EXPECT_EQ(Pull(board, true), NO_CODE);
        std::vector<BoardLine> lines;
        for (const Ref<Halberd::LeaderboardEntry>& line : board->lb) {
            // The portrait must repeat the icon; checking it here lets a board line carry the icon
            // alone.
            EXPECT_EQ(line->portrait, line->icon);
            lines.push_back({line->id, line->name, line->icon, line->position, line->rankingPoints,
                             line->collectionPower, line->numberOfMembers});
        }
        return lines;
    }

    /// The season's standings, read guild by guild: the most trophies first, those with as many in the guilds' order.
    std::vector<BoardLine> Standings()
    {
        std::vector<GuildRecord> guilds = AllGuilds();
        // Negating the trophies turns an ascending sort into most first, which puts -2 after 0.
        // The sort must be stable, or tied guilds would lose the store's order.
        StableSortBy(guilds, [&](const GuildRecord& guild) { return -guild.TrophiesIn(_season); });
        std::vector<BoardLine> lines;
        for (const GuildRecord& guild : guilds) {
            if (Count(lines) < BOARD_LINES) {
                // The position is worked out before the line is added, so the first guild gets 1.
                lines.push_back({guild.id, guild.name, guild.icon, Count(lines) + 1, guild.TrophiesIn(_season),
                                 guild.CollectionPower(), guild.members.Size()});
            }
        }
        return lines;
    }

    // Fixed once when the fixture is built. The made guilds, the expected search results and the
    // standings all count trophies for this same season.
    std::string _season;
};

TEST_F(GuildListingsTest, ASearchFindsWhatAReadingOfEveryGuildFindsPageByPage)
{
    const Criteria searches[] = {
        {},
        {.search = "  iRoN "},
        {.search = "wolves 3"},
        {.search = "ss"},
        {.search = "ß"},
        {.search = "ÉLAN"},
        {.search = "no such guild"},
        {.memberLimit = 6},
        {.memberLimit = 26},
        {.state = 1},
        {.state = 0, .country = "GB"},
        {.country = ""},
        {.powerLimit = 40'000},
        {.search = "iron", .memberLimit = 20, .state = 0, .powerLimit = 100'000, .country = "FR"},
        {.minPvpScore = -1},
        {.minPvpScore = 0},
        {.minPvpScore = 1},
        {.minPvpScore = 6},
        {.minPvpScore = 50},
        {.memberLimit = 20, .state = 0, .minPvpScore = 3},
    };
    for (const Criteria& criteria : searches) {
        SCOPED_TRACE(fmt::format("'{}' members {} state {} power {} score {} country '{}'", criteria.search,
                                 criteria.memberLimit.value_or(-1), criteria.state.value_or(-1),
                                 criteria.powerLimit.value_or(-1), criteria.minPvpScore.value_or(-1),
                                 criteria.country.value_or("none")));
        const std::vector<GuildRecord> found = Found(criteria);
        // The small page splits long results over many pages; the large one fits most results on
        // one and still needs two for all 140 guilds.
        for (const int quantity : {7, 100}) {
            ExpectPages(found, quantity, [&](int page) { return Search(criteria, page, quantity); });
        }
    }
}

TEST_F(GuildListingsTest, AGuildlessPlayersHubSuggestsTheGuildsWithRoomPageByPage)
{
    std::vector<GuildRecord> withRoom = AllGuilds();
    std::erase_if(withRoom, [&](const GuildRecord& guild) {
        return guild.IsFull(ServerRules().IntConstant(ConstantsIdHelper::GHUB_GUILD_MEMBERS_MAX));
    });
    // At least one guild must be full, or the test would pass even if the hub ignored room
    // altogether.
    ASSERT_LT(withRoom.size(), AllGuilds().size());
    for (const int quantity : {3, 100}) {
        ExpectPages(withRoom, quantity, [&](int page) {
            auto hub = New<Halberd::NetworkGuildHubResponseModel>();
            EXPECT_EQ(Perform(RouteHelper::GUILD_HUB, {{"page", page}, {"quantity", quantity}}, hub), NO_CODE);
            // Suggestions are for a player without a guild, so the hub must carry none of the
            // player's own.
            EXPECT_EQ(hub->guild, nullptr);
            return hub;
        });
    }
}

TEST_F(GuildListingsTest, TheSeasonsBoardRanksTheGuildsAsAReadingOfEveryGuildDoes)
{
    EXPECT_EQ(Board(), Standings());
    // The two boards could also agree while short; this makes sure the cut at the last line is
    // really reached.
    EXPECT_EQ(Count(Board()), BOARD_LINES);

    // The board follows a guild's trophies and its members as they change, and a guild that goes.
    Server().EditGuilds([&](GuildStore& guilds) {
        // Works on a copy, so the change only counts once it is saved. Guild 7 goes from 6
        // trophies to 1000, above the 9 that the others reach at most, and from 25 members to 24.
        GuildRecord guild = *guilds.Find("listed-7");
        guild.season = {.seasonId = _season, .trophies = 1'000};
        guild.members.Remove(guild.members.Keys().back());
        guilds.Save(guild);
        // Saving a record without members is how a guild goes, and the comparison below relies on
        // it leaving the store.
        guilds.Save(GuildRecord{.id = "listed-1"});
    });
    EXPECT_EQ(Board(), Standings());
    EXPECT_EQ(Board().front().id, "listed-7");

    // With fewer guilds than lines, every guild is on it, those below none last.
    Server().EditGuilds([&](GuildStore& guilds) {
        // Guild 1 is already gone, so of the 140 made guilds 61 to 140 remain: 80, fewer than the
        // 100 lines.
        for (int number = 2; number <= 60; ++number) {
            guilds.Save(GuildRecord{.id = fmt::format("listed-{}", number)});
        }
    });
    const std::vector<BoardLine> board = Board();
    EXPECT_EQ(board, Standings());
    EXPECT_EQ(Count(board), Count(AllGuilds()));
    // Guilds below none, such as guild 63 with -2, are among those left, so the last line must be
    // negative.
    EXPECT_LT(board.back().rankingPoints, 0);
}

} // namespace
} // namespace GameServer
