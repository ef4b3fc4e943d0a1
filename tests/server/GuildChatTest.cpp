#include "base/object/Global.h"
#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "engine/loop/Clock.h"
#include "engine/web/WebRequest.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildResponseModels.h"
#include "game/data/mail/MailBoxModel.h"
#include "game/data/mail/MailConfig.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/net/router/NetworkErrors.h"
#include "server/Deployment.h"
#include "server/GuildActions.h"
#include "server/Refusals.h"
#include "server/Rules.h"
#include "server/guilds/GuildStore.h"
#include "server/http/HeldPolls.h"
#include "support/Descriptors.h"
#include "support/Eventually.h"
#include "support/game/ServedGameTest.h"
#include "support/server/ChatClient.h"

#include <fmt/format.h>
#include <future>
#include <gmock/gmock.h>
#include <httplib.h>

namespace GameServer {
namespace {

using enum RuleCode;
using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr const char* IRON_TIDE = "IRON_TIDE";
constexpr const char* MARROW = "sample-IRON_TIDE-1";
constexpr const char* DESSA = "sample-IRON_TIDE-3";
constexpr const char* OKAFOR = "sample-IRON_TIDE-4";

/// One entry of a log as the service answers it.
struct Entry
{
    int id = 0;
    std::string from;
    std::string fromName;
    std::string message;

    bool operator==(const Entry&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Entry& entry)
    {
        return out << entry.id << " " << entry.from << " '" << entry.fromName << "' " << entry.message;
    }
};

/// The chat service of the local server, spoken to as the game's chat client does: raw forms, the token last.
class GuildChatTest : public Testing::ServedGameTest
{
protected:
    GuildChatTest() { Connect(); }

    const std::string& Me() { return Get<Halberd::PlayerProgressionModel>().id; }

    /// Joins Iron Tide, which takes anyone, and keeps the chat's access from the next hub answer.
    void Join()
    {
        ASSERT_EQ(Perform(RouteHelper::GUILD_APPLY, {{RouteHelper::GUILD_ID, IRON_TIDE}}), NO_CODE);
        _chat = Hub()->guild->chat.value();
    }

    Ref<Halberd::NetworkGuildHubResponseModel> Hub()
    {
        auto hub = New<Halberd::NetworkGuildHubResponseModel>();
        EXPECT_EQ(Perform(RouteHelper::GUILD_HUB, {{"page", 0}, {"quantity", 3}}, hub), NO_CODE);
        return hub;
    }

    HttpResponse Post(const std::string& body)
    {
        const auto request = New<WebRequest>(HttpMethod::POST, Server().ChatUrl() + "meridian");
        request->message.body = body;
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return request->Response();
    }

    /// The fields, then the token.
    Json Ask(std::string_view fields, std::optional<std::string> token = std::nullopt)
    {
        const HttpResponse answer =
            Post(fmt::format("{}&qorvmobi_access_token={}", fields, token.value_or(_chat.qorvmobiAccessToken)));
        EXPECT_EQ(answer.status, HttpCodes::OK) << answer.body;
        return Json::Parse(answer.body);
    }

    Json Read(std::string_view bucket, std::string_view more = "")
    {
        return Ask(fmt::format("action=get&game_session_id={}&bucket={}&longpoll=10{}", _chat.id, bucket, more));
    }

    std::vector<Entry> Log(std::string_view bucket, std::string_view more = "")
    {
        const Json answer = Read(bucket, more);
        std::vector<Entry> entries;
        for (const Json& entry : answer.AsArray()) {
            const Json& data = entry.At("data");
            entries.push_back({static_cast<int>(entry.At("id").AsInt64()), data.At("from").AsText(),
                               data.At("fromName").AsText(), data.At("message").AsText()});
        }
        return entries;
    }

