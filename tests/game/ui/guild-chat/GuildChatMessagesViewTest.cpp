#include "game/ui/guild-chat/GuildChatChannelViews.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/time/TimeModel.h"
#include "game/online/chat/ChatModel.h"
#include "support/game/GuildChatColumnTest.h"

namespace Testing {
namespace {

/// The guild chat's Messages channel at the size of the guild hub's chat column, connected and on its tab, filled as
/// the chat's polls fill it: a poll's lines come together, and only its last says so.
class GuildChatMessagesViewTest : public GuildChatColumnTest
{
protected:
    GuildChatMessagesViewTest() { OpenChatColumn("Messages"); }

    void Say(const std::string& text, bool isLastOfPoll = true)
    {
        const int id = static_cast<int>(Get<ChatModel>().MemberMessages().size()) + 1;
        Store(id, text, isLastOfPoll);
    }

    /// A line of that id, as a poll or a page of the history brings it.
    void Store(int id, const std::string& text, bool isLastOfPoll = true)
    {
        Get<ChatModel>().AddMessage(
            ChatCategory::Messages,
            Message{
                .id = id, .from = MEMBER, .fromName = "Marrow #1001", .message = text, .date = "2026-03-02T12:00:20Z"},
            isLastOfPoll);
    }

    /// The guild's members as the chat's shared channel brings them each time that one of them changes: records made
    /// anew, the writer's with that rank.
    void BringMembers(GuildRank writerRank)
    {
        auto& members = Get<GuildModel>().ownGuild->members;
        for (const std::string id : {MEMBER, "000000000000000000000001"}) {
            auto member = New<GuildMemberConfig>();
            member->id = id;
            member->rank = id == MEMBER ? writerRank : GuildRank::RECRUIT;
            members.Set(id, member);
        }
        Get<GuildModel>().realTimeMessageReceived.Execute();
    }

    /// Ten lines in one poll, numbered on from those before.
    void SayTen()
    {
        for (int line = 1; line <= 10; ++line) {
            const size_t count = Get<ChatModel>().MemberMessages().size();
            Say("Line " + std::to_string(count + 1) + " of the long watch", line == 10);
        }
        RunFrames(2);
    }

    ScrollView& Scroll() const { return chat->Find("Channels")->RequireComponent<ScrollView>(); }

    SceneObject& Row(int index) const
    {
        return *chat->Find("Channels/Viewport/Messages/PlayerMessage_" + std::to_string(index));
    }

    /// Whether the row stands whole inside the channel's viewport.
    bool IsInView(int index) const
    {
        const RectTransform& viewport = Scroll().Viewport();
        const Rect row = RectTransform::Of(Row(index)).BoundsIn(viewport.GetTransform());
        const Rect view = viewport.LocalRect();
        return row.Min().y >= view.Min().y - 0.5f && row.Max().y <= view.Max().y + 0.5f;
    }

    Text& RowText(int index) const { return Row(index).Find("Bubble/Text")->RequireComponent<Text>(); }
    Text& RowRank(int index) const { return Row(index).Find("Bubble/Head/RankText")->RequireComponent<Text>(); }

    /// Marks the rows' texts, so that a row filled again afterwards tells itself apart.
    void MarkRows(int count) const
    {
        for (int index = 0; index < count; ++index) {
            RowText(index).SetText(MARK);
        }
    }

    int FilledRows(int count) const
    {
        int filled = 0;
        for (int index = 0; index < count; ++index) {
            filled += RowText(index).GetText() != MARK;
        }
        return filled;
    }

