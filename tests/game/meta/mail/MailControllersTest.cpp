/*
 * Runs the mail events against scripted server answers and checks what they do to the mailbox, the
 * player's stock and the requests sent. The fixture starts from three dated mails, two of them
 * unread, and collects the ids that the claim signal reports. A test queues its answer before it
 * makes the request that uses it, then waits for the request to end before checking anything. The
 * sent requests and the recorded ends add up over a test, so indexes and awaited counts refer to
 * everything since its start.
 */
#include "game/data/mail/MailBoxModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/events/HubEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/meta/ScriptedAnswersTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using Ids = std::vector<std::string>;

class MailControllersTest : public Testing::ScriptedAnswersTest
{
protected:
    MailControllersTest()
    {
        // Both quantities start at zero, so the totals checked later are exactly the sums of gifts
        // and loot.
        for (const uint32_t itemId : {ItemIdHelper::CASH, ItemIdHelper::GOLD}) {
            player.itemStock.itemIdToQuantity.Set(itemId, 0);
        }
        // The dates fall from m1 to m3, one day apart, which gives the sort a clear order with the
        // latest first.
        for (const auto& [id, read, date] : {std::tuple{"m1", false, "01/03/2026 10:00:00"},
                                             {"m2", false, "01/02/2026 10:00:00"},
                                             {"m3", true, "01/01/2026 10:00:00"}}) {
            const auto mail = New<MailConfig>();
            mail->id = id;
            mail->read = read;
            mail->date = date;
            mailBox.messages.Set(id, mail);
        }
        // The counters are set by hand and must agree with the list above, where m1 and m2 are the
        // unread ones.
        mailBox.unreadMailQuantity = 2;
        mailBox.availableToClaimCount = 2;
        mailBox.Sort();
        mailBox.mailRewardClaimed.Bind({&mailBox, [this](const std::string& id) { claimed.push_back(id); }});
    }

    // The gift is pasted into the answer as raw JSON, so it must be a complete object such as
    // {"2525254800": 5}, or {} for none. The wait counts from the ends already recorded, which
    // lets a test open several mails in a row.
    void Open(const std::string& mailId, std::string_view gift)
    {
        Answer(Outcome::SUCCESS, fmt::format(R"({{"gift": {}}})", gift));
        Request<MailEvent>(MailEvent::GET_MAIL_INFO, mailId);
        AwaitEnded(ended.size() + 1);
    }

    MailConfig& Mail(const std::string& id) { return *mailBox.messages.At(id); }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    MailBoxModel& mailBox = Get<MailBoxModel>();
    Ids claimed;
};

TEST_F(MailControllersTest, TheInboxWaitsForTheMailboxAndNavigationGoesOnHoweverItEnds)
{
    ApplicationStateProxyService& proxy = Get<ApplicationStateProxyService>();
    for (const Outcome outcome : ALL_OUTCOMES) {
        SCOPED_TRACE(static_cast<int>(outcome));
        States().ChangeState<HUBState>();
        // A successful round leaves the mailbox READY. Without this reset the next round would
        // start from that state, and the READY check below could pass or fail on an earlier
        // answer.
        mailBox.SetState(Tessel::ModelState::INITALIZE);
        Answer(outcome, R"({"messages": {"m4": {"id": "m4", "date": "01/04/2026 10:00:00"}}})");
        proxy.ChangeState<InboxState>();
        // No next state means that the switch is over, whether the inbox was entered or given up.
        ASSERT_TRUE(RunUntil([&] { return !proxy.NextState(); }));
        EXPECT_EQ(SentPath(http.sent.size() - 1), "player/messages");
        // A refused pull gives the inbox up; a failed one still enters it.
        EXPECT_EQ(States().IsCurrentState<InboxState>(), outcome != Outcome::SOFT_ERROR);
        EXPECT_EQ(mailBox.State() == Tessel::ModelState::READY, outcome == Outcome::SUCCESS);
        // Another change must go through at once, which shows that the outcome has not left the
        // proxy waiting.
        proxy.ChangeState<SettingsState>();
        EXPECT_TRUE(States().IsCurrentState<SettingsState>());
    }
    // m4 comes from the answer and is dated a day after m1, so it heads the unread list.
    EXPECT_EQ(mailBox.unreadOrderedMailIds.front(), "m4");
    console.Take();
}

