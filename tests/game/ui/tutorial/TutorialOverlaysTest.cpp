/*
 * Drives the tutorial's overlays through TutorialModel, with no tutorial service running, and
 * checks what they show and which touches they let through. Show puts a one-step chain in the
 * model and sends the step event; Focus sets the hit zones and sends the focus event; Stop undoes
 * both. The overlays react to these events, some at once and some a frame or more later, so the
 * frames run between a call and its check are part of what is tested. TutorialScreen adds a screen
 * with two buttons beneath the overlays, whose clicks are written to the journal.
 */
#include "engine/assets/Resources.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/session/UIModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/presentation/buttons/AbstractButton.h"
#include "game/presentation/cutout-mask/CutoutMaskModel.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/tutorial/TutorialRuntimeChain.h"
#include "game/ui/tutorial/CutoutMaskViews.h"
#include "game/ui/tutorial/TutorialCutoutView.h"
#include "game/ui/tutorial/TutorialDragAndDropView.h"
#include "game/ui/tutorial/TutorialElementView.h"
#include "game/ui/tutorial/TutorialStepViews.h"
#include "support/engine/Taps.h"
#include "support/framework/Journal.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

// Two ids that differ, so that a test can move to another chain.
constexpr uint32_t FIRST_CHAIN = 11;
constexpr uint32_t SECOND_CHAIN = 12;

// Fields not set here keep their defaults. The tests rely on that for a step without a mask, a
// pointer, a portrait or a continue button.
TutorialInfoConfig MakeStep(TutorialPosition horizontal, TutorialPosition vertical)
{
    TutorialInfoConfig step;
    step.chainId = FIRST_CHAIN;
    step.localizedDialogueKey = "TUTO_DIALOGUE_WELCOME";
    step.horizontalAnchorEnum = horizontal;
    step.verticalAnchorEnum = vertical;
    return step;
}

/// The tutorial's scene over an empty screen, with the model driven as the tutorial service drives it.
class TutorialOverlays : public SystemScreenTest
{
protected:
    TutorialOverlays()
    {
        // The scene may take several frames to load, so the fixture waits until it can be found
        // and then gives its views two more frames to start.
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Tutorial"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("Tutorial") != nullptr; }));
        RunFrames(2);
    }

    /// Under the tutorial's canvas, inactive objects included.
    static SceneObject& Part(std::string_view path)
    {
        SceneObject* object = Global<Scenes>().FindObject("/Tutorial")->Find(path);
        if (!object) {
            // Throwing with the path makes a wrong name fail the test here, not as a null pointer
            // somewhere later.
            throw KeyNotFoundError(fmt::format("No object {}", path));
        }
        return *object;
    }

    /// Starts a chain at its only step and tells the overlays, as the tutorial service does.
    void Show(const TutorialInfoConfig& step)
    {
        // The null event ends the step before. CurrentInfo takes the new step from the model, so
        // the chain and the step index have to be set before the second event.
        tutorial.tutorialInfoUpdated.Execute(nullptr);
        const auto config = New<TutorialConfigV2>();
        config->chainId = step.chainId;
        config->infos = {step};
        tutorial.SetCurrentTutorial(New<TutorialRuntimeChain>(config, nullptr), config);
        tutorial.currentTutorialStep = 0;
        tutorial.tutorialInfoUpdated.Execute(tutorial.CurrentInfo());
        RunFrames();
    }

    /// Puts an element in focus, as the tutorial service does once it has found it.
    void Focus(TutorialElementView* element)
    {
        // The zones go into the model before the event, so that a listener finds them there. Null
        // empties the list. No frame is run here, which lets a test check what happens at once.
        tutorial.focusHitZones = element ? element->hitZones : std::vector<Handle<RectTransform>>{};
        tutorial.focusHitZoneUpdated.Execute(element);
    }

    // The overlays are told first that the step and the focus are gone, and only then is the chain
    // taken out of the model.
    void Stop()
    {
        tutorial.tutorialInfoUpdated.Execute(nullptr);
        Focus(nullptr);
        tutorial.SetCurrentTutorial(nullptr, nullptr);
        tutorial.currentTutorialStep = TutorialModel::NO_STEP;
    }

