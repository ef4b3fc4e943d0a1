#include "engine/ui/text/TextLookCheck.h"

#include "engine/ui/CanvasBuilding.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "support/engine/EngineTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

class TextLookCheckTest : public EngineTest
{
protected:
    void SetUp() override { Global<TextLookCheck>(); }

    Text& AddText(SceneObject& parent, std::string name, std::string words, Rect box, int size = 20)
    {
        Text& text = NewRect(parent, std::move(name), box).Owner().AddComponent<Text>();
        text.SetSettings(settings);
        text.SetFontSize(size);
        text.SetAlignment(Alignment::MIDDLE_LEFT);
        text.SetText(std::move(words));
        return text;
    }

    /// A list of mails from one template: a plate with its subject, each at `sizes`, on two lines or more.
    SceneObject& AddList(SceneObject& canvas, std::string name, const std::vector<int>& sizes,
                         const std::string& subject = "Welcome aboard, commander of the watch")
    {
        SceneObject& list = NewRect(canvas, std::move(name), {0, 0, 400, 400}).Owner();
        list.AddComponent<VerticalLayoutGroup>();
        // Named as a list names the rows it makes.
        for (size_t index = 0; index < sizes.size(); ++index) {
            const int size = sizes[index];
            SceneObject& row = NewImage(list, fmt::format("Mail_{}", index), {0, 0, 400, 60}).Owner();
            SceneObject& body = NewRect(row, "Body", {0, 0, 400, 60}).Owner();
            AddText(body, "Subject", subject, {60, 0, 160, 60}, size);
        }
        return list;
    }

    /// A list of members from one template: a name made at 22 and a rank made at 14 on each row, every name set at most
    /// at `names`, as a list sets them all at the size that its longest needs.
    SceneObject& AddMembers(SceneObject& canvas, std::string name, int names)
    {
        SceneObject& list = NewRect(canvas, std::move(name), {0, 0, 600, 400}).Owner();
        list.AddComponent<VerticalLayoutGroup>();
        for (int index = 0; index < 4; ++index) {
            SceneObject& row = NewImage(list, fmt::format("MemberLine_{}", index), {0, 0, 600, 60}).Owner();
            AddText(row, "Name", fmt::format("Member {}", index), {60, 10, 240, 40}, 22).SetFontSizeCeiling(names);
            AddText(row, "Rank", "OFFICER", {320, 18, 100, 24}, 14);
        }
        return list;
    }

    TextSettings settings = {.font = Font::FromFamily("Play"), .fontSize = 20};
};

// The leader's mail among the others, its subject shrunk by one long word: the one far below is reported, by its path
// within the list, once it stands; one a little smaller, and a list too short to have a middle, are left alone.
TEST_F(TextLookCheckTest, ReportsARowsTextFarBelowTheSameTextInTheRowsBesideIt)
{
    SceneObject& canvas = NewCanvas();
    AddList(canvas, "Inbox", {20, 20, 13, 20});
    AddList(canvas, "Nearly", {20, 16, 20, 20});
    AddList(canvas, "Pair", {20, 10});
    RunFrames(3);
    EXPECT_EQ(console.Take("Text set far below its neighbours: Canvas/Inbox/Mail_2/Body/Subject: \"Welcome aboard, "
                           "commander of the watch\", set at 13 where its neighbours are at 20"),
              1);
    EXPECT_EQ(console.Take("Text set far below its neighbours:"), 0);

    // A row that changes is judged again, with its neighbours.
    SceneObject& later = AddList(canvas, "Later", {20, 20, 20});
    RunFrames(2);
    ASSERT_EQ(console.Take("Text set far below its neighbours:"), 0);
    later.Children().back()->Find("Body/Subject")->GetComponent<Text>()->SetFontSize(12);
    RunFrames(2);
    EXPECT_EQ(console.Take("Text set far below its neighbours: Canvas/Later/Mail_2/Body/Subject"), 1);
}

// Texts of other roles, whatever their size: another path within the row, or rows of another name; and a label of one
// line that best fit shrank to its box's width, as a long name in its tile.
TEST_F(TextLookCheckTest, LeavesSmallTextsOfAnotherRoleAndOneLineShrunkToItsWidth)
{
    SceneObject& canvas = NewCanvas();
    AddList(canvas, "Names", {20, 20, 13, 20}, "Storm");
    SceneObject& list = AddList(canvas, "Inbox", {20, 20, 20});
    AddText(*list.Children().front(), "Expiry", "2d", {320, 10, 60, 20}, 10);
    SceneObject& other = NewImage(list, "Notice", {0, 0, 400, 60}).Owner();
    AddText(NewRect(other, "Body", {0, 0, 400, 60}).Owner(), "Subject", "Leaving", {60, 10, 300, 40}, 10);
    SceneObject& hidden = NewImage(list, "Mail_3", {0, 0, 400, 60}).Owner();
    AddText(NewRect(hidden, "Body", {0, 0, 400, 60}).Owner(), "Subject", "Hidden", {60, 10, 300, 40}, 10);
    hidden.SetActive(false);
    RunFrames(3);
    EXPECT_EQ(console.Take("Text set far below its neighbours:"), 0);
}

