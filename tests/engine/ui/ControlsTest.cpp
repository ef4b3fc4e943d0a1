/*
 * Exercises the engine's interface controls by pointer, wheel, keyboard and direct calls, then
 * checks what the screen shows and which events were raised. The fixture puts a briefing canvas on
 * a screen of fixed size, and most tests look up their controls there by name; a few build content
 * of their own. Input goes in through shared helpers, frames or seconds are run so that layout,
 * fades and motion can catch up, and the results are read back. Recorded event values show both
 * that a change was reported and that a repeat was not.
 */
#include "CanvasBuilding.h"
#include "engine/assets/Resources.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/Text.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Taps.h"
#include "support/engine/TestContent.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

// GoogleTest builds this fixture anew for each test, so a test may hide, restyle or destroy parts
// of the canvas without disturbing the next.
class ControlsTest : public EngineTest
{
protected:
    ControlsTest()
    {
        // The content has to be mounted before the template can be required, and the frames run
        // last so that the first test step meets controls that are already laid out.
        MountTestContent("briefing");
        Global<Screen>().SetNativeSize({1136, 640});
        _canvas = &Instantiate(*Resources::Require<Template>("UI/Briefing"));
        RunFrames();
    }

    // The search also reaches inactive objects: the button test reads Panel again after it has
    // been hidden.
    SceneObject& Find(std::string_view name) const { return *Handle(_canvas->FindDescendant(name)); }

    template <class T>
    T& Find(std::string_view name) const
    {
        return Find(name).RequireComponent<T>();
    }

    /// The values that an event is raised with from now on.
    template <class T>
    static std::shared_ptr<std::vector<std::decay_t<T>>> Record(Event<T>& event)
    {
        // The listener shares ownership of the list, so the list lives as long as either the event
        // or the test still needs it. Values are stored decayed, so an event that passes a
        // reference leaves a copy here.
        const auto values = std::make_shared<std::vector<std::decay_t<T>>>();
        event.Add(Delegate<void(T)>::Unowned([values](T value) { values->push_back(value); }));
        return values;
    }

private:
    Handle<SceneObject> _canvas;
};

TEST_F(ControlsTest, AButtonObeysItsGroupAndKeepsItsAuthoredListeners)
{
    Button& retreat = Find<Button>("Retreat");
    retreat.clicked.Add([] { ADD_FAILURE() << "This listener was cleared"; });
    // Clear drops only listeners added by code. The one authored in the template must survive it,
    // since the last tap relies on that listener to hide Panel.
    retreat.clicked.Clear();
    CanvasGroup& group = Find("Options").AddComponent<CanvasGroup>();

    group.SetInteractable(false);
    Tap(retreat.Owner());
    // Gives the tint time to reach its disabled colour; the exact comparison would fail in the
    // middle of a fade.
    RunSeconds(0.2);
    EXPECT_TRUE(Find("Panel").IsActiveSelf());
    EXPECT_EQ(retreat.targetGraphic->RendererColor(), retreat.disabledTint);

    group.SetInteractable(true);
    Tap(retreat.Owner());
    EXPECT_FALSE(Find("Panel").IsActiveSelf());
    EXPECT_EQ(retreat.targetGraphic->RendererColor(), Color::WHITE);
}

