/*
 * Exercises the platform's sign-in, achievement, leaderboard and picture endpoints, together with
 * the game's connect route that links a platform account to a player. Platform requests go
 * straight to the service through Serve, while ConnectAs sends its request as the game would and
 * notes the result code. A test signs an installation in, then passes the account and ID token it
 * got to later calls, which must agree with each other. New accounts are numbered in the order of
 * first sign-in, so expected ids such as P1 and P2 depend on the order of the SignIn calls.
 */
#include "server/routes/PlatformRoutes.h"

#include "base/files/Files.h"
#include "engine/render/textures/Bitmap.h"
#include "game/data/answers/SocialResponseModels.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/net/router/NetworkErrors.h"
#include "server/Refusals.h"
#include "server/http/Responses.h"
#include "server/platform/PlatformAccounts.h"
#include "server/players/PlayerStore.h"
#include "support/Throws.h"
#include "support/game/ServedGameTest.h"

namespace GameServer {
namespace {

constexpr int REFUSED = static_cast<int>(RuleCode::INVALID_CHOICE);

/// The platform's game service and the links that the game server makes on its sign-ins.
class PlatformRoutesTest : public Testing::ServedGameTest
{
protected:
    // GoogleTest builds a new fixture for each test, so every body starts with the game already
    // connected and Me() has a player to name.
    PlatformRoutesTest() { Connect(); }

    // Calls the platform directly, so a RequestError reaches the test as an exception. Going
    // through Server().Serve instead turns a refusal into a status, as the test of the
    // installation limit does.
    static HttpResponse Serve(HttpMethod method, const std::string& path, const Json& body = {})
    {
        const HttpMessage request{
            .method = method, .url = std::string(PlatformRoutes::PREFIX) + path, .body = body.ToText()};
        return Server().Platform().Serve(request, Server().Url());
    }

    /// The account and its new ID token.
    static std::pair<std::string, std::string> SignIn(const std::string& installation)
    {
        const HttpResponse answer = Serve(HttpMethod::POST, "signin", Json::Members{{"installation", installation}});
        // An ASSERT can't be used in a function that returns a value, so after a failed check the
        // parsing below still runs.
        EXPECT_EQ(answer.status, HttpCodes::OK);
        const Json body = Json::Parse(answer.body);
        return {body.At("userId").AsText(), body.At("idToken").AsText()};
    }

    /// The id of the player that the server answers, or an empty text for a refusal.
    std::string ConnectAs(const std::string& account, const std::string& idToken, std::string choice = {},
                          std::string service = "GooglePlay")
    {
        const auto answer = New<Halberd::NetworkSocialConnectResponseModel>();
        const int code = Perform(RouteHelper::SOCIAL_CONNECT,
                                 {{"service", std::move(service)},
                                  {"socialId", account},
                                  {"idToken", idToken},
                                  {"choice", std::move(choice)}},
                                 answer);
        // The count is ignored, since accepted and refused attempts both pass here.
        console.Take("resulted in");
        // An empty return alone doesn't tell a refusal from a success without a result, so the
        // code is kept for the test to check.
        lastCode = code;
        return code == NO_CODE && answer->result ? answer->result->id : std::string();
    }

    // Asks the server on each call and caches nothing, so the answer can change once the device
    // has moved to another player.
    std::string Me() { return Get<Halberd::PlayerProgressionModel>().id; }

