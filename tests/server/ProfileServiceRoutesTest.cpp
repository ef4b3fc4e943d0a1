#include "server/routes/ProfileServiceRoutes.h"

#include "base/json/Json.h"
#include "base/text/Encodings.h"
#include "engine/web/WebRequest.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/online/notifications/MeridianRegistration.h"
#include "game/online/profile/UserProfileManager.h"
#include "server/Refusals.h"
#include "server/http/Responses.h"
#include "server/players/PlayerStore.h"
#include "support/TestPaths.h"
#include "support/game/ServedGameTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace GameServer {
namespace {

using Halberd::InitStatus;
using Halberd::MailboxReadJson;
using Halberd::MeridianRegistration;
using Halberd::UserProfileManager;

/// The profile manager and the push token's registration against the profile service's stand-in, over TLS.
class ProfileServiceRoutesTest : public Testing::ServedGameTest
{
protected:
    static UserProfileManager& Manager() { return UserProfileManager::Instance(); }

    static std::string ProfileUrl()
    {
        return "https://" + Global<DeploymentSettings>().meridianProductionHost +
               std::string(ProfileServiceRoutes::PREFIX);
    }

    static const std::string& ProductId() { return Global<DeploymentSettings>().productId; }

    void Init(const std::string& productId)
    {
        Manager().Init(ProfileUrl(), productId);
        ASSERT_TRUE(RunUntil([] { return Manager().initStatus() != InitStatus::INIT_IN_PROGRESS; }));
    }

    /// What the callback got.
    std::string RegisterToken(const std::string& token, const std::string& deviceUid, const std::string& productId)
    {
        std::optional<std::string> answer;
        MeridianRegistration::RegisterNotificationToken(token, deviceUid, productId,
                                                        MeridianRegistration::Environment::Prod,
                                                        [&](std::string body) { answer = std::move(body); }, {});
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or("");
    }

    /// The federated id and access token of the device, registered as the game registers its push token.
    std::pair<std::string, std::string> RegisterDevice(const std::string& deviceUid)
    {
        const Json device = Json::Parse(RegisterToken("push-1", deviceUid, ProductId())).At("device");
        return {device.At("federated_id").AsText(), device.At("qorvmobi_access_token").AsText()};
    }

    /// The federated id and access token of device B, registered as the game registers its push token, once the
    /// game's own device is: a message of the game's is in its mailbox, which it has listed, so it has used its token.
    std::pair<std::string, std::string> UsedDeviceB()
    {
        Init(ProductId());
        EXPECT_EQ(Manager().initStatus(), InitStatus::INIT_SUCCESS);
        auto device = RegisterDevice("device-B");
        EXPECT_EQ(Send({device.first}, "For B"), std::nullopt);
        EXPECT_EQ(Ask("action=get_messagebox&qorvmobi_access_token=" + device.second).status, HttpCodes::OK);
        return device;
    }

    /// A registration that comes with an access token, as no client of the game's sends one.
    Json RegisterWithToken(const std::string& pushToken, const std::string& deviceUid, const std::string& accessToken)
    {
        const std::string url =
            fmt::format("{}?action=register&deviceuid={}&productid={}&qorvmobi_access_token={}"
                        "&gcm_regid={}",
                        ProfileUrl(), PercentEncoding::Encode(deviceUid), PercentEncoding::Encode(ProductId()),
                        PercentEncoding::Encode(accessToken), PercentEncoding::Encode(pushToken));
        const auto request = New<WebRequest>(HttpMethod::GET, url);
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return Json::Parse(request->Response().body);
    }

    /// Answers the query at once, as the service's listener would.
    static HttpResponse Ask(const std::string& query)
    {
        return Server().Serve({.url = fmt::format("{}?{}&productid={}", ProfileServiceRoutes::PREFIX, query,
                                                  PercentEncoding::Encode(ProductId()))});
    }

    /// A new device's federated id and access token.
    static std::pair<std::string, std::string> NewDevice()
    {
        const Json device = Json::Parse(Ask("action=register&deviceuid=&gcm_regid=push").body).At("device");
        return {device.At("federated_id").AsText(), device.At("qorvmobi_access_token").AsText()};
    }

    /// The status of a message sent with the token to each of the destinations, which may come more than once, with
    /// the `fields` given.
    static int SendAs(const std::string& token, const std::vector<std::string>& destinations, int number,
                      std::string_view fields = "")
    {
        const std::string query =
            fmt::format("action=send_message&destinations={}&message={}&qorvmobi_access_token={}{}",
                        fmt::join(destinations, "|"), number, token, fields);
        return Ask(query).status;
    }