    TutorialModel& tutorial = Get<TutorialModel>();
};

// The speech box ------------------------------------------------------------------------------------------------

class TutorialTextBox : public TutorialOverlays
{
protected:
    static RectTransform& Rect(std::string_view path)
    {
        return Part(std::string("TextBox/") + std::string(path)).RequireComponent<RectTransform>();
    }
    // Shown means that the canvas is enabled, whatever the active state of the objects beneath it.
    static bool IsShown() { return Part("TextBox").RequireComponent<Canvas>().IsEnabled(); }
};

// One pair of anchors and the layout expected from it.
struct Placement
{
    TutorialPosition horizontal;
    TutorialPosition vertical;
    Vector2 offsetMin;
    Vector2 offsetMax;
    Vector2 anchorMinY; ///< The panel's anchor min and max y.
    Vector2 textAnchorMax;
    Vector2 headPosition;
    // The x scale of the portrait and of the first stripe; -1 flips them.
    float mirror;
    // Alignment of the continue text.
    Alignment hint;
};

TEST_F(TutorialTextBox, EachAnchorPlacesThePanelTheTextAndThePortrait)
{
    const TutorialPosition left = TutorialPosition::left;
    const TutorialPosition right = TutorialPosition::right;
    const TutorialPosition middle = TutorialPosition::middle;
    // The panel is 173 high in all three cases: 197 - 24, 248 - 75 and 86.5 + 86.5. Since its
    // anchors span the full width, the x offsets are insets from the edges: right leaves 400 free
    // on the left, left leaves 400 free on the right, and middle leaves 24 on both sides.
    const Placement placements[] = {
        {right,
         TutorialPosition::bottom,
         {400, 24},
         {-24, 197},
         {0, 0},
         {0.826f, 0.99f},
         {-95, 100},
         1,
         Alignment::MIDDLE_LEFT},
        {left,
         TutorialPosition::top,
         {24, -248},
         {-400, -75},
         {1, 1},
         {1, 0.99f},
         {95, 100},
         -1,
         Alignment::MIDDLE_RIGHT},
        {middle, middle, {24, -86.5f}, {-24, 86.5f}, {0.5f, 0.5f}, {1, 0.99f}, {95, 100}, -1, Alignment::MIDDLE_RIGHT},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(placement.horizontal), EnumName(placement.vertical)));
        Show(MakeStep(placement.horizontal, placement.vertical));
        RectTransform& panel = Rect("Panel");
        EXPECT_EQ(panel.OffsetMin(), placement.offsetMin);
        EXPECT_EQ(panel.OffsetMax(), placement.offsetMax);
        // The x anchors are 0 and 1 in each placement, so the table holds only the y pair.
        EXPECT_EQ(panel.AnchorMin(), Vector2(0, placement.anchorMinY.x));
        EXPECT_EQ(panel.AnchorMax(), Vector2(1, placement.anchorMinY.y));
        EXPECT_EQ(Rect("Panel/Text").AnchorMax(), placement.textAnchorMax);
        EXPECT_EQ(Rect("Panel/TalkingHead").AnchoredPosition(), placement.headPosition);
        EXPECT_EQ(Rect("Panel/TalkingHead").GetTransform().LocalScale().x, placement.mirror);
        EXPECT_EQ(Rect("Panel/Stripes/First").GetTransform().LocalScale().x, placement.mirror);
        EXPECT_EQ(Part("TextBox/Panel/ContinueText").RequireComponent<Text>().Settings().alignment, placement.hint);
        EXPECT_TRUE(IsShown());
    }
}