    Json Write(std::string_view bucket, std::string_view from, std::string_view text)
    {
        const std::string data = fmt::format(R"({{"from":"{}","fromName":"Anyone #1","message":"{}"}})", from, text);
        return Ask(fmt::format("action=set&game_session_id={}&bucket={}&data={}", _chat.id, bucket, data));
    }

    std::string MyName() { return Get<Halberd::PlayerModel>().PlayerUniqueName(); }

    Halberd::GuildChatConfig _chat;
};

TEST_F(GuildChatTest, OnlyTheOwnGuildsAnswersOpenItsChatToTheMemberAlone)
{
    const auto before = Hub();
    EXPECT_EQ(before->guild, nullptr);
    for (const Ref<Halberd::GuildConfig>& guild : before->guilds) {
        EXPECT_FALSE(guild->chat.has_value()) << guild->name;
    }

    Join();
    EXPECT_EQ("https://" + _chat.cluster, Server().ChatUrl() + "meridian");
    EXPECT_THAT(_chat.qorvmobiAccessToken, testing::MatchesRegex("[0-9a-f]{64}"));
    EXPECT_THAT(_chat.id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Hub()->guild->chat->qorvmobiAccessToken, _chat.qorvmobiAccessToken) << "a connected client keeps it";

    const Json clusters = Ask("action=clusters&productid=780");
    EXPECT_EQ(clusters.At("clusters"), Json(Json::Array{_chat.cluster}));
    EXPECT_EQ(Post("action=clusters&productid=780&qorvmobi_access_token").status, HttpCodes::ACCESS_DENIED);
    EXPECT_EQ(Post("action=clusters&productid=781&qorvmobi_access_token=" + _chat.qorvmobiAccessToken).status,
              HttpCodes::ACCESS_DENIED);
}

TEST_F(GuildChatTest, TheChatIsServedOverTlsAloneWithTheInstallationsOwnCertificate)
{
    Join();
    EXPECT_FALSE(Log("LogBucket").empty());

    const auto plain = New<WebRequest>(HttpMethod::POST, Server().Url() + "meridian");
    plain->message.body = "action=clusters&productid=780&qorvmobi_access_token=" + _chat.qorvmobiAccessToken;
    plain->Send();
    ASSERT_TRUE(RunUntil([&] { return plain->IsDone(); }));
    EXPECT_EQ(plain->Response().status, HttpCodes::NOT_FOUND);

    // Another installation's certificate for the same address.
    Global<HttpTrust>().loopbackCertificate = Crypto::GenerateSelfSignedCertificate("127.0.0.1").certificate;
    const HttpResponse refused =
        Post("action=clusters&productid=780&qorvmobi_access_token=" + _chat.qorvmobiAccessToken);
    EXPECT_EQ(refused.outcome, HttpOutcome::NO_ANSWER);
    EXPECT_EQ(refused.error, WebRequestErrors::CANNOT_CONNECT);
}

TEST_F(GuildChatTest, TheChatKeepsItsPortFromOneStartToTheNextUnlessAnotherProgramHasIt)
{
    const ServerOptions options{.profileFolder = profile.Path(), .contentFolder = Testing::BuildPath("content")};
    std::string moved;
    {
        // The game's own server still has the port.
        const LocalServer second(options);
        moved = second.ChatUrl();
        EXPECT_NE(moved, Server().ChatUrl());
        EXPECT_EQ(console.Take("is taken, so it moves"), 1);
    }
    const LocalServer third(options);
    EXPECT_EQ(third.ChatUrl(), moved);
}

TEST_F(GuildChatTest, TheLogShowsTheJoinAndAPollWithAStartGivesOnlyNewerEntries)
{
    Join();
    EXPECT_THAT(Log("LogBucket"), ElementsAre(Entry{1, "SYSTEM_JOIN", MyName(), Me()}));

    EXPECT_EQ(Write("ChatBucket", Me(), "Evening%20all").At("game_session_id"), _chat.id);
    EXPECT_EQ(Write("ChatBucket", Me(), "Quote%5C%22d").At("game_session_id"), _chat.id);
    EXPECT_THAT(Log("ChatBucket"),
                ElementsAre(Entry{1, Me(), MyName(), "Evening all"}, Entry{2, Me(), MyName(), "Quote\"d"}));
    EXPECT_THAT(Log("ChatBucket", "&start=2"), ElementsAre(Entry{2, Me(), MyName(), "Quote\"d"}));
    EXPECT_TRUE(Log("ChatBucket", "&start=3").empty()) << "answered at once on the virtual clock";
    EXPECT_THAT(Log("ChatBucket", "&start=1&end=1"), ElementsAre(Entry{1, Me(), MyName(), "Evening all"}));
    EXPECT_TRUE(Log("ChatBucket", "&start=2147483647").empty());
    EXPECT_EQ(Post("act%0Aion=get&bucket=%FF").status, 400);
    console.Take("is not text");
    EXPECT_TRUE(Log("ChatBucket", "&start=-2147483648&end=2147483647").empty());
}

TEST_F(GuildChatTest, AFirstPollGivesTheLatestPageOnly)
{
    Join();
    for (int index = 1; index <= 35; ++index) {
        Write("ChatBucket", Me(), std::to_string(index));
    }
    const std::vector<Entry> page = Log("ChatBucket");
    ASSERT_EQ(page.size(), 30);
    EXPECT_EQ(page.front().id, 6);
    EXPECT_EQ(page.back().message, "35");
}

TEST_F(GuildChatTest, AMemberWritesOnlyTheirOwnMessagesAndTheGuildsMessageOfTheDay)
{
    Join();
    const struct
    {
        std::string bucket;
        std::string from;
        std::string text;
        std::string error;
    } refusals[] = {
        {"ChatBucket", MARROW, "Mutiny", "forbidden"},
        {"LogBucket", Me(), "Hello", "forbidden"},
        {"TradeBucket", Me(), "Hello", "forbidden"},
        {"default", Me(), "Hello", "forbidden"},
        {"ChatBucket", "SYSTEM_MOTD", "Free%20gold", "forbidden"},
        {"ChatBucket", Me(), "%20%20", "bad_data"},
        {"ChatBucket", Me(), std::string(141, 'a'), "bad_data"},
        {"ChatBucket", Me(), "%25FF%25FE", "bad_data"},
        {"ChatBucket", Me(), "Red%251B%5B31m", "bad_data"},
        {"Elsewhere", Me(), "Hello", "unknown_bucket"},
    };
    for (const auto& refusal : refusals) {
        EXPECT_EQ(Write(refusal.bucket, refusal.from, refusal.text).At("error"), Json(refusal.error))
            << refusal.bucket << " " << refusal.from << " " << refusal.text;
    }
    Write("ChatBucket", "SYSTEM_MOTD", "Muster%20at%20dawn");
    EXPECT_THAT(Log("ChatBucket"), ElementsAre(Entry{1, "SYSTEM_MOTD", "", "Muster at dawn"}));
    EXPECT_EQ(Ask("action=stop&game_session_id=" + _chat.id).At("error"), "forbidden");
    EXPECT_EQ(Ask("action=bucket_list&game_session_id=" + _chat.id).AsArray().at(2),
              Json(Json::Members{{"id", "LogBucket"}, {"rights", "r"}, {"type", "log"}}));
}

TEST_F(GuildChatTest, LeavingRevokesTheTokenAndTheLogSaysSo)
{
    Join();
    const Halberd::GuildChatConfig chat = _chat;
    ASSERT_EQ(Perform(RouteHelper::GUILD_LEAVE), NO_CODE);
    EXPECT_EQ(Read("ChatBucket").At("error"), "unauthorized");
    EXPECT_EQ(Post("action=clusters&productid=780&qorvmobi_access_token=" + chat.qorvmobiAccessToken).status,
              HttpCodes::ACCESS_DENIED);

    Join();
    EXPECT_NE(_chat.qorvmobiAccessToken, chat.qorvmobiAccessToken);
    EXPECT_EQ(_chat.id, chat.id);
    const std::vector<Entry> log = Log("LogBucket");
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[1], (Entry{2, "SYSTEM_LEAVE", MyName(), Me()}));