TEST_F(ControlsTest, TheContentCheckFindsAMisspeltListener)
{
    ScratchContent content;
    content.seesEngineContent = false;

    // The mount itself must throw, before anything is instantiated from the template. It sits in a
    // lambda so that the matcher makes the call and catches the exception.
    EXPECT_THAT([&] { content.Mount({{"Door.template.yaml", "Button: {clicked: [{target: ., method: SetActiv}]}"}}); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("has a method SetActiv")));
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn)
{
    ToggleGroup& group = Find("Panel").AddComponent<ToggleGroup>();
    Toggle& first = Find<Toggle>("Auto");
    Toggle& second = Instantiate(first, &Find("Panel"));
    // The copy is switched off before it joins, so the group never starts with two toggles on.
    second.SetOn(false);
    first.SetGroup(&group);
    second.SetGroup(&group);
    const auto changes = Record(first.valueChanged);

    // Tapping the one toggle that is on selects it but leaves it on and raises nothing: the only
    // change recorded by the end is the false caused by the second toggle.
    Tap(first.Owner());
    EXPECT_TRUE(first.IsOn());
    EXPECT_EQ(Global<EventSystem>().Selected(), &first.Owner());

    second.SetOn(true);
    RunSeconds(0.2);
    EXPECT_EQ(group.ActiveToggle(), &second);
    EXPECT_EQ(*changes, std::vector{false});
    EXPECT_EQ(first.checkmark->RendererAlpha(), 0);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndReportsOnlyRealChanges)
{
    Slider& slider = Find<Slider>("Volume");
    const Rect track = Find<RectTransform>("Track").ScreenBounds(nullptr);
    const auto values = Record(slider.valueChanged);

    // The slider keeps whole numbers from 0 to 10 and stands at 7, so 7.2 rounds to the present
    // value and is not reported. The press at 21% gives 2.1, hence 2, and the fill snaps to 20%.
    // The pointer far to the right gives 10, 50 is clamped to the same 10 silently, and the lower
    // maximum pulls the value down to 4.
    slider.SetValue(7.2f);
    PressAt({track.x + track.width * 0.21f, track.y});
    EXPECT_NEAR(Find<RectTransform>("Fill").Size().x, track.width * 0.2f, 0.01f);
    MovePointerTo({2000, 0});
    ReleasePointer();
    slider.SetValue(50);
    slider.SetMaxValue(4);

    EXPECT_EQ(*values, (std::vector<float>{2, 10, 4}));
}

TEST_F(ControlsTest, AListCoastsAfterAFlickWithoutClickingItsRow)
{
    ScrollView& list = Find<ScrollView>("Roster");
    Find<Button>("Chinese").clicked.Add([] { ADD_FAILURE() << "A drag clicked"; });
    const Vector2 start = ScreenCenterOf(Find("Chinese"));
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);

    PressAt(start);
    for (int step = 1; step <= 5; ++step) {
        MovePointerTo(start + Vector2(3, 10) * float(step));
    }
    // The pointer has moved by (15, 50), yet the row by (0, 40): sideways movement is ignored, and
    // 10 units go by before the row follows.
    EXPECT_EQ(ScreenCenterOf(Find("Chinese")), start + Vector2(0, 40));
    ReleasePointer();
    RunSeconds(0.5);
    EXPECT_GT(ScreenCenterOf(Find("Chinese")).y, start.y + 100);
    EXPECT_TRUE(RunUntil([&] { return list.velocity == Vector2(); }, 5));
}

TEST_F(ControlsTest, AListStretchesPastItsEndAndSpringsBack)
{
    ScrollView& list = Find<ScrollView>("Roster");
    const Vector2 start = ScreenCenterOf(Find("Latin"));

    PressAt(start);
    // This short move gets the drag under way, so that the stretch is measured on the 200 units
    // that follow. The list gives way by only part of them.
    MovePointerTo(start - Vector2(0, 20));
    MovePointerTo(start - Vector2(0, 220));
    const float stretch = start.y - ScreenCenterOf(Find("Latin")).y;
    EXPECT_GT(stretch, 20);
    EXPECT_LT(stretch, 120);

    ReleasePointer();
    RunSeconds(2);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);
}