TEST_F(TutorialTextBox, ShowsTheLineThePortraitLaterAndTheHintOnlyOnTapSteps)
{
    TutorialInfoConfig step = MakeStep(TutorialPosition::right, TutorialPosition::bottom);
    step.spritePath = "UI/Tutorial/Instructor";
    step.isContinueButton = true;
    Show(step);
    SceneObject& head = Part("TextBox/Panel/TalkingHead");
    EXPECT_FALSE(head.IsActiveSelf()) << "the portrait comes 0.2 s after the box";
    // Just past the portrait's delay of 0.2 s.
    RunSeconds(0.3);
    EXPECT_TRUE(head.IsActiveSelf());
    EXPECT_TRUE(head.RequireComponent<Image>().GetSprite());
    EXPECT_TRUE(Part("TextBox/Panel/ContinueText").IsActiveSelf());
    EXPECT_TRUE(Part("TextBox/Panel/ContinueBackground").IsActiveSelf());
    // The whole line is expected only after the text has had time to appear.
    RunSeconds(1.5);
    EXPECT_EQ(Part("TextBox/Panel/Text").RequireComponent<Text>().GetText(),
              "Commander, the Tithe holds the harbour. Tap the squad button and we will pick your first team.");
    EXPECT_EQ(Part("TextBox/Panel/ContinueText").RequireComponent<Text>().GetText(), "Tap to continue");
    Shoot("tutorial-textbox-right-bottom");

    // A fresh step also resets isContinueButton to false, which is what removes the hint and its
    // background below.
    step = MakeStep(TutorialPosition::left, TutorialPosition::top);
    step.localizedDialogueKey = "TUTO_DIALOGUE_COVER";
    step.spritePath = "UI/Tutorial/Instructor";
    Show(step);
    RunSeconds(1.5);
    EXPECT_FALSE(Part("TextBox/Panel/ContinueText").IsActiveSelf());
    EXPECT_FALSE(Part("TextBox/Panel/ContinueBackground").IsActiveSelf());
    Shoot("tutorial-textbox-left-top");

    Show(MakeStep(TutorialPosition::middle, TutorialPosition::middle));
    // Well beyond the portrait's delay, so the portrait is missing for want of a path and not
    // because it is still to come.
    RunSeconds(1);
    EXPECT_FALSE(head.IsActiveSelf()) << "a step without a portrait path";
}

TEST_F(TutorialTextBox, NoStepHidesTheBoxAndAStepWithoutAnchorLeavesItAsItWas)
{
    Show(MakeStep(TutorialPosition::right, TutorialPosition::bottom));
    tutorial.tutorialInfoUpdated.Execute(nullptr);
    EXPECT_FALSE(IsShown());

    Show(MakeStep(TutorialPosition::right, TutorialPosition::bottom));
    // One missing anchor is enough, although the vertical one is set. The event is sent directly
    // because Show would send null first and hide the box.
    TutorialInfoConfig unplaced = MakeStep(TutorialPosition::none, TutorialPosition::top);
    tutorial.tutorialInfoUpdated.Execute(&unplaced);
    EXPECT_TRUE(IsShown());
    // The left and bottom offsets of the right and bottom placement that was shown before.
    EXPECT_EQ(Rect("Panel").OffsetMin(), Vector2(400, 24));
}

TEST_F(TutorialTextBox, ANewChainPlaysTheFullSequenceAndAFurtherStepOnlyTheTextAndBox)
{
    const auto& init = Part("TextBox/Motions/Init").RequireComponent<MotionSequence>();
    const auto& text = Part("TextBox/Motions/Text").RequireComponent<MotionGroup>();
    Show(MakeStep(TutorialPosition::right, TutorialPosition::bottom));
    RunFrames();
    EXPECT_TRUE(init.IsPlaying());
    // Lets the opening sequence run out, so that IsPlaying below can only tell of a new start.
    RunSeconds(1);

    // Show builds a new chain object and sends a null event in between, yet the id is the same, so
    // the box must treat this as a further step of the chain it already plays.
    Show(MakeStep(TutorialPosition::left, TutorialPosition::bottom));
    RunFrames();
    EXPECT_FALSE(init.IsPlaying()) << "the same chain";
    EXPECT_TRUE(text.IsPlaying());
    RunSeconds(1);

    // Only the chain id differs from the step before, so the id alone has to bring the full
    // sequence back.
    TutorialInfoConfig other = MakeStep(TutorialPosition::left, TutorialPosition::bottom);
    other.chainId = SECOND_CHAIN;
    Show(other);
    RunFrames();
    EXPECT_TRUE(init.IsPlaying());
}