    /// The ids of the messages in the mailbox of the token.
    static std::vector<std::string> MessageIds(const std::string& token)
    {
        const Json listed = Json::Parse(Ask("action=get_messagebox&qorvmobi_access_token=" + token).body);
        std::vector<std::string> ids;
        for (const Json& entry : listed.AsArray()) {
            ids.push_back(entry.At("message_id").AsText());
        }
        return ids;
    }

    /// The message as its recipient reads it.
    static Json Read(const std::string& id, const std::string& token)
    {
        return Json::Parse(
            Ask(fmt::format("action=read_message&messageid={}&qorvmobi_access_token={}", id, token)).body);
    }

    std::optional<std::string> Send(const std::vector<std::string>& to, const std::string& message)
    {
        std::optional<std::optional<std::string>> outcome;
        Manager().MailboxSend([&](std::optional<std::string> error) { outcome = std::move(error); }, to, message,
                              std::nullopt, std::nullopt, "Orders");
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
        return outcome.value_or("not called");
    }

    std::pair<std::optional<std::vector<MailboxReadJson>>, std::optional<std::string>> Get()
    {
        std::optional<std::pair<std::optional<std::vector<MailboxReadJson>>, std::optional<std::string>>> outcome;
        Manager().MailboxGet(
            [&](auto messages, auto error) { outcome.emplace(std::move(messages), std::move(error)); });
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(std::pair{std::nullopt, "not called"});
    }

    /// The service stays silent until the client gives up, which it soon does.
    static void Stall(std::string path)
    {
        Global<HttpTimeouts>().total = 1;
        Server().faults.Add({.response = {.outcome = HttpOutcome::TIMED_OUT}, .path = std::move(path)});
    }
};

TEST_F(ProfileServiceRoutesTest, DevicesRegisterAndTheMailboxCarriesAMessageFromOneFederatedIdToAnother)
{
    Init(ProductId());
    ASSERT_EQ(Manager().initStatus(), InitStatus::INIT_SUCCESS);
    const std::string sender = Manager().FederatedId();
    EXPECT_FALSE(sender.empty());
    EXPECT_FALSE(Manager().accessToken.empty());

    // A second device registers its push token, which comes through whole.
    const Json answer = Json::Parse(RegisterToken("push token&gcm_regid=x", "device-B", ProductId()));
    const std::string recipient = answer.At("device").At("federated_id").AsText();
    const std::string recipientToken = answer.At("device").At("qorvmobi_access_token").AsText();
    const std::vector<ProfileServiceRoutes::Device> devices = Server().ProfileService().Devices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[1].federatedId, recipient);
    EXPECT_EQ(devices[1].deviceUid, "device-B");
    EXPECT_EQ(devices[1].pushToken, "push token&gcm_regid=x");

    EXPECT_EQ(Send({recipient}, "Hold the pier & wait"), std::nullopt);
    const std::string senderToken = Manager().accessToken;
    Manager().accessToken = recipientToken;
    const auto [messages, error] = Get();
    EXPECT_EQ(error, std::nullopt);
    ASSERT_TRUE(messages);
    ASSERT_EQ(messages->size(), 1u);
    EXPECT_EQ(messages->front().fromFedid, sender);
    EXPECT_EQ(messages->front().title, "Orders");
    EXPECT_EQ(messages->front().message, "Hold the pier & wait");

    // Read, it is gone.
    EXPECT_EQ(Get().first, std::nullopt);
    Manager().accessToken = senderToken;
}