    // Another guild's session is not opened by this token.
    std::string other;
    Server().EditGuilds([&](GuildStore& guilds) { other = guilds.Chat().Store().SessionOf("GULL_WATCH"); });
    EXPECT_EQ(Ask(fmt::format("action=get&game_session_id={}&bucket=ChatBucket&longpoll=10", other)).At("error"),
              "unknown_session");
}

TEST_F(GuildChatTest, TheSharedDocumentListsEveryMemberAndChangesRevisionAtEveryWrite)
{
    Join();
    const Json first = Read("default");
    const Json& members = first.At("data").At("data").At("members");
    ASSERT_EQ(members.AsArray().size(), 5);
    EXPECT_EQ(members.AsArray().back().At("_id"), Json(Me()));
    EXPECT_EQ(members.AsArray().back().AsObject().Size(), 17);
    EXPECT_FALSE(first.At("last_modified").AsText().empty());

    ASSERT_EQ(Perform(RouteHelper::GUILD_REQUEST, {{"reference", ServerRules().startingSoldierIdsByCell.At(3)}}),
              NO_CODE);
    const Json second = Read("default");
    EXPECT_NE(second.At("last_modified"), first.At("last_modified"));
    const Json& me = second.At("data").At("data").At("members").AsArray().back();
    EXPECT_EQ(me.At("soldierReference"), Json(ServerRules().startingSoldierIdsByCell.At(3)));
    EXPECT_EQ(me.At("requestLimit"), 4);
    EXPECT_EQ(me.At("donationLimit"), 1);
    EXPECT_THAT(Log("TradeBucket"), ElementsAre(Entry{1, "SYSTEM_REQUEST", MyName(), Me()}));
    EXPECT_EQ(Log("LogBucket").back(), (Entry{2, "SYSTEM_REQUEST", MyName(), Me()}));
}

/// Every change of the document wakes every member's chat and refreshes their guild, so a member's own visits to the
/// guild must not make one.
TEST_F(GuildChatTest, TheSharedDocumentShowsTheLastConnectionWhichTheMembersOwnRequestsLeaveAsItIs)
{
    Join();
    const Json first = Read("default");
    const Json connected = first.At("data").At("data").At("members").AsArray().back().At("connectedAt");

    TestClock().Advance(90);
    Hub();
    ASSERT_EQ(Perform(RouteHelper::GUILD_REQUEST, {{"reference", ServerRules().startingSoldierIdsByCell.At(3)}}),
              NO_CODE);
    const Json second = Read("default");
    EXPECT_EQ(second.At("data").At("data").At("members").AsArray().back().At("connectedAt"), connected);
    ASSERT_TRUE(Hub()->guild);
    EXPECT_EQ(Hub()->guild->members.At(Me())->connectedAt, connected.AsText());
    TestClock().Advance(90);
    Hub();
    EXPECT_EQ(Read("default").At("last_modified"), second.At("last_modified"));

    Connect();
    const Json third = Read("default");
    EXPECT_NE(third.At("last_modified"), second.At("last_modified"));
    EXPECT_NE(third.At("data").At("data").At("members").AsArray().back().At("connectedAt"), connected);
}

/// Gives Dessa a running request for the player's first soldier, as the script words do.
class GuildDonationTest : public GuildChatTest
{
protected:
    GuildDonationTest()
    {
        Join();
        _soldierId = ServerRules().startingSoldierIdsByCell.At(3);
        _tokenId = ServerRules().items.tokenIdsBySoldierId.At(_soldierId);
        Server().EditGuilds([&](GuildStore& guilds) {
            GuildRecord guild = guilds.Find(IRON_TIDE).value();
            GuildMemberRecord& dessa = guild.members.At(DESSA);
            dessa.soldierReference = _soldierId;
            dessa.requestLimit = 2;
            dessa.donationLimit = 1;
            dessa.requestTimeoutAt = DateTime(2100, 1, 1);
            guilds.Save(guild);
        });
    }