// The overlays on a screen ----------------------------------------------------------------------------------------

/// A screen with two buttons: the one that the step points at, marked for the tutorial, and another beside it.
class TutorialScreen : public TutorialOverlays
{
protected:
    TutorialScreen()
    {
        SceneObject& canvas = SceneObject::Create("Screen");
        canvas.AddComponent<Canvas>().sortingOrder = SCREEN_ORDER;
        AddBackdrop(canvas);
        // Decides which touches may reach this canvas. The tests use it both through real taps and
        // by asking AllowsPointerAt.
        filter = &canvas.AddComponent<TutorialCanvasMaskView>();
        target = &AddButton(canvas, "Target", {-200, 0});
        other = &AddButton(canvas, "Other", {200, 0});
        element = &target->Owner().AddComponent<TutorialElementView>();
        // The element's key starts with this prefix, followed by the id if SetRef is given one.
        element->prefix = "soldier";
        // The zone is the button's own rectangle, so a tap on the middle of Target falls inside it
        // and one on Other outside.
        element->hitZones = {&target->Owner().RequireComponent<RectTransform>()};
        RunFrames(2);
    }

    /// So that the screenshots show what the overlays darken.
    static void AddBackdrop(SceneObject& canvas)
    {
        SceneObject& backdrop = SceneObject::Create("Backdrop");
        backdrop.SetParent(&canvas);
        auto& rect = backdrop.AddComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsets({0, 0}, {0, 0});
        backdrop.AddComponent<Image>().SetColor(Color::FromHex(0x213040));
    }

    static AbstractButton& AddButton(SceneObject& canvas, std::string name, Vector2 position)
    {
        SceneObject& button = Instantiate(*Resources::Require<Template>("UI/Buttons/Standard"), &canvas);
        // The label is set before SetName, which moves the string away.
        button.Find("Title")->RequireComponent<Text>().SetText(name);
        button.SetName(std::move(name));
        button.RequireComponent<RectTransform>().SetAnchoredPosition(position);
        auto& clickable = button.RequireComponent<AbstractButton>();
        // The name is read when the click comes, and the note is what TapBoth returns. The
        // reference to the button is good for as long as the button lives.
        clickable.onClick.Add({&clickable, [&button](int) { Journal::Note("click:" + button.Name()); }});
        return clickable;
    }

    /// Which of the two buttons a tap on each reached.
    std::string TapBoth()
    {
        // Drops earlier notes, so that the result holds only these two taps, Target first. An
        // empty string means that neither got through.
        Journal::Take();
        Tap(target->Owner());
        Tap(other->Owner());
        return Journal::Take();
    }

    /// Under the tutorial's canvas.
    static constexpr int SCREEN_ORDER = 100;

    TutorialCanvasMaskView* filter = nullptr;
    AbstractButton* target = nullptr;
    AbstractButton* other = nullptr;
    TutorialElementView* element = nullptr;
    UIModel& ui = Get<UIModel>();
};

TEST_F(TutorialScreen, OnlyATapInsideTheFocusZoneReachesTheScreen)
{
    EXPECT_EQ(TapBoth(), "click:Target click:Other") << "no chain runs";

    Show(MakeStep(TutorialPosition::right, TutorialPosition::bottom));
    Focus(element);
    EXPECT_EQ(TapBoth(), "click:Target");

    TutorialInfoConfig tapStep = MakeStep(TutorialPosition::right, TutorialPosition::bottom);
    tapStep.isContinueButton = true;
    Show(tapStep);
    // The filter itself lets the touch pass on such a step, even outside the focus zone set above.
    // What stops the taps below is the continue button lying over the screen, so both are checked.
    EXPECT_TRUE(filter->AllowsPointerAt(ScreenCenterOf(other->Owner()), nullptr)) << "a continue step";
    EXPECT_EQ(TapBoth(), "") << "the continue button covers the screen";

    Stop();
    EXPECT_EQ(TapBoth(), "click:Target click:Other");
}

