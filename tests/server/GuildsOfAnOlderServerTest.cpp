#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildResponseModels.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/network/RouteHelper.h"
#include "platform/web/CurlTransport.h"
#include "server/EmbeddedServer.h"
#include "server/Refusals.h"
#include "server/guilds/GuildRecord.h"
#include "server/players/PlayerStore.h"
#include "support/game/ServedGameTest.h"
#include "support/server/OlderServerStarts.h"

#include <gmock/gmock.h>

namespace GameServer {
namespace {

using enum RuleCode;

constexpr const char* IRON_TIDE = "IRON_TIDE";
constexpr const char* GULL_WATCH = "GULL_WATCH";
constexpr const char* APPLICATION_ID = "application-900";

/// The player's guilds after a server that keeps nothing but the guilds' records wrote them, between two runs of this
/// one on the same profile.
class GuildsOfAnOlderServerTest : public Testing::ServedGameTest
{
protected:
    GuildsOfAnOlderServerTest() { Connect(); }

    const std::string& Me() { return Get<Halberd::PlayerProgressionModel>().id; }

    /// Stops the server, has `write` change its file by plain statements on the guilds alone, and starts the server
    /// again on the same profile: why that start made the guilds' index anew, if it did.
    std::vector<std::string> WriteAsAnOlderServer(FunctionRef<void(PlayerStore&)> write)
    {
        SetGlobal<EmbeddedServer>(nullptr);
        {
            PlayerStore store(profile / "Server" / "players.db");
            store.Transact([&] { write(store); });
        }
        const size_t before = console.Lines().size();
        EmbeddedServer::Start({.profileFolder = profile.Path(), .contentFolder = Testing::BuildPath("content")},
                              CreateCurlTransport());
        Connect();
        const std::vector<LogLine> lines = console.Lines();
        return Testing::ReasonsForANewGuildIndex({lines.begin() + static_cast<ptrdiff_t>(before), lines.end()});
    }

    static GuildRecord Read(const PlayerStore& store, std::string_view guildId)
    {
        return GuildRecord::FromJson(
            Json::Parse(store.Run("SELECT record FROM guilds WHERE id = ?", {guildId}).value()));
    }

    static void Write(PlayerStore& store, const GuildRecord& guild)
    {
        store.Run("UPDATE guilds SET record = ? WHERE id = ?", {guild.ToJson().ToText(), guild.id});
    }

    void Accept(std::string activity, Json::Members parameters = {}, Ref<Object> model = {})
    {
        EXPECT_EQ(Perform(activity, std::move(parameters), std::move(model)), NO_CODE) << activity;
    }

    bool IsUnique(std::string_view name)
    {
        auto checked = New<Halberd::NetworkCheckGuildNameResponseModel>();
        Accept(RouteHelper::GUILD_CHECK_NAME, {{"name", name}}, checked);
        return checked->unique;
    }

    int Found(std::string_view name)
    {
        return Perform(RouteHelper::GUILD_CREATE, {{"name", name},
                                                   {"description", "Fresh blood"},
                                                   {"icon", "GP_03"},
                                                   {"state", 0},
                                                   {"motd", ""},
                                                   {"country", "FR"}});
    }

