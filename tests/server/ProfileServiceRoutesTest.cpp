#include "server/routes/ProfileServiceRoutes.h"

#include "base/json/Json.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/online/notifications/MeridianRegistration.h"
#include "game/online/profile/UserProfileManager.h"
#include "support/game/ServedGameTest.h"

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

    // The same device registers again under the same federated id.
    const Json again = Json::Parse(RegisterToken("push-2", "device-B", ProductId()));
    EXPECT_EQ(again.At("device").At("federated_id"), recipient);

    EXPECT_EQ(Send({recipient}, "Hold the pier & wait"), std::nullopt);
    const std::string senderToken = Manager().accessToken;
    Manager().accessToken = again.At("device").At("qorvmobi_access_token").AsText();
    const auto [messages, error] = Get();
    EXPECT_EQ(error, std::nullopt);
    ASSERT_TRUE(messages);
    ASSERT_EQ(messages->size(), 1u);
    EXPECT_EQ(messages->front().fromFedid, sender);
    EXPECT_EQ(messages->front().title, "Orders");
    EXPECT_EQ(messages->front().message, "Hold the pier & wait");

    // Read, it is gone; the token of the first registration opens nothing any more.
    EXPECT_EQ(Get().first, std::nullopt);
    Manager().accessToken = recipientToken;
    EXPECT_THAT(Get().second.value_or(""), testing::HasSubstr("403"));
    console.Take("The server refused GET /profile/");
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

} // namespace
} // namespace GameServer