TEST_F(TutorialScreen, WhileAllUIIsBlockedOnlyAFocusOrAGuidedDragLetsTouchesThrough)
{
    ui.BlockUI(BlockAllUIReason::Default);
    const Vector2 point = ScreenCenterOf(other->Owner());
    EXPECT_FALSE(filter->AllowsPointerAt(point, nullptr));
    // A value other than UNSET_INT marks a guided drag; the 3 itself does not matter here.
    tutorial.dragTargetGridIndex = 3;
    EXPECT_TRUE(filter->AllowsPointerAt(point, nullptr));
    // Ends the drag again, so that the next check depends on the focus alone.
    tutorial.dragTargetGridIndex = UNSET_INT;
    Focus(element);
    // The point lies on Other, outside the zone. With no chain running, it is enough that a zone
    // exists.
    EXPECT_TRUE(filter->AllowsPointerAt(point, nullptr)) << "with a focus zone, every touch";
    ui.TryRemoveBlockUI(BlockAllUIReason::Default);
}

// The outer scroll view is an ancestor of the mask view and the inner one a descendant, so the
// search has to go both ways through the hierarchy.
TEST_F(TutorialScreen, AStepFreezesTheScrollViewsAboveAndBelowTheFilter)
{
    SceneObject& list = SceneObject::Create("List");
    auto& outer = list.AddComponent<ScrollView>();
    SceneObject& panel = SceneObject::Create("Panel");
    panel.SetParent(&list);
    SceneObject& rows = SceneObject::Create("Rows");
    rows.SetParent(&panel);
    auto& inner = rows.AddComponent<ScrollView>();
    panel.AddComponent<TutorialCanvasMaskView>();

    Show(MakeStep(TutorialPosition::right, TutorialPosition::bottom));
    EXPECT_FALSE(outer.IsEnabled());
    EXPECT_FALSE(inner.IsEnabled());
    // Destroyed while frozen, with a frame for that to take effect. Ending the step must then pass
    // over it and still enable the outer one again.
    inner.Owner().Destroy();
    RunFrames();
    tutorial.tutorialInfoUpdated.Execute(nullptr);
    EXPECT_TRUE(outer.IsEnabled()) << "a destroyed scroll view is skipped";
}

TEST_F(TutorialScreen, ElementKeysFollowTheIdsThatTheScreenGivesAndGoWithTheElement)
{
    // Prefix and id are joined by an underscore, and the element is registered in UIModel under
    // that key.
    element->SetRef(42);
    EXPECT_EQ(element->key(), "soldier_42");
    EXPECT_EQ(ui.GetElement("soldier_42").Get(), element);
    EXPECT_FALSE(element->IsObsolete());
    // SetRef counts for the current frame only, so a screen has to repeat it each frame to keep
    // the element from becoming obsolete. A static element is exempt, as the next lines show.
    RunFrames();
    EXPECT_TRUE(element->IsObsolete()) << "a frame without SetRef";
    element->isStatic = true;
    EXPECT_FALSE(element->IsObsolete());

    // Without an id the key is the bare prefix.
    element->SetRef();
    EXPECT_EQ(ui.GetElement("soldier").Get(), element);
    element->Destroy();
    // The key is withdrawn once the destruction has taken effect, so a frame has to pass before
    // the lookup comes back empty.
    RunFrames();
    EXPECT_FALSE(ui.GetElement("soldier"));
}

TEST_F(TutorialScreen, TheContinueButtonShowsOnlyOnStepsThatWaitForATap)
{
    // The Root child is what gets switched on and off, not ContinueButton itself.
    SceneObject& button = Part("ContinueButton/Root");
    EXPECT_FALSE(button.IsActiveSelf());
    TutorialInfoConfig tapStep = MakeStep(TutorialPosition::right, TutorialPosition::bottom);
    tapStep.isContinueButton = true;
    Show(tapStep);
    EXPECT_TRUE(button.IsActiveSelf());
    Show(MakeStep(TutorialPosition::right, TutorialPosition::bottom));
    EXPECT_FALSE(button.IsActiveSelf());
}