    int Donate(std::string_view requester, Ref<Halberd::NetworkDonateInGuildInfoResponseModel> answer = {})
    {
        return Perform(RouteHelper::GUILD_DONATE, {{RouteHelper::PLAYER_ID, requester}}, std::move(answer));
    }

    uint32_t _soldierId = 0;
    uint32_t _tokenId = 0;
};

TEST_F(GuildDonationTest, ADonationPaysTheDonorAndNeverGoesPastTheDonorsLimit)
{
    Arrange([&](Player& player) { player.Give(_tokenId, 3); });
    const int tokens = Saved().itemIdToQuantity.GetOr(_tokenId, 0);
    const int cash = Saved().itemIdToQuantity.GetOr(ItemIdHelper::CASH, 0);

    auto answer = New<Halberd::NetworkDonateInGuildInfoResponseModel>();
    ASSERT_EQ(Donate(DESSA, answer), NO_CODE);
    EXPECT_TRUE(answer->result);
    EXPECT_EQ(answer->requestValue, 1);
    EXPECT_EQ(Saved().itemIdToQuantity.At(_tokenId), tokens - 1);
    EXPECT_EQ(Saved().itemIdToQuantity.At(ItemIdHelper::CASH), cash + 200);

    auto second = New<Halberd::NetworkDonateInGuildInfoResponseModel>();
    ASSERT_EQ(Donate(DESSA, second), NO_CODE);
    EXPECT_FALSE(second->result);
    EXPECT_EQ(second->requestValue, 1);
    EXPECT_EQ(Saved().itemIdToQuantity.At(_tokenId), tokens - 1);

    const GuildMemberRecord dessa = [&] {
        GuildMemberRecord found;
        Server().EditGuilds([&](GuildStore& guilds) { found = guilds.Find(IRON_TIDE)->members.At(DESSA); });
        return found;
    }();
    EXPECT_EQ(dessa.requestValue, 1);
    EXPECT_EQ(Hub()->guild->members.At(DESSA)->donationValue, 1);
}

TEST_F(GuildDonationTest, ADonationWithoutTokensOrToNobodyAskingIsRefused)
{
    Arrange([&](Player& player) { player.Spend(_tokenId, player.Quantity(_tokenId)); });
    EXPECT_EQ(Donate(DESSA), static_cast<int>(NOT_ENOUGH_ITEMS));
    EXPECT_EQ(Donate(Me()), static_cast<int>(INVALID_CHOICE));
    EXPECT_EQ(Donate("sample-GULL_WATCH-1"), static_cast<int>(UNKNOWN_REFERENCE));

    auto answer = New<Halberd::NetworkDonateInGuildInfoResponseModel>();
    ASSERT_EQ(Donate(OKAFOR, answer), NO_CODE);
    EXPECT_FALSE(answer->result);
}

TEST_F(GuildDonationTest, ARequestRunsOnceAtATime)
{
    const uint32_t soldierId = _soldierId;
    ASSERT_EQ(Perform(RouteHelper::GUILD_REQUEST, {{"reference", soldierId}}), NO_CODE);
    EXPECT_EQ(Perform(RouteHelper::GUILD_REQUEST, {{"reference", soldierId}}), static_cast<int>(ALREADY_DONE));
    EXPECT_EQ(Perform(RouteHelper::GUILD_REQUEST, {{"reference", 12345}}), static_cast<int>(ALREADY_DONE));
    EXPECT_FALSE(Hub()->guild->tokenRequestDate.empty());

    // Dessa's request was set aside from the route, so it has no entry there.
    EXPECT_THAT(Log("TradeBucket"), ElementsAre(Entry{1, "SYSTEM_REQUEST", MyName(), Me()}));
}

TEST_F(GuildChatTest, TheGuildsOtherMembersSpeakGiveLeaveAndPutOutAsTheRoutesWouldHaveThem)
{
    Join();
    const uint32_t soldierId = ServerRules().startingSoldierIdsByCell.At(3);
    const uint32_t tokenId = ServerRules().items.tokenIdsBySoldierId.At(soldierId);
    const int tokens = Saved().itemIdToQuantity.GetOr(tokenId, 0);
    ASSERT_EQ(Perform(RouteHelper::GUILD_REQUEST, {{"reference", soldierId}}), NO_CODE);

    Server().ActInGuilds([&](GuildActions& guilds) {
        guilds.Donate(guilds.FindMember("Quillan"), Me());
        guilds.Say(MARROW, "Welcome aboard");
        guilds.Leave(MARROW);
    });
    EXPECT_EQ(Saved().itemIdToQuantity.At(tokenId), tokens + 1);
    EXPECT_EQ(Hub()->guild->members.At(Me())->requestValue, 1);
    EXPECT_THROW(Server().ActInGuilds([&](GuildActions& guilds) { guilds.Donate(guilds.FindMember("Quillan"), Me()); }),
                 InvalidOperationError)
        << "one token each at rank 1";

    EXPECT_THAT(Log("ChatBucket"), ElementsAre(Entry{1, MARROW, "Marrow #1001", "Welcome aboard"}));
    const std::vector<Entry> log = Log("LogBucket");
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[2], (Entry{3, "SYSTEM_LEAVE", "Marrow #1001", MARROW}));
    EXPECT_EQ(log[3], (Entry{4, "SYSTEM_PROMOTE", "Quillan #1002", "sample-IRON_TIDE-2"}));