    // Overwritten by each ConnectAs, so it must be read before the next attempt.
    int lastCode = NO_CODE;
};

TEST_F(PlatformRoutesTest, AnAccountIsLinkedOnlyOnAnIdTokenOfThatAccount)
{
    const auto [mine, myToken] = SignIn("A");
    const auto [other, otherToken] = SignIn("B");
    EXPECT_EQ(mine, "P1");
    EXPECT_EQ(other, "P2");
    // Signing in again gives the same account. It also leaves the earlier token valid, as myToken
    // is still accepted below.
    EXPECT_EQ(SignIn("A").first, "P1");

    // In order: no token, a real token of another account, a made-up token, and a real token with
    // no account named.
    const std::pair<std::string, std::string> refused[] = {
        {mine, ""}, {mine, otherToken}, {mine, "forged"}, {"", myToken}};
    for (const auto& [account, token] : refused) {
        EXPECT_EQ(ConnectAs(account, token), "") << account << " " << token;
        EXPECT_EQ(lastCode, REFUSED);
    }
    // The account and token are good in these two, so only the unknown service and then the
    // unknown choice can cause the refusal.
    EXPECT_EQ(ConnectAs(mine, myToken, "", "Elsewhere"), "");
    EXPECT_EQ(ConnectAs(mine, myToken, "ours"), "");
    // Must come before the first accepted connect, which creates the link. Here it shows that none
    // of the refused attempts left one.
    EXPECT_FALSE(Server().LinkedPlayer("GooglePlay", mine));

    EXPECT_EQ(ConnectAs(mine, myToken), Me());
    EXPECT_EQ(Server().LinkedPlayer("GooglePlay", mine), Me());
    // Connecting again with the same account and player is no conflict and needs no choice.
    EXPECT_EQ(ConnectAs(mine, myToken), Me());
}

TEST_F(PlatformRoutesTest, AnAccountOfAnotherPlayerWaitsForTheChoiceAndTheirsMovesTheDevice)
{
    // The level of 12 marks this player, so the last check can tell that their progress is what
    // the device loads.
    const std::string otherPlayer = Server().AddPlayer([](Player& player) { player.record.playerLevel = 12; });
    Server().LinkPlatformAccount("GooglePlay", "P7", otherPlayer);
    // Has to precede SignIn, which would otherwise hand installation A a new account with no link
    // to anyone.
    Server().SignPlatformInAs("P7");
    const auto [account, token] = SignIn("A");
    ASSERT_EQ(account, "P7");

    // Until the player chooses, the link stays where it was.
    EXPECT_EQ(ConnectAs(account, token), otherPlayer);
    EXPECT_EQ(Server().LinkedPlayer("GooglePlay", account), otherPlayer);

    // Read before the device moves, because after that Me() names the other player.
    const std::string me = Me();
    EXPECT_EQ(ConnectAs(account, token, "mine"), me);
    EXPECT_EQ(Server().LinkedPlayer("GooglePlay", account), me);

    // The choice "mine" took the link over, so it is put back to make the same conflict arise for
    // "their".
    Server().LinkPlatformAccount("GooglePlay", account, otherPlayer);
    EXPECT_EQ(ConnectAs(account, token, "their"), otherPlayer);
    Connect();
    EXPECT_EQ(Me(), otherPlayer);
    EXPECT_EQ(Get<Halberd::PlayerProgressionModel>().playerLevel, 12);
}

TEST_F(PlatformRoutesTest, AchievementsNeedTheAccountsTokenAndKeepTheirHighestProgress)
{
    const auto [account, token] = SignIn("A");
    // Adds the account to the fields but leaves the token to each caller, so that a forged one can
    // be sent.
    const auto report = [&](const std::string& path, Json::Members fields) {
        fields.Add("userId", account);
        return Serve(HttpMethod::POST, path, Json(std::move(fields)));
    };
    EXPECT_EQ(report("achievements/progress", {{"id", "ACH_DRILL"}, {"percent", 40}, {"idToken", token}}).status,
              HttpCodes::OK);
    // A lower report is accepted with OK yet changes nothing: after 40 and then 20, the list below
    // still shows 40.
    EXPECT_EQ(report("achievements/progress", {{"id", "ACH_DRILL"}, {"percent", 20}, {"idToken", token}}).status,
              HttpCodes::OK);
    EXPECT_EQ(report("achievements/unlock", {{"id", "ACH_FOOTHOLD"}, {"idToken", token}}).status, HttpCodes::OK);
    // Each of these two has a single fault, a forged token or an unknown achievement, so one can't
    // hide the other.
    EXPECT_THROW(report("achievements/unlock", {{"id", "ACH_HARD_WON"}, {"idToken", "forged"}}), RequestError);
    EXPECT_THROW(report("achievements/unlock", {{"id", "ACH_UNKNOWN"}, {"idToken", token}}), RequestError);

    // Reading the list takes no token. Achievements never reported are listed at 0, an unlocked
    // one at 100, and ACH_HARD_WON at 0 shows that the forged unlock wrote nothing.
    const Json listed = Json::Parse(Serve(HttpMethod::GET, "achievements?userId=" + account).body);
    EXPECT_EQ(
        listed.ToText(),
        R"([{"id":"ACH_DRILL","percent":40.0},{"id":"ACH_FOOTHOLD","percent":100.0},{"id":"ACH_FREE_WATER","percent":0.0},{"id":"ACH_HARD_WON","percent":0.0}])");

    const HttpResponse picture = Serve(HttpMethod::GET, "players/" + account + "/image.png");
    EXPECT_EQ(Bitmap::FromPng(picture.body).Width(), 64);
}

TEST_F(PlatformRoutesTest, AScoreIsKeptExactlyAndOneThatIsNotAWholeNumberOf64BitsIsRefused)
{
    const auto [account, token] = SignIn("A");
    // Takes Json instead of an integer so that fractions, oversized numbers and strings can be
    // sent too.
    const auto report = [&](Json score) {
        return Serve(
            HttpMethod::POST, "leaderboards/scores",
            Json::Members{{"id", "LB_ARENA"}, {"score", std::move(score)}, {"userId", account}, {"idToken", token}});
    };
    // Reads the score from the server's database file through a second store, as text, so no
    // number conversion can blur its digits. Without a row it gives "none".
    const auto stored = [&] {
        PlayerStore store(profile / "Server" / "players.db");
        std::optional<std::string> score;
        store.Transact([&] { score = store.Run("SELECT score FROM platform_scores WHERE account = ?", {account}); });
        return score.value_or("none");
    };
    // Respectively far out of range, not whole, one above the largest signed value (2^63 is
    // 9223372036854775808), and a string holding a number.
    for (const Json& refused : {Json(1e300), Json(12.5), Json(uint64_t{1} << 63), Json("123")}) {
        EXPECT_THROW(report(refused), RequestError) << refused.ToText();
    }
    EXPECT_EQ(stored(), "none");
    EXPECT_EQ(report(123456789).status, HttpCodes::OK);
    EXPECT_EQ(stored(), "123456789");
    // A double can't hold this value and would round it up to 9223372036854775808, so the exact
    // digits show that the score never passed through one.
    EXPECT_EQ(report(std::numeric_limits<int64_t>::max()).status, HttpCodes::OK);
    EXPECT_EQ(stored(), "9223372036854775807");
    for (const double percent : {-1e300, 1e300}) {
        const Json body =
            Json::Members{{"id", "ACH_DRILL"}, {"percent", percent}, {"userId", account}, {"idToken", token}};
        EXPECT_THROW(Serve(HttpMethod::POST, "achievements/progress", body), RequestError) << percent;
    }
}

/// The page that the game opens for a board: each account's best score, ordered as numbers, not as the text they are
/// kept in, and only those of that board.
TEST_F(PlatformRoutesTest, ALeaderboardsPageListsItsBestScoresBestFirst)
{
    // Signs in on each call. A known installation keeps its account, so A to E become P1 to P5 in
    // the order they first report.
    const auto report = [&](const std::string& installation, const std::string& board, int64_t score) {
        const auto [account, token] = SignIn(installation);
        const Json body = Json::Members{{"id", board}, {"score", score}, {"userId", account}, {"idToken", token}};
        EXPECT_EQ(Serve(HttpMethod::POST, "leaderboards/scores", body).status, HttpCodes::OK);
    };
    report("A", "LB_ARENA", 9);
    report("B", "LB_ARENA", 500);
    // Lower than B's earlier 500, so it must not replace it.
    report("B", "LB_ARENA", 40);
    // Ties with B, and the page lists P2 ahead of P3.
    report("C", "LB_ARENA", 500);
    report("D", "LB_ARENA", std::numeric_limits<int64_t>::max());
    report("E", "LB_ARENA", -3);
    report("A", "Guild season", 77);

    const HttpResponse page = Serve(HttpMethod::GET, "pages/leaderboards/LB_ARENA");
    EXPECT_EQ(page.status, HttpCodes::OK);
    // An ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(FindHeader(page.headers, "Content-Type"));
    EXPECT_EQ(*FindHeader(page.headers, "Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(page.body, "Scores of LB_ARENA\n"
                         "1. P4: 9223372036854775807\n"
                         "2. P2: 500\n"
                         "3. P3: 500\n"
                         "4. P1: 9\n"
                         "5. P5: -3\n");
    // The space in the board's name arrives as %20 and must be decoded before the lookup. A's 77
    // appears here and not on the page above.
    EXPECT_EQ(Serve(HttpMethod::GET, "pages/leaderboards/Guild%20season").body, "Scores of Guild season\n1. P1: 77\n");
    // A board without scores gives its heading alone.
    EXPECT_EQ(Serve(HttpMethod::GET, "pages/leaderboards/LB_NOBODY").body, "Scores of LB_NOBODY\n");
}

TEST_F(PlatformRoutesTest, TheInstallationsKeyIsKeptAsAHashAndAnOlderServersKeysInTheClearAreHashed)
{
    const std::string key = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(SignIn(key).first, "P1");
    // SQLite in write-ahead mode can hold recent changes in the -wal file before they reach the
    // database, so both are searched for the key.
    const auto written = [&] {
        return Files::Read(profile / "Server/players.db") + Files::Read(profile / "Server/players.db-wal");
    };
    EXPECT_EQ(written().find(key), std::string::npos);

    // As an older server kept it, in its own file.
    const Testing::TemporaryFolder older;
    {
        // The enclosing block closes this store before the loop opens the same file again.
        PlayerStore store(older / "players.db");
        store.Transact([&] {
            store.Run("CREATE TABLE platform_installations (installation TEXT PRIMARY KEY, account TEXT NOT NULL)");
            store.Run("INSERT INTO platform_installations (installation, account) VALUES (?, 'P7')", {key});
        });
    }
    // Opened again and again, as each start does, the key keeps its account.
    for (int start = 0; start < 2; ++start) {
        PlayerStore store(older / "players.db");
        // The second pass matters: if the stored hash were hashed once more, the key would no
        // longer lead to P7.
        PlatformAccounts accounts(store);
        store.Transact([&] {
            EXPECT_EQ(accounts.AccountOf(key), "P7");
            EXPECT_FALSE(store.Run("SELECT account FROM platform_installations WHERE installation = ?", {key}));
        });
    }
}

TEST_F(PlatformRoutesTest, ARefusedSignInSaysWhy)
{
    Server().Platform().SetSignInRefused(true);
    const HttpResponse answer = Serve(HttpMethod::POST, "signin", Json::Members{{"installation", "A"}});
    EXPECT_EQ(answer.status, HttpCodes::ACCESS_DENIED);
    EXPECT_EQ(Json::Parse(answer.body).At("message"), std::string(PlatformRoutes::REFUSAL));
    Server().Platform().SetSignInRefused(false);
    EXPECT_EQ(SignIn("A").first, "P1");
}

TEST_F(PlatformRoutesTest, AnAccountKeepsItsNewestTokensAndNoNewInstallationSignsInPastTheMostUsed)
{
    const auto [account, oldest] = SignIn("A");
    std::vector<std::string> tokens;
    // With the first sign-in this makes one token more than an account may keep, which pushes out
    // exactly the oldest.
    for (int64_t signIn = 0; signIn < PlatformAccounts::MOST_TOKENS_OF_ONE; ++signIn) {
        tokens.push_back(SignIn("A").second);
    }
    EXPECT_EQ(ConnectAs(account, oldest), "");
    EXPECT_EQ(lastCode, REFUSED) << "the oldest token has expired";
    EXPECT_EQ(ConnectAs(account, tokens.front()), Me()) << "the newest ones still prove a sign-in";
    EXPECT_EQ(ConnectAs(account, tokens.back()), Me());

    // Each signs in twice, and so is used.
    for (int64_t installation = 1; installation < PlatformAccounts::MOST_INSTALLATIONS; ++installation) {
        for (int signIn = 0; signIn < 2; ++signIn) {
            ASSERT_EQ(
                Serve(HttpMethod::POST, "signin", Json::Members{{"installation", std::to_string(installation)}}).status,
                HttpCodes::OK)
                << installation;
        }
    }
    // Sent through the whole server, so that the refusal comes back as a status and leaves its
    // message on the console.
    const HttpResponse refused = Server().Serve({.method = HttpMethod::POST,
                                                 .url = std::string(PlatformRoutes::PREFIX) + "signin",
                                                 .body = Json(Json::Members{{"installation", "one more"}}).ToText()});
    EXPECT_EQ(refused.status, TOO_MANY_REQUESTS);
    EXPECT_EQ(console.Take("has signed in the 10000 installations it keeps"), 1);
    // A full table turns away only new installations, so a known one still gets its account and a
    // working token.
    const auto [again, token] = SignIn("A");
    EXPECT_EQ(again, account);
    EXPECT_EQ(ConnectAs(again, token), Me());
}

/// Installations that signed in once and never again, nor proved it, give way, the oldest first, to a new one, which
/// gets an account of its own; those used keep theirs.
TEST_F(PlatformRoutesTest, InstallationsThatSignedInOnceGiveWayToANewOne)
{
    // This one signs in once but proves its token by connecting, while "again" signs in twice.
    // Either counts as use and must protect the installation from the flood.
    const auto [linked, linkedToken] = SignIn("linked");
    EXPECT_EQ(ConnectAs(linked, linkedToken), Me());
    const std::string again = SignIn("again").first;
    EXPECT_EQ(SignIn("again").first, again);
    std::set<std::string> accounts{linked, again};
    // The two above and 10100 more compete for 10000 places, so at least 102 of the flood must
    // give way, starting with flood-0.
    for (int64_t installation = 0; installation < PlatformAccounts::MOST_INSTALLATIONS + 100; ++installation) {
        accounts.insert(SignIn(fmt::format("flood-{}", installation)).first);
    }
    const auto [newcomer, newcomerToken] = SignIn("newcomer");
    // The set holds every account handed out so far, so a newcomer never inherits the account of
    // an installation that gave way.
    EXPECT_FALSE(accounts.contains(newcomer));
    EXPECT_EQ(ConnectAs(newcomer, newcomerToken), Me());

    const auto [linkedAgain, token] = SignIn("linked");
    EXPECT_EQ(linkedAgain, linked);
    EXPECT_EQ(ConnectAs(linkedAgain, token), Me());
    EXPECT_EQ(SignIn("again").first, again);
    // Checked last, since flood-0 now counts as a new installation and takes a place itself.
    EXPECT_FALSE(accounts.contains(SignIn("flood-0").first)) << "its account went with it";
}

} // namespace
} // namespace GameServer