    /// An outsider's guild of that name, saved as founding saves it.
    void SaveOutsidersGuild(std::string name)
    {
        Server().EditGuilds([&](GuildStore& guilds) {
            GuildRecord guild;
            guild.id = "guild-900";
            guild.name = std::move(name);
            guild.members.Add("outsider", {.username = "Outsider", .createdAt = DateTime(2020, 1, 1)});
            guilds.Save(guild);
        });
    }
};

TEST_F(GuildsOfAnOlderServerTest, ThePlayerIsInTheGuildThatHoldsThemMayWithdrawTheirApplicationAndFoundsNoLookalike)
{
    const std::vector<std::string> reasons = WriteAsAnOlderServer([&](PlayerStore& store) {
        // The player joins one guild and applies to another; an outsider founds a guild.
        GuildRecord iron = Read(store, IRON_TIDE);
        iron.members.Add(Me(), {.username = "Me", .createdAt = DateTime(2020, 1, 1)});
        Write(store, iron);
        GuildRecord gull = Read(store, GULL_WATCH);
        gull.applications.Add(APPLICATION_ID, {.playerId = Me()});
        Write(store, gull);
        GuildRecord tide;
        tide.id = "guild-900";
        tide.name = "Tide Mark";
        tide.members.Add("outsider", {.username = "Outsider", .createdAt = DateTime(2020, 1, 1)});
        store.Run("INSERT INTO guilds (id, record) VALUES (?, ?)", {tide.id, tide.ToJson().ToText()});
    });
    EXPECT_THAT(reasons, testing::IsEmpty()) << "the file names the guilds that changed, which alone are indexed again";

    auto hub = New<Halberd::NetworkGuildHubResponseModel>();
    Accept(RouteHelper::GUILD_HUB, {{"page", 0}, {"quantity", 3}}, hub);
    EXPECT_EQ(hub->guild ? hub->guild->id : "none", IRON_TIDE);
    EXPECT_EQ(Perform(RouteHelper::GUILD_APPLY, {{"guildId", "LAMPLIGHTERS"}}), static_cast<int>(ALREADY_DONE))
        << "a player of a guild joins no other";

    Accept(RouteHelper::GUILD_APPLICATION_CANCEL, {{"applicationId", APPLICATION_ID}});
    EXPECT_EQ(Perform(RouteHelper::GUILD_APPLICATION_CANCEL, {{"applicationId", APPLICATION_ID}}),
              static_cast<int>(UNKNOWN_REFERENCE));

    EXPECT_FALSE(IsUnique("TIDE MARK"));
}

TEST_F(GuildsOfAnOlderServerTest, ThePlayerFoundsNoLookalikeOfAGuildWhoseSkeletonAnOlderServerWorkedOutAtItsStart)
{
    // Only as written does "modem keep" show like this name: in capitals the two differ.
    SaveOutsidersGuild("modern keep");
    const std::vector<std::string> reasons = WriteAsAnOlderServer([&](PlayerStore& store) {
        // Its start adds the column of the lower-case skeletons and works out every guild's skeletons by a definition
        // older than this server's, which here keeps the name as it is.
        store.AddColumn("guilds", "lower_skeleton", "TEXT");
        store.Run("UPDATE guilds SET skeleton = json_extract(record, '$.name'), "
                  "lower_skeleton = lower(json_extract(record, '$.name'))");
    });
    EXPECT_THAT(reasons, testing::ElementsAre(
                             "the guilds have a column lower_skeleton, which an older server adds at its start"));

    EXPECT_FALSE(IsUnique("modem keep"));
    EXPECT_EQ(Found("modem keep"), static_cast<int>(ALREADY_DONE));
}

/// By the older build that started on the file.
class AfterAnOlderServersStartTest : public GuildsOfAnOlderServerTest,
                                     public testing::WithParamInterface<Testing::OlderServerStart>
{
public:
    static std::string Name(const testing::TestParamInfo<ParamType>& info) { return info.param.name; }
};

TEST_P(AfterAnOlderServersStartTest, ThePlayerFoundsNoTwinOfAGuildWhoseNameHasAJoiner)
{
    SaveOutsidersGuild(Testing::ANN_ASTRONAUT);
    const std::vector<std::string> reasons = WriteAsAnOlderServer([&](PlayerStore& store) {
        for (const char* statement : GetParam().statements) {
            store.Run(statement);
        }
    });
    EXPECT_THAT(reasons, testing::ElementsAre(GetParam().reason));

    for (const char* twin : Testing::ANN_ASTRONAUT_TWINS) {
        EXPECT_FALSE(IsUnique(twin)) << twin;
        EXPECT_EQ(Found(twin), static_cast<int>(ALREADY_DONE)) << twin;
    }
    EXPECT_TRUE(IsUnique("Ann \U0001F680"));
}

INSTANTIATE_TEST_SUITE_P(, AfterAnOlderServersStartTest, testing::ValuesIn(Testing::OLDER_SERVER_STARTS),
                         AfterAnOlderServersStartTest::Name);

/// By the table of the index that a file mended by hand or by another tool has lost, its version left as it was.
class WithoutATableOfTheIndexTest : public GuildsOfAnOlderServerTest,
                                    public testing::WithParamInterface<std::string_view>
{
};

TEST_P(WithoutATableOfTheIndexTest, ThePlayerLogsInSearchesSeesTheGuildsWithRoomAndFounds)
{
    const std::vector<std::string> reasons =
        WriteAsAnOlderServer([&](PlayerStore& store) { store.Run(fmt::format("DROP TABLE {}", GetParam()).c_str()); });
    EXPECT_THAT(reasons, testing::ElementsAre(fmt::format("its table {} is missing", GetParam())));

    auto found = New<Halberd::NetworkSearchGuildsResponseModel>();
    Accept(RouteHelper::GUILD_SEARCH, {{"page", 0}, {"quantity", 3}, {"search", "gull"}}, found);
    ASSERT_EQ(found->guilds.size(), 1U);
    EXPECT_EQ(found->guilds.front()->id, GULL_WATCH);
    auto hub = New<Halberd::NetworkGuildHubResponseModel>();
    Accept(RouteHelper::GUILD_HUB, {{"page", 0}, {"quantity", 3}}, hub);
    EXPECT_FALSE(hub->guild);
    EXPECT_FALSE(hub->guilds.empty());

    EXPECT_EQ(Found("Fresh Keep"), NO_CODE);
    auto ownHub = New<Halberd::NetworkGuildHubResponseModel>();
    Accept(RouteHelper::GUILD_HUB, {{"page", 0}, {"quantity", 3}}, ownHub);
    EXPECT_EQ(ownHub->guild ? ownHub->guild->name : "none", "Fresh Keep");
}

INSTANTIATE_TEST_SUITE_P(, WithoutATableOfTheIndexTest, testing::ValuesIn(GuildIndex::Tables()),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

} // namespace
} // namespace GameServer
