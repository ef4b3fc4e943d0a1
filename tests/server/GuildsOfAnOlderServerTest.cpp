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
    /// again on the same profile.
    void WriteAsAnOlderServer(FunctionRef<void(PlayerStore&)> write)
    {
        SetGlobal<EmbeddedServer>(nullptr);
        {
            PlayerStore store(profile / "Server" / "players.db");
            store.Transact([&] { write(store); });
        }
        EmbeddedServer::Start({.profileFolder = profile.Path(), .contentFolder = Testing::BuildPath("content")},
                              CreateCurlTransport());
        Connect();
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
};

TEST_F(GuildsOfAnOlderServerTest, ThePlayerIsInTheGuildThatHoldsThemMayWithdrawTheirApplicationAndFoundsNoLookalike)
{
    WriteAsAnOlderServer([&](PlayerStore& store) {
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

    auto hub = New<Halberd::NetworkGuildHubResponseModel>();
    Accept(RouteHelper::GUILD_HUB, {{"page", 0}, {"quantity", 3}}, hub);
    EXPECT_EQ(hub->guild ? hub->guild->id : "none", IRON_TIDE);
    EXPECT_EQ(Perform(RouteHelper::GUILD_APPLY, {{"guildId", "LAMPLIGHTERS"}}), static_cast<int>(ALREADY_DONE))
        << "a player of a guild joins no other";

    Accept(RouteHelper::GUILD_APPLICATION_CANCEL, {{"applicationId", APPLICATION_ID}});
    EXPECT_EQ(Perform(RouteHelper::GUILD_APPLICATION_CANCEL, {{"applicationId", APPLICATION_ID}}),
              static_cast<int>(UNKNOWN_REFERENCE));

    auto checked = New<Halberd::NetworkCheckGuildNameResponseModel>();
    Accept(RouteHelper::GUILD_CHECK_NAME, {{"name", "TIDE MARK"}}, checked);
    EXPECT_FALSE(checked->unique);
}

TEST_F(GuildsOfAnOlderServerTest, ThePlayerFoundsNoLookalikeOfAGuildWhoseSkeletonAnOlderServerWorkedOutAtItsStart)
{
    // Only as written does "modem keep" show like this name: in capitals the two differ.
    Server().EditGuilds([&](GuildStore& guilds) {
        GuildRecord keep;
        keep.id = "guild-900";
        keep.name = "modern keep";
        keep.members.Add("outsider", {.username = "Outsider", .createdAt = DateTime(2020, 1, 1)});
        guilds.Save(keep);
    });
    WriteAsAnOlderServer([&](PlayerStore& store) {
        // Its start adds the column of the lower-case skeletons and works out every guild's skeletons by a definition
        // older than this server's, which here keeps the name as it is.
        store.AddColumn("guilds", "lower_skeleton", "TEXT");
        store.Run("UPDATE guilds SET skeleton = json_extract(record, '$.name'), "
                  "lower_skeleton = lower(json_extract(record, '$.name'))");
    });

    auto checked = New<Halberd::NetworkCheckGuildNameResponseModel>();
    Accept(RouteHelper::GUILD_CHECK_NAME, {{"name", "modem keep"}}, checked);
    EXPECT_FALSE(checked->unique);
    const Json::Members creation = {{"name", "modem keep"}, {"description", "Fresh blood"},
                                    {"icon", "GP_03"},      {"state", 0},
                                    {"motd", ""},           {"country", "FR"}};
    EXPECT_EQ(Perform(RouteHelper::GUILD_CREATE, creation), static_cast<int>(ALREADY_DONE));
}

} // namespace
} // namespace GameServer
