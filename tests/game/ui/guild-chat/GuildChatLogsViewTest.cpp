#include "game/ui/guild-chat/GuildChatChannelViews.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/online/chat/ChatModel.h"
#include "support/game/GuildChatColumnTest.h"
#include "support/game/SampleConfig.h"

namespace Testing {
namespace {

/// The guild chat's Logs channel at the width of the guild hub's chat column, connected and on its tab, filled from the
/// chat's log as its polls fill it.
class GuildChatLogsViewTest : public GuildChatColumnTest
{
protected:
    GuildChatLogsViewTest() { OpenChatColumn("Logs"); }

    void UseCulture(const CultureInfoEx& culture) { UseSampleTexts(culture); }

    void Log(std::string from, std::string fromName, std::string message, bool isLastOfPoll = true)
    {
        const int id = static_cast<int>(Get<ChatModel>().LogMessages().size()) + 1;
        Get<ChatModel>().AddMessage(ChatCategory::Logs,
                                    Message{.id = id,
                                            .from = std::move(from),
                                            .fromName = std::move(fromName),
                                            .message = std::move(message),
                                            .date = "2026-03-02T12:00:20Z"},
                                    isLastOfPoll);
    }

    /// A read of the log that the chat service refused, as the chat reports it, with the service's answer.
    void LogReadFailure(const std::string& answer)
    {
        Log("SYSTEM_ERROR", "", "[Bucket][ReadMessagesRoutine] Failed: error reading json array \n" + answer + " (13)");
    }

