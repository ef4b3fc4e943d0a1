/*
 * Checks that a layout which keeps results from earlier passes still ends where a layout from
 * nothing would, and that it does less work. One test changes groups in many ways and compares the
 * outcome bit for bit with a fresh layout of the same objects. Two more lay a group out with other
 * texts for the length of a callback and compare what was seen there with really setting those
 * texts. The last counts the rectangles visited when a line joins a short and a long list. The
 * counters of Layout only run on, so the tests work with differences.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "CanvasBuilding.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutMemory.h"
#include "engine/ui/layout/LayoutTrial.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextReadings.h"
#include "support/engine/EngineTest.h"

#include <bit>
#include <functional>
#include <string>

namespace Testing {
namespace {

/// How a group is set up for one run of the table.
struct GroupSetup
{
    // Printed when a comparison fails, to tell which run of the table it was.
    const char* name;
    Axis direction;
    ChildSizing width;
    ChildSizing height;
    Alignment alignment;
    Insets padding;
    float spacing;
    /// UNCONSTRAINED for a group of a fixed size.
    FitMode fit;
};

// Between them the setups cover both directions, the three child sizings and fitted as well as
// fixed groups. The trial tests use the first by its index, so it has to stay a fitted column
// packed from the top.
const GroupSetup SETUPS[] = {
    {"a chat's column",
     Axis::VERTICAL,
     ChildSizing::FILL,
     ChildSizing::FIT,
     Alignment::UPPER_LEFT,
     {3, 5, 7, 9},
     4,
     FitMode::PREFERRED_SIZE},
    {"a centred column that keeps its rows' sizes",
     Axis::VERTICAL,
     ChildSizing::KEEP,
     ChildSizing::KEEP,
     Alignment::MIDDLE_CENTER,
     {},
     2,
     FitMode::UNCONSTRAINED},
    {"a row that shares its width",
     Axis::HORIZONTAL,
     ChildSizing::FIT,
     ChildSizing::FILL,
     Alignment::LOWER_RIGHT,
     {1, 2, 3, 4},
     2.5f,
     FitMode::UNCONSTRAINED},
    {"a row as narrow as it may be",
     Axis::HORIZONTAL,
     ChildSizing::FILL,
     ChildSizing::KEEP,
     Alignment::MIDDLE_LEFT,
     {},
     1,
     FitMode::MIN_SIZE},
};

/// Every number that places a rectangle, as bits, so that a difference in the last one shows.
using Placements = std::vector<uint32_t>;

class LinearLayoutGroupTest : public EngineTest
{
protected:
    LinearLayoutGroup& NewGroup(const GroupSetup& setup)
    {
        // It grows from its top left corner, as a list in a scroll view does.
        RectTransform& rect = NewRect(canvas, "Group", {10, 10, 310, 210});
        rect.SetPivot({0, 1});
        LinearLayoutGroup& group =
            setup.direction == Axis::VERTICAL
                ? static_cast<LinearLayoutGroup&>(rect.Owner().AddComponent<VerticalLayoutGroup>())
                : rect.Owner().AddComponent<HorizontalLayoutGroup>();
        group.SetChildWidth(setup.width);
        group.SetChildHeight(setup.height);
        group.SetChildAlignment(setup.alignment);
        group.SetPadding(setup.padding);
        group.SetSpacing(setup.spacing);
        if (setup.fit != FitMode::UNCONSTRAINED) {
            auto& fitter = rect.Owner().AddComponent<ContentSizeFitter>();
            // The fitter drives just the axis along which the group lines up its children; the
            // other one keeps the size given above.
            setup.direction == Axis::VERTICAL ? fitter.SetVerticalFit(setup.fit) : fitter.SetHorizontalFit(setup.fit);
        }
        return group;
    }

    /// A row of its own sizes, or one that holds two others in a column of its own.
    RectTransform& NewRow(SceneObject& group, int index)
    {
        // This size counts where a setup keeps its children's sizes; the numbers set on the
        // element count where it fits them.
        RectTransform& row = NewRect(group, "Row" + std::to_string(index), {0, 0, 40.5f + index, 20});
        auto& element = row.Owner().AddComponent<LayoutElement>();
        element.SetMinWidth(10 + static_cast<float>(index % 3));
        element.SetPreferredWidth(30 + 7.25f * static_cast<float>(index % 4));
        element.SetFlexibleWidth(static_cast<float>(index % 2));
        // Thirds have no exact binary value, so sums taken in another order are likely to differ
        // in the last bit, which the comparison would show.
        element.SetMinHeight(12 + static_cast<float>(index % 5) / 3);
        // Of the rows 0 to 5 these are 0 and 3. Their element gets no preferred height, which
        // leaves that to the column: row 3 holds parts of 8.5 and 11.
        if (index % 3 == 0) {
            auto& column = row.Owner().AddComponent<VerticalLayoutGroup>();
            column.SetChildWidth(ChildSizing::FILL);
            column.SetChildHeight(ChildSizing::FIT);
            for (const float height : {5.5f, 8.0f}) {
                RectTransform& part = NewRect(row.Owner(), "Part", {0, 0, 10, 10});
                part.Owner().AddComponent<LayoutElement>().SetPreferredHeight(height + static_cast<float>(index));
            }
        } else {
            element.SetPreferredHeight(18 + 1.5f * static_cast<float>(index % 4));
            // Of the first six rows, 1 and 5 may take spare height.
            element.SetFlexibleHeight(index % 4 == 1 ? 2.0f : 0.0f);
        }
        return row;
    }

    static void Take(Placements& placements, Vector2 vector)
    {
        placements.push_back(std::bit_cast<uint32_t>(vector.x));
        placements.push_back(std::bit_cast<uint32_t>(vector.y));
    }

    // Goes through a parent before its children, in sibling order, so two results can be compared
    // number by number as long as the hierarchy is the same. Both the values that are set
    // (anchors, position, size delta) and those that follow from them (local rectangle, local
    // position) are taken, so one that was not brought up to date shows as well.
    static void TakePlacements(const SceneObject& object, Placements& placements)
    {
        if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
            for (const Vector2& vector :
                 {rect->AnchorMin(), rect->AnchorMax(), rect->AnchoredPosition(), rect->SizeDelta(),
                  rect->LocalRect().Min(), rect->LocalRect().Size(), Vector2(object.transform.LocalPosition())}) {
                Take(placements, vector);
            }
        }
        for (const Ref<SceneObject>& child : object.Children()) {
            TakePlacements(*child, placements);
        }
    }

    static Placements PlacementsOf(const SceneObject& root)
    {
        Placements placements;
        TakePlacements(root, placements);
        return placements;
    }

    /// Lays the hierarchy out as though it had never been laid out before, and places each rectangle anew in its
    /// parent's.
    static Placements FreshLayoutOf(SceneObject& root)
    {
        // Inactive rectangles are included, as they too may hold something remembered from a time
        // when they were shown.
        const std::vector<RectTransform*> rects = root.GetComponentsInChildren<RectTransform>(Inactive::INCLUDE);
        for (RectTransform* rect : rects) {
            // Forgets what earlier passes found for this rectangle; otherwise the layout below
            // could reuse the very results that it is meant to check.
            Layout::MemoryOf(*rect) = {};
        }
        Layout::Arrange(root);
        Layout::Flush();
        for (RectTransform* rect : rects) {
            // Setting the pivot to the value it has changes no setting, but makes the rectangle
            // work out its place again from its anchors and its parent. It comes after the flush,
            // when the sizes are final.
            rect->SetPivot(rect->Pivot());
        }
        return PlacementsOf(root);
    }

    SceneObject& canvas = NewCanvas();
};

// One way to disturb a group that has already been laid out. The change may run frames of its own
// where it needs several steps.
struct Change
{
    const char* name;
    std::function<void(SceneObject& group)> apply;
};

TEST_F(LinearLayoutGroupTest, WhatAGroupLaysOutAgainComesOutAsAWholeLayoutWould)
{
    const auto row = [](SceneObject& group, int index) -> SceneObject& { return group.Child(index); };
    const auto element = [&](SceneObject& group, int index) -> LayoutElement& {
        return row(group, index).RequireComponent<LayoutElement>();
    };
    // The child count includes the backdrop, so the first row added is number 7 and three in a row
    // are 7, 8 and 9, the last of them with a nested column. They come after the backdrop among
    // the siblings.
    const auto append = [this](SceneObject& group) { NewRow(group, group.ChildCount()); };
    const Change changes[] = {
        {"a row added at the end", append},
        {"three rows added at the end",
         [&](SceneObject& group) {
             for (int times = 0; times < 3; ++times) {
                 append(group);
             }
         }},
        {"a row added first", [this](SceneObject& group) { NewRow(group, 7).Owner().SetSiblingIndex(0); }},
        {"a row in the middle removed", [&](SceneObject& group) { row(group, 2).DestroyNow(); }},
        {"the last row moved to the middle", [&](SceneObject& group) { row(group, 5).SetSiblingIndex(2); }},
        {"the first two rows swapped", [&](SceneObject& group) { row(group, 1).SetSiblingIndex(0); }},
        {"a row in the middle grows",
         [&](SceneObject& group) {
             element(group, 4).SetPreferredHeight(33);
             element(group, 4).SetPreferredWidth(61);
         }},
        {"the last row shrinks", [&](SceneObject& group) { element(group, 5).SetMinHeight(3); }},
        {"a part of a nested row grows",
         [&](SceneObject& group) { row(group, 3).Child(1).RequireComponent<LayoutElement>().SetPreferredHeight(40); }},
        {"a row in the middle hidden", [&](SceneObject& group) { row(group, 2).SetActive(false); }},
        {"a hidden row shown again",
         [&](SceneObject& group) {
             row(group, 1).SetActive(false);
             // Without this frame the row would be hidden and shown again before a layout ran, and
             // nothing would be left to test.
             RunFrames();
             row(group, 1).SetActive(true);
         }},
        {"a row that leaves the layout", [&](SceneObject& group) { element(group, 1).SetIgnoresLayout(true); }},
        {"a row's layout element switched off", [&](SceneObject& group) { element(group, 4).SetEnabled(false); }},
        {"the spacing changes", [](SceneObject& group) { group.RequireComponent<LinearLayoutGroup>().SetSpacing(9); }},
        {"the group is made wider and lower",
         [](SceneObject& group) { RectTransform::Of(group).SetSizeDelta({250.5f, 120}); }},
        {"a row moved from outside, then one added",
         [&](SceneObject& group) {
             RectTransform::Of(row(group, 2)).SetAnchoredPosition({3, -4});
             row(group, 1).transform.SetLocalPosition({1, 2, 0});
             // A frame runs with the two rows out of place, so that the layout after the append
             // starts from whatever the group made of that.
             RunFrames();
             append(group);
         }},
    };
    for (const GroupSetup& setup : SETUPS) {
        for (const Change& change : changes) {
            // Each pair of setup and change gets a group of its own, so that no change builds on
            // what another one left behind.
            SceneObject& group = NewGroup(setup).Owner();
            for (int index = 0; index < 6; ++index) {
                NewRow(group, index);
            }
            // A backdrop that the group leaves where it is, which follows the group's size.
            RectTransform& backdrop = NewRect(group, "Backdrop", {});
            backdrop.SetAnchor(Anchor::FILL);
            backdrop.Owner().AddComponent<LayoutElement>().SetIgnoresLayout(true);
            // Gives the group a finished layout to remember. Without it the change would be part
            // of the first layout, and the comparison would prove nothing.
            RunFrames();

            change.apply(group);
            RunFrames();
            // Taken before FreshLayoutOf, which lays out the same objects in place and so
            // overwrites what the change led to.
            const Placements kept = PlacementsOf(group);
            EXPECT_EQ(kept, FreshLayoutOf(group)) << setup.name << ", after " << change.name;
            group.DestroyNow();
        }
    }
}

TEST_F(LinearLayoutGroupTest, ATrialLaysAKeptGroupOutAnewAndLeavesItAsItWas)
{
    SceneObject& group = NewGroup(SETUPS[0]).Owner();
    for (int index = 0; index < 6; ++index) {
        NewRow(group, index);
    }
    // Row 3 is one with a nested column, so the text becomes its third part and its height reaches
    // the group through two levels.
    Text& text = NewRect(group.Child(3), "Text", {0, 0, 30, 10}).Owner().AddComponent<Text>();
    text.SetText("Advance");
    RunFrames();
    std::string longer = "Vorstoss";
    for (int times = 0; times < 20; ++times) {
        longer += " Vorstoss";
    }
    // The row that holds the text shows whether it grew, and the last row whether the growth
    // pushed on what lies below.
    const auto look = [&] {
        return std::pair(RectTransform::Of(group.Child(3)).LocalRect(),
                         RectTransform::Of(group.Child(5)).AnchoredPosition());
    };

    std::pair<Rect, Vector2> tried;
    Text* const looked[] = {&text};
    // The callback runs while the longer text is laid out; what it reads has to be copied out, as
    // the rows go back afterwards.
    LayoutTrial::Run(RectTransform::Of(group), {{&text, {"de-DE", longer, {}}}}, looked, [&] { tried = look(); });
    // A row added after the trial makes the group lay out from what it remembers, so anything the
    // trial left behind there would show.
    NewRow(group, 6);
    RunFrames();
    EXPECT_EQ(PlacementsOf(group), FreshLayoutOf(group));

    text.SetText(longer);
    RunFrames();
    // The row added since does not disturb this: it comes after row 5, and the column is packed
    // from its top.
    EXPECT_EQ(tried, look()) << "the trial laid the rows out as the longer text does";
}

/// What a layer above would read a text as in German.
class GermanReadings final : public TextReadings
{
public:
    explicit GermanReadings(std::string german) : _german(std::move(german)) {}

    // Gives the same reading whatever text is shown, so a line reads otherwise only when it is
    // given a new object of this class.
    std::vector<TextVariant> Read(std::string_view shown) override { return {{"de-DE", _german, nullptr, {}}}; }

private:
    std::string _german;
};

// Gives at least one word, also for a count of 0.
std::string Words(int count)
{
    std::string words = "Vorstoss";
    for (int times = 1; times < count; ++times) {
        words += " Vorstoss";
    }
    return words;
}

TEST_F(LinearLayoutGroupTest, ATrialInALanguageLeavesOutTheRowsThatItKnowsAndPlacesTheRestAsAFullLayoutWould)
{
    SceneObject& group = NewGroup(SETUPS[0]).Owner();
    std::vector<Text*> lines;
    std::vector<std::string> german;
    for (int index = 0; index < 12; ++index) {
        Text& line = NewRect(group, "Line" + std::to_string(index), {0, 0, 300, 10}).Owner().AddComponent<Text>();
        // The lines get 1, 13 and 25 words in turn, so their heights differ in German while they
        // are all alike in English. The last one, index 11, has 25.
        german.push_back(Words(index % 3 * 12 + 1));
        line.SetText(ReadableText{"Advance", New<GermanReadings>(german.back())});
        lines.push_back(&line);
    }
    RunFrames();
    const auto lastLine = [&] {
        const RectTransform& rect = lines.back()->GetRectTransform();
        return std::pair(rect.AnchoredPosition(), rect.LocalRect());
    };
    // Only the last line is looked at, which is what lets a trial leave out lines before it.
    Text* const looked[] = {lines.back()};
    const auto tried = [&] {
        std::pair<Vector2, Rect> placed;
        LayoutTrial::Run(RectTransform::Of(group), LayoutTrial::Variants::InLanguage("de-DE", 0), looked,
                         [&] { placed = lastLine(); });
        return placed;
    };
    // Each line set to its German text for a while.
    const auto inGerman = [&] {
        std::vector<std::string> shown;
        for (size_t index = 0; index < lines.size(); ++index) {
            shown.push_back(lines[index]->GetText());
            lines[index]->SetText(german[index]);
        }
        RunFrames();
        const std::pair<Vector2, Rect> placed = lastLine();
        for (size_t index = 0; index < lines.size(); ++index) {
            lines[index]->SetText(ReadableText{shown[index], New<GermanReadings>(german[index])});
        }
        RunFrames();
        return placed;
    };

    // The visits of both trials are counted before inGerman is called, as its frames would add
    // visits of their own.
    const int before = Layout::VisitCount();
    const std::pair<Vector2, Rect> first = tried();
    const int firstVisits = Layout::VisitCount() - before;
    const std::pair<Vector2, Rect> second = tried();
    const int secondVisits = Layout::VisitCount() - before - firstVisits;
    EXPECT_EQ(first, inGerman());
    EXPECT_EQ(second, first) << "measured from what the first trial found";
    EXPECT_LT(secondVisits, firstVisits) << "the lines before the last are not laid out again";

    // A line that reads otherwise in German, as it reads the same in English, and one that reads otherwise in both.
    tried();
    german[4] = Words(40);
    lines[4]->SetText(ReadableText{"Advance", New<GermanReadings>(german[4])});
    EXPECT_EQ(tried(), inGerman()) << "the longer German line pushes the last one down";
    tried();
    // Here the line goes from 13 words to 2 and the shown text changes as well, with a frame
    // between the change and the trial.
    german[7] = Words(2);
    lines[7]->SetText(ReadableText{"Retreat", New<GermanReadings>(german[7])});
    RunFrames();
    EXPECT_EQ(tried(), inGerman());
}

/// A chat's list in its scroll view, which follows its newest line.
class ChatList
{
public:
    ChatList(SceneObject& canvas, int rows)
    {
        RectTransform& view = NewRect(canvas, "View", {0, 0, 400, 300});
        _scroll = &view.Owner().AddComponent<ScrollView>();
        _content = &NewRect(view.Owner(), "Content", {});
        _content->SetAnchor(Anchor::FILL_TOP);
        // The content hangs from its top edge, so a new line makes it grow downwards and the older
        // lines keep their place in it.
        _content->SetPivot({0.5f, 1});
        _content->Owner().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PREFERRED_SIZE);
        auto& column = _content->Owner().AddComponent<VerticalLayoutGroup>();
        column.SetChildWidth(ChildSizing::FILL);
        column.SetChildHeight(ChildSizing::FIT);
        column.SetSpacing(4);
        // Set before the first line is received, as Receive scrolls the view.
        _scroll->content = _content;
        for (int index = 0; index < rows; ++index) {
            Receive();
        }
    }

    void Receive()
    {
        RectTransform& row = NewRect(_content->Owner(), "Line", {0, 0, 100, 76});
        // The text's 24 and the padding of 4 above and below make only 32, so this minimum decides
        // the height of the line.
        row.Owner().AddComponent<LayoutElement>().SetMinHeight(76);
        auto& bubble = row.Owner().AddComponent<VerticalLayoutGroup>();
        bubble.SetChildWidth(ChildSizing::FILL);
        bubble.SetChildHeight(ChildSizing::FIT);
        bubble.SetPadding({68, 4, 68, 4});
        NewRect(row.Owner(), "Text", {}).Owner().AddComponent<LayoutElement>().SetPreferredHeight(24);
        // 0 is the lower end of the list, where the newest line stands, and 1 the upper.
        _scroll->SetVerticalNormalizedPosition(0);
    }

    ScrollView& Scroll() const { return *_scroll; }
    // Needs at least one line, as the index would be -1 in an empty list.
    const RectTransform& LastLine() const
    {
        const SceneObject& content = _content->Owner();
        return *content.Child(content.ChildCount() - 1).GetComponent<RectTransform>();
    }

private:
    ScrollView* _scroll;
    RectTransform* _content;
};

TEST_F(LinearLayoutGroupTest, ALineReceivedIntoAThousandCostsAsManyVisitsAsIntoTen)
{
    std::vector<int> visits;
    for (const int rows : {10, 1000}) {
        // Nothing removes the list when the loop goes on, so the short one is still on the canvas
        // in the second run. The counts can only be equal if a list at rest costs no visits.
        ChatList chat(canvas, rows);
        RunFrames();
        const int before = Layout::VisitCount();
        const int rebuildsBefore = Layout::RebuildCount();
        chat.Receive();
        RunFrames();
        visits.push_back(Layout::VisitCount() - before);
        EXPECT_EQ(chat.Scroll().VerticalNormalizedPosition(), 0) << "the list follows its newest line";
        EXPECT_NEAR(chat.LastLine().Size().y, 76, 0.001f);

        // Scrolling only moves the list.
        const int rebuilds = Layout::RebuildCount();
        const int visited = Layout::VisitCount();
        chat.Scroll().SetVerticalNormalizedPosition(1);
        RunFrames();
        EXPECT_EQ(Layout::RebuildCount(), rebuilds) << rows;
        EXPECT_EQ(Layout::VisitCount(), visited) << rows;
        // Shows that the counter moves at all; the two checks above would also pass with one that
        // stands still.
        EXPECT_GT(rebuilds, rebuildsBefore);
    }
    // Equal and not merely close: the cost of a line must not depend on how many are there
    // already.
    EXPECT_EQ(visits[0], visits[1])
        << "rectangles measured, visited to arrange or placed, for one line into 10 and into 1,000";
}

} // namespace
} // namespace Testing
