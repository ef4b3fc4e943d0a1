#include "base/files/Files.h"
#include "base/text/Encodings.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "engine/crypto/Crypto.h"
#include "engine/device/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Time.h"
#include "engine/web/Url.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/bundles/VennicPackUrlModel.h"
#include "game/data/device/DeviceParamsNetworkModel.h"
#include "game/data/hub/NetworkHubResponseModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/store/StoreResponseModels.h"
#include "game/data/time/DateModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/CustomNetworkErrorCodeHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/meta/crafting/GearCraftingRequests.h"
#include "game/net/client/NetworkService.h"
#include "game/net/deployment/EnvFileLoader.h"
#include "game/net/requests/PlayerRequests.h"
#include "game/net/router/Network.h"
#include "server/Deployment.h"
#include "server/http/Responses.h"
#include "server/players/PlayerStore.h"
#include "support/Never.h"
#include "support/framework/Journal.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"
#include "support/server/ServerProcess.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace GameServer {
namespace {

using Testing::Journal;
using Testing::ServerProcess;

/// A request sent whole over a connection of its own but for its last byte, which `Release` sends, so that several
/// reach the server at once.
class HeldRequest
{
public:
    HeldRequest(const std::string& serverUrl, std::string_view text) : _socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        // "http://127.0.0.1:4711/"
        const int port = std::stoi(serverUrl.substr(serverUrl.rfind(':') + 1));
        sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        send(_socket, text.data(), text.size() - 1, MSG_NOSIGNAL);
        _last = text.back();
    }
    ~HeldRequest() { close(_socket); }
    HeldRequest(const HeldRequest&) = delete;
    HeldRequest& operator=(const HeldRequest&) = delete;

    void Release() const { send(_socket, &_last, 1, MSG_NOSIGNAL); }

    /// Everything that the server wrote before it closed the connection.
    std::string Answer() const
    {
        std::string answer;
        char bytes[4096];
        pollfd watch = {.fd = _socket, .events = POLLIN};
        while (poll(&watch, 1, static_cast<int>(std::chrono::milliseconds(Testing::NEVER).count())) > 0) {
            const ssize_t count = recv(_socket, bytes, sizeof bytes, 0);
            if (count <= 0) {
                break;
            }
            answer.append(bytes, static_cast<size_t>(count));
        }
        return answer;
    }

private:
    int _socket;
    char _last = 0;
};

class ServerProtocolTest : public Testing::ServedGameTest
{
protected:
    static std::string Sign(std::string_view body)
    {
        return Base64::Encode(Crypto::HmacSha256(Global<DeploymentSettings>().signingKey, body));
    }

    HttpResponse Fetch(std::string_view url, HttpFields headers = {}, std::string body = {})
    {
        const auto request = New<WebRequest>(body.empty() ? HttpMethod::GET : HttpMethod::POST, std::string(url));
        if (url.starts_with('/')) {
            request->message.url = serverUrl + std::string(url.substr(1));
        }
        request->message.headers = std::move(headers);
        request->message.body = std::move(body);
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return request->Response();
    }

    /// The form as the client signs it, sent `age` seconds ago.
    static std::string Stamped(std::string_view fields, int64_t age = 0)
    {
        const int64_t sentAt = Time::UtcNow().ToUnixSeconds() - age;
        return fields.empty() ? fmt::format("timestamp={}", sentAt) : fmt::format("{}&timestamp={}", fields, sentAt);
    }

    /// Posts the signed activity, and gives its answer's token to `token`.
    HttpResponse Post(std::string_view activity, std::string& token, const std::string& body)
    {
        const HttpFields headers = {{"Authorization", token}, {"Signature", Sign(body)}};
        HttpResponse answer = Fetch(fmt::format("/api/player/activity/{}", activity), headers, body);
        if (const std::string* next = FindHeader(answer.headers, "Authorization")) {
            token = *next;
        }
        return answer;
    }

    /// The signed activity as it goes over the wire, on a connection that it closes.
    static std::string WrittenPost(std::string_view activity, std::string_view token, std::string_view body)
    {
        return fmt::format("POST /api/player/activity/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n"
                           "Signature: {}\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                           "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                           activity, token, Sign(body), body.size(), body);
    }

    std::string FetchToken()
    {
        const std::string body = Stamped(fmt::format("guid={}", GUID));
        const HttpResponse answer = Fetch("/api/login", {{"Signature", Sign(body)}}, body);
        const std::string* token = FindHeader(answer.headers, "Authorization");
        return token ? *token : "";
    }

    /// Gives the game what it needs to craft, and the player the parts of a few of the item returned.
    uint32_t ArrangeCrafting()
    {
        const Testing::SampleConfig sample;
        Get<ItemsConfigModel>() = *sample.items;
        Get<GearsConfigModel>() = *sample.gears;
        const uint32_t itemId = ServerRules().items.itemIdsByReference.At("VEST_2");
        Arrange([](Player& player) {
            for (const auto& [id, item] : player.rules.gears.gearItemsById) {
                player.Give(id, player.rules.gears.itemRecipesById.Contains(id) ? 0 : 500);
            }
        });
        return itemId;
    }

    void SendAndWait(Ref<TesselPushActivityRequest> request)
    {
        Network::Instance().Send(std::move(request));
        RunSeconds(2 * NetworkService::DELAY_RETRY + 0.5);
    }