TEST_F(ProfileServiceRoutesTest, AKnownDeviceKeepsItsFederatedIdAndTokenForItsOwnerAlone)
{
    Init(ProductId());
    ASSERT_EQ(Manager().initStatus(), InitStatus::INIT_SUCCESS);
    const std::string senderToken = Manager().accessToken;
    const auto [federatedId, ownerToken] = RegisterDevice("device-B");
    EXPECT_EQ(Send({federatedId}, "For B alone"), std::nullopt);

    // Whoever names the device without its token, or with another, is refused and gets nothing of it.
    const Json taken = Json::Parse(RegisterToken("push-of-another", "device-B", ProductId())).At("device");
    EXPECT_EQ(taken.At("error"), "device_registered");
    EXPECT_FALSE(taken.Contains("federated_id"));
    EXPECT_FALSE(taken.Contains("qorvmobi_access_token"));
    EXPECT_EQ(RegisterWithToken("push-of-another", "device-B", senderToken).At("device").At("error"),
              "device_registered");

    // Its owner registers it again with its token, which keeps working, and changes its push token.
    const Json again = RegisterWithToken("push-2", "device-B", ownerToken).At("device");
    EXPECT_EQ(again.At("error"), "");
    EXPECT_EQ(again.At("federated_id"), federatedId);
    EXPECT_EQ(again.At("qorvmobi_access_token"), ownerToken);
    const std::vector<ProfileServiceRoutes::Device> devices = Server().ProfileService().Devices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[1].federatedId, federatedId);
    EXPECT_EQ(devices[1].pushToken, "push-2");

    Manager().accessToken = ownerToken;
    const auto [messages, error] = Get();
    EXPECT_EQ(error, std::nullopt);
    ASSERT_TRUE(messages);
    ASSERT_EQ(messages->size(), 1u);
    EXPECT_EQ(messages->front().message, "For B alone");
    Manager().accessToken = senderToken;
}

TEST_F(ProfileServiceRoutesTest, RefusalsAndTimeOutsFailTheRegistrationAndReachTheMailboxsCallbacks)
{
    Init("not-our-product");
    EXPECT_EQ(Manager().initStatus(), InitStatus::INIT_FAILED);
    EXPECT_EQ(console.Take("Registration refused: unknown_product"), 1);
    EXPECT_EQ(Json::Parse(RegisterToken("push-1", "device-B", "not-our-product")).At("device").At("error"),
              "unknown_product");

    Init(ProductId());
    ASSERT_EQ(Manager().initStatus(), InitStatus::INIT_SUCCESS);
    EXPECT_THAT(Send({"no-such-federated-id"}, "Anyone?").value_or(""), testing::HasSubstr("400"));
    const std::string token = Manager().accessToken;
    Manager().accessToken = "forged";
    EXPECT_THAT(Send({Manager().FederatedId()}, "Hello").value_or(""), testing::HasSubstr("403"));
    EXPECT_EQ(console.Take("The server refused GET /profile/"), 2);
    EXPECT_EQ(console.Take("Sending a mail failed"), 2);
    Manager().accessToken = token;

    Stall("/profile/?action=get_messagebox");
    const auto [messages, error] = Get();
    EXPECT_EQ(messages, std::nullopt);
    EXPECT_TRUE(error.has_value());
    EXPECT_EQ(console.Take("Listing the mailbox failed"), 1);

    Stall("/profile/?action=register");
    EXPECT_EQ(RegisterToken("push-1", "device-B", ProductId()), "");
    Stall("/profile/?action=register");
    const std::string federatedId = Manager().FederatedId();
    Init(ProductId());
    EXPECT_EQ(Manager().initStatus(), InitStatus::INIT_FAILED);
    EXPECT_EQ(Manager().FederatedId(), federatedId);
    EXPECT_EQ(console.Take("Registration failed"), 1);
}