    EXPECT_THROW(Server().ActInGuilds([&](GuildActions& guilds) { guilds.Kick(OKAFOR, Me()); }), InvalidOperationError)
        << "a recruit puts nobody out";
    Server().ActInGuilds([&](GuildActions& guilds) { guilds.Kick(guilds.FindMember("Quillan"), Me()); });
    EXPECT_EQ(Hub()->guild, nullptr);
    EXPECT_EQ(Read("LogBucket").At("error"), "unauthorized");
}

/// A play names a member at the entry's limit, so that the screens show such a name wherever a member's name stands.
TEST_F(GuildChatTest, ASampleMemberTakesANameThatTheEntryTakesAndSpeaksUnderIt)
{
    Join();
    Server().ActInGuilds([&](GuildActions& guilds) {
        guilds.Rename(MARROW, "മോഹന്‍ലാല്‍ അരുൺ");
        guilds.Say(guilds.FindMember("മോഹന്‍ലാല്‍ അരുൺ"), "Welcome aboard");
    });
    EXPECT_THAT(Log("ChatBucket"), ElementsAre(Entry{1, MARROW, "മോഹന്‍ലാല്‍ അരുൺ #1001",
                                                     "Welcome aboard"}));
    EXPECT_EQ(Hub()->guild->members.At(MARROW)->username, "മോഹന്‍ലാല്‍ അരുൺ");

    for (const char* unfit : {"", "Maximilian Brooks", "Ada\u202EEve", "Ada\nEve", " Ada", "Ada\xFF"}) {
        EXPECT_THROW(Server().ActInGuilds([&](GuildActions& guilds) { guilds.Rename(DESSA, unfit); }),
                     InvalidOperationError)
            << "'" << unfit << "' is no name that the entry takes";
    }
    EXPECT_THROW(Server().ActInGuilds([&](GuildActions& guilds) { guilds.Rename(Me(), "Marlowe"); }),
                 InvalidOperationError)
        << "a player renames themselves";
}

TEST_F(GuildChatTest, ALeadersMailReachesTheInboxAndIsReadOnceOpened)
{
    Join();
    Server().ActInGuilds([&](GuildActions& guilds) { guilds.Mail(MARROW, Me(), "Muster at the lighthouse"); });

    auto mailBox = New<Halberd::MailBoxModel>();
    ASSERT_EQ(Pull(mailBox), NO_CODE);
    ASSERT_TRUE(mailBox->messages.Contains("guild-mail-1"));
    const Halberd::MailConfig& mail = *mailBox->messages.At("guild-mail-1");
    EXPECT_EQ(mail.title, "INBOX_GUILD_DIRECT_NAME");
    EXPECT_FALSE(mail.read);
    EXPECT_EQ(mail.icon, "GP_01");

    auto details = New<Halberd::NetworkMailResponseModel>();
    details->messageId = "guild-mail-1";
    ASSERT_EQ(Pull(details, true), NO_CODE);
    EXPECT_EQ(details->body, "Muster at the lighthouse");
    ASSERT_EQ(Pull(mailBox), NO_CODE);
    EXPECT_TRUE(mailBox->messages.At("guild-mail-1")->read);
    ASSERT_TRUE(mailBox->messages.At("guild-mail-1")->from);
    EXPECT_EQ(mailBox->messages.At("guild-mail-1")->from->username, "Marrow");
}

/// A server on the device's clock, whose polls wait for something new.
class GuildChatPollTest : public GuildChatTest
{
protected:
    GuildChatPollTest() { Start(std::chrono::seconds(60)); }