    void ExpectStocksToAgree()
    {
        const Items saved = Saved().itemIdToQuantity;
        for (const auto& [itemId, quantity] : player.itemStock.itemIdToQuantity) {
            EXPECT_EQ(quantity, saved.GetOr(itemId, 0)) << "item " << itemId;
        }
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();

    /// The server that a path reaches.
    std::string serverUrl = Server().Url();
};

TEST_F(ServerProtocolTest, TheLoginAnActivityAndAPullEachChangeTheGamesModels)
{
    Connect();
    EXPECT_EQ(player.playerLevel, 1);
    EXPECT_EQ(player.GetItemQuantity(ItemIdHelper::CASH), 1000);
    EXPECT_EQ(player.creationDateTime.Date(), TestClock().UtcNow().Date());
    ASSERT_EQ(player.soldierIdToSoldierProgression.Size(), 5);
    for (const auto& [id, soldier] : player.soldierIdToSoldierProgression) {
        EXPECT_EQ(player.GetItemQuantity(soldier->selectedWeaponId), 1);
    }
    EXPECT_EQ(player.soldierLoadouts.at(0).gameMode, GameMode::CAMPAIGN);
    EXPECT_EQ(player.soldierLoadouts.at(0).soldiers.Size(), 5);
    EXPECT_EQ(player.orderLoadouts.at(0).orders.size(), 2u);
    EXPECT_EQ(player.orderLoadouts.at(0).orderToTactics.Size(), ServerRules().ordersByReference.Size());
    EXPECT_TRUE(player.availableDailyLogins.empty());
    EXPECT_EQ(Get<PlayerModel>().PlayerUniqueName(), "Commander #1");
    EXPECT_EQ(Get<PvpModel>().ranks.size(), 6u);
    Get<DateModel>().ParseServerDates();
    EXPECT_NEAR(Get<DateModel>().SecondsBeforeLocalReset(), 12 * 3600, 1);

    SendAndWait(New<UpdatePlayerNameRequest>("Zoë & Ada=1", false, true));
    EXPECT_EQ(Get<PlayerModel>().username, "Zoë & Ada=1");
    EXPECT_EQ(Saved().username, "Zoë & Ada=1");

    EXPECT_EQ(Pull(&Get<ObjectiveModel>()), NO_CODE);
    EXPECT_EQ(Get<ObjectiveModel>().idToObjectiveResponse.Size(), 6);

    const auto stock = New<NetworkInventoryResponseModel>();
    stock->itemId = ItemIdHelper::GOLD;
    EXPECT_EQ(Pull(stock, true), NO_CODE);
    EXPECT_EQ(stock->value, 150);
}

TEST_F(ServerProtocolTest, WhatIsNotAuthenticOrNotKnownIsRefusedAndChangesNothing)
{
    Connect();
    const std::string oldToken = FetchToken();
    const std::string token = FetchToken();
    const Json before = Saved().ToJson();

    const std::string body = Stamped("username=Ada&provideName=False");
    const char* rename = "/api/player/activity/player.username";
    const struct
    {
        const char* path;
        std::string token;
        std::string signedBody;
        std::string body;
        int status;
    } cases[] = {
        {rename, token, body, Stamped("username=Eve&provideName=False"), 403},
        {rename, "", body, body, 403},
        {rename, oldToken, body, body, 403},
        {rename, token, Stamped("username=Ada"), Stamped("username=Ada"), 400},
        {rename, token, Stamped("provideName=maybe"), Stamped("provideName=maybe"), 400},
        {rename, token, "username=Ada&provideName=False", "username=Ada&provideName=False", 400},
        {"/api/login", "", Stamped("guid=a"), Stamped("guid=b"), 403},
        {"/api/player/hub", "guess.0", "", "", 403},
        {"/api/player/guild", token, "", "", 404},
        {"/api/player/activity/guild.chat.ban", token, body, body, 404},
        {"/packs/DEV/Android/..%2F..%2Fcontent.stamp", "", "", "", 404},
        {"/packs/DEV/Android/%2E%2E", "", "", "", 404},
    };
    for (const auto& test : cases) {
        const HttpFields headers = {{"Authorization", test.token}, {"Signature", Sign(test.signedBody)}};
        EXPECT_EQ(Fetch(test.path, headers, test.body).status, test.status) << test.path << " " << test.body;
    }
    EXPECT_EQ(Saved().ToJson(), before);
    EXPECT_EQ(Fetch(rename, {{"Authorization", token}, {"Signature", Sign(body)}}, body).status, 200);

    const std::string key = Global<DeploymentSettings>().signingKey;
    std::string written = Files::Read(profile / "Server/players.db") + Files::Read(profile / "Server/players.db-wal");
    for (const LogLine& line : console.Lines()) {
        written += line.text;
    }
    for (const std::string& secret : {token.substr(0, 32), Sign(body), key, Base64::Encode(key), std::string(GUID)}) {
        EXPECT_EQ(written.find(secret), std::string::npos);
    }
}

TEST_F(ServerProtocolTest, ARequestSignedAtAnotherTimeOrSentAgainCarriesOutNothing)
{
    Arrange([](Player& player) { player.record.itemIdToQuantity = {{ItemIdHelper::GOLD, 1000}}; });
    std::string token = FetchToken();
    const auto gold = [&] { return Saved().itemIdToQuantity.GetOr(ItemIdHelper::GOLD, 0); };

    // Beyond five minutes either way the client is told that its clock is wrong.
    for (const int64_t age : {301, -301, 100'000'000}) {
        std::string stale = token;
        const HttpResponse refused = Post("hard.energy", stale, Stamped("", age));
        EXPECT_EQ(refused.status, HttpCodes::CUSTOM_ERROR) << age;
        EXPECT_EQ(Json::Parse(refused.body).At("code"), CustomNetworkErrorCodeHelper::WRONG_TIMESTAMP) << age;
    }
    EXPECT_EQ(gold(), 1000);

    const std::string first = Stamped("", 299);
    const std::string tokenOfFirst = token;
    const HttpResponse firstAnswer = Post("hard.energy", token, first);
    ASSERT_EQ(firstAnswer.status, 200);
    const int price = 1000 - gold();
    ASSERT_GT(price, 0);

    // The same request again from the same token is a resend while it is the last, and a replay afterwards.
    std::string resent = tokenOfFirst;
    EXPECT_EQ(Post("hard.energy", resent, first).body, firstAnswer.body);
    const std::string second = Stamped("");
    ASSERT_EQ(Post("hard.energy", token, second).status, 200);
    EXPECT_EQ(gold(), 1000 - 2 * price);
    std::string replayed = tokenOfFirst;
    EXPECT_EQ(Json::Parse(Post("hard.energy", replayed, first).body).At("code"), 205);
    EXPECT_EQ(gold(), 1000 - 2 * price);

    // The client may well send the same activity twice in one second: with the newer token it is carried out.
    ASSERT_EQ(Post("hard.energy", token, second).status, 200);
    EXPECT_EQ(gold(), 1000 - 3 * price);
    console.Take("resulted in");
}

// A refusal that gives no new token leaves the client with the token that it sent, under which nothing was carried out.
// The same purchase sent again under it, in the same second, reads as the first, but is a request of its own, and is
// carried out; the refused request sent again is refused again. The first sent again under its own token is its resend
// while it is the last, and so is the second.
TEST_F(ServerProtocolTest, ThePurchaseAgainAfterARefusalIsCarriedOut)
{
    constexpr int FORTUNE = 150;
    const struct
    {
        const char* activity;
        const char* fields;
        int status;
    } refusals[] = {
        {"player.notification", "", BAD_REQUEST},
        {"player.username", "username=Ada", BAD_REQUEST},
        // A soft exception gives a new token, as fresh as the one that it came with.
        {"player.portrait", "portrait=1", HttpCodes::OK},
    };
    const auto gold = [&] { return Saved().itemIdToQuantity.GetOr(ItemIdHelper::GOLD, 0); };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.activity);
        TestClock().Advance(1);
        Arrange([](Player& player) { player.record.itemIdToQuantity = {{ItemIdHelper::GOLD, FORTUNE}}; });
        std::string token = FetchToken();
        const std::string tokenOfFirst = token;
        const std::string purchase = Stamped("offerReference=2002");
        const HttpResponse first = Post("offer.purchase", token, purchase);
        ASSERT_EQ(first.status, 200);
        const int price = FORTUNE - gold();
        ASSERT_GT(price, 0);
        const std::string refused = Stamped(refusal.fields);
        const std::string tokenOfRefused = token;
        ASSERT_EQ(Post(refusal.activity, token, refused).status, refusal.status);