TEST_F(ProfileServiceRoutesTest, AMailboxTakesNoMoreThanItsBoundOfOneSenderAndWhenFullGivesWayToANewSender)
{
    Init(ProductId());
    ASSERT_EQ(Manager().initStatus(), InitStatus::INIT_SUCCESS);
    const std::string senderToken = Manager().accessToken;
    const auto [recipient, recipientToken] = NewDevice();
    const int ofOne = ProfileServiceRoutes::MOST_MESSAGES_OF_ONE_SENDER;
    for (int number = 0; number < ofOne; ++number) {
        ASSERT_EQ(SendAs(senderToken, {recipient}, number), HttpCodes::OK) << number;
    }
    EXPECT_THAT(Send({recipient}, "One more").value_or(""), testing::HasSubstr("429"));
    EXPECT_EQ(console.Take("messages of this sender already"), 1);
    EXPECT_EQ(console.Take("Sending a mail failed"), 1);
    const auto [otherSender, otherToken] = NewDevice();
    EXPECT_EQ(SendAs(otherToken, {recipient}, ofOne), HttpCodes::OK) << "another sender has room of their own";

    // Every message taken is read, and once read it leaves room for another.
    Manager().accessToken = recipientToken;
    const auto [messages, error] = Get();
    ASSERT_TRUE(messages);
    ASSERT_EQ(std::ssize(*messages), ofOne + 1);
    for (int number = 0; number <= ofOne; ++number) {
        EXPECT_EQ(messages->at(number).message, std::to_string(number));
    }
    Manager().accessToken = senderToken;
    EXPECT_EQ(Send({recipient}, "Room again"), std::nullopt);

    // Ten senders fill one mailbox; each is refused there, and a sender who has none there is taken, for all its
    // destinations, in place of the oldest message of one of the ten.
    const auto [full, fullToken] = NewDevice();
    const std::vector<std::string> fifty(50, full);
    const int ofMailbox = ProfileServiceRoutes::MOST_MESSAGES_OF_ONE_MAILBOX;
    std::vector<std::string> fillers;
    for (int sender = 0; sender < ofMailbox / ofOne; ++sender) {
        fillers.push_back(NewDevice().second);
        ASSERT_EQ(SendAs(fillers.back(), fifty, 0), HttpCodes::OK);
        ASSERT_EQ(SendAs(fillers.back(), fifty, 1), HttpCodes::OK);
    }
    EXPECT_EQ(SendAs(fillers.front(), {full}, 2), TOO_MANY_REQUESTS);
    EXPECT_EQ(SendAs(senderToken, {recipient, full}, 2), HttpCodes::OK);
    const Json listed = Json::Parse(Ask("action=get_messagebox&qorvmobi_access_token=" + fullToken).body);
    ASSERT_EQ(listed.AsArray().size(), static_cast<size_t>(ofMailbox));
    const std::string last = listed.AsArray().back().At("message_id").AsText();
    const Json read = Json::Parse(
        Ask(fmt::format("action=read_message&messageid={}&qorvmobi_access_token={}", last, fullToken)).body);
    EXPECT_EQ(read.At("from_fedid"), Manager().FederatedId());
    Manager().accessToken = recipientToken;
    EXPECT_EQ(Get().first.value().size(), 2u) << "the message sent before, and this one";
    Manager().accessToken = senderToken;
    console.Take("The server refused");
}

// Messages that their senders asked to keep once read fill a mailbox, and are read: the oldest of them gives way to a
// new message, in the mailbox as a whole and in a sender's own part of it, and those still unread stay.
TEST_F(ProfileServiceRoutesTest, AFullMailboxGivesWayFirstToAMessageReadAndKept)
{
    constexpr std::string_view KEPT = "&autodestruct=0";
    const int ofMailbox = ProfileServiceRoutes::MOST_MESSAGES_OF_ONE_MAILBOX;
    const auto [full, fullToken] = NewDevice();
    const std::vector<std::string> fifty(50, full);
    std::vector<std::string> senders;
    for (int sender = 0; sender < ofMailbox / 50; ++sender) {
        senders.push_back(NewDevice().second);
        ASSERT_EQ(SendAs(senders.back(), fifty, sender, KEPT), HttpCodes::OK);
    }
    const std::vector<std::string> ids = MessageIds(fullToken);
    ASSERT_EQ(std::ssize(ids), ofMailbox);
    // The last is left unread.
    for (size_t index = 0; index + 1 < ids.size(); ++index) {
        ASSERT_TRUE(Read(ids[index], fullToken).Contains("message")) << index;
    }
    EXPECT_EQ(MessageIds(fullToken), ids) << "a message read is kept, as its sender asked";
    EXPECT_EQ(SendAs(senders[1], {full}, 100), HttpCodes::OK);
    std::vector<std::string> kept = MessageIds(fullToken);
    ASSERT_EQ(std::ssize(kept), ofMailbox);
    EXPECT_EQ(kept.front(), ids[1]) << "the oldest that was read gave way";
    EXPECT_EQ(kept[kept.size() - 2], ids.back()) << "the unread one stays";

    // A sender whose part of another mailbox is full of messages read and kept.
    const auto [other, otherToken] = NewDevice();
    const int ofOne = ProfileServiceRoutes::MOST_MESSAGES_OF_ONE_SENDER;
    ASSERT_EQ(SendAs(senders[0], std::vector<std::string>(ofOne / 2, other), 0, KEPT), HttpCodes::OK);
    ASSERT_EQ(SendAs(senders[0], std::vector<std::string>(ofOne / 2, other), 1, KEPT), HttpCodes::OK);
    EXPECT_EQ(SendAs(senders[0], {other}, 2), TOO_MANY_REQUESTS);
    const std::vector<std::string> ofSender = MessageIds(otherToken);
    ASSERT_EQ(std::ssize(ofSender), ofOne);
    ASSERT_TRUE(Read(ofSender.front(), otherToken).Contains("message"));
    EXPECT_EQ(SendAs(senders[0], {other}, 2), HttpCodes::OK);
    kept = MessageIds(otherToken);
    ASSERT_EQ(std::ssize(kept), ofOne);
    EXPECT_EQ(kept.front(), ofSender[1]);
    console.Take("messages of this sender already");
    console.Take("The server refused");
}