    /// Again, on the same profile, once the server before it has ended.
    void Start(std::chrono::milliseconds pollHold)
    {
        _server.emplace(ServerOptions{.profileFolder = _profile.Path(),
                                      .contentFolder = Testing::BuildPath("content"),
                                      .chatPollHold = pollHold});
        _server->EditGuilds(
            [&](GuildStore& guilds) { _waiter = guilds.Chat().AccessOf(*guilds.Find(IRON_TIDE), DESSA); });
        _chatClient.emplace(_server->ChatUrl(), Deployment(_profile.Path()).ChatCertificate().certificate);
    }

    /// On a thread of its own, as the server holds it.
    std::future<Json> Poll(int start)
    {
        return PostAsync(
            fmt::format("action=get&game_session_id={}&bucket=ChatBucket&longpoll=10&start={}", Session(), start));
    }

    /// Once the server holds it, or it has ended. One at a time, handshakes are quick even on a slow machine, where
    /// many at once could take longer than the server waits for a silent client.
    std::future<Json> HeldPoll(int start)
    {
        const int held = _server->tally.Count("/meridian/get");
        std::future<Json> poll = Poll(start);
        while (_server->tally.Count("/meridian/get") == held &&
               poll.wait_for(std::chrono::milliseconds(10)) == std::future_status::timeout) {
        }
        return poll;
    }

    /// `count` polls that the server holds, a few on their way at a time, as many handshakes at once could take longer
    /// than the server waits for a silent client on a slow machine. One whose connection failed is sent again. Under
    /// the thread sanitizer 200 take some 40 seconds, within the polls' hold.
    std::vector<std::future<Json>> HoldPolls(int count, int start)
    {
        constexpr size_t MOST_ON_THEIR_WAY = 4;
        const int before = _server->tally.Count("/meridian/get");
        const auto held = [&] { return static_cast<size_t>(_server->tally.Count("/meridian/get") - before); };
        std::vector<std::future<Json>> polls;
        const auto sendOrPause = [&] {
            std::erase_if(polls,
                          [](const std::future<Json>& poll) { return poll.wait_for(0s) == std::future_status::ready; });
            if (polls.size() < static_cast<size_t>(count) && polls.size() < held() + MOST_ON_THEIR_WAY) {
                polls.push_back(Poll(start));
            } else {
                Testing::PauseAMoment();
            }
        };
        Testing::Eventually([&] { return held() >= static_cast<size_t>(count); }, sendOrPause, 50s);
        return polls;
    }

    std::string Session() const { return _waiter.At("id").AsText(); }

    /// `message` in the chat, from the member `from` whose access is `access`.
    std::future<Json> Write(std::string_view from, std::string_view message, const Json& access)
    {
        return _chatClient->Write(access, from, message);
    }

    /// Signed as the game signs it, with the server's own key.
    httplib::Result LogIn()
    {
        const int64_t now = SystemClock().UtcNow().ToUnixSeconds();
        const std::string body = fmt::format("guid={}&timestamp={}", GUID, now);
        const std::string signature =
            Base64::Encode(Crypto::HmacSha256(Deployment(_profile.Path()).SigningKey(), body));
        httplib::Client client(_server->Url().substr(0, _server->Url().size() - 1));
        client.set_read_timeout(Testing::NEVER);
        return client.Post("/api/login", {{"Signature", signature}}, body, "application/x-www-form-urlencoded");
    }

    /// The fields, then the waiting member's token.
    std::future<Json> PostAsync(std::string fields) { return PostAsync(std::move(fields), _waiter); }

    /// The fields, then the token of the member's `access`, on a connection of its own. Null when the server hung up.
    std::future<Json> PostAsync(std::string fields, const Json& access)
    {
        return _chatClient->Post(std::move(fields), access);
    }