/// A row anchored at the middle of its view, as one that stands centred while it is short, through the view's changes
/// of width as the screen changes shape.
TEST_F(ControlsTest, AListKeepsItsPlaceWhenItsViewChangesSize)
{
    SceneObject& canvas = NewCanvas();
    RectTransform& view = NewRect(canvas, "View", {0, 0, 400, 300});
    ScrollView& list = view.Owner().AddComponent<ScrollView>();
    list.horizontal = true;
    list.vertical = false;
    RectTransform& row = NewRect(view.Owner(), "Row", {});
    row.SetAnchor(Anchor::FILL_COLUMN);
    row.SetAnchoredPosition({});
    row.SetSizeDelta({1000, 0});
    list.content = &row;
    RunFrames();

    list.SetHorizontalNormalizedPosition(0);
    RunFrames();
    // The middle of the view moves from 200 to 350, so a row that merely followed its anchor would
    // start at 150 instead of 0.
    view.SetOffsets({0, 0}, {700, 300});
    RunFrames(2);
    EXPECT_EQ(list.HorizontalNormalizedPosition(), 0);
    EXPECT_NEAR(row.ScreenBounds(nullptr).x, 0, 0.01f) << "the row's start stays in sight";

    list.SetHorizontalNormalizedPosition(0.5f);
    RunFrames();
    view.SetOffsets({0, 0}, {500, 300});
    RunFrames(2);
    EXPECT_NEAR(list.HorizontalNormalizedPosition(), 0.5f, 0.001f);

    // A place given once the view has changed is kept, not undone.
    view.SetOffsets({0, 0}, {450, 300});
    // No frame runs between the resize and this call, so the list meets both at once and must not
    // restore the earlier 0.5.
    list.SetHorizontalNormalizedPosition(1);
    RunFrames(2);
    EXPECT_EQ(list.HorizontalNormalizedPosition(), 1);
}

TEST_F(ControlsTest, AListMovesByCodeByWheelAndByItsBar)
{
    ScrollView& list = Find<ScrollView>("Roster");
    const auto positions = Record(list.valueChanged);

    // The new row has not been laid out yet, and still counts.
    Instantiate(Find("Latin"), &list.content->Owner());
    list.SetVerticalNormalizedPosition(0);
    RunFrames(3);
    // One entry means that the later layout of the new row neither moved the list off its end nor
    // raised the event again.
    EXPECT_EQ(*positions, std::vector{Vector2(0, 0)});

    const float bottom = list.content->AnchoredPosition().y;
    MovePointerTo(ScreenCenterOf(list.Owner()));
    Global<Input>().PostScroll({0, 1});
    RunFrames();
    EXPECT_LT(list.content->AnchoredPosition().y, bottom - 30);

    PressAt(ScreenCenterOf(*Find("Bar").Find("Handle")));
    MovePointerTo({0, 640});
    ReleasePointer();
    EXPECT_EQ(positions->back().y, 1);

    // DestroyNow takes the child away at once, which the loop needs in order to end. With one row
    // left nothing remains to scroll, and the bar hides.
    while (list.content->Owner().ChildCount() > 1) {
        list.content->Owner().Child(0).DestroyNow();
    }
    RunFrames();
    EXPECT_FALSE(Find("Bar").IsActiveSelf());
}

/// A label styled in capitals would show "KILIÇ" for the Turkish "kılıç", whose dotless "ı" takes two bytes where "I"
/// takes one: a text of other offsets than the editor's, in which the caret could not step past the first "ı".
TEST_F(ControlsTest, AnEntryShowsWhatIsTypedAsTypedWhateverTheCaseOfItsLabel)
{
    auto& field = Find<InputField>("Name");
    auto& label = field.Owner().Find("Area/Label")->RequireComponent<Text>();
    TextSettings capitals = label.Settings();
    capitals.textCase = TextCase::UPPER;
    label.SetSettings(capitals);
    // The style changed after the field had already started, so the field is switched off and on
    // to be enabled again with the capitals in place.
    field.Owner().SetActive(false);
    field.Owner().SetActive(true);
    RunFrames();

    Tap(field.Owner());
    Type("kılıç");
    Strike(Key::HOME);
    // Four steps from the start pass "kılı", which is six bytes, so the caret has to move by
    // characters for the "x" to land before the "ç".
    for (int step = 0; step < 4; ++step) {
        Strike(Key::RIGHT);
    }
    Type("x");
    EXPECT_EQ(field.GetText(), "kılıxç");
    EXPECT_EQ(label.SeenText(), "kılıxç");
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAndClosesOnAChoiceOrATapOutside)
{
    Dropdown& dropdown = Find<Dropdown>("Language");
    const auto values = Record(dropdown.valueChanged);

    Tap(dropdown.Owner());
    EXPECT_GE(Find<RectTransform>("OpenList").ScreenBounds(nullptr).y, 0);
    Tap(Find("Option3"));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(Find<Text>("Caption").GetText(), "日本語");

    Tap(dropdown.Owner());
    // The tap that closes the list must not also reach the button beneath it, which would hide
    // Panel.
    Tap(Find("Retreat"));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_TRUE(Find("Panel").IsActiveSelf());

    // The tap on Option3 already reported 3, so setting 3 again adds nothing, while 99 is clamped
    // to 4, the last of five options.
    dropdown.SetValue(3);
    dropdown.SetValue(99);
    EXPECT_EQ(*values, (std::vector{3, 4}));
}