        std::string resent = tokenOfFirst;
        EXPECT_EQ(Post("offer.purchase", resent, purchase).body, first.body);
        EXPECT_EQ(gold(), FORTUNE - price);

        const std::string tokenOfAgain = token;
        const HttpResponse again = Post("offer.purchase", token, purchase);
        ASSERT_EQ(again.status, 200);
        EXPECT_FALSE(Json::Parse(again.body).Contains("softException")) << again.body;
        EXPECT_EQ(gold(), FORTUNE - 2 * price);
        resent = tokenOfAgain;
        EXPECT_EQ(Post("offer.purchase", resent, purchase).body, again.body);
        resent = tokenOfFirst;
        EXPECT_EQ(Json::Parse(Post("offer.purchase", resent, purchase).body).At("code"), 205);
        EXPECT_EQ(gold(), FORTUNE - 2 * price);
        if (refusal.status != HttpCodes::OK) {
            resent = tokenOfRefused;
            EXPECT_EQ(Post(refusal.activity, resent, refused).status, refusal.status);
        }
    }
    console.Take("The server refused");
}

/// The server's program, on the machine's clock, which the test's requests reach from now on.
class ServerProgramTest : public ServerProtocolTest
{
protected:
    ServerProgramTest()
    {
        TestClock().startUtc = SystemClock().UtcNow().AddSeconds(-TestClock().RealTime());
        purchase = Stamped("offerReference=2002");
    }

    /// Starts the program, `launcher` as ServerProcess takes it, on the test's profile.
    void Start(std::string_view launcher = {})
    {
        process.emplace(profile.Path(), launcher);
        serverUrl = process->url;
    }

