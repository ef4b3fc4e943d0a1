/*
 * Checks a row of the guild's log in two ways: the text that each event type turns into, and the
 * game's own row with its portrait and layout. The first fixture mounts a small template of its
 * own and calls GetSystemMessageText directly, with no models handed over. The second instantiates
 * the game's template, hands it its models through InitModels and fills it through SetChatMessage.
 * Its tests then read the scene objects below the row, and sizes only after frames have run.
 */
#include "game/ui/guild-chat/ChatMessageWidgets.h"

#include "engine/assets/Resources.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameAccessor.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/time/DateModel.h"
#include "game/online/chat/Message.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"
#include "support/game/SpecialMessageRow.h"

namespace Testing {
namespace {

/// A row of the guild's log, which turns each event type into the game's own text.
class SpecialMessageWidgetTest : public GameTest
{
protected:
    // The texts are added before any test asks for one, and the template is mounted before
    // Resources loads it by the name "Row", the file's name without its ending.
    SpecialMessageWidgetTest()
    {
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        content.seesEngineContent = false;
        content.Mount({{"Row.template.yaml", SPECIAL_MESSAGE_ROW}});
        row = &Instantiate(*Resources::Load<Template>("Row")).RequireComponent<SpecialMessageWidget>();
    }

    // Held by the fixture, so that the mounted content lasts as long as the test that uses the
    // row.
    ScratchContent content;
    // Points at a component of the instantiated object; the fixture does not delete it.
    SpecialMessageWidget* row = nullptr;
};

TEST_F(SpecialMessageWidgetTest, EachEventHasItsTextWithTheNameAsItIs)
{
    struct Case
    {
        std::string type;
        std::string message;
        std::string text;
        // What the call must write to its last argument, apart from the text that it returns.
        bool isPlayerRow;
    };
    // The name keeps its letters as they are, while the error's reason comes out in capitals:
    // "boom (10)" gives "BOOM (10)". A war's position must be a number from 1 up, so "0" and
    // "third" give an empty text, as an event type that the row does not know does.
    const Case cases[] = {
        {"SYSTEM_JOIN", "p1", "<color=#2FD2EE>Marrow #1001 JOINED THE GUILD.</color>", true},
        {"SYSTEM_REQUEST_COMPLETED", "p1", "<color=#2FD2EE>Marrow #1001 RECEIVED EVERY TAG ASKED FOR.</color>", true},
        {"SYSTEM_WAR_ENDED", "3", "<color=#FFB22E>THE WAR IS OVER: THE GUILD FINISHED IN POSITION 3.</color>", false},
        {"SYSTEM_WAR_ENDED", "0", "", false},
        {"SYSTEM_WAR_ENDED", "third", "", false},
        {"SYSTEM_ERROR", "boom (10)", "<color=#FFB22E>THE MESSAGE COULD NOT BE SENT (BOOM (10))</color>", false},
        {"SYSTEM_SOMETHING", "p1", "", false},
    };
    for (const Case& each : cases) {
        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails, for the empty texts too.
        bool isPlayerRow = !each.isPlayerRow;
        EXPECT_EQ(row->GetSystemMessageText(each.type, each.message, "Marrow #1001", isPlayerRow), each.text)
            << each.type << " " << each.message;
        EXPECT_EQ(isPlayerRow, each.isPlayerRow) << each.type;
    }
    bool isPlayerRow = false;
    // The two isolate characters stand around the right-to-left run alone: the " #1204" after it
    // stays outside them and keeps its place in the English sentence.
    EXPECT_EQ(row->GetSystemMessageText("SYSTEM_JOIN", "p1", "مریم #1204", isPlayerRow),
              "<color=#2FD2EE>\u2068مریم\u2069 #1204 JOINED THE GUILD.</color>")
        << "a right-to-left name leaves the sentence left to right";
}

/// The game's own row of the log, with its portraits.
class SpecialMessageRowTest : public GameTest
{
protected:
    SpecialMessageRowTest() { UseEmptyScenes(); }