// One long name sets every name of a list small: below the ranks beside them, which were made far smaller. Each name
// is reported with the rank that it fell below. Left alone: names that stand at the ranks' size or a point below it;
// names below a figure made about their size, as a member's place; a text made small that stands so; one name shrunk
// alone; a text that only one row shows; and cards side by side, each headed by its own name.
TEST_F(TextLookCheckTest, ReportsARolesTextsAllSetBelowTextsMadeFarSmallerInTheRowsOfTheirList)
{
    SceneObject& canvas = NewCanvas();
    AddMembers(canvas, "Members", 10);
    AddMembers(canvas, "Level", 14);
    AddMembers(canvas, "Nearly", 13);
    SceneObject& placed = AddMembers(canvas, "Placed", 14);
    for (const Ref<SceneObject>& row : placed.Children()) {
        AddText(*row, "Place", "#1", {10, 10, 40, 40}, 20);
    }
    SceneObject& dated = AddMembers(canvas, "Dated", 22);
    for (const Ref<SceneObject>& row : dated.Children()) {
        AddText(*row, "Date", "02.03.2026", {440, 18, 100, 24}, 12);
    }
    SceneObject& alone = AddMembers(canvas, "Alone", 22);
    alone.Children().front()->Find("Name")->GetComponent<Text>()->SetFontSizeCeiling(10);
    SceneObject& badged = AddMembers(canvas, "Badged", 14);
    AddText(*badged.Children().front(), "Badge", "NEW", {440, 18, 100, 24}, 16);
    SceneObject& cards = AddMembers(canvas, "Cards", 10);
    cards.GetComponent<VerticalLayoutGroup>()->SetEnabled(false);
    cards.AddComponent<HorizontalLayoutGroup>();
    RunFrames(3);
    EXPECT_EQ(console.Take("Text set below the lesser texts of its rows: Canvas/Members/MemberLine_2/Name: \"Member "
                           "2\", set at 10 of its 22 where the rows' Rank, made at 14, are at 14"),
              1);
    EXPECT_EQ(console.Take("Text set below the lesser texts of its rows: Canvas/Members/"), 3);
    EXPECT_EQ(console.Take("Text set below the lesser texts of its rows:"), 0);
}

// A war's requirements, rows of a list on their plates, each text the row's whole height and kept in from its sides:
// two lines fill one from edge to edge, where one stands clear of both.
TEST_F(TextLookCheckTest, ReportsTwoLinesAgainstTheirRowsTopOrBottomEdge)
{
    SceneObject& canvas = NewCanvas();
    SceneObject& list = NewRect(canvas, "Requirements", {0, 0, 400, 200}).Owner();
    list.AddComponent<VerticalLayoutGroup>();
    SceneObject& cramped = NewImage(list, "First", {0, 0, 400, 36}).Owner();
    AddText(cramped, "Text", "FIVE MEMBERS FIGHT IN THE MUSTER", {12, 0, 200, 36}, 15);
    SceneObject& clear = NewImage(list, "Second", {0, 0, 400, 36}).Owner();
    AddText(clear, "Text", "FIVE MEMBERS FIGHT", {12, 0, 376, 36}, 15);
    RunFrames(3);
    EXPECT_EQ(console.Take("Text against its row's edge: Canvas/Requirements/First/Text: \"FIVE MEMBERS FIGHT IN THE "
                           "MUSTER\""),
              1);
    EXPECT_EQ(console.Take("Text against its row's edge:"), 0);
}

// Two lines that keep a few pixels from their row's edges, and where the box is no row with margins, a text that fills
// it is the box's own business: a label as wide as its plate, one kept in from the plate's top, one on no plate, one
// set from the top, one line as tall as its box, a plate that is no row of a list, and a row that sets a figure beside
// its line.
TEST_F(TextLookCheckTest, LeavesATextFillingABoxThatIsNoRowWithMargins)
{
    const std::string words = "FIVE MEMBERS FIGHT IN THE MUSTER";
    SceneObject& canvas = NewCanvas();
    SceneObject& list = NewRect(canvas, "Requirements", {0, 0, 400, 400}).Owner();
    list.AddComponent<VerticalLayoutGroup>();
    AddText(NewImage(list, "Roomy", {0, 0, 400, 42}).Owner(), "Text", words, {12, 0, 200, 42}, 15);
    AddText(NewImage(list, "Wide", {0, 0, 200, 36}).Owner(), "Text", words, {0, 0, 200, 36}, 15);
    AddText(NewImage(list, "Inset", {0, 0, 400, 60}).Owner(), "Text", words, {12, 12, 200, 36}, 15);
    AddText(NewRect(list, "Bare", {0, 0, 400, 36}).Owner(), "Text", words, {12, 0, 200, 36}, 15);
    AddText(NewImage(list, "Upper", {0, 0, 400, 36}).Owner(), "Text", words, {12, 0, 200, 36}, 15)
        .SetAlignment(Alignment::UPPER_LEFT);
    AddText(NewImage(list, "Tight", {0, 0, 400, 18}).Owner(), "Text", "FIVE MEMBERS", {12, 0, 376, 18}, 15);
    AddText(NewImage(canvas, "Apart", {0, 0, 400, 36}).Owner(), "Text", words, {12, 0, 200, 36}, 15);
    SceneObject& bonus = NewImage(list, "Bonus", {0, 0, 400, 36}).Owner();
    AddText(bonus, "Title", words, {12, 0, 200, 36}, 15);
    AddText(bonus, "Amount", "2500", {320, 0, 60, 36}, 15);
    RunFrames(3);
    EXPECT_EQ(console.Take("Text against its row's edge:"), 0);
}

} // namespace
} // namespace Testing