    /// The gold that the player has, as a pull finds it.
    int64_t Gold()
    {
        const HttpResponse pulled =
            Fetch(fmt::format("/api/player/inventory/{}", ItemIdHelper::GOLD), {{"Authorization", token}});
        token = *FindHeader(pulled.headers, "Authorization");
        return Json::Parse(pulled.body).At("response").At("value").AsInt64();
    }

    /// Makes the purchase: `price` is what it cost of the `fortune` that the player had.
    void BuyOnce()
    {
        fortune = Gold();
        ASSERT_EQ(Post("offer.purchase", token, purchase).status, 200);
        price = fortune - Gold();
        ASSERT_GT(price, 0);
    }

    /// Sends the very same purchase again, as the client's resend does, under the token that it came with: it is
    /// carried out, and sent once more gets the same answer. The player has paid twice.
    void ExpectCarriedOutWhenSentAgain()
    {
        std::string resent = token;
        const HttpResponse again = Post("offer.purchase", resent, purchase);
        ASSERT_EQ(again.status, 200);
        EXPECT_FALSE(Json::Parse(again.body).Contains("softException")) << again.body;
        std::string resentOnceMore = token;
        EXPECT_EQ(Post("offer.purchase", resentOnceMore, purchase).body, again.body);
        token = resent;
        EXPECT_EQ(Gold(), fortune - 2 * price);
    }

    std::optional<ServerProcess> process;
    std::string token;
    /// Signed on the program's clock.
    std::string purchase;
    int64_t fortune = 0;
    int64_t price = 0;
};

// A purchase that reads as the one before it, caught in flight by a kill: the server stopped, the request sent to it
// whole, the server killed and started again on the same file, whose transaction it never began.
TEST_F(ServerProgramTest, APurchaseLostWithAKilledServerIsCarriedOutWhenItComesAgain)
{
    Start();
    token = FetchToken();
    ASSERT_NO_FATAL_FAILURE(BuyOnce());

    process->Stop();
    {
        const HeldRequest lost(serverUrl, WrittenPost("offer.purchase", token, purchase));
        lost.Release();
        process->Kill();
    }
    Start();
    ExpectCarriedOutWhenSentAgain();
}

// A file of an older server keeps no fresh token: its sessions go on under the tokens that they hold, and the first
// activity carried out gives a fresh one again.
TEST_F(ServerProgramTest, TheSessionsOfAnOlderServersFileGoOn)
{
    Start();
    token = FetchToken();
    process.reset();
    {
        PlayerStore older(profile / "Server" / "players.db");
        older.Transact([&] { older.Run("DROP TABLE fresh_tokens"); });
    }
    Start();
    ASSERT_NO_FATAL_FAILURE(BuyOnce());
    const HttpResponse again = Post("offer.purchase", token, purchase);
    EXPECT_FALSE(Json::Parse(again.body).Contains("softException")) << again.body;
    EXPECT_EQ(Gold(), fortune - 2 * price);
}

// An older server keeps its fresh tokens in memory alone: an activity that it carries out under the token that the
// file names as fresh leaves the file as it was. A copy of that activity under that token, sent once this server has
// started on the file again, is answered as before and carried out no second time.
TEST_F(ServerProgramTest, ATokenUnderWhichAnOlderServerCarriedOutAnActivityIsFreshNoLonger)
{
    Start();
    token = FetchToken();
    ASSERT_NO_FATAL_FAILURE(BuyOnce());
    const std::filesystem::path file = profile / "Server" / "players.db";
    const auto freshTokens = [&] {
        PlayerStore store(file);
        std::string fresh;
        store.Transact([&] { fresh = store.Run("SELECT token FROM fresh_tokens").value_or(""); });
        return fresh;
    };
    process.reset();
    const std::string namedFresh = freshTokens();
    ASSERT_FALSE(namedFresh.empty());

    Start();
    const std::string tokenOfCaptured = token;
    const std::string captured = Stamped("offerReference=2002", 1);
    const HttpResponse answer = Post("offer.purchase", token, captured);
    ASSERT_EQ(answer.status, 200);
    ASSERT_EQ(Gold(), fortune - 2 * price);
    process.reset();
    {
        PlayerStore asTheOlderServerLeftIt(file);
        asTheOlderServerLeftIt.Transact(
            [&] { asTheOlderServerLeftIt.Run("UPDATE fresh_tokens SET token = ?", {namedFresh}); });
    }
    ASSERT_EQ(freshTokens(), namedFresh);

    Start();
    std::string copyToken = tokenOfCaptured;
    const HttpResponse copy = Post("offer.purchase", copyToken, captured);
    ASSERT_EQ(copy.status, 200);
    EXPECT_EQ(copy.body, answer.body);
    EXPECT_EQ(Gold(), fortune - 2 * price);
}