TEST_F(TutorialScreen, TheCutoutFollowsTheMaskFlagAFrameLateAndScalesWithTheStep)
{
    auto& cutout = Part("Cutout").RequireComponent<TutorialCutoutView>();
    auto& image = Part("Cutout").RequireComponent<Image>();
    TutorialInfoConfig step = MakeStep(TutorialPosition::right, TutorialPosition::bottom);
    Show(step);
    Focus(element);
    RunFrames(2);
    EXPECT_FALSE(image.IsEnabled()) << "the step asks for no mask";

    step.mask = true;
    step.maskScale = 2;
    Show(step);
    Focus(element);
    // Focus has only made the request at this point; the image changes when the frames below run.
    EXPECT_FALSE(image.IsEnabled()) << "a frame later";
    RunFrames(2);
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_TRUE(cutout.IsCutoutEnabled());

    // x and y are the centre of the target as fractions of the 1280 by 720 screen, and z is the
    // screen's aspect ratio. w is the longer side over 1136 times the step's maskScale: a side of
    // 284 would give 0.25 * 2 = 0.5.
    const Vector4 params = image.OwnMaterial()->GetVector(ShaderModel::gradientParams);
    const Vector2 centre = ScreenCenterOf(target->Owner());
    const Vector2 size = target->Owner().RequireComponent<RectTransform>().Size();
    EXPECT_NEAR(params.x * 1280, centre.x, 1);
    EXPECT_NEAR(params.y * 720, centre.y, 1);
    EXPECT_FLOAT_EQ(params.z, 1280.0f / 720.0f);
    EXPECT_FLOAT_EQ(params.w, std::max(size.x, size.y) / 1136 * 2);
    RunSeconds(1);
    Shoot("tutorial-cutout");

    // Losing the focus asks for the image to go, but the change waits for a frame. Getting it back
    // before then must leave the image on, while the lone loss further down takes effect.
    Focus(nullptr);
    Focus(element);
    RunFrames(2);
    EXPECT_TRUE(image.IsEnabled()) << "the request back within the frame cancels the change";
    Focus(nullptr);
    RunFrames(2);
    EXPECT_FALSE(image.IsEnabled());
}

TEST_F(TutorialScreen, ThePointerSitsOnTheFocusAtTheStepsScale)
{
    SceneObject& root = Part("Pointer/Root");
    TutorialInfoConfig step = MakeStep(TutorialPosition::right, TutorialPosition::bottom);
    step.pointer = true;
    step.pointerScale = 1.5f;
    Show(step);
    Focus(element);
    RunFrames();
    EXPECT_TRUE(root.IsActiveSelf());
    EXPECT_EQ(root.transform.LocalScale(), Vector3(1.5f));
    // World positions on this canvas are screen pixels, so they compare directly with the screen
    // centre, within one pixel.
    EXPECT_NEAR(root.transform.Position().x, ScreenCenterOf(target->Owner()).x, 1);
    EXPECT_NEAR(root.transform.Position().y, ScreenCenterOf(target->Owner()).y, 1);
    RunSeconds(1);
    Shoot("tutorial-pointer");

    Focus(nullptr);
    // Hidden at once, with no frame in between, unlike the cutout.
    EXPECT_FALSE(root.IsActiveSelf());
}

// A fixed level path, 400 units to the right, that stands in for a real drag.
class LeftToRightDrag final : public Object, public IDragTutorialPath
{
    DECLARE_TYPE(LeftToRightDrag, Object);

public:
    Vector3 GetStartPoint() const override { return {300, 200, 0}; }
    Vector3 GetFinishPoint() const override { return {700, 200, 0}; }
};