    /// The texts of the rows in use, in their order.
    std::vector<Text*> EntryTexts() const
    {
        std::vector<Text*> texts;
        SceneObject& logs = *chat->Find("Channels/Viewport/Logs");
        for (int index = 0; index < logs.ChildCount(); ++index) {
            SceneObject& row = logs.Child(index);
            if (row.IsActiveSelf() && row.Find("Bubble/Text")) {
                texts.push_back(&row.Find("Bubble/Text")->RequireComponent<Text>());
            }
        }
        return texts;
    }
};

/// With the log open, an entry received fills its own row alone, and a member's line in the Messages channel none, in
/// a log of a thousand entries as in one of ten.
TEST_F(GuildChatLogsViewTest, AnEntryFillsItsOwnRowAloneAtTenEntriesAsAtAThousand)
{
    constexpr char MARK[] = "(as it was)";
    for (const int rows : {10, 1000}) {
        SCOPED_TRACE(rows);
        Get<ChatModel>().ClearMessages();
        for (int entry = 1; entry <= rows; ++entry) {
            Log("SYSTEM_JOIN", "Dessa #1003", MEMBER, entry == rows);
        }
        RunFrames(2);
        std::vector<Text*> texts = EntryTexts();
        ASSERT_EQ(std::ssize(texts), rows);
        for (Text* text : texts) {
            text->SetText(MARK);
        }

        const int messageId = static_cast<int>(Get<ChatModel>().MemberMessages().size()) + 1;
        Get<ChatModel>().AddMessage(ChatCategory::Messages, Message{.id = messageId, .from = MEMBER}, true);
        Log("SYSTEM_LEAVE", "Dessa #1003", MEMBER);
        RunFrames(1);
        texts = EntryTexts();
        ASSERT_EQ(std::ssize(texts), rows + 1);
        const auto filled = std::ranges::count_if(texts, [&](Text* text) { return text->GetText() != MARK; });
        EXPECT_EQ(filled, 1);
        EXPECT_NE(texts.back()->GetText(), MARK);
    }
}

/// The entries filled in one language are filled again in the next when it changes, at the log's next refresh.
TEST_F(GuildChatLogsViewTest, AChangeOfLanguageFillsEveryEntryAgainInTheNewOne)
{
    UseCulture(CultureHelper::EN_US);
    Log("SYSTEM_JOIN", "Dessa #1003", MEMBER, false);
    Log("SYSTEM_PROMOTE", "Dessa #1003", MEMBER);
    RunFrames(2);
    std::vector<std::string> english;
    for (Text* text : EntryTexts()) {
        english.push_back(text->GetText());
    }
    ASSERT_EQ(std::ssize(english), 2);

    UseCulture(CultureHelper::DE_DE);
    Get<LocalizationModel>().NotifyLocalizationUpdated();
    Log("SYSTEM_LEAVE", "Dessa #1003", MEMBER);
    RunFrames(1);
    const std::vector<Text*> texts = EntryTexts();
    ASSERT_EQ(std::ssize(texts), 3);
    for (int index = 0; index < 2; ++index) {
        EXPECT_NE(texts[index]->GetText(), english[index]) << index;
    }
}

/// German "IST DER GILDE BEIGETRETEN" once stood smaller than its neighbours, each entry shrinking on its own; here the
/// failure whose reason holds the chat service's answer, a run that no line of the column holds, did so. Every kind of
/// entry that names a member is there, each language's wording of a promotion or a dismissal among them.
TEST_F(GuildChatLogsViewTest, InEveryLanguageTheEntriesWrapAtOneSize)
{
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        UseCulture(culture);
        Get<ChatModel>().ClearMessages();
        Log("SYSTEM_JOIN", "Commander #1", "000000000000000000000001");
        Log("SYSTEM_PROMOTE", "Dessa #1003", MEMBER);
        Log("SYSTEM_REQUEST", "Dessa #1003", MEMBER);
        Log("SYSTEM_REQUEST_COMPLETED", "Dessa #1003", MEMBER);
        Log("SYSTEM_WAR_ENDED", "", "3");
        LogReadFailure(R"({"error":"unauthorized","reason":"The access token opens nothing"})");
        LogReadFailure(R"({"error":"unknown_session","reason":"The token opens another session"})");
        Log("SYSTEM_DEMOTE", "Dessa #1003", MEMBER);
        Log("SYSTEM_KICK", "Quillan #1005", MEMBER);
        Log("SYSTEM_LEAVE", "Okafor #1004", MEMBER);
        RunFrames(2);

        const std::vector<Text*> texts = EntryTexts();
        ASSERT_EQ(texts.size(), 10u);
        const int size = texts.front()->GetLayout().FontSize();
        for (Text* text : texts) {
            EXPECT_EQ(text->GetLayout().GetFault(), TextLayout::Fault::NONE) << text->SeenText();
            EXPECT_EQ(text->GetLayout().FontSize(), size) << text->SeenText();
        }
    }
}

TEST_F(GuildChatLogsViewTest, OnceTheLongRunIsGoneTheEntriesStandAtTheirOwnSizeAgain)
{
    UseCulture(CultureHelper::DE_DE);
    Log("SYSTEM_JOIN", "Commander #1", "000000000000000000000001");
    LogReadFailure(R"({"error":"unknown_session","reason":"The token opens another session"})");
    RunFrames(2);
    for (Text* text : EntryTexts()) {
        EXPECT_LT(text->GetLayout().FontSize(), text->FontSize()) << text->SeenText();
    }

    // The pooled rows that held the failure now hold other entries.
    Get<ChatModel>().ClearMessages();
    Log("SYSTEM_JOIN", "Commander #1", "000000000000000000000001");
    Log("SYSTEM_LEAVE", "Okafor #1004", MEMBER);
    RunFrames(2);
    const std::vector<Text*> texts = EntryTexts();
    ASSERT_EQ(texts.size(), 2u);
    for (Text* text : texts) {
        EXPECT_EQ(text->GetLayout().GetFault(), TextLayout::Fault::NONE) << text->SeenText();
        EXPECT_EQ(text->GetLayout().FontSize(), text->FontSize()) << text->SeenText();
    }
}

} // namespace
} // namespace Testing