// On a full disk a change cannot be stored: its request fails, and gives no new token. A purchase that reads as the
// one before it, failed so, is refused as done neither while the disk is full nor after, and is carried out when the
// very same request comes again once the disk has room. A full disk of the server's own is a small memory disk, which
// only root may mount.
TEST_F(ServerProgramTest, APurchaseThatFailedOnAFullDiskIsCarriedOutWhenItComesAgain)
{
    const std::string ownMounts = "unshare --mount --propagation private";
    if (geteuid() != 0 || std::system((ownMounts + " true").c_str()) != 0) {
        GTEST_SKIP() << "a disk of the server's own needs root";
    }
    const std::filesystem::path disk = profile / "Server";
    Start(fmt::format("{} sh -c 'mount -t tmpfs -o size=16m tmpfs \"$0\" && exec \"$@\"' '{}'", ownMounts,
                      disk.string()));
    token = FetchToken();
    ASSERT_NO_FATAL_FAILURE(BuyOnce());

    {
        std::ofstream filler(process->Seen(disk / "filler"), std::ios::binary);
        const std::string block(64 * 1024, '\0');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string failed = token;
        ASSERT_EQ(Post("offer.purchase", failed, purchase).status, INTERNAL_ERROR);
        ASSERT_EQ(failed, token) << "a failure gives no token";
    }
    std::filesystem::remove(process->Seen(disk / "filler"));
    ExpectCarriedOutWhenSentAgain();
}

TEST_F(ServerProtocolTest, ACopyOfAnActivityCarriesOutNothingWhateverTokenItComesWith)
{
    Arrange([](Player& player) { player.record.itemIdToQuantity = {{ItemIdHelper::GOLD, 1000}}; });
    std::string token = FetchToken();
    const auto gold = [&] { return Saved().itemIdToQuantity.GetOr(ItemIdHelper::GOLD, 0); };
    // What follows the secret was a serial in the form of an older server.
    const auto middleOf = [](const std::string& original) { return Strings::Split(original, '.').at(1); };
    // The token with its middle part replaced, and whatever follows kept.
    const auto withMiddle = [](const std::string& original, const std::string& middle) {
        const size_t middleStart = original.find('.') + 1;
        const size_t middleEnd = std::min(original.find('.', middleStart), original.size());
        return original.substr(0, middleStart) + middle + original.substr(middleEnd);
    };

    const std::string captured = Stamped("");
    const std::string tokenOfCaptured = token;
    const HttpResponse answer = Post("hard.energy", token, captured);
    ASSERT_EQ(answer.status, 200);
    const int price = 1000 - gold();
    ASSERT_GT(price, 0);

    // Whoever caught it on its way may send it again with any serial, or with the tokens of the client's later
    // requests: it is answered as before or refused as done, and buys nothing.
    const auto expectNothingBought = [&](const std::string& copied, int bought) {
        std::string copyToken = copied;
        const HttpResponse copy = Post("hard.energy", copyToken, captured);
        ASSERT_EQ(copy.status, 200) << copied;
        EXPECT_TRUE(copy.body == answer.body || Json::Parse(copy.body).At("code") == 205)
            << copied << ": " << copy.body;
        EXPECT_EQ(gold(), 1000 - bought * price) << copied;
    };
    const int64_t serial = Numbers::TryParse<int64_t>(middleOf(tokenOfCaptured)).value_or(0);
    for (const int64_t forged : {serial + 1, serial + 1000, int64_t{48'611'923}, int64_t{-7}}) {
        expectNothingBought(withMiddle(tokenOfCaptured, std::to_string(forged)), 1);
    }
    const std::string tokenOfPull = token;
    const HttpResponse pulled = Fetch("/api/player/hub", {{"Authorization", tokenOfPull}});
    ASSERT_EQ(pulled.status, 200);
    token = *FindHeader(pulled.headers, "Authorization");
    expectNothingBought(tokenOfPull, 1);

    const std::string tokenOfLater = token;
    ASSERT_EQ(Post("hard.energy", token, Stamped("", 1)).status, 200);
    ASSERT_EQ(gold(), 1000 - 2 * price);
    expectNothingBought(tokenOfLater, 2);
    expectNothingBought(withMiddle(tokenOfLater, middleOf(token)), 2);

    // The server goes on as before, and the client's own token still serves.
    ASSERT_EQ(Post("hard.energy", token, Stamped("", 2)).status, 200);
    EXPECT_EQ(gold(), 1000 - 3 * price);
    console.Take("resulted in");
}

// Two copies of one purchase that reach the server together, on two connections, buy once, whichever the server
// takes up first: one under an earlier token of the session and one under the fresh token, or both under the fresh
// token, be it one that a refusal left after the same purchase in the same second.
TEST_F(ServerProtocolTest, TwoCopiesOfAPurchaseThatComeTogetherBuyOnce)
{
    constexpr int ROUNDS = 200;
    constexpr const char* RAID_CRATE = "offerReference=2002";
    const struct
    {
        const char* name;
        bool oneUnderAnEarlierToken;
        bool afterTheSamePurchaseAndARefusal;
    } ways[] = {
        {"under an earlier token and the fresh one", true, false},
        {"both under the fresh token", false, false},
        {"both under the token that a refusal left after the same purchase", false, true},
    };
    Arrange([](Player& player) { player.record.itemIdToQuantity = {{ItemIdHelper::GOLD, 1'000'000}}; });
    std::string token = FetchToken();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        int paidTwice = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            // A second later, so that each round's purchase is one that the server has not seen.
            TestClock().Advance(1);
            const std::string earlier = token;
            const std::string purchase = Stamped(RAID_CRATE);
            if (way.afterTheSamePurchaseAndARefusal) {
                ASSERT_EQ(Post("offer.purchase", token, purchase).status, 200);
                ASSERT_EQ(Post("player.notification", token, Stamped("")).status, BAD_REQUEST);
            } else {
                ASSERT_EQ(Post("player.notification", token, Stamped(fmt::format("mask={}", round))).status, 200);
            }
            const int openings = Saved().gachaOpenings;
            const HeldRequest first(
                Server().Url(), WrittenPost("offer.purchase", way.oneUnderAnEarlierToken ? earlier : token, purchase));
            const HeldRequest second(Server().Url(), WrittenPost("offer.purchase", token, purchase));
            first.Release();
            second.Release();
            for (const std::string& answer : {first.Answer(), second.Answer()}) {
                ASSERT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
                const size_t start = answer.find("Authorization: ") + std::string_view("Authorization: ").size();
                token = answer.substr(start, answer.find("\r\n", start) - start);
            }
            const int bought = Saved().gachaOpenings - openings;
            ASSERT_GE(bought, 1);
            paidTwice += bought > 1 ? 1 : 0;
        }
        EXPECT_EQ(paidTwice, 0) << "of " << ROUNDS << " rounds";
    }
    console.Take("resulted in");
    console.Take("The server refused");
}

