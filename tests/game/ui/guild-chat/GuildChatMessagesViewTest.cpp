#include "game/ui/guild-chat/GuildChatChannelViews.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/CultureHelper.h"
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
        Get<ChatModel>().AddMessage(
            ChatCategory::Messages,
            Message{
                .id = id, .from = MEMBER, .fromName = "Marrow #1001", .message = text, .date = "2026-03-02T12:00:20Z"},
            isLastOfPoll);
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
