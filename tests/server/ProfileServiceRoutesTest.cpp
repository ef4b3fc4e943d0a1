#include "server/routes/ProfileServiceRoutes.h"

#include "base/json/Json.h"
#include "base/text/Encodings.h"
#include "engine/web/WebRequest.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/online/notifications/MeridianRegistration.h"
#include "game/online/profile/UserProfileManager.h"
#include "server/http/Responses.h"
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

    /// The status of a message sent with the token to each of the destinations, which may come more than once.
    static int SendAs(const std::string& token, const std::vector<std::string>& destinations, int number)
    {
        const std::string query = fmt::format("action=send_message&destinations={}&message={}&qorvmobi_access_token={}",
                                              fmt::join(destinations, "|"), number, token);
        return Ask(query).status;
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

TEST_F(ProfileServiceRoutesTest, AMailboxTakesNoMoreThanItsBoundsOfOneSenderAndOfAllAndLosesNothingItTook)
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

    // Ten senders fill one mailbox, which then takes nothing more of anyone, and a refused message is refused for
    // all its destinations.
    const auto [full, fullToken] = NewDevice();
    const std::vector<std::string> fifty(50, full);
    const int ofMailbox = ProfileServiceRoutes::MOST_MESSAGES_OF_ONE_MAILBOX;
    for (int sender = 0; sender < ofMailbox / ofOne; ++sender) {
        const std::string token = NewDevice().second;
        ASSERT_EQ(SendAs(token, fifty, 0), HttpCodes::OK);
        ASSERT_EQ(SendAs(token, fifty, 1), HttpCodes::OK);
    }
    EXPECT_EQ(SendAs(senderToken, {recipient, full}, 2), TOO_MANY_REQUESTS);
    console.Take("The mailbox keeps 1000 messages already");
    Manager().accessToken = recipientToken;
    EXPECT_EQ(Get().first.value().size(), 1u) << "only the message sent before";

    // Past the bound in all, no mailbox takes more of anyone, until one is read. Groups of fifty new mailboxes take a
    // hundred messages each, and the last room, if any, goes to single messages.
    const int64_t inAll = ProfileServiceRoutes::MOST_MESSAGES;
    int64_t kept = ofMailbox;
    std::vector<std::string> group;
    int status = HttpCodes::OK;
    for (int number = 0; status == HttpCodes::OK && kept <= inAll; ++number) {
        if (number % ofOne == 0) {
            group.clear();
            for (int index = 0; index < 50; ++index) {
                group.push_back(NewDevice().first);
            }
        }
        status = SendAs(senderToken, group, number % ofOne);
        kept += status == HttpCodes::OK ? std::ssize(group) : 0;
    }
    status = HttpCodes::OK;
    for (size_t index = 0; status == HttpCodes::OK && kept <= inAll; ++index) {
        status = SendAs(senderToken, {group.at(index % group.size())}, -1);
        kept += status == HttpCodes::OK ? 1 : 0;
    }
    EXPECT_EQ(status, TOO_MANY_REQUESTS);
    EXPECT_EQ(kept, ProfileServiceRoutes::MOST_MESSAGES);
    const auto [late, lateToken] = NewDevice();
    EXPECT_EQ(SendAs(lateToken, {NewDevice().first}, 0), TOO_MANY_REQUESTS);
    const Json listed = Json::Parse(Ask("action=get_messagebox&qorvmobi_access_token=" + fullToken).body);
    ASSERT_EQ(listed.AsArray().size(), static_cast<size_t>(ofMailbox));
    const std::string id = listed.AsArray().front().At("message_id").AsText();
    EXPECT_EQ(Ask(fmt::format("action=read_message&messageid={}&qorvmobi_access_token={}", id, fullToken)).status,
              HttpCodes::OK);
    EXPECT_EQ(SendAs(lateToken, {recipient}, 0), HttpCodes::OK);
    Manager().accessToken = senderToken;
    console.Take("The server refused");
}

TEST_F(ProfileServiceRoutesTest, PastItsBoundNoNewDeviceRegistersAndEveryDeviceRegisteredKeepsItsMailbox)
{
    Init(ProductId());
    ASSERT_EQ(Manager().initStatus(), InitStatus::INIT_SUCCESS);
    const std::string senderToken = Manager().accessToken;
    const auto [federatedId, ownerToken] = RegisterDevice("device-B");
    EXPECT_EQ(Send({federatedId}, "For B"), std::nullopt);
    const auto registerUnnamed = [] {
        return Json::Parse(Ask("action=register&deviceuid=&gcm_regid=push").body).At("device").At("error").AsText();
    };
    for (int64_t registered = 2; registered < ProfileServiceRoutes::MOST_DEVICES; ++registered) {
        ASSERT_EQ(registerUnnamed(), "") << registered;
    }

    // A new device is refused, whether it names itself or not, and the game's client takes the refusal.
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

} // namespace
} // namespace GameServer
