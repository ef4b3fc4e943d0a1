#include "server/EmbeddedServer.h"
#include "server/Rules.h"
#include "support/TestPaths.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace GameServer {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class EmbeddedServerTest : public Testing::EngineTest
{
protected:
    Testing::TemporaryFolder profile;
};

// The server is made beside the game's start-up, which learns its addresses at once and waits for it at the first
// request. A server that cannot be made says why there, every time it is asked for, rather than leaving the game to
// wait on ports that never answer.
TEST_F(EmbeddedServerTest, ItsAddressesAreKnownAtOnceAndAServerThatCannotBeMadeSaysWhyAtTheFirstRequest)
{
    const Testing::TemporaryFolder emptyContent;
    EmbeddedServer server({.profileFolder = profile.Path(), .contentFolder = emptyContent.Path()});
    EXPECT_THAT(server.Url(), StartsWith("http://127.0.0.1:"));
    EXPECT_THAT(server.ChatUrl(), StartsWith("https://127.0.0.1:"));

    const std::string why = Testing::ThrownMessage([&] { server.TellTime(); });
    EXPECT_THAT(why, HasSubstr(emptyContent.Path().string()));
    EXPECT_EQ(Testing::ThrownMessage([&] { server.Server(); }), why);
}

TEST_F(EmbeddedServerTest, AServerMadeOnItsOwnThreadServesAtTheAddressesGivenBefore)
{
    EmbeddedServer server({.profileFolder = profile.Path(), .contentFolder = Testing::BuildPath("content")});
    const std::string url = server.Url();
    server.TellTime();
    EXPECT_EQ(server.Server().Url(), url);
    EXPECT_EQ(server.Server().ChatUrl(), server.ChatUrl());
    EXPECT_FALSE(server.Server().GetRules().levelUpThresholds.empty());
}

// The game closes its server as it quits, and the rest of the quit goes on meanwhile. Nothing may reach the server
// after, and its end, the database's close among it, is over once it is destroyed.
TEST_F(EmbeddedServerTest, AClosedServerRefusesToBeAskedForAndIsClosedOnceDestroyed)
{
    const std::filesystem::path journal = profile.Path() / "Server" / "players.db-wal";
    auto server = std::make_unique<EmbeddedServer>(
        ServerOptions{.profileFolder = profile.Path(), .contentFolder = Testing::BuildPath("content")});
    server->TellTime();
    ASSERT_TRUE(exists(journal));

    server->Close();
    server->Close();
    EXPECT_THAT(Testing::ThrownMessage([&] { server->TellTime(); }), HasSubstr("closed"));

    server.reset();
    EXPECT_FALSE(exists(journal));
}

} // namespace
} // namespace GameServer