    // Makes the game's row under the given parent, or under none, and hands it its models before
    // any message is set, since the portrait test finds its picture through the items model filled
    // below.
    SpecialMessageWidget& MakeRow(SceneObject* parent = nullptr)
    {
        SceneObject& object = Instantiate(*Resources::Load<Template>("UI/GuildChat/SpecialMessage"), parent);
        auto& row = object.RequireComponent<SpecialMessageWidget>();
        row.InitModels(GameAccessor::GetModel<GuildModel>(), GetTesselModel<PlayerProgressionModel>(nullptr),
                       GameAccessor::GetModel<ItemsConfigModel>(), GetTesselModel<DateModel>(nullptr),
                       GameAccessor::GetModel<ConstantsConfigModel>(), GameAccessor::GetModel<PvpModel>());
        return row;
    }
};

TEST_F(SpecialMessageRowTest, AMembersPortraitShowsWhateverItsNumber)
{
    auto& row = MakeRow();
    SceneObject& object = row.Owner();

    // A portrait's number is its name's checksum, which as often as not lies past the largest signed number.
    constexpr char PICTURE[] = "UI/PlayerIcons/Avatars/PORTRAIT_HALBERD";
    // The largest signed 32-bit number is 2147483647: the first id lies below it and the second
    // above, so reading the member's portrait as a signed number would lose the second alone.
    for (const uint32_t id : {600147101u, 2480321146u}) {
        const auto portrait = New<ItemConfig>();
        portrait->id = id;
        portrait->iconPath = PICTURE;
        // The key is the same number that the member's portrait spells as text, and the row has to
        // get from one to the other.
        Get<ItemsConfigModel>().portraitItemsById.Set(id, portrait);

        GuildMemberConfig member;
        member.id = "000000000000000000000009";
        member.portrait = std::to_string(id);
        row.SetChatMessage(Message{.from = "SYSTEM_JOIN", .fromName = "Dessa", .message = member.id}, &member);
        const Ref<Sprite>& shown = object.Find("Left/Icon")->RequireComponent<Image>().GetSprite();
        ASSERT_TRUE(shown) << id;
        // Compares the textures by address and not the sprites, so it asks for the same picture,
        // not for the same Sprite object.
        EXPECT_EQ(&shown->SourceTexture(), &GameAccessor::Assets().Load<Sprite>(PICTURE)->SourceTexture()) << id;
    }
}

/// A message that could not be sent once lost the chat service's reason, cut to the two lines of a bubble's height. A
/// member's bubble kept the room of a portrait on the side that has none, and broke a long Korean name in its head.
TEST_F(SpecialMessageRowTest, AnEntryIsAsHighAsItsTextAndOneThatNamesNobodySpreadsOverThePortraits)
{
    Get<LocalizationModel>().AddContent(ReadSampleTexts());
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    RectTransform::Of(canvas).SetSizeDelta({1136, 640});
    SceneObject& logs = SceneObject::Create("Logs", &canvas);
    RectTransform& logsRect = RectTransform::Of(logs);
    // With both anchors on one point, the size delta is the column's size itself: 336 wide,
    // whatever the canvas measures.
    logsRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    logsRect.SetSizeDelta({336, 600});
    auto& column = logs.AddComponent<VerticalLayoutGroup>();
    // The column sets the rows' width and leaves their height to their content, which lets the
    // checks below tell a row that grows from one that is cut.
    column.SetChildWidth(ChildSizing::FILL);
    column.SetChildHeight(ChildSizing::FIT);
    auto& row = MakeRow(&logs);
    const RectTransform& rowRect = RectTransform::Of(row.Owner());
    const RectTransform& bubble = RectTransform::Of(*row.Owner().Find("Bubble"));
    Text& text = row.Owner().Find("Bubble/Text")->RequireComponent<Text>();

    // The reason has a line break of its own and long runs without a space, so it needs more room
    // than a short entry.
    const std::string reason = "[Bucket][ReadMessagesRoutine] Failed: error reading json array \n"
                               R"({"error":"unauthorized","reason":"the access token opens nothing"} (13))";
    // No member is passed, as the entry names nobody; the row then has no portrait to leave room
    // for.
    row.SetChatMessage(Message{.from = "SYSTEM_ERROR", .message = reason}, nullptr);
    RunFrames(2);
    EXPECT_EQ(text.GetLayout().GetFault(), TextLayout::Fault::NONE) << text.SeenText();
    EXPECT_GT(rowRect.Size().y, 76) << "the row grows to its text";
    // 336 less 8 leaves a bubble of 328.
    EXPECT_FLOAT_EQ(bubble.Size().x, 336 - 8) << "no portrait stands beside the bubble";

    GuildMemberConfig member;
    member.id = "000000000000000000000009";
    // The same row is filled again, so the bubble has to give back the room that it took for the
    // error.
    row.SetChatMessage(Message{.from = "SYSTEM_JOIN", .fromName = "Dessa", .message = member.id}, &member);
    RunFrames(2);
    EXPECT_EQ(text.GetLayout().GetFault(), TextLayout::Fault::NONE) << text.SeenText();
    // 336 less 68 less 4 leaves 264, which is 64 narrower than the error's bubble in the same
    // column.
    EXPECT_FLOAT_EQ(bubble.Size().x, 336 - 68 - 4)
        << "the bubble keeps clear of the member's portrait and takes the room of the side that has none";
}

} // namespace
} // namespace Testing
