#include "base/text/Strings.h"
#include "engine/loop/Clock.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "server/Deployment.h"
#include "server/guilds/GuildStore.h"
#include "server/players/PlayerStore.h"
#include "support/game/ServedGameTest.h"
#include "support/server/ServerProcess.h"

#include <gmock/gmock.h>

#include <thread>

namespace GameServer {
namespace {

using namespace ItemIdHelper;
using Testing::ServerProcess;

/// The server's program follows the machine's clock, and takes only requests of about its own time.
class ServerProcessTest : public Testing::ServedGameTest
{
protected:
    ServerProcessTest() { TestClock().startUtc = SystemClock().UtcNow().AddSeconds(-TestClock().RealTime()); }
};

TEST_F(ServerProcessTest, AKilledServerLosesNoAcknowledgedChangeAndKeepsNoHalfOfOne)
{
    constexpr int FORTUNE = 100'000'000;
    constexpr int PRICE = 60;
    Arrange([](Player& player) { player.record.itemIdToQuantity = {{GOLD, FORTUNE}, {CAMPAIGN_ENERGY, 1000}}; });

    const PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    int acknowledged = 0;
    for (const int delay : {3, 11, 17, 29, 0}) {
        const ServerProcess process(profile.Path());
        Deployment(profile.Path()).ConfigureGame(process.url);
        Connect();

        const int bought = (FORTUNE - player.GetItemQuantity(GOLD)) / PRICE;
        EXPECT_TRUE(bought == acknowledged || bought == acknowledged + 1) << bought << " after " << acknowledged;
        EXPECT_EQ(player.GetItemQuantity(CAMPAIGN_ENERGY), 1000 + bought * 60);
        ASSERT_EQ(Perform("hard.energy"), NO_CODE);
        acknowledged = bought + 1;

        const std::jthread killer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            process.Kill();
        });
        while (Perform("hard.energy") == NO_CODE) {
            ++acknowledged;
        }
        console.Take("resulted in");
    }
}

TEST_F(ServerProcessTest, TextThatAnOlderServerStoredUncheckedIsMendedAtTheStartAndLoginsGoOn)
{
    Connect();
    std::string record;
    Server().EditGuilds([&](GuildStore& guilds) {
        GuildRecord guild = guilds.Find("IRON_TIDE").value();
        guild.motd = "POISON";
        record = Strings::Replace(guild.ToJson().ToText(), "POISON", "\xFF\xFE");
    });
    {
        PlayerStore store(profile / "Server" / "players.db");
        // As a server before the file's version left it.
        store.Transact([&] {
            store.Run("UPDATE guilds SET record = ? WHERE id = 'IRON_TIDE'", {record});
            store.Run("PRAGMA user_version = 0");
        });
    }

    const ServerProcess process(profile.Path());
    EXPECT_THAT(process.startLines,
                testing::Contains(testing::HasSubstr("guilds.record of row 1 held bytes that are not UTF-8")));
    Deployment(profile.Path()).ConfigureGame(process.url);
    Connect();
    Server().EditGuilds([&](GuildStore& guilds) { EXPECT_EQ(guilds.Find("IRON_TIDE")->motd, "\uFFFD\uFFFD"); });
}

} // namespace
} // namespace GameServer
