/*
 * Checks how the chat model orders, replaces and announces messages, and what a reset clears or
 * keeps. The tests call the model directly and bind its delegates to record the notices it raises;
 * these arrive during the call, so no frames have to run.
 */
#include "game/online/chat/ChatModel.h"
#include "game/online/profile/UserProfileManager.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Testing::EngineTest;

class ChatModelTest : public EngineTest
{
protected:
    Ref<ChatModel> chat = New<ChatModel>();
};

TEST_F(ChatModelTest, MessagesStayInTheOrderOfTheirIds)
{
    std::string announced;
    chat->chatMessageAdded.Bind({chat.Get(), [&](const Message& message) { announced += message.message; }});
    std::vector<int> places;
    chat->chatMessageStored.Bind({chat.Get(), [&](ChatCategory, int place) { places.push_back(place); }});
    // The last argument decides whether a message is announced; its place is reported either way.
    chat->AddMessage(ChatCategory::Messages, {.id = 7, .message = "c"}, false);
    chat->AddMessage(ChatCategory::Messages, {.id = 3, .message = "a"}, false);
    chat->AddMessage(ChatCategory::Messages, {.id = 5, .message = "old"}, false);
    // The id 5 is already stored, so "b" takes the place of "old" instead of being added beside
    // it.
    chat->AddMessage(ChatCategory::Messages, {.id = 5, .message = "b"}, true);

    std::string texts;
    for (const Message& message : chat->MemberMessages()) {
        texts += message.message;
    }
    EXPECT_EQ(texts, "abc");
    EXPECT_EQ(announced, "b");
    // Id 7 goes to place 0, 3 goes before it at 0, 5 goes between them at 1, and the second 5
    // replaces that one at 1.
    EXPECT_EQ(places, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_FALSE(chat->FindMessage(ChatCategory::Trading, 5));
    EXPECT_EQ(chat->MaxMOTDMessageId(), 0);
}

TEST_F(ChatModelTest, AResetDisconnectsQuietlyAndKeepsTheSession)
{
    chat->SetInfo("guild-1", "token", "https://chat", "Ada#12");
    chat->SetConnected(true);
    chat->AddMessage(ChatCategory::Logs, {.id = 1}, false);
    std::string notices;
    // Bound only after the setup, so that the notices come from the reset alone.
    chat->chatConnectionChanged.Bind({chat.Get(), [&](bool) { notices += "connection"; }});
    chat->chatMessagesCleared.Bind({chat.Get(), [&] { notices += "cleared"; }});

    chat->Reset();
    EXPECT_EQ(notices, "cleared");
    EXPECT_FALSE(chat->IsConnected());
    EXPECT_TRUE(chat->LogMessages().empty());
    EXPECT_EQ(chat->SessionName(), "guild-1");
    // SetInfo put the token and the name into the global profile, which the model's reset does not
    // touch.
    EXPECT_EQ(Global<UserProfileManager>().accessToken, "token");
    EXPECT_EQ(Global<UserProfileManager>().PlayerName(), "Ada#12");
}

} // namespace
} // namespace Halberd