TEST_F(MailControllersTest, AClaimAddsTheGiftsOfItsOwnMailToTheAnswersLoot)
{
    Open("m1", R"({"2525254800": 5})");
    Open("m2", R"({"3181971283": 1})");
    EXPECT_EQ(SentPath(0), "player/message/m1");
    // With one shared details object, opening m2 would replace the gifts of m1 and the claim below
    // would hand out gold.
    ASSERT_NE(Mail("m1").details, Mail("m2").details);

    Answer(Outcome::SUCCESS, R"({"loots": {"2525254800": 3}})");
    Request<MailEvent>(MailEvent::MAIL_CLAIM_REWARD, "m1");
    AwaitEnded(3);
    EXPECT_EQ(SentPath(2), "player/activity/message.collect");
    EXPECT_EQ(SentForm(2), "messageId=m1");
    // The 5 from the mail's own gift and the 3 from the answer's loot make 8. Gold stays at 0
    // although m2 was the last mail opened.
    EXPECT_EQ(player.GetItemQuantity(ItemIdHelper::CASH), 8);
    EXPECT_EQ(player.GetItemQuantity(ItemIdHelper::GOLD), 0);
    EXPECT_TRUE(Mail("m1").details->collected);
    EXPECT_TRUE(Mail("m1").read);
    EXPECT_EQ(mailBox.availableToClaimCount, 1);
    EXPECT_EQ(claimed, Ids{"m1"});
}

TEST_F(MailControllersTest, EachMailLowersTheUnreadCountOnceWhateverMarksItRead)
{
    Open("m1", "{}");
    EXPECT_EQ(mailBox.unreadMailQuantity, 2) << "Opening does not mark read";
    Send<MailEvent>(MailEvent::SET_MAIL_READ, "m1");
    // Only the first of these three events counts: the second repeats m1 and m3 was read from the
    // start, so the count goes from 2 to 1.
    Send<MailEvent>(MailEvent::SET_MAIL_READ, "m1");
    Send<MailEvent>(MailEvent::SET_MAIL_READ, "m3");
    EXPECT_EQ(mailBox.unreadMailQuantity, 1);

    Answer(Outcome::SUCCESS);
    Request<MailEvent>(MailEvent::MAIL_CLAIM_REWARD, "m1");
    AwaitEnded(2);
    EXPECT_EQ(mailBox.unreadMailQuantity, 1) << "The claimed mail was read already";
}

TEST_F(MailControllersTest, AMailIsClaimedOnceAtATimeAndAgainAfterARefusal)
{
    Answer(Outcome::SOFT_ERROR);
    Request<MailEvent>(MailEvent::MAIL_CLAIM_REWARD, "m2");
    // The second request comes while the first is still unanswered and must be dropped. The extra
    // frames below give it time to show up among the sent requests if it were not.
    Request<MailEvent>(MailEvent::MAIL_CLAIM_REWARD, "m2");
    AwaitEnded();
    RunFrames(3);
    EXPECT_EQ(http.sent.size(), 1);
    EXPECT_FALSE(Mail("m2").read);

    Answer(Outcome::SUCCESS);
    Request<MailEvent>(MailEvent::MAIL_CLAIM_REWARD, "m2");
    AwaitEnded(2);
    // Three claims were asked for but only two ended, so the dropped one reports no end at all.
    EXPECT_EQ(ended, (Ids{"failed", "ok"}));
    EXPECT_TRUE(Mail("m2").read);
    EXPECT_EQ(claimed, Ids{"m2"});
    console.Take();
}

TEST_F(MailControllersTest, ClaimingAllReadsEveryUnreadMailInOrder)
{
    // Only m2 is opened, so claiming all must also cope with m1, whose info was never requested.
    Open("m2", R"({"3181971283": 1})");
    Answer(Outcome::SUCCESS, R"({"loots": {"3181971283": 4}})");
    Request<MailEvent>(MailEvent::MAIL_CLAIM_ALL_REWARD, "");
    AwaitEnded(2);

    EXPECT_EQ(SentPath(1), "player/activity/message.claimall");
    EXPECT_EQ(claimed, (Ids{"m1", "m2"}));
    EXPECT_TRUE(Mail("m1").read && Mail("m2").read);
    EXPECT_TRUE(Mail("m2").details->collected);
    EXPECT_EQ(mailBox.unreadMailQuantity, 0);
    // Adding the opened gift of 1 to the loot of 4, as a single claim does, would give 5 here.
    EXPECT_EQ(player.GetItemQuantity(ItemIdHelper::GOLD), 4) << "The answer's loot holds all the gifts";
}

} // namespace
} // namespace Halberd