/// Senders that fill ten mailboxes and the service give way to an honest sender, whose messages stay, and give way to
/// each other until each is refused.
TEST_F(ProfileServiceRoutesTest, AFloodThatFillsTheServiceGivesWayToAnHonestSender)
{
    Init(ProductId());
    ASSERT_EQ(Manager().initStatus(), InitStatus::INIT_SUCCESS);
    const auto [honest, honestToken] = NewDevice();
    EXPECT_EQ(Send({honest}, "Before the flood"), std::nullopt);
    constexpr int BOXES = 10;
    std::vector<std::string> boxes;
    for (int box = 0; box < BOXES; ++box) {
        boxes.push_back(NewDevice().first);
    }
    // One sender more than the service holds the messages of.
    const int64_t senders =
        ProfileServiceRoutes::MOST_MESSAGES / BOXES / ProfileServiceRoutes::MOST_MESSAGES_OF_ONE_SENDER + 1;
    std::vector<std::string> flooders;
    for (int64_t sender = 0; sender < senders; ++sender) {
        flooders.push_back(NewDevice().second);
        for (int number = 0; number < ProfileServiceRoutes::MOST_MESSAGES_OF_ONE_SENDER; ++number) {
            SendAs(flooders.back(), boxes, number);
        }
    }
    EXPECT_EQ(Send({boxes.front()}, "To a flooded mailbox"), std::nullopt);
    EXPECT_EQ(Send({honest}, "After the flood"), std::nullopt);
    for (const std::string& flooder : flooders) {
        int tries = 0;
        while (tries < 2 * ProfileServiceRoutes::MOST_MESSAGES_OF_ONE_SENDER &&
               SendAs(flooder, {honest}, tries) == HttpCodes::OK) {
            ++tries;
        }
        EXPECT_LT(tries, 2 * ProfileServiceRoutes::MOST_MESSAGES_OF_ONE_SENDER);
    }
    EXPECT_EQ(Send({honest}, "Last"), std::nullopt);
    console.Take("already, until they are read");

    const std::string senderToken = Manager().accessToken;
    Manager().accessToken = honestToken;
    const auto [messages, error] = Get();
    ASSERT_TRUE(messages);
    std::vector<std::string> fromHonest;
    for (const MailboxReadJson& message : *messages) {
        if (message.fromFedid == Manager().FederatedId()) {
            fromHonest.push_back(message.message);
        }
    }
    EXPECT_EQ(fromHonest, (std::vector<std::string>{"Before the flood", "After the flood", "Last"}));
    Manager().accessToken = senderToken;
}

TEST_F(ProfileServiceRoutesTest, PastItsBoundOfUsedDevicesNoNewOneRegistersAndEveryDeviceKeepsItsMailbox)
{
    const auto [federatedId, ownerToken] = UsedDeviceB();
    const std::string senderToken = Manager().accessToken;
    const auto registerUnnamed = [] {
        return Json::Parse(Ask("action=register&deviceuid=&gcm_regid=push").body).At("device").At("error").AsText();
    };
    for (int64_t registered = 2; registered < ProfileServiceRoutes::MOST_DEVICES; ++registered) {
        const std::string token = NewDevice().second;
        ASSERT_EQ(Ask("action=get_messagebox&qorvmobi_access_token=" + token).status, HttpCodes::OK) << registered;
    }

    // While every device registered has used its token, a new device is refused, whether it names itself or not,
    // and the game's client takes the refusal.
    EXPECT_EQ(registerUnnamed(), "too_many_devices");
    EXPECT_EQ(Json::Parse(RegisterToken("push-1", "device-C", ProductId())).At("device").At("error").AsText(),
              "too_many_devices");
    Init(ProductId());
    EXPECT_EQ(Manager().initStatus(), InitStatus::INIT_FAILED);
    EXPECT_EQ(console.Take("Registration refused: too_many_devices"), 1);
    EXPECT_EQ(std::ssize(Server().ProfileService().Devices()), ProfileServiceRoutes::MOST_DEVICES);

    // A device registered before registers again with its token, and its mailbox and every other still open.
    const Json again = RegisterWithToken("push-2", "device-B", ownerToken).At("device");
    EXPECT_EQ(again.At("error"), "");
    EXPECT_EQ(again.At("federated_id"), federatedId);
    Manager().accessToken = senderToken;
    EXPECT_EQ(Send({federatedId}, "Still here"), std::nullopt);
    Manager().accessToken = ownerToken;
    const auto [messages, error] = Get();
    ASSERT_TRUE(messages);
    ASSERT_EQ(messages->size(), 2u);
    EXPECT_EQ(messages->back().message, "Still here");
    Manager().accessToken = senderToken;
}

