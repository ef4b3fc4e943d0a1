/*
 * Takes the profile manager through registration, the player's name and the mailbox against
 * scripted HTTP answers. Answers are queued before the call that needs them and are used in the
 * order of the requests. Registration runs over several frames and brings the access token that
 * the later mail requests carry, so the mail tests register first. The manager is reached through
 * a single instance, and the calls within a test build on the state that earlier ones left.
 */
#include "game/online/profile/UserProfileManager.h"

#include "engine/device/Preferences.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Testing::ScriptedHttp;

constexpr char PROFILE_URL[] = "https://maker.example/profile/";

/// The profile manager against a scripted profile service.
class UserProfileManagerTest : public Testing::EngineTest
{
protected:
    static UserProfileManager& Manager() { return UserProfileManager::Instance(); }

    // Queues one answer, starts a registration and runs frames until it has ended, whether in
    // success or failure. The status has to return to in progress at once, even after an earlier
    // registration. A failed ASSERT here leaves only this helper, not the test that called it.
    void Register(const std::string& answer, int status = 200)
    {
        http.Answer(answer, status);
        Manager().Init(PROFILE_URL, "780");
        ASSERT_EQ(Manager().initStatus(), InitStatus::INIT_IN_PROGRESS);
        ASSERT_TRUE(RunUntil([] { return Manager().initStatus() != InitStatus::INIT_IN_PROGRESS; }));
    }

    ScriptedHttp& http = ScriptedHttp::Install();
};

TEST_F(UserProfileManagerTest, ARegistrationTakesTheFederatedIdAndTheTokenWithoutLoggingTheToken)
{
    // An empty "error" counts as no error, so this answer is a success.
    Register(R"({"device": {"error": "", "federated_id": "F1", "qorvmobi_access_token": "secret-token"}})");
    EXPECT_EQ(Manager().initStatus(), InitStatus::INIT_SUCCESS);
    EXPECT_EQ(http.sent.at(0).url,
              std::string(PROFILE_URL) + "?action=register&productid=780&deviceuid=&gcm_regid=gcm_regid");
    EXPECT_EQ(Manager().FederatedId(), "F1");
    EXPECT_EQ(Manager().accessToken, "secret-token");
    EXPECT_EQ(console.Take("Registered as F1"), 1);

    // The same token again changes nothing; a new id is told beside the old one.
    Manager().accessToken = "secret-token";
    // Setting the id it already has is not a change. Only the step from F1 to F2 is logged.
    Manager().SetFederatedId("F1");
    Manager().SetFederatedId("F2");
    EXPECT_EQ(console.Take("from 'F1' to 'F2'"), 1);
    // Checked after the token has come both from the service and by direct assignment, so neither
    // way may have put it in the log.
    for (const LogLine& line : console.Lines()) {
        EXPECT_THAT(line.text, testing::Not(testing::HasSubstr("secret-token")));
    }
}

TEST_F(UserProfileManagerTest, AFailedRegistrationLeavesTheIdAndTheTokenAsTheyWere)
{
    Register(R"({"device": {"federated_id": "F1", "qorvmobi_access_token": "T1"}})");
    // The failures run one after another on the same manager, so F1 and T1 must survive all four.
    // The refused answer carries an id of its own, F9, which must not be taken over.
    const std::pair<std::string, int> failures[] = {
        {R"({"error": ""})", 200},
        {"not json", 200},
        {R"({"device": {"error": "unknown_product", "reason": "No such product", "federated_id": "F9"}})", 200},
        {"", 503},
    };
    for (const auto& [answer, status] : failures) {
        Register(answer, status);
        EXPECT_EQ(Manager().initStatus(), InitStatus::INIT_FAILED) << answer;
        EXPECT_EQ(Manager().FederatedId(), "F1") << answer;
        EXPECT_EQ(Manager().accessToken, "T1") << answer;
    }
    // Both the answer without a "device" and the one that is not JSON end in this same message,
    // hence two.
    EXPECT_EQ(console.Take("Registration failed: the answer holds no device"), 2);
    EXPECT_EQ(console.Take("Registration refused: unknown_product (No such product)"), 1);
    EXPECT_EQ(console.Take("Registration failed: HTTP/1.1 503"), 1);
}

TEST_F(UserProfileManagerTest, TheNameIsKeptOnTheDeviceAndNoNameDeletesIt)
{
    Manager().SetPlayerName("Ada#12");
    EXPECT_EQ(Global<Preferences>().GetString("PlayerName"), "Ada#12");
    Manager().SetPlayerName(std::nullopt);
    EXPECT_FALSE(Global<Preferences>().HasKey("PlayerName"));
    EXPECT_EQ(Manager().PlayerName(), "");
}