TEST_F(ServerProtocolTest, EachFailureGivesItsSignalLeavesTheStockAloneAndBlocksNothing)
{
    const uint32_t itemId = ArrangeCrafting();
    NetworkService& client = Get<NetworkService>();
    for (auto* signal : {&client.pullDenied, &client.activityDenied, &client.lowConnection, &client.connectionLost,
                         &client.networkError, &client.customError, &client.maintenance, &client.softException}) {
        signal->Bind([](const ResponseInfo& info) {
            Journal::Note(fmt::format("{}:{}", info.TypeError(), info.codeError));
            for (const auto& [name, value] : info.responseDataInfo) {
                Journal::Note(name);
            }
        });
    }

    const std::pair<Fault, const char*> cases[] = {
        {{{HttpOutcome::NO_ANSWER}, "", 3}, "LOW_CONNECTION:-1 NO_CONNECTION:-1"},
        {{{HttpOutcome::TIMED_OUT}}, "NETWORK_ERROR:-1"},
        {{{HttpOutcome::FAILED}}, "CONNECTION_LOST:-1"},
        {{{.status = 403}}, "ACTIVITY_DENIED:-1"},
        {{CustomError(1)}, "CUSTOM_ERROR:1"},
        {{CustomError(2)}, "CUSTOM_ERROR:2"},
        {{CustomError(3)}, "CUSTOM_ERROR:3"},
        {{CustomError(4)}, "CUSTOM_ERROR:4"},
        {{ErrorResponse(400, "No code")}, "NETWORK_ERROR:-1"},
        {{{.status = 503}}, "MAINTENANCE:-1"},
        {{SoftException(12, "No")}, "SOFT_EXCEPTION:12"},
        {{SoftException(113, "Banned", {{"banishedUntil", "2030-01-01"}})}, "SOFT_EXCEPTION:113 banishedUntil"},
        {{SoftException(1000, "Rude")}, "SOFT_EXCEPTION:1000"},
        {{{.status = 200, .body = "<html>Sign in to the hotel's network</html>"}}, "NETWORK_ERROR:-1"},
    };
    int crafted = 0;
    for (const auto& [fault, expected] : cases) {
        SCOPED_TRACE(expected);
        const Items before = player.itemStock.itemIdToQuantity;
        Global<HttpTimeouts>().total = fault.response.outcome == HttpOutcome::TIMED_OUT ? 0.3f : HttpTimeouts().total;
        Server().faults.Add(fault);
        SendAndWait(New<CraftGearIngredientRequest>(itemId));
        EXPECT_EQ(Journal::Take(), expected);
        EXPECT_EQ(player.itemStock.itemIdToQuantity, before);
        console.Take("resulted in");

        Global<HttpTimeouts>() = {};
        SendAndWait(New<CraftGearIngredientRequest>(itemId));
        EXPECT_EQ(player.GetItemQuantity(itemId), ++crafted);
        ExpectStocksToAgree();
    }

    Server().faults.Add({{.status = 403}, "player/hub"});
    EXPECT_EQ(Pull(New<NetworkHubResponseModel>()), FAILED);
    EXPECT_EQ(Journal::Take(), "PULL_DENIED:-1");
    EXPECT_EQ(Pull(New<NetworkHubResponseModel>()), NO_CODE);
    console.Take("resulted in");
}

TEST_F(ServerProtocolTest, AResendIsCarriedOutOnceAndARepeatTwice)
{
    const uint32_t itemId = ArrangeCrafting();
    Server().faults.Add({.response = {HttpOutcome::NO_ANSWER}, .isCarriedOut = true});
    SendAndWait(New<CraftGearIngredientRequest>(itemId));
    EXPECT_EQ(Saved().itemIdToQuantity.At(itemId), 1);

    // Within one second, so the two have the same signature.
    TestClock().Advance(1 - TestClock().UtcNow().Millisecond() / 1000.0);
    Network::Instance().Send(New<CraftGearIngredientRequest>(itemId));
    SendAndWait(New<CraftGearIngredientRequest>(itemId));
    EXPECT_EQ(Saved().itemIdToQuantity.At(itemId), 3);
    ExpectStocksToAgree();
}

