#pragma once

#include "game/net/client/Activity.h"
#include "game/net/protocol/VantorObjectSynchronizer.h"
#include "server/LocalServer.h"
#include "server/players/Player.h"
#include "support/TestPaths.h"
#include "support/game/GameTest.h"

namespace Halberd {
class PlayerLoadout;
}

namespace GameServer {
struct EventRule;
}

namespace Testing {

/// A GameTest whose server is the real local one, over a socket, on the test's clock and with an empty profile. Nobody
/// has logged in yet.
class ServedGameTest : public GameTest
{
protected:
    static constexpr const char* GUID = "5ec12e7f00d5ec12e7f00d5ec12e7f00";

    /// What Perform and Pull give for a request that has failed.
    static constexpr int FAILED = -2;

    /// The profile and the content of `options` are filled in.
    explicit ServedGameTest(GameServer::ServerOptions options = {}, Mode mode = Mode::GAME);
    ~ServedGameTest() override;

    static GameServer::LocalServer& Server();
    static const GameServer::Rules& ServerRules() { return Server().GetRules(); }

    /// The event that the events' table names so, as the server publishes it. Throws when the table has none.
    static const GameServer::EventRule& SampleEvent(std::string_view identifier);

    /// Logs in as the start-up does, so that the answer fills the game's models. Again, it fetches them afresh.
    void Connect();

    /// Changes the player on the server, and connects again.
    void Arrange(FunctionRef<void(GameServer::Player&)> edit);

    /// The player as the server has them now.
    GameServer::PlayerRecord Saved();

    /// Fills the loadout with the new player's squad and orders, as the deployment screen saves them.
    static void GiveStartingSquad(Halberd::PlayerLoadout& loadout);

    // Both wait for the answer, and give NO_CODE, a soft exception's code, or FAILED. No controller takes part, so only
    // the model changes.
    int Perform(std::string activity, Json::Members parameters = {}, Ref<Object> model = {});
    int Pull(Ref<Object> model, bool useIdentifier = false);

    TemporaryFolder profile;

private:
    using GameTest::http;
    using GameTest::LogIn;

    int Await(FunctionRef<void(NetworkCallback)> send);

    Ref<VantorObjectSynchronizer> _synchronizer = New<VantorObjectSynchronizer>();
};

} // namespace Testing
