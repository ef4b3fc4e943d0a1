/*
 * Checks how a mailbox orders its messages and counts gifts to claim. The fixture fills the inbox
 * from JSON, and Sort then derives the ordered lists and the count, so it must run again after a
 * change.
 */
#include "game/data/mail/MailBoxModel.h"
#include "game/net/ObjectSynchronizer.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Testing::EngineTest;

class MailBoxModelTest : public EngineTest
{
protected:
    MailBoxModelTest()
    {
        New<ObjectSynchronizer>()->SyncObject(*inbox, R"({"messages": {
            "undated": {"date": "someday"},
            "may1": {"date": "2026-05-01T09:00:00Z", "from": {"username": "Ada"}},
            "may3": {"date": "2026-05-03T09:00:00Z"},
            "old": {"date": "2026-04-01T09:00:00Z", "read": true},
            "may2": {"date": "2026-05-02T09:00:00Z"}}})");
    }

    // Attaches the details with a gift to a message that is already in the inbox, then sorts so
    // that the count takes it in.
    void OpenGift(std::string_view id)
    {
        const auto details = New<NetworkMailResponseModel>();
        New<ObjectSynchronizer>()->SyncObject(*details, R"({"gift": {"775435253": 20}})");
        inbox->messages.At(id)->details = details;
        inbox->Sort();
    }

    Ref<MailBoxModel> inbox = New<MailBoxModel>();
};

TEST_F(MailBoxModelTest, ReadAndUnreadMessagesAreListedNewestFirst)
{
    inbox->Sort();
    // A date that cannot be read puts its message last.
    EXPECT_EQ(inbox->unreadOrderedMailIds, (std::vector<std::string>{"may3", "may2", "may1", "undated"}));
    EXPECT_EQ(inbox->readOrderedMailIds, std::vector<std::string>{"old"});
    EXPECT_EQ(inbox->messages.At("may1")->from->username, "Ada");
}

TEST_F(MailBoxModelTest, UnreadGiftsRaiseTheCountToOneAtMost)
{
    OpenGift("old");
    // The gift of a message already read does not count.
    EXPECT_FALSE(inbox->EnableClaimAll());
    OpenGift("may1");
    OpenGift("may2");
    EXPECT_EQ(inbox->availableToClaimCount, 1);
}

} // namespace
} // namespace Halberd