/// What the service keeps is in the players' file, so a start after a flood makes room as the server before it did.
TEST(ProfileServiceRoutesRestartTest, AFloodAtTheLastStartGivesWayToAnHonestSender)
{
    Testing::TemporaryFolder folder;
    const std::string product = "product";
    const auto ask = [&](ProfileServiceRoutes& service, const std::string& query) {
        return service.Serve({.url = fmt::format("{}?{}&productid={}", ProfileServiceRoutes::PREFIX, query, product)});
    };
    const auto newDevice = [&](ProfileServiceRoutes& service) {
        const Json device = Json::Parse(ask(service, "action=register&deviceuid=").body).At("device");
        return std::pair{device.At("federated_id").AsText(), device.At("qorvmobi_access_token").AsText()};
    };
    const auto send = [&](ProfileServiceRoutes& service, const std::string& token, const std::string& to) {
        try {
            const std::string query =
                fmt::format("action=send_message&destinations={}&message=m&qorvmobi_access_token={}", to, token);
            return ask(service, query).status;
        } catch (const RequestError& refusal) {
            return refusal.status;
        }
    };
    std::string honestToken;
    std::string box;
    {
        PlayerStore store(folder / "players.db");
        ProfileServiceRoutes service(store, product, [] { return DateTime(2026, 1, 1); });
        honestToken = newDevice(service).second;
        std::vector<std::string> boxes;
        for (int index = 0; index < 10; ++index) {
            boxes.push_back(newDevice(service).first);
        }
        box = boxes.front();
        for (int sender = 0; sender < 11; ++sender) {
            const std::string token = newDevice(service).second;
            for (int number = 0; number < ProfileServiceRoutes::MOST_MESSAGES_OF_ONE_SENDER; ++number) {
                send(service, token, fmt::format("{}", fmt::join(boxes, "|")));
            }
        }
    }
    PlayerStore store(folder / "players.db");
    ProfileServiceRoutes service(store, product, [] { return DateTime(2026, 1, 1); });
    EXPECT_EQ(send(service, honestToken, box), HttpCodes::OK);
    EXPECT_EQ(send(service, newDevice(service).second, box), HttpCodes::OK);
}

/// Devices made without a credential that never use their token give way, the oldest first, to a new device, and
/// take nothing from one that does: its federated id and mailbox stay.
TEST_F(ProfileServiceRoutesTest, DevicesThatNeverUsedTheirTokenGiveWayToANewOne)
{
    const auto [federatedId, ownerToken] = UsedDeviceB();
    const std::string senderToken = Manager().accessToken;
    for (int64_t registered = 2; registered < ProfileServiceRoutes::MOST_DEVICES + 100; ++registered) {
        ASSERT_EQ(NewDevice().second.empty(), false) << registered;
    }
    const std::vector<ProfileServiceRoutes::Device> devices = Server().ProfileService().Devices();
    ASSERT_EQ(std::ssize(devices), ProfileServiceRoutes::MOST_DEVICES);
    EXPECT_EQ(devices.at(0).federatedId, Manager().FederatedId());
    EXPECT_EQ(devices.at(1).federatedId, federatedId);

    Init(ProductId());
    EXPECT_EQ(Manager().initStatus(), InitStatus::INIT_SUCCESS);
    Manager().accessToken = ownerToken;
    const auto [messages, error] = Get();
    ASSERT_TRUE(messages);
    ASSERT_EQ(messages->size(), 1u);
    EXPECT_EQ(messages->front().message, "For B");
    Manager().accessToken = senderToken;
}

} // namespace
} // namespace GameServer