    Testing::TemporaryFolder _profile;
    std::optional<LocalServer> _server;
    Json _waiter;
    std::optional<Testing::ChatClient> _chatClient;
};

TEST_F(GuildChatPollTest, APollWaitsForTheNextEntryAndAStopEndsItsWait)
{
    std::future<Json> poll = Poll(1);
    ASSERT_EQ(poll.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    _server->ActInGuilds([&](GuildActions& guilds) { guilds.Say(MARROW, "Anyone there"); });
    const Json answer = poll.get();
    ASSERT_EQ(answer.AsArray().size(), 1);
    EXPECT_EQ(answer.AsArray()[0].At("data").At("message"), "Anyone there");

    // Only a poll that the server holds is answered as it ends: one still coming is dropped with the connection.
    _server->tally.Start("/meridian/get");
    std::future<Json> waiting = HeldPoll(2);
    ASSERT_EQ(waiting.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    _server.reset();
    EXPECT_EQ(waiting.wait_for(Testing::NEVER), std::future_status::ready);
}

// A process out of descriptors lets its oldest held poll go: the chat's is answered with what the end of its wait
// would give, nothing new, while its hold is far from over.
TEST_F(GuildChatPollTest, AHeldPollThatIsLetGoIsAnsweredAsAtTheEndOfItsWait)
{
    _server.reset();
    Start(2 * Testing::NEVER);
    _server->tally.Start("/meridian/get");
    std::future<Json> poll = HeldPoll(2);
    Testing::Eventually([] { return HeldPolls::LetGoOldest(); });
    ASSERT_EQ(poll.wait_for(Testing::NEVER), std::future_status::ready);
    const Json answer = poll.get();
    ASSERT_TRUE(answer.IsArray()) << answer.ToText();
    EXPECT_TRUE(answer.AsArray().empty());
}

// Many more polls than the server has threads for them, which wait for an entry that no one writes, as a member
// who means harm could keep: the other members' polls, writes and logins are answered as ever.
TEST_F(GuildChatPollTest, PollsPastTheThreadsForThemDelayNoMessageAndNoLogin)
{
    constexpr int HELD = 200;
    constexpr int FAR_AHEAD = 1'000'000;
    _server->tally.Start("/meridian/get");
    std::vector<std::future<Json>> strays = HoldPolls(HELD, FAR_AHEAD);
    ASSERT_EQ(_server->tally.Count("/meridian/get"), HELD);
    std::future<Json> poll = HeldPoll(1);

    const std::string data = fmt::format(R"({{"from":"{}","fromName":"Dessa","message":"Holding"}})", DESSA);
    std::future<Json> written =
        PostAsync(fmt::format("action=set&game_session_id={}&bucket=ChatBucket&data={}", Session(), data));
    ASSERT_EQ(written.wait_for(Testing::NEVER), std::future_status::ready);
    EXPECT_FALSE(written.get().Contains("error"));
    ASSERT_EQ(poll.wait_for(Testing::NEVER), std::future_status::ready);
    const Json answer = poll.get();
    ASSERT_EQ(answer.AsArray().size(), 1u) << answer.ToText();
    EXPECT_EQ(answer.AsArray()[0].At("data").At("message"), "Holding");
    const httplib::Result login = LogIn();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status, HttpCodes::OK) << login->body;
    // All of it while the strays were held: none of it waited for a stray to be answered.
    int answered = 0;
    for (std::future<Json>& stray : strays) {
        answered += stray.wait_for(0s) == std::future_status::ready && stray.get().IsArray() ? 1 : 0;
    }
    EXPECT_EQ(answered, 0);

    // The server ends with every stray still held, and answers each as it goes.
    _server.reset();
    for (std::future<Json>& stray : strays) {
        EXPECT_TRUE(!stray.valid() || stray.wait_for(Testing::NEVER) == std::future_status::ready);
    }
}

TEST_F(GuildChatPollTest, HeldPollsNeverDelayAMessage)
{
    constexpr int HELD = 20;
    _server->tally.Start("/meridian/get");
    std::vector<std::future<Json>> polls;
    for (int index = 0; index < HELD; ++index) {
        polls.push_back(HeldPoll(1));
    }
    ASSERT_EQ(_server->tally.Count("/meridian/get"), HELD);

    // Held for far longer than a write takes: had the write waited for the polls, they would have ended empty.
    const std::string data = fmt::format(R"({{"from":"{}","fromName":"Dessa","message":"Holding"}})", DESSA);
    const Json written =
        PostAsync(fmt::format("action=set&game_session_id={}&bucket=ChatBucket&data={}", Session(), data)).get();
    EXPECT_FALSE(written.Contains("error")) << written.ToText();
    for (std::future<Json>& poll : polls) {
        EXPECT_EQ(poll.get().AsArray().size(), 1u);
    }
}

// Members who mean harm hold every poll that the chat's listener holds at once but one, and poll again as soon as
// each is answered, while four writers write as fast as they can: another member's message is taken, and reaches that
// member's poll, before more than a few of the writers' messages that came after it. The time that it takes is the
// server's benchmark's.
TEST_F(GuildChatPollTest, HeldPollsAndBusyWritersDelayNoOtherMembersMessage)
{
    constexpr int WRITERS = 4;
    /// Far more of the writers' messages than a fair turn lets them write while the honest one is taken and delivered,
    /// and few enough that one left waiting behind them is seen at once.
    constexpr int MOST_NOISE_BEFORE = 50 * WRITERS;
    Json okafor;
    _server->EditGuilds([&](GuildStore& guilds) { okafor = guilds.Chat().AccessOf(*guilds.Find(IRON_TIDE), OKAFOR); });
    std::atomic<bool> isDone = false;
    std::atomic<int> noise = 0;

    const auto pollFrom = [&](const Json& access, std::string_view message) {
        return _chatClient->PollUntil(access, message, isDone);
    };

    _server->tally.Start("/meridian/get");
    std::vector<std::future<bool>> pollers;
    for (size_t poller = 0; poller + 1 < HttpListener::MOST_HELD_POLLS; ++poller) {
        pollers.push_back(std::async(std::launch::async, pollFrom, _waiter, "never written"));
        // A few handshakes at a time, as in HoldPolls.
        while (_server->tally.Count("/meridian/get") + 4 < static_cast<int>(pollers.size())) {
            std::this_thread::sleep_for(10ms);
        }
    }
    std::vector<std::future<void>> writers;
    for (int writer = 0; writer < WRITERS; ++writer) {
        writers.push_back(std::async(std::launch::async, [&] {
            while (!isDone) {
                Write(DESSA, "Noise", _waiter).wait();
                ++noise;
            }
        }));
    }
    // Until the writers' messages have answered the polls a few times over.
    while (noise < 4 * WRITERS) {
        std::this_thread::sleep_for(10ms);
    }

    std::future<bool> delivered = std::async(std::launch::async, pollFrom, okafor, "Honest");
    const int before = noise;
    std::future<Json> written = Write(OKAFOR, "Honest", okafor);
    // The writers' messages answered until `done` is, or nothing once more of them than the most have been.
    const auto noiseUntil = [&](const auto& done) -> std::optional<int> {
        bool isReady = false;
        // The wait for `done` is the pause between two looks.
        Testing::Eventually(
            [&] {
                isReady = done.wait_for(10ms) == std::future_status::ready;
                return isReady || noise - before > MOST_NOISE_BEFORE;
            },
            [] {});
        return isReady ? std::optional(noise - before) : std::nullopt;
    };
    const std::optional<int> untilWritten = noiseUntil(written);
    const std::optional<int> untilDelivered = noiseUntil(delivered);
    isDone = true;
    // The server ends with the polls still held, and answers each as it goes.
    _server.reset();
    ASSERT_TRUE(untilWritten) << "the honest message was not taken before " << MOST_NOISE_BEFORE << " of the noise";
    const Json answer = written.get();
    EXPECT_TRUE(answer.IsObject() && !answer.Contains("error")) << answer.ToText();
    ASSERT_TRUE(untilDelivered) << "the honest message was not delivered before " << MOST_NOISE_BEFORE
                                << " of the noise";
    EXPECT_TRUE(delivered.get());
}

// A write answers every poll that the chat's listener holds, and each comes again at once on a new connection, as the
// game's client does, while an honest member writes again: the listener reads all of them, however long their
// handshakes take, and lets none go before its answer.
TEST_F(GuildChatPollTest, PollsThatAWriteAnswersAllAtOnceAreNeverLetGoWhenTheyComeAgain)
{
    constexpr size_t POLLERS = HttpListener::MOST_HELD_POLLS - 1;
    // Each poll's two sides, and as many again coming or going.
    ASSERT_TRUE(Testing::MayOpen(4 * HttpListener::MOST_HELD_POLLS));
    Json okafor;
    _server->EditGuilds([&](GuildStore& guilds) { okafor = guilds.Chat().AccessOf(*guilds.Find(IRON_TIDE), OKAFOR); });
    const auto poll = [&](int64_t start, const Json& access) {
        return PostAsync(
            fmt::format("action=get&game_session_id={}&bucket=ChatBucket&longpoll=10&start={}", Session(), start),
            access);
    };
    // Polls for the first entry until one is answered, sent again a few times if the server hung up before it was
    // held, then at once for the next: that poll's answer, null if the server hung up.
    const auto pollTwice = [&](const Json& access) {
        for (int tries = 0; tries < 10 && !poll(1, access).get().IsArray(); ++tries) {
        }
        return poll(2, access).get();
    };

    _server->tally.Start("/meridian/get");
    std::vector<std::future<Json>> pollers;
    for (size_t poller = 0; poller < POLLERS; ++poller) {
        pollers.push_back(std::async(std::launch::async, pollTwice, _waiter));
        // A few handshakes at a time, as in HoldPolls.
        while (_server->tally.Count("/meridian/get") + 4 < static_cast<int>(pollers.size())) {
            std::this_thread::sleep_for(10ms);
        }
    }
    std::future<Json> honest = std::async(std::launch::async, pollTwice, okafor);
    while (_server->tally.Count("/meridian/get") < static_cast<int>(POLLERS + 1)) {
        std::this_thread::sleep_for(10ms);
    }

    const Json first = Write(OKAFOR, "First", okafor).get();
    const Json second = Write(OKAFOR, "Honest", okafor).get();
    EXPECT_TRUE(first.IsObject() && !first.Contains("error")) << first.ToText();
    EXPECT_TRUE(second.IsObject() && !second.Contains("error")) << second.ToText();
    const Json delivered = honest.get();
    ASSERT_TRUE(delivered.IsArray()) << "the honest member's poll was let go";
    ASSERT_EQ(delivered.AsArray().size(), 1u) << delivered.ToText();
    EXPECT_EQ(delivered.AsArray()[0].At("data").At("message"), "Honest");
    const auto letGo =
        std::ranges::count_if(pollers, [](std::future<Json>& poller) { return !poller.get().IsArray(); });
    EXPECT_EQ(letGo, 0) << "of " << POLLERS << " polls that came again";
}

} // namespace
} // namespace GameServer