TEST(TutorialDragHand, TurnsTowardsTheEndOfTheDrag)
{
    // Each angle is the direction of the drag plus 90, kept between -180 and 180. From (10, 0) to
    // (0, 10) the direction is 135, and 225 wraps to -135. A drag without length counts as
    // direction 0 and gives 90.
    const struct
    {
        Vector3 start;
        Vector3 finish;
        float degrees;
    } drags[] = {
        {{0, 0, 0}, {10, 10, 0}, 135}, {{10, 0, 0}, {0, 10, 0}, -135}, {{0, 0, 0}, {0, 10, 0}, 180},
        {{0, 10, 0}, {0, 0, 0}, 0},    {{0, 0, 0}, {10, 0, 0}, 90},    {{10, 0, 0}, {0, 0, 0}, -90},
        {{3, 3, 0}, {3, 3, 0}, 90},
    };
    for (const auto& drag : drags) {
        EXPECT_FLOAT_EQ(TutorialDragAndDropView::HandAngle(drag.start, drag.finish), drag.degrees)
            << drag.finish.x << "," << drag.finish.y;
    }
}

TEST_F(TutorialScreen, TheGuidedDragShowsTheHandFromStartToEnd)
{
    // The path has to be in the model before the start is announced, because the view places its
    // objects from it straight away.
    tutorial.SetCurrentDragStrategy(New<LeftToRightDrag>());
    SceneObject& view = Part("DragHand/View");
    tutorial.NotifyDragStateChanged(DraggingState::DragStarted);
    EXPECT_TRUE(view.IsActiveSelf());
    EXPECT_EQ(Part("DragHand/View/Root").transform.Position(), Vector3(300, 200, 0));
    EXPECT_EQ(Part("DragHand/View/Target").transform.Position(), Vector3(700, 200, 0));
    // A drag to the right has direction 0, hence 90, as in the table for HandAngle.
    EXPECT_NEAR(Part("DragHand/View/Root").transform.LocalEulerAngles().z, 90, 0.01);
    RunSeconds(1.2);
    // Past 400 means that the hand has covered more than 100 of the 400 units.
    EXPECT_GT(Part("DragHand/View/Pointer").transform.Position().x, 400) << "the animation moves the hand along";
    Shoot("tutorial-drag");
    tutorial.NotifyDragStateChanged(DraggingState::DragEnded);
    EXPECT_FALSE(view.IsActiveSelf());
}

TEST_F(TutorialScreen, TheMaskUncoversAtMostTenMarkedRectangles)
{
    // The mask starts hidden, since with nothing marked it covers the whole screen; a screen that needs it shows it.
    Part("CutoutMask").SetActive(true);
    RunFrames();
    auto& mask = Get<CutoutMaskModel>();
    auto& view = Part("CutoutMask").RequireComponent<CutoutMaskView>();
    target->Owner().AddComponent<CutoutMaskElementView>();
    RunFrames();
    EXPECT_EQ(view.TargetRectCount(), 1);
    const std::array<Vector3, 4> corners = target->Owner().RequireComponent<RectTransform>().WorldCorners();
    const Vector4 params = view.TargetsWorldParams()[0];
    // x is the left edge, negated, as a fraction of the screen width, and w is the screen height
    // over the rectangle's height. A left edge at 320 would give -0.25, and a height of 72 would
    // give 10.
    EXPECT_FLOAT_EQ(params.x, -corners[0].x / 1280);
    EXPECT_FLOAT_EQ(params.w, 720 / (corners[1].y - corners[0].y));

    // Starts at 1 because Target already holds the first place. The same rectangle is registered
    // again and again, so duplicates take a place each.
    for (int i = 1; i < CutoutMaskModel::MAX_TARGET; ++i) {
        EXPECT_TRUE(mask.RegisterTarget(&other->Owner().RequireComponent<RectTransform>()));
    }
    EXPECT_FALSE(mask.RegisterTarget(&other->Owner().RequireComponent<RectTransform>())) << "the eleventh";
    EXPECT_EQ(view.TargetRectCount(), CutoutMaskModel::MAX_TARGET);

    target->Owner().SetActive(false);
    // Withdrawn as soon as it is switched off, without a frame, which leaves the other nine.
    EXPECT_EQ(view.TargetRectCount(), CutoutMaskModel::MAX_TARGET - 1) << "a disabled element is withdrawn";
}

} // namespace
} // namespace Testing