TEST_F(ControlsTest, ALongDropdownOpensOnTheChosenOptionWholeAndNeverOnHalfAnOther)
{
    Dropdown& dropdown = Find<Dropdown>("Language");
    std::vector<std::string> options;
    // Makes 21 options of one letter each, with indices 0 to 20.
    for (char letter = 'A'; letter <= 'U'; ++letter) {
        options.emplace_back(1, letter);
    }
    dropdown.SetOptions(options);
    constexpr float PADDING = 4;
    const struct
    {
        int value;
        const char* edgeOption;
        bool atTop;
        float gap;
    } cases[] = {
        {1, "Option0", true, PADDING},    // whole without a scroll
        {8, "Option8", true, 0},          // brought to the top
        {20, "Option20", false, PADDING}, // the end of the list, as far as it scrolls
    };
    // The named edge option pins down how far the list has scrolled: its top or bottom must lie
    // the given gap inside that edge of the viewport, with half a unit allowed for rounding.
    for (const auto& [value, edgeOption, atTop, gap] : cases) {
        SCOPED_TRACE(value);
        dropdown.SetValue(value);
        Tap(dropdown.Owner());
        const Rect viewport = Find("OpenList").GetComponentInChildren<ScrollView>()->Viewport().ScreenBounds(nullptr);
        const Rect chosen = Find<RectTransform>(fmt::format("Option{}", value)).ScreenBounds(nullptr);
        EXPECT_GE(chosen.y, viewport.y - 0.5f);
        EXPECT_LE(chosen.YMax(), viewport.YMax() + 0.5f);
        const Rect edge = Find<RectTransform>(edgeOption).ScreenBounds(nullptr);
        if (atTop) {
            EXPECT_NEAR(edge.YMax(), viewport.YMax() - gap, 0.5f);
        } else {
            EXPECT_NEAR(edge.y, viewport.y + gap, 0.5f);
        }
        // The list must be closed before the next pass, whose tap is meant to open it afresh at
        // the new value.
        dropdown.Hide();
    }

    // Near the end, where the list cannot bring the chosen option to the top, no option straddles the top edge.
    dropdown.SetValue(18);
    Tap(dropdown.Owner());
    const float top = Find("OpenList").GetComponentInChildren<ScrollView>()->Viewport().ScreenBounds(nullptr).YMax();
    EXPECT_LE(Find<RectTransform>("Option18").ScreenBounds(nullptr).YMax(), top + 0.5f);
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        const Rect row = Find<RectTransform>(fmt::format("Option{}", index)).ScreenBounds(nullptr);
        // A row fails only if it reaches past the top edge on both sides by more than half a unit.
        // Rows wholly above or wholly below pass.
        EXPECT_FALSE(row.y < top - 0.5f && row.YMax() > top + 0.5f) << "Option" << index << " is cut";
    }
}

} // namespace
} // namespace Testing