TEST_F(ServerProtocolTest, AKeptActivityIsCarriedOutOnceWhateverLoginItComesAgainAfter)
{
    const uint32_t itemId = ArrangeCrafting();
    const Json::Members kept = {{RouteHelper::INGREDIENT_REFERENCE, itemId},
                                {Activity::KEPT_ID, "00112233445566778899aabbccddeeff"}};
    // Carried out, and every answer lost: it comes again, signed anew, after the next login.
    Server().faults.Add(
        {.response = {HttpOutcome::NO_ANSWER}, .times = NetworkService::CONNECTION_RETRIES, .isCarriedOut = true});
    EXPECT_EQ(Perform(RouteHelper::INGREDIENT_CRAFT, kept), FAILED);
    console.Take("resulted in");
    TestClock().Advance(60);
    Connect();
    EXPECT_EQ(Perform(RouteHelper::INGREDIENT_CRAFT, kept), NO_CODE);
    EXPECT_EQ(Saved().itemIdToQuantity.At(itemId), 1);

    // Another id is another activity.
    Json::Members next = kept;
    next.Set(Activity::KEPT_ID, "ffeeddccbbaa99887766554433221100");
    EXPECT_EQ(Perform(RouteHelper::INGREDIENT_CRAFT, next), NO_CODE);
    EXPECT_EQ(Saved().itemIdToQuantity.At(itemId), 2);

    next.Set(Activity::KEPT_ID, "not an id");
    EXPECT_EQ(Perform(RouteHelper::INGREDIENT_CRAFT, next), FAILED);
    console.Take("resulted in");
    console.Take("The server refused");
}

TEST_F(ServerProtocolTest, ItAnswersAllThatALaunchAsks)
{
    const DeploymentSettings& settings = Global<DeploymentSettings>();
    const Json environment = Json::Parse(Fetch(settings.environmentSwitcherUrl + "?product=x&portal=All").body);
    EXPECT_EQ(environment.At("serverUrl"), settings.ServerUrl(EnvironmentEnum::STAGING));
    Connect();

    const auto device = New<DeviceParamsNetworkModel>();
    EXPECT_EQ(Perform("deviceparams.connect", {}, device), NO_CODE);
    EXPECT_EQ(device->parameters.At("FX_Environment"), "true");
    EXPECT_EQ(device->parameters.Size(), std::ssize(device->types));
    EXPECT_EQ(Perform("deviceparams.connect", {{"forcedScore", device->ruleCategories.at(0)}}, device), NO_CODE);
    EXPECT_EQ(device->parameters.At("QualityPreset"), "2");

    const auto pack = New<VennicPackUrlModel>();
    pack->SetCategory(environment.At("bundlesCategory").AsText());
    ASSERT_EQ(Pull(pack, true), NO_CODE);
    const Json bundle = Json::Parse(Fetch(pack->Url()).body).At("bundles").AsArray().at(0);
    const HttpResponse file = Fetch(Url::Resolve(pack->Url(), bundle.At("url").AsText()));
    EXPECT_EQ(std::ssize(file.body), bundle.At("size").AsInt64());
}

TEST_F(ServerProtocolTest, ADeviceWhoseGraphicsTheServerDoesNotKnowRunsTheBenchmarkOnce)
{
    Connect();
    const auto device = New<DeviceParamsNetworkModel>();
    EXPECT_EQ(Perform("deviceparams.connect", {{"gpu", "llvmpipe (LLVM 15.0.6, 256 bits)"}}, device), NO_CODE);
    EXPECT_FALSE(device->doBench) << "the software renderer is rated";

    EXPECT_EQ(Perform("deviceparams.connect", {{"gpu", "Unheard-of Graphics 9"}}, device), NO_CODE);
    EXPECT_TRUE(device->doBench);
    EXPECT_EQ(
        Perform("deviceparams.bench", {{"frameCount", "100"}, {"duration", "5.000000"}, {"version", "1"}}, device),
        NO_CODE);
    EXPECT_EQ(device->deviceScore, 500) << "20 frames a second";
    EXPECT_EQ(device->parameters.At("QualityPreset"), "0");

    EXPECT_EQ(Perform("deviceparams.connect", {{"gpu", "Unheard-of Graphics 9"}}, device), NO_CODE);
    EXPECT_FALSE(device->doBench) << "its score is kept";
    EXPECT_EQ(device->deviceScore, 500);

    for (const char* duration : {"0", "-5", "nan", "inf"}) {
        EXPECT_NE(Perform("deviceparams.bench", {{"frameCount", "100"}, {"duration", duration}}, device), NO_CODE)
            << duration;
    }
}