TEST_F(UserProfileManagerTest, AMailGoesWithItsFieldsInOrderAndItsTextEncoded)
{
    http.Answer(R"({"device": {"qorvmobi_access_token": "T"}})");
    Manager().Init(PROFILE_URL, "780");
    ASSERT_TRUE(RunUntil([] { return Manager().initStatus() == InitStatus::INIT_SUCCESS; }));

    std::vector<std::optional<std::string>> outcomes;
    const auto record = [&](std::optional<std::string> error) { outcomes.push_back(std::move(error)); };
    // Without recipients no request is made and the callback is not called. The one request
    // counted below is the registration.
    Manager().MailboxSend(record, {}, "nobody hears this");
    RunFrames(2);
    EXPECT_EQ(http.sent.size(), 1u);
    EXPECT_TRUE(outcomes.empty());

    http.Answer("{}");
    // Both mails are started before either has ended, and each gets the answer queued just before
    // it: "{}" for the first, 403 for the second.
    Manager().MailboxSend(record, {"F2", "F3"}, "Meet at dawn & bring fuel", "guild", 3600, "Orders", false);
    http.Answer("", 403);
    Manager().MailboxSend(record, {"F2"}, "again");
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 2; }));
    // Index 0 is the registration. The recipients are joined by a bar, encoded as %7C, and the
    // false flag is written as 0. The token comes last.
    EXPECT_EQ(http.sent.at(1).url, std::string(PROFILE_URL) +
                                       "?action=send_message&productid=780&destinations=F2%7CF3"
                                       "&message=Meet%20at%20dawn%20%26%20bring%20fuel&portal=guild&expiry=3600"
                                       "&title=Orders&autodestruct=0&qorvmobi_access_token=T");
    // No error text means that the mail was sent.
    EXPECT_EQ(outcomes[0], std::nullopt);
    EXPECT_THAT(outcomes[1].value_or(""), testing::HasSubstr("403"));
    EXPECT_EQ(console.Take("Sending a mail failed: HTTP/1.1 403"), 1);
}

TEST_F(UserProfileManagerTest, TheMailboxReadsEachMessageAndLeavesOutThoseThatCannotBeRead)
{
    http.Answer(R"({"device": {"qorvmobi_access_token": "T"}})");
    Manager().Init(PROFILE_URL, "780");
    ASSERT_TRUE(RunUntil([] { return Manager().initStatus() == InitStatus::INIT_SUCCESS; }));

    // The listing gives only ids, and each message is then fetched by a request of its own. The
    // next three answers belong to messages 1, 2 and 3: a full one, an empty object and a server
    // error.
    http.Answer(R"([{"message_id": "1"}, {"message_id": "2"}, {"message_id": "3"}])");
    http.Answer(R"({"from_fedid": "F2", "from_source": "780", "title": "Orders", "message": "Hold the pier"})");
    http.Answer("{}");
    http.Answer("", 500);
    std::optional<std::vector<MailboxReadJson>> messages;
    std::optional<std::string> error;
    const auto listMailbox = [&] {
        // Success reports no error, so the wait needs a starting value that differs from it. The
        // marker is replaced only when the callback has run.
        error = "not called";
        Manager().MailboxGet([&](auto got, auto failure) {
            messages = std::move(got);
            error = std::move(failure);
        });
        return RunUntil([&] { return error != "not called"; });
    };
    ASSERT_TRUE(listMailbox());
    EXPECT_EQ(error, std::nullopt);
    ASSERT_TRUE(messages);
    // Messages that cannot be read are left out, and the listing as a whole still succeeds. Only
    // the HTTP failure is counted in the log below.
    ASSERT_EQ(messages->size(), 1u);
    EXPECT_EQ(messages->front().fromFedid, "F2");
    EXPECT_EQ(messages->front().message, "Hold the pier");
    // Request 0 is the registration and 1 the listing, so 2 is the first message fetched.
    EXPECT_EQ(http.sent.at(2).url,
              std::string(PROFILE_URL) + "?action=read_message&messageid=1&qorvmobi_access_token=T");
    EXPECT_EQ(console.Take("Reading a mail failed: HTTP/1.1 500"), 1);

    // An empty box gives none in place of an empty list; a failed listing gives its error.
    http.Answer("[]");
    ASSERT_TRUE(listMailbox());
    // The earlier listing left a message here, so this also shows that the callback ran and passed
    // on no list.
    EXPECT_EQ(messages, std::nullopt);
    // A listing that is no array is told of in the mailbox's own words, and reads as an empty box.
    http.Answer(R"({"message_id": "1"})");
    ASSERT_TRUE(listMailbox());
    EXPECT_EQ(messages, std::nullopt);
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(console.Take("An exception occure : "), 1);
    EXPECT_EQ(console.Take("An exception occured while reading"), 0);
    http.Answer("", 503);
    Manager().MailboxGet([&](auto got, auto failure) { error = std::move(failure); }, "guild");
    // `error` is empty from the listing before, so the wait looks for the new failure's status in
    // the text.
    ASSERT_TRUE(RunUntil([&] { return error && error->find("503") != std::string::npos; }));
    EXPECT_EQ(console.Take("Listing the mailbox failed: HTTP/1.1 503"), 1);
}

} // namespace
} // namespace Halberd