    static constexpr char MARK[] = "(as it was)";
};

TEST_F(GuildChatMessagesViewTest, AChannelOpenFromItsFirstLineFollowsTheNewestAsTheyComeTenAtATime)
{
    Say("Muster at dawn");
    RunFrames(2);
    EXPECT_TRUE(Scroll().IsAtEnd(Axis::VERTICAL)) << "A channel shorter than its view is at its end";

    for (int poll = 1; poll <= 3; ++poll) {
        SayTen();
        const int newest = poll * 10;
        EXPECT_TRUE(IsInView(newest)) << "after poll " << poll;
        EXPECT_FALSE(IsInView(0)) << "after poll " << poll;
        EXPECT_TRUE(Scroll().IsAtEnd(Axis::VERTICAL));
    }
}

TEST_F(GuildChatMessagesViewTest, APlayerWhoScrolledUpToReadStaysThere)
{
    SayTen();
    SayTen();
    SayTen();
    Scroll().SetVerticalNormalizedPosition(0.5f);
    RunFrames(1);
    const Vector2 reading = RectTransform::Of(*chat->Find("Channels/Viewport/Messages")).AnchoredPosition();

    SayTen();
    EXPECT_EQ(RectTransform::Of(*chat->Find("Channels/Viewport/Messages")).AnchoredPosition(), reading);
    EXPECT_FALSE(Scroll().IsAtEnd(Axis::VERTICAL));
    EXPECT_FALSE(IsInView(39));

    // Back at the bottom, the channel follows again.
    Scroll().SetVerticalNormalizedPosition(0);
    SayTen();
    EXPECT_TRUE(IsInView(49));
}

/// Within a tenth of the list from its newest line, a new line pulls the list down to it; further up, it leaves it.
TEST_F(GuildChatMessagesViewTest, APlayerWithinATenthOfTheNewestLineIsPulledDownToTheNext)
{
    for (const auto& [position, isFollowing] : {std::pair{0.02f, true}, {0.08f, true}, {0.2f, false}}) {
        SCOPED_TRACE(position);
        Get<ChatModel>().ClearMessages();
        RunFrames(1);
        for (int poll = 1; poll <= 4; ++poll) {
            SayTen();
        }
        Scroll().SetVerticalNormalizedPosition(position);
        RunFrames(1);
        ASSERT_FALSE(Scroll().IsAtEnd(Axis::VERTICAL));

        SayTen();
        EXPECT_EQ(IsInView(49), isFollowing);
        EXPECT_EQ(Scroll().IsAtEnd(Axis::VERTICAL), isFollowing);
    }
}

/// A row's time since its message is set as the rows are refreshed, by a new line, and not by the clock's ticks.
TEST_F(GuildChatMessagesViewTest, ARowsTimeIsSetAtARefreshAndNotByTheClock)
{
    Say("Muster at dawn");
    RunFrames(2);
    Text& time = Row(0).Find("Bubble/Time")->RequireComponent<Text>();
    const std::string filled = time.GetText();

    for (int second = 0; second < 90; ++second) {
        TestClock().Advance(1);
        Get<TimeModel>().NotifyClockTicked();
    }
    RunFrames(1);
    EXPECT_EQ(time.GetText(), filled);

    Say("Evening all");
    RunFrames(1);
    EXPECT_NE(time.GetText(), filled);
}

/// A line that comes with the members' records, made anew though none of them changed, fills its own row alone, in
/// a chat of a thousand lines as in one of ten: the others keep their layout and their meshes.
TEST_F(GuildChatMessagesViewTest, ALineFillsItsOwnRowAloneAtTenRowsAsAtAThousand)
{
    for (const int rows : {10, 1000}) {
        SCOPED_TRACE(rows);
        Get<ChatModel>().ClearMessages();
        for (int line = 1; line <= rows; ++line) {
            Say("Line " + std::to_string(line) + " of the long watch", line == rows);
        }
        RunFrames(2);
        MarkRows(rows);

        BringMembers(GuildRank::RECRUIT);
        Say("The newest line");
        RunFrames(1);
        EXPECT_EQ(FilledRows(rows + 1), 1);
        EXPECT_NE(RowText(rows).GetText().find("The newest line"), std::string::npos);
    }
}

TEST_F(GuildChatMessagesViewTest, ARowIsFilledAgainWhenItsWriterOrItsMessageChanges)
{
    for (int id = 11; id <= 20; ++id) {
        Store(id, "Line " + std::to_string(id) + " of the long watch", id == 20);
    }
    RunFrames(2);
    const std::string recruit = RowRank(3).GetText();

    BringMembers(GuildRank::OFFICER);
    RunFrames(1);
    EXPECT_NE(RowRank(3).GetText(), recruit);
    EXPECT_EQ(RowRank(3).GetText(), RowRank(9).GetText());

    // A writer who left the guild shows no rank, and one who came back shows it again.
    auto& members = Get<GuildModel>().ownGuild->members;
    const Ref<GuildMemberConfig> writer = members.At(MEMBER);
    members.Remove(MEMBER);
    Get<GuildModel>().realTimeMessageReceived.Execute();
    RunFrames(1);
    EXPECT_EQ(RowRank(3).GetText(), "");
    members.Set(MEMBER, writer);
    Get<GuildModel>().realTimeMessageReceived.Execute();
    RunFrames(1);
    EXPECT_EQ(RowRank(3).GetText(), RowRank(9).GetText());
    EXPECT_NE(RowRank(3).GetText(), "");

    // A line written again under its id, and a page of older lines before the others: row i shows line i.
    MarkRows(10);
    Store(14, "Line 14, mended");
    RunFrames(1);
    EXPECT_EQ(RowText(2).GetText(), MARK);
    EXPECT_NE(RowText(3).GetText().find("Line 14, mended"), std::string::npos);
    Store(9, "Older", false);
    Store(10, "Older but one");
    RunFrames(1);
    EXPECT_NE(RowText(0).GetText().find("Older"), std::string::npos);
    EXPECT_NE(RowText(1).GetText().find("Older but one"), std::string::npos);
    EXPECT_NE(RowText(5).GetText().find("Line 14, mended"), std::string::npos);
    EXPECT_NE(RowText(11).GetText().find("Line 20 of"), std::string::npos);
}

/// A member's line at the editor's limit of 140 characters, in each language as its players write one: the line takes
/// the lines that it needs at its own size, and its bubble grows, where it kept to one line's height and cut the rest.
TEST_F(GuildChatMessagesViewTest, InEveryLanguageALongLineIsWholeInItsBubble)
{
    const std::pair<const CultureInfoEx&, std::string> lines[] = {
        {CultureHelper::FR_FR, "Rassemblement au phare à l'aube : prenez vos boucliers, les cordes et de quoi tenir "
                               "deux jours, les barques attendent au quai nord."},
        {CultureHelper::EN_US, "Muster at the lighthouse at dawn: bring your shields, the ropes and food for two days, "
                               "the boats wait at the north pier, don't be late"},
        {CultureHelper::ES_ES, "Reunión en el faro al amanecer: traed los escudos, las cuerdas y comida para dos días, "
                               "las barcas esperan en el muelle norte."},
        {CultureHelper::ZH_TW,
         "黎明時在燈塔集合：帶上盾牌、繩索和兩天的口糧，船在北碼頭等著。誰的士兵還沒到二十級，今晚先去訓練場，"
         "明天的戰爭需要每一個人，別遲到，也別忘了捐贈代幣給需要的隊友，謝謝大家的支持與努力！"},
        {CultureHelper::DE_DE, "Sammeln am Leuchtturm im Morgengrauen: Schilde, Seile und Proviant für zwei Tage "
                               "mitbringen, die Boote warten am Nordkai."},
        // Two compounds longer than a line, which set the line at 60 % of its neighbours' size.
        {CultureHelper::DE_DE, "Die Kraftfahrzeughaftpflichtversicherungsbeiträge und die "
                               "Donaudampfschifffahrtsgesellschaftskapitänsmützen warten am Nordkai"},
        {CultureHelper::IT_IT,
         "Raduno al faro all'alba: portate gli scudi, le corde e viveri per due giorni, le barche "
         "aspettano al molo nord, non tardate"},
        {CultureHelper::PT_BR,
         "Reunião no farol ao amanhecer: tragam os escudos, as cordas e comida para dois dias, os "
         "barcos esperam no cais norte, sem atraso"},
        {CultureHelper::JA_JP,
         "夜明けに灯台に集合：盾とロープと二日分の食料を持ってきてください。船は北の桟橋で待っています。兵士がまだ"
         "レベル二十に届いていない人は今夜のうちに訓練場へ。明日の戦争には全員の力が必要です、遅れないでね"},
        {CultureHelper::KO_KR,
         "새벽에 등대 앞에서 모입시다: 방패와 밧줄, 이틀 치 식량을 챙기세요. 배는 북쪽 부두에서 기다립니다. "
         "병사가 아직 20레벨이 안 된 분은 오늘 밤 훈련장으로 가세요. 늦지 마세요!"},
        {CultureHelper::ZH_CN,
         "黎明时在灯塔集合：带上盾牌、绳索和两天的口粮，船在北码头等着。谁的士兵还没到二十级，今晚先去训练场，"
         "明天的战争需要每一个人，别迟到，也别忘了捐赠代币给需要的队友，谢谢大家的支持与努力！"},
        {CultureHelper::RU_RU,
         "Сбор у маяка на рассвете: берите щиты, верёвки и еду на два дня, лодки ждут у северного "
         "причала, не опаздывайте, выходим ровно"},
    };
    for (const auto& [culture, line] : lines) {
        SCOPED_TRACE(culture.name);
        UseSampleTexts(culture);
        Get<ChatModel>().ClearMessages();
        Say("Evening all");
        Say(line);
        RunFrames(2);

        Text& shortLine = RowText(0);
        Text& longLine = RowText(1);
        EXPECT_EQ(longLine.GetLayout().GetFault(), TextLayout::Fault::NONE) << longLine.SeenText();
        EXPECT_EQ(longLine.GetLayout().FontSize(), longLine.FontSize()) << longLine.SeenText();
        EXPECT_GE(std::ssize(longLine.GetLayout().Lines()), 3) << longLine.SeenText();
        EXPECT_GT(RectTransform::Of(Row(1)).Size().y, RectTransform::Of(Row(0)).Size().y);
        EXPECT_EQ(shortLine.GetLayout().GetFault(), TextLayout::Fault::NONE);
    }
}

} // namespace
} // namespace Testing