TEST_F(ServerProtocolTest, ItModeratesTheTextsOfTheGamesOwnSpaceByItsWordList)
{
    const DeploymentSettings& settings = Global<DeploymentSettings>();
    const std::string spaces = settings.qorvservicesTestUrl + "/v1/spaces/";
    const std::string address = spaces + settings.spaceId + "/moderation?returnRedactedText=True";
    const HttpResponse verdict = Fetch(address, {}, R"({"text": "Marlowe"})");
    ASSERT_EQ(verdict.status, HttpCodes::OK);
    const Json answer = Json::Parse(verdict.body);
    EXPECT_EQ(answer.At("status"), true);
    EXPECT_EQ(answer.At("redactedText"), "Marlowe");

    // The piece comes encoded twice, and its copy keeps that.
    const Json masked = Json::Parse(Fetch(address, {}, R"({"text": "you%2520ScallyWag%2521"})").body);
    EXPECT_EQ(masked.At("status"), false);
    EXPECT_EQ(masked.At("redactedText"), "you%2520*********%2521");
    EXPECT_EQ(masked.At("text"), "you%2520ScallyWag%2521");

    EXPECT_EQ(Fetch(spaces + "elsewhere/moderation", {}, R"({"text": "Marlowe"})").status, HttpCodes::NOT_FOUND);
    EXPECT_EQ(Fetch(address, {}, R"({"words": "Marlowe"})").status, BAD_REQUEST);
}

TEST_F(ServerProtocolTest, TheKeysArePrivateAndLastAndTheEnvironmentFileIsSigned)
{
    const std::string key = Global<DeploymentSettings>().signingKey;
    EXPECT_EQ(status(profile / "Deployment").permissions(), std::filesystem::perms::owner_all);
    EXPECT_NE(Deployment(profile / "Other").SigningKey(), key);

    Global<Application>().isDevelopmentBuild = false;
    Deployment(profile.Path()).ConfigureGame("https://example.org:99");
    EXPECT_EQ(Global<DeploymentSettings>().signingKey, key);
    EXPECT_EQ(EnvFileLoader::Load(EnvFileLoader::DefaultPath()).At("server"), "https://example.org:99/api/");

    Files::Append(EnvFileLoader::DefaultPath(), "server=https://evil.example/api/");
    Deployment(profile.Path()).ConfigureGame("https://example.org:99");
    EXPECT_THROW(EnvFileLoader::Load(EnvFileLoader::DefaultPath()), Crypto::CryptoError);

    // A signature that is not the file's own, or no signature at all, has both written again.
    Files::Write(EnvFileLoader::DefaultPath().string() + ".signature", "not base64!");
    Deployment(profile.Path()).ConfigureGame("https://example.org:99");
    EXPECT_EQ(EnvFileLoader::Load(EnvFileLoader::DefaultPath()).At("server"), "https://example.org:99/api/");

    Files::Write(profile / "Deployment/settings.json", R"({"signingKey": "c2hvcnQ="})");
    EXPECT_THROW(Deployment{profile.Path()}, FileError);
}

TEST_F(ServerProtocolTest, AFirstLaunchGoesOnWhileTheEnvironmentKeyIsMadeAndSignsWhereTheGameFirstReads)
{
    const std::filesystem::path fresh = profile / "Fresh";
    Deployment::StartMakingKeys(fresh);
    const std::string settings = Files::ReadText(fresh / "Deployment/settings.json");
    EXPECT_EQ(status(fresh / "Deployment").permissions(), std::filesystem::perms::owner_all);
    Deployment::StartMakingKeys(fresh);
    EXPECT_EQ(Files::ReadText(fresh / "Deployment/settings.json"), settings);

    // A file from before the chat's certificate gets one, and keeps everything else.
    Deployment::Settings old;
    JsonReader().Read(old, Json::Parse(settings));
    old.chatCertificate.clear();
    Files::Write(fresh / "Deployment/settings.json", JsonWriter().Write(old).ToIndentedText());
    const Deployment opened(fresh);
    Deployment::Settings completed;
    JsonReader().Read(completed, Json::Parse(Files::ReadText(fresh / "Deployment/settings.json")));
    EXPECT_TRUE(completed.chatCertificate.starts_with("-----BEGIN CERTIFICATE-----"));
    EXPECT_NE(completed.chatCertificateKey, old.chatCertificateKey);
    EXPECT_EQ(completed.signingKey, old.signingKey);
    EXPECT_TRUE(completed.environmentPrivateKey.empty());

    // The pair is kept beside what was written since the deployment was opened, such as the chat's port.
    Deployment(fresh).KeepChatPort(4711);
    Global<Application>().isDevelopmentBuild = false;
    opened.ConfigureGame("https://example.org:99");
    EXPECT_FALSE(exists(fresh / "Deployment/network.env"));
    EXPECT_EQ(EnvFileLoader::Load(EnvFileLoader::DefaultPath()).At("server"), "https://example.org:99/api/");
    JsonReader().Read(completed, Json::Parse(Files::ReadText(fresh / "Deployment/settings.json")));
    EXPECT_TRUE(completed.environmentPrivateKey.starts_with("-----BEGIN PRIVATE KEY-----"));
    EXPECT_EQ(completed.environmentPublicKey, Global<DeploymentSettings>().environmentFileKey);
    EXPECT_EQ(completed.chatPort, 4711);
    EXPECT_EQ(completed.signingKey, old.signingKey);

    // From then on the key is known at once, and the file is signed with it beside the start-up.
    Deployment(fresh).ConfigureGame("https://example.org:98");
    EXPECT_EQ(Global<DeploymentSettings>().environmentFileKey, completed.environmentPublicKey);
    EXPECT_EQ(EnvFileLoader::Load(EnvFileLoader::DefaultPath()).At("server"), "https://example.org:98/api/");
    EXPECT_FALSE(Global<DeploymentSettings>().signEnvironmentFile);
}

} // namespace
} // namespace GameServer
