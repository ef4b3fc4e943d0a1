/*
 * Drives the game's buttons from their templates and checks the states, images, signals, sounds
 * and badges that result. OrderButtons loads a small scene, and its Add puts a template under /Hud
 * and runs frames before handing out the component. Several suites are aliases of that fixture,
 * while ButtonSounds and Badges extend it with recorded audio and a badge model. Tests act either
 * by pointer, through Tap and PressAt, or by calling Press, Click and ChangeState directly, and
 * the two can differ in what they let through. Many expectations are running totals or depend on
 * what an earlier step left.
 */
#include "ai/runtime/world/Timer.h"
#include "base/types/TypeRegistry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/data/stats/StatusKind.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/decoration/graphics/SimpleImage.h"
#include "game/kit/motion/tweens/ShapeTweens.h"
#include "game/kit/toolkit/buttons/ButtonAudioClipViews.h"
#include "game/kit/toolkit/buttons/HBButtonFMODView.h"
#include "game/kit/toolkit/buttons/RegisterButtonView.h"
#include "game/kit/toolkit/buttons/orders/OrderSelectionButtons.h"
#include "game/kit/toolkit/buttons/standard/ButtonAnimationBehavior.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/SwitchButtons.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/presentation/buttons/ButtonsModel.h"
#include "game/presentation/sound/SoundCommands.h"
#include "game/ui/battle/orders/BattleOrderButton.h"
#include "game/ui/battle/orders/LaunchOrderButton.h"
#include "game/ui/campaigns/ChapterButton.h"
#include "game/ui/guild/GuildInfoPopupSelectButton.h"
#include "game/ui/hub/HUBEntityButton.h"
#include "game/ui/motd/MOTDSelectButtons.h"
#include "game/ui/soldier-sheet/GearButton.h"
#include "game/ui/tutorial/TutorialElementView.h"
#include "support/engine/RecordedAudio.h"
#include "support/engine/Taps.h"
#include "support/engine/TestContent.h"
#include "support/game/EventProbe.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

using BattleState = BattleOrderButton::ButtonStateEnum;
using LaunchState = LaunchOrderButton::ButtonStateEnum;

/// Notes what an order button's signals carry.
template <class Button>
struct SignalLog
{
    // The handlers keep the address of this log, so it must stay in place for as long as the
    // button may signal. All three write to one string, which makes their order part of what a
    // test compares.
    explicit SignalLog(Button& button)
    {
        button.pressed.Bind({&owner, [this](Button&, std::uint32_t id) { heard += fmt::format("pressed {} ", id); }});
        button.released.Bind({&owner, [this](Button&, std::uint32_t id) { heard += fmt::format("released {} ", id); }});
        button.clicked.Bind({&owner, [this](Button&, std::uint32_t id) { heard += fmt::format("clicked {} ", id); }});
    }

    // Empties the record as it returns it, so each expectation covers only what was heard since
    // the one before.
    std::string Take() { return std::exchange(heard, {}); }

    SceneObject& owner = SceneObject::Create("Log");
    std::string heard;
};

class OrderButtons : public SystemScreenTest
{
protected:
    // The content is mounted before the scene is loaded from it, and the scene brings the /Hud
    // object under which Add places its templates.
    OrderButtons()
    {
        MountTestContent("game-buttons");
        Global<Scenes>().LoadNow("GameButtons");
        RunFrames();
    }

    /// A template of the game on the HUD's canvas, at a place of its own so that taps find it.
    template <class T>
    T& Add(std::string_view templatePath, Vector2 position = {})
    {
        SceneObject& object =
            Instantiate(*Resources::Require<Template>(templatePath), Global<Scenes>().FindObject("/Hud"));
        RectTransform::Of(object).SetAnchoredPosition(position);
        // Lets the new object start and be laid out, so that a tap straight after Add finds it
        // where it was placed.
        RunFrames();
        return object.RequireComponent<T>();
    }

    // The path must lead to an object with an Image, since the result of Find is used unchecked. A
    // path of "." means the root itself.
    static Image& ImageOf(SceneObject& root, std::string_view path)
    {
        return root.Find(path)->RequireComponent<Image>();
    }

    // The timer counts time that has passed, so the remaining time is turned round: Countdown(5,
    // 2.2) sets 2.8 of 5 seconds as passed.
    static Ref<Quillon::Timer> Countdown(float time, float remaining)
    {
        Ref<Quillon::Timer> timer = New<Quillon::Timer>("Order", time, false, Handle<Quillon::Environment>());
        timer->SetTotalTime(time - remaining);
        return timer;
    }
};

TEST_F(OrderButtons, ABattleOrderButtonIsNamedApartAndStartsLocked)
{
    auto& first = Add<BattleOrderButton>("UI/Orders/BattleOrder", {-120, 0});
    auto& second = Add<BattleOrderButton>("UI/Orders/BattleOrder", {120, 0});
    // Two instances of one template must not share a name, though both still begin with the
    // template's.
    EXPECT_NE(first.Owner().Name(), second.Owner().Name());
    EXPECT_TRUE(first.Owner().Name().starts_with("BattleOrder"));
    EXPECT_EQ(first.CurrentStateId(), ButtonStateId(BattleState::LOCKED));
    EXPECT_FALSE(first.Owner().Find("Root/Glow")->IsActiveSelf());

    first.ChangeState(BattleState::READY);
    EXPECT_TRUE(first.Owner().Find("Root/Glow")->IsActiveSelf());
    EXPECT_EQ(first.CooldownImage().FillAmount(), 1);
    first.SetAppearing();
    Shoot("battle-order-buttons");
}

TEST_F(OrderButtons, ABattleOrderButtonSignalsPressesOnlyWhenUnlockedAndClickable)
{
    auto& button = Add<BattleOrderButton>("UI/Orders/BattleOrder");
    button.orderId = 7;
    SignalLog log(button);

    button.Press(true);
    button.Press(false);
    EXPECT_EQ(log.Take(), "") << "locked";
    // A locked button keeps back the press and release of a tap but still signals the click.
    Tap(button.Owner());
    EXPECT_EQ(log.Take(), "clicked 7 ");

    button.ChangeState(BattleState::READY);
    button.Press(true);
    button.Press(false);
    EXPECT_EQ(log.Take(), "pressed 7 released 7 ");

    button.SetClickable(false);
    button.Press(true);
    EXPECT_EQ(log.Take(), "");
    // Being not clickable silences presses only. A direct Click is still signalled, as it is when
    // locked.
    button.Click();
    EXPECT_EQ(log.Take(), "clicked 7 ");
}

TEST_F(OrderButtons, ABattleOrderButtonAppearsByItsFillAndCountsWholeSeconds)
{
    auto& button = Add<BattleOrderButton>("UI/Orders/BattleOrder");
    Animator& animator = button.Owner().RequireComponent<Animator>();
    const Text& seconds = button.Owner().Find("Root/Seconds")->RequireComponent<Text>();

    // SetAppearing chooses its animation by the fill: anything below 1, even 0.999, counts as
    // still cooling down, and exactly 1 as ready.
    button.CooldownImage().SetFillAmount(0.999f);
    button.SetAppearing();
    EXPECT_TRUE(animator.GetBool("AppearCooldown"));
    EXPECT_FALSE(animator.GetBool("Appear"));
    RunFrames(2);
    button.CooldownImage().SetFillAmount(1);
    button.SetAppearing();
    EXPECT_TRUE(animator.GetBool("Appear"));

    // The seconds are rounded up, so 2.2 left shows 3 and exactly 2 left shows 2. The fill is the
    // share that has passed: 2.8 of 5 is 0.56.
    button.SetCooldown(*Countdown(5, 2.2f));
    EXPECT_EQ(seconds.GetText(), "3");
    EXPECT_NEAR(button.CooldownImage().FillAmount(), 0.56f, 1e-5);
    button.SetCooldown(*Countdown(5, 2));
    EXPECT_EQ(seconds.GetText(), "2");

    // Locking fills the other way, by the share that remains: 7.5 of 10 is 0.75. It does not write
    // the seconds, so the "2" of the cooldown before it is still there.
    button.SetLockingTime(*Countdown(10, 7.5f));
    EXPECT_NEAR(button.CooldownImage().FillAmount(), 0.75f, 1e-5);
    EXPECT_EQ(seconds.GetText(), "2");

    // Pausing stops the animator by its speed, and Unpause sets the speed back to 1.
    button.Pause();
    EXPECT_EQ(animator.speed, 0);
    button.Unpause();
    EXPECT_EQ(animator.speed, 1);
}

TEST_F(OrderButtons, ALaunchOrderButtonStartsLockedAndHighlightsOnlyWhenReadyAndClickable)
{
    auto& button = Add<LaunchOrderButton>("UI/Orders/LaunchOrder");
    SceneObject& root = button.Owner();
    EXPECT_EQ(button.CurrentStateId(), ButtonStateId(LaunchState::LOCKED));
    EXPECT_EQ(ImageOf(root, ".").GetColor(), Color::WHITE.WithAlpha(0.4f));
    EXPECT_EQ(ImageOf(root, "Fill").GetColor(), Color::WHITE.WithAlpha(0.4f));
    EXPECT_FALSE(root.Find("Ready")->IsActiveSelf());
    EXPECT_FALSE(root.Find("Hold")->IsActiveSelf());

    // Entering READY while not clickable shows the Ready object but gives neither the highlight
    // material nor a filled foreground.
    button.SetClickable(false);
    button.ChangeState(LaunchState::READY);
    EXPECT_EQ(ImageOf(root, ".").OwnMaterial(), nullptr);
    EXPECT_EQ(button.ForegroundFillImage().FillAmount(), 0);
    EXPECT_TRUE(root.Find("Ready")->IsActiveSelf());

    // READY is left and entered again, so that the highlight is decided with the button clickable
    // this time.
    button.ChangeState(LaunchState::ACTIVE);
    button.SetClickable(true);
    button.ChangeState(LaunchState::READY);
    EXPECT_EQ(ImageOf(root, ".").OwnMaterial(), button.HighlightMaterial());
    // Without this the comparison above would also hold for a button that has no highlight
    // material at all.
    EXPECT_NE(button.HighlightMaterial(), nullptr);
    EXPECT_EQ(button.ForegroundFillImage().FillAmount(), 1);
    Shoot("launch-order-button");

    button.ChangeState(LaunchState::ACTIVE);
    EXPECT_EQ(ImageOf(root, ".").OwnMaterial(), nullptr);
}

TEST_F(OrderButtons, ALaunchOrderButtonPressDimsItOnlyWhenUnlocked)
{
    auto& button = Add<LaunchOrderButton>("UI/Orders/LaunchOrder");
    button.orderId = 3;
    SignalLog log(button);
    Image& icon = ImageOf(button.Owner(), "Icon");

    // Locked, a press neither signals nor dims, while the click that follows still goes out.
    button.Press(true);
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(icon.GetColor().a, 1);
    button.Click();
    EXPECT_EQ(log.Take(), "clicked 3 ");

    button.ChangeState(LaunchState::READY);
    button.Press(true);
    // The press dims the icon and the button's own image alike to 0.4, and the release brings back
    // full alpha.
    EXPECT_EQ(icon.GetColor().a, 0.4f);
    EXPECT_EQ(ImageOf(button.Owner(), ".").GetColor().a, 0.4f);
    button.Press(false);
    EXPECT_EQ(icon.GetColor().a, 1);
    EXPECT_EQ(log.Take(), "pressed 3 released 3 ");
}

TEST_F(OrderButtons, ALaunchOrderButtonTakesItsPartsByTheLengthOfItsImageList)
{
    // A list of 16 images has its icon at 3 and its hold feedback at 4. Lists of 9 and 17 both
    // have them one place later, so a longer list does not simply move them further.
    const struct
    {
        int imageCount;
        int holdFeedback;
        int orderIcon;
    } cases[] = {{16, 4, 3}, {17, 5, 4}, {9, 5, 4}};
    for (const auto& [imageCount, holdFeedback, orderIcon] : cases) {
        SceneObject& root = SceneObject::Create("Launch", Global<Scenes>().FindObject("/Hud"));
        for (int index = 0; index < imageCount; ++index) {
            SceneObject::Create(fmt::format("Image{}", index), &root).AddComponent<Image>();
        }
        // The component comes after its images because it picks its parts from those it finds when
        // it is added.
        auto& button = root.AddComponent<LaunchOrderButton>();
        EXPECT_EQ(button.orderIconImage.Get(), &ImageOf(root, fmt::format("Image{}", orderIcon))) << imageCount;
        // The hold feedback is hidden from the start, and Hold(true) brings up the same image.
        EXPECT_FALSE(root.Find(fmt::format("Image{}", holdFeedback))->IsActiveSelf()) << imageCount;
        button.Hold(true);
        EXPECT_TRUE(root.Find(fmt::format("Image{}", holdFeedback))->IsActiveSelf()) << imageCount;
    }
}

TEST_F(OrderButtons, TheCooldownOverFeedbackFlashesOnceForEachWaveAndStartsEachWaveAtAPeak)
{
    // Fixes a frame at 0.05 s, so that frame counts can be read as times. The 24 frames below
    // cover 1.2 s.
    TestClock().frameTime = 0.05;
    auto& button = Add<LaunchOrderButton>("UI/Orders/LaunchOrder");
    Image& flash = ImageOf(button.Owner(), "Flash");
    Image& wave = ImageOf(button.Owner(), "Wave");

    button.StartCooldownOverFeedback();
    std::vector<float> peaks;
    std::vector<float> scales;
    std::vector<bool> waveShown;
    for (int frame = 1; frame <= 24; ++frame) {
        RunFrames();
        // Only an alpha above 0.79 counts as a peak, so the fading frames between the flashes are
        // left out and each flash gives one time.
        if (flash.Owner().IsActiveSelf() && flash.GetColor().a > 0.79f) {
            peaks.push_back(static_cast<float>(frame) * 0.05f);
        }
        // Entry 0 is taken after the first frame, so entry n belongs to (n + 1) * 0.05 s: entry 17
        // is 0.9 s and entry 19 is 1 s.
        scales.push_back(wave.GetTransform().LocalScale().x);
        waveShown.push_back(wave.Owner().IsActiveSelf());
    }
    ASSERT_EQ(peaks.size(), 3);
    EXPECT_NEAR(peaks[0], 0.05f, 1e-4);
    EXPECT_NEAR(peaks[1], 0.15f, 1e-4);
    EXPECT_NEAR(peaks[2], 0.25f, 1e-4);
    EXPECT_FALSE(flash.Owner().IsActiveSelf()) << "the last flash hides itself";
    EXPECT_GT(scales[1], 1) << "the first wave grows from its start at 0.05 s";
    int restarts = 0;
    // A scale smaller than the one before means that a wave began again. Counting stops before
    // entry 18, because the scale goes back to 1 when the last wave ends, and that drop would be
    // counted as a third restart.
    for (size_t frame = 1; frame < 18; ++frame) {
        restarts += scales[frame] < scales[frame - 1] ? 1 : 0;
    }
    EXPECT_EQ(restarts, 2) << "the second and third waves begin small again";
    EXPECT_GT(scales[17], 1.8f) << "the last grows to its own scale";
    EXPECT_TRUE(waveShown[17]) << "until 0.95 s";
    EXPECT_FALSE(waveShown[19]);
    EXPECT_EQ(wave.GetTransform().LocalScale().x, 1);
    EXPECT_EQ(wave.GetColor().a, 1);

    button.StartCooldownOverFeedback();
    RunFrames(2);
    // Hidden in the middle of the effect. The second that follows is long enough for the later
    // flashes and waves to have come, so it shows that they are cancelled and not just covered for
    // a moment.
    button.HideCooldownOverEffect();
    RunSeconds(1);
    EXPECT_FALSE(flash.Owner().IsActiveSelf());
    EXPECT_FALSE(wave.Owner().IsActiveSelf());
}

TEST_F(OrderButtons, ALaunchOrderButtonSlidesFromItsStartPosition)
{
    auto& button = Add<LaunchOrderButton>("UI/Orders/LaunchOrder");
    button.startPosition = {50, 20, 0};
    // With true the slide ends at the start position itself. With false it ends at the offset from
    // it: 50 - 240 = -190. The first call's -400 leaves no trace in the end position.
    button.StartMotion(-400, 0.2f, 0, true);
    RunSeconds(0.5);
    EXPECT_EQ(button.GetTransform().LocalPosition(), Vector3(50, 20, 0));
    button.StartMotion(-240, 0.2f, 0, false);
    RunSeconds(0.5);
    EXPECT_EQ(button.GetTransform().LocalPosition(), Vector3(-190, 20, 0));

    button.InitTactics({1}, "FLANK");
    EXPECT_EQ(button.Owner().Find("Tactic")->RequireComponent<Text>().GetText(), "FLANK");
    button.HideTactics();
    EXPECT_EQ(button.Owner().Find("Tactic")->RequireComponent<Text>().GetText(), "");
}

/// Each order button becomes the tutorial's element of its index, on its own rectangle, however often it is set up.
TEST_F(OrderButtons, AnOrderButtonBecomesTheTutorialElementOfItsIndexOnce)
{
    auto& launch = Add<LaunchOrderButton>("UI/Orders/LaunchOrder", {-120, 0});
    auto& battle = Add<BattleOrderButton>("UI/Orders/BattleOrder", {120, 0});
    launch.InitTutorial(0);
    launch.InitTutorial(0);
    battle.InitTutorial(1);
    RunFrames();

    const std::vector<std::pair<AbstractButton*, std::string>> expected = {{&launch, "battle_order_0"},
                                                                           {&battle, "battle_order_1"}};
    for (const auto& [button, key] : expected) {
        SCOPED_TRACE(key);
        // All components of the type are fetched, not just one, so a second InitTutorial that
        // added another element would be noticed.
        const std::vector<TutorialElementView*> elements = button->Owner().GetComponents<TutorialElementView>();
        ASSERT_EQ(elements.size(), 1);
        EXPECT_EQ(elements[0]->key(), key);
        EXPECT_TRUE(elements[0]->isStatic);
        EXPECT_EQ(elements[0]->FocusZone(), &button->GetRectTransform());
        EXPECT_EQ(button->Owner().GetComponents<RegisterButtonView>().size(), 1);
    }
}

TEST_F(OrderButtons, AnOrderSwitchGreysItsImagesUntilSelected)
{
    auto& button = Add<HB_OrderSwitchButton>("UI/Orders/OrderSwitch");
    SceneObject& root = button.Owner();
    // Read before InitButton, while the image still has the colour of its template. Selecting the
    // button must bring back exactly this colour.
    const Color frame = ImageOf(root, "Frame").GetColor();
    button.InitButton();
    button.ChangeState(ButtonStateEnum::NORMAL);
    EXPECT_NE(ImageOf(root, "Frame").GetColor(), frame);
    EXPECT_FALSE(root.Find("Selection")->IsActiveSelf());

    Animator& animator = root.RequireComponent<Animator>();
    button.ChangeState(ButtonStateEnum::SELECTED);
    EXPECT_EQ(ImageOf(root, "Frame").GetColor(), frame);
    EXPECT_TRUE(root.Find("Selection")->IsActiveSelf());
    EXPECT_TRUE(animator.GetBool("Select"));

    // These two buttons are there for the picture only, and nothing is expected of them.
    Add<HB_SelectOrderButton>("UI/Orders/SelectOrder", {120, 0}).InitButton();
    Add<HB_SelectSoldierOrderButton>("UI/Orders/SelectSoldierOrder", {-120, 0}).Ready(true);
    Shoot("order-selection");
    button.ChangeState(ButtonStateEnum::NORMAL);
    EXPECT_NE(ImageOf(root, "Frame").GetColor(), frame);
}

TEST_F(OrderButtons, AnOrderSlotSwapsItsOrderForTheAddSignWhenLocked)
{
    auto& button = Add<HB_SelectOrderButton>("UI/Orders/SelectOrder");
    SceneObject& root = button.Owner();
    button.InitButton();
    EXPECT_TRUE(root.Find("Order")->IsActiveSelf());
    EXPECT_FALSE(root.Find("Add")->IsActiveSelf());

    button.ChangeState(ButtonStateEnum::LOCK);
    EXPECT_FALSE(root.Find("Order")->IsActiveSelf());
    EXPECT_TRUE(root.Find("Add")->IsActiveSelf());
    button.ChangeState(ButtonStateEnum::NORMAL);
    EXPECT_TRUE(root.Find("Order")->IsActiveSelf());
    // Index 3 leads to the order's icon, while an index that the button has no image for gives
    // null and does not fail.
    EXPECT_EQ(button.GetIcon(3), &ImageOf(root, "Order/Icon"));
    EXPECT_EQ(button.GetIcon(9), nullptr);
}

TEST_F(OrderButtons, ASoldierSlotFollowsItsFlags)
{
    SceneObject& bar = *Global<Scenes>().FindObject("/Hud");
    auto& slot = Add<HB_SelectSoldierOrderButton>("UI/Orders/SelectSoldierOrder");
    slot.Init(nullptr, bar);
    SceneObject& root = slot.Owner();
    const Text& label = root.Find("Auto")->RequireComponent<Text>();
    int clicks = 0;
    // Assigned and not added, so this is the slot's one click handler.
    slot.OnClick = {&root, [&clicks](const PointerEvent&) { ++clicks; }};

    // Automatic wins over ready: the Ready object stays hidden although Ready(true) comes after
    // it.
    slot.SetAuto(true);
    slot.Ready(true);
    EXPECT_FALSE(root.Find("Ready")->IsActiveSelf()) << "on automatic";
    EXPECT_TRUE(root.Find("Auto")->IsActiveSelf());
    EXPECT_EQ(ImageOf(root, "Portrait").GetColor(), Color(1, 1, 1, 0.35f));

    // A stun takes over the label, ends readiness and makes the slot ignore taps, all while
    // automatic stays on.
    slot.SetStatus(StatusKind::STUN);
    EXPECT_EQ(label.GetText(), "STUN");
    EXPECT_FALSE(slot.IsReady());
    Tap(root);
    EXPECT_EQ(clicks, 0) << "locked";

    // The label falls back to AUTO because automatic was never switched off. Only after
    // SetAuto(false) can Ready(true) show its object.
    slot.RemoveStatus(StatusKind::STUN);
    EXPECT_EQ(label.GetText(), "AUTO");
    slot.SetAuto(false);
    EXPECT_FALSE(root.Find("Auto")->IsActiveSelf());
    slot.Ready(true);
    EXPECT_TRUE(slot.IsReady());
    EXPECT_TRUE(root.Find("Ready")->IsActiveSelf());
    Tap(root);
    EXPECT_EQ(clicks, 1);

    slot.SetStatus(StatusKind::BURN);
    EXPECT_TRUE(slot.IsInteractable()) << "only silence, stun and fear lock";
    slot.Death();
    EXPECT_TRUE(root.Find("Death")->IsActiveSelf());
    EXPECT_FALSE(root.Find("Ready")->IsActiveSelf());
}

using SelectionButtons = OrderButtons;
using ButtonCompanions = OrderButtons;
using ClickGate = OrderButtons;

/// Counts the clicks and presses of a standard button.
struct ClickCount
{
    // Initialises the button before it listens, so a test must not call InitButton again. Releases
    // are announced through onPress as well, with false, and are not counted.
    explicit ClickCount(HB_StandardButton& button)
    {
        button.InitButton();
        button.onClick.Add({&button, [this](int) { ++clicks; }});
        button.onPress.Add({&button, [this](bool isPressed) { presses += isPressed ? 1 : 0; }});
    }

    int clicks = 0;
    int presses = 0;
};

TEST_F(ClickGate, AReleaseTooFarFromItsPressIsADragAndNoClick)
{
    auto& button = Add<HB_StandardButton>("UI/Buttons/Standard");
    ClickCount count(button);
    // The threshold is a share of the screen's width, so it is turned into pixels before it is
    // compared with a movement.
    const float reach = AbstractButton::DRAG_THRESHOLD * static_cast<float>(Global<Screen>().Width());
    const Vector2 center = ScreenCenterOf(button.Owner());
    // The expected clicks are a running total. The first release, two pixels inside the reach,
    // makes it 1. The second, one pixel beyond, leaves it at 1, which means that it did not click.
    for (const auto& [moved, clicks] : {std::pair{reach - 2, 1}, {reach + 1, 1}}) {
        PressAt(center);
        MovePointerTo(center + Vector2(moved, 0));
        ReleasePointer();
        EXPECT_EQ(count.clicks, clicks) << "moved by " << moved;
    }
}

TEST_F(ClickGate, WhileTimeStandsStillAButtonClicksOnce)
{
    auto& button = Add<HB_StandardButton>("UI/Buttons/Standard");
    ClickCount count(button);
    // With the scale at 0 no game time passes between the two taps, and the second is dropped.
    // Once time runs again the next tap counts, for a total of 2.
    Time::SetScale(0);
    Tap(button.Owner());
    Tap(button.Owner());
    EXPECT_EQ(count.clicks, 1);
    Time::SetScale(1);
    Tap(button.Owner());
    EXPECT_EQ(count.clicks, 2);
}

TEST_F(ClickGate, OneButtonHoldsThePressAndTheTutorialsButtonAloneClicks)
{
    auto& held = Add<HB_StandardButton>("UI/Buttons/Standard", {-200, 0});
    auto& other = Add<HB_StandardButton>("UI/Buttons/Standard", {200, 0});
    ClickCount heldCount(held);
    ClickCount otherCount(other);
    ButtonsModel& buttons = *GameAccessor::GetModel<ButtonsModel>();

    // A second finger on another button gets nothing, and the first still clicks.
    held.OnPointerDown({});
    Tap(other.Owner());
    held.OnPointerUp({});
    held.OnPointerClick({});
    EXPECT_EQ(otherCount.presses, 0);
    EXPECT_EQ(otherCount.clicks, 0);
    EXPECT_EQ(heldCount.clicks, 1);

    // While the model waits for one button, others can still be pressed but do not click: the
    // press count of the other goes to 1 and its clicks stay at 0.
    buttons.targetButtonToWait = &held;
    Tap(other.Owner());
    EXPECT_EQ(otherCount.presses, 1);
    EXPECT_EQ(otherCount.clicks, 0) << "the tutorial waits for the other one";
    Tap(held.Owner());
    EXPECT_EQ(heldCount.clicks, 2);
    // Cleared so that the model does not go on waiting for this button after the test.
    buttons.targetButtonToWait = nullptr;
}

/// A click runs the immediate listeners, then every callback the state was given, then the plain listeners.
TEST_F(ButtonCompanions, AClickRunsItsListenersInTurnAndAPressIsAnnouncedOnceEachWay)
{
    auto& button = Add<HB_StandardButton>("UI/Buttons/Standard");
    button.InitButton();
    std::string heard;
    const ButtonCallback fromState{&button, [&heard](int id) { heard += fmt::format("state {} ", id); }};
    button.SetState(ButtonStateEnum::NORMAL, {.callback = fromState});
    // Giving the same state a second callback adds to the first and does not replace it, so "state
    // 0" is heard twice.
    button.SetState(ButtonStateEnum::NORMAL, {.callback = fromState});
    // Prepares a state without entering it. The button stays in NORMAL, so this title must not
    // show.
    button.SetState(ButtonStateEnum::LOCK, {.title = "LOCKED"});
    button.onClickImmediate.Add({&button, [&heard](int id) { heard += fmt::format("immediate {} ", id); }});
    button.onClick.Add({&button, [&heard](int id) { heard += fmt::format("click {} ", id); }});

    Tap(button.Owner());
    EXPECT_EQ(heard, "immediate 0 state 0 state 0 click 0 ");
    ASSERT_NE(button.GetText(0), nullptr);
    EXPECT_NE(button.GetText(0)->GetText(), "LOCKED") << "not the state shown";

    const std::string& name = button.Owner().Name();
    EventProbe& probe = EventProbe::Create({name + "EvButtonPressed", name + "EvButtonReleased"});
    // The probe gets a frame to begin listening before the first press.
    RunFrames();
    button.Press(true);
    button.Press(false);
    // A release without a press before it is not announced, so the probe hears two events from
    // three calls.
    button.Press(false);
    RunFrames(2);
    EXPECT_EQ(probe.Take(), name + "EvButtonPressed " + name + "EvButtonReleased");
}

/// Every state that a standard button enters is announced under its object's name, and a state set again is
/// announced again.
TEST_F(ButtonCompanions, AStandardButtonAnnouncesEachStateItEnters)
{
    auto& button = Add<HB_StandardButton>("UI/Buttons/Standard");
    button.InitButton();
    const std::string& name = button.Owner().Name();
    // Each state differs from the one before it in the list, so ChangeState has a real change to
    // report each time.
    const std::pair<ButtonStateEnum, std::string> states[] = {
        {ButtonStateEnum::LOCK, "EvLockButtonState"},
        {ButtonStateEnum::LOCK_NOT_ENOUGH, "EvLockNotEnoughButtonState"},
        {ButtonStateEnum::CALL_TO_ACTION, "EvCallToActionButtonState"},
        {ButtonStateEnum::HIGHLIGHT, "EvHighlightButtonState"},
        {ButtonStateEnum::BAD_ACTION, "EvBadActionButtonState"},
        {ButtonStateEnum::NOT_ENOUGH, "EvNotEnoughButtonState"},
        {ButtonStateEnum::DISABLED, "EvDisabledButtonState"},
        {ButtonStateEnum::NORMAL, "EvNormalButtonState"},
    };
    for (const auto& [state, suffix] : states) {
        SCOPED_TRACE(suffix);
        EventProbe& probe = EventProbe::Create({name + suffix});
        RunFrames();
        ASSERT_TRUE(button.ChangeState(state));
        // An event does not have to arrive in the frame of the change, so the test waits for it.
        // After RefreshEvents the same state must be heard a second time, which makes two.
        EXPECT_TRUE(RunUntil([&] { return !probe.heard.empty(); }));
        button.RefreshEvents();
        EXPECT_TRUE(RunUntil([&] { return probe.heard.size() == 2; }));
        // Each state gets a probe of its own, and the old one goes before the next is made.
        probe.Owner().Destroy();
    }
}

class ButtonSounds : public OrderButtons
{
protected:
    // The recorder is a member with an initialiser, so it is installed before this body starts the
    // sound system. Frames then run before a test asks for a sound.
    ButtonSounds()
    {
        GameAccessor::Dispatch(BaseSoundInitCommand());
        RunFrames(2);
    }

    /// The shared templates bring their own view; this gives it other sounds: those of the built-in bank, whose one
    /// sound is "UI/Click", and names of nothing.
    static HBButtonFMODView& GiveSounds(AbstractButton& button, std::vector<std::string> paths)
    {
        auto& view = button.Owner().RequireComponent<HBButtonFMODView>();
        view.fmodPaths = std::move(paths);
        return view;
    }

    /// Whether anything was heard since the last call. The click is over within that time.
    bool Heard()
    {
        // Taking the peak also resets it, which is why tests call this once and ignore the answer:
        // it clears earlier sounds so that the next call speaks only of the tap in between.
        RunSeconds(0.5);
        return audio.TakePeak().x > 0;
    }

    RecordedAudio& audio = RecordedAudio::Install();
};

TEST_F(ButtonSounds, AClickPlaysTheSoundOfTheButtonsStateOrWarns)
{
    auto& button = Add<HB_StandardButton>("UI/Buttons/Standard");
    button.InitButton();
    button.ChangeState(ButtonStateEnum::LOCK);
    // Only entry 1 names a real sound, so hearing anything proves that the locked state chose that
    // entry and not the first.
    HBButtonFMODView& view = GiveSounds(button, {"Nothing/Here", "UI/Click"});
    RunFrames();
    Heard();
    Tap(button.Owner());
    EXPECT_TRUE(Heard()) << "a locked button plays entry 1";

    button.ChangeState(ButtonStateEnum::NORMAL);
    Tap(button.Owner());
    EXPECT_FALSE(Heard());

    // The list now ends before entry 1, which the locked state asks for. The click is silent and
    // leaves one warning with the object's name.
    view.fmodPaths = {"UI/Click"};
    button.ChangeState(ButtonStateEnum::LOCK);
    Tap(button.Owner());
    EXPECT_FALSE(Heard());
    EXPECT_EQ(console.Take("Wrong FMOD Event data on Standard"), 1);
}

TEST_F(ButtonSounds, ATabPlaysTheSoundOfItsStateAndNotOfItsIndex)
{
    auto& tab = Add<HB_SwitchButton>("UI/Buttons/Switch");
    tab.InitButton();
    tab.SetIndex(1);
    tab.ChangeState(ButtonStateEnum::SELECTED);
    // The tab's index is 1 but only entry 4 can be heard, so a sound means that the entry was
    // chosen by the SELECTED state.
    GiveSounds(tab, {"Nothing/Here", "Nothing/Here", "Nothing/Here", "Nothing/Here", "UI/Click"});
    RunFrames();
    Heard();
    Tap(tab.Owner());
    EXPECT_TRUE(Heard());
    tab.Owner().Destroy();
    RunFrames();
}

TEST_F(ButtonSounds, EveryStateOfTheSharedButtonsSoundsAPressOrARefusal)
{
    const char* const templates[] = {"UI/Buttons/Standard", "UI/Buttons/Secondary", "UI/Buttons/Close",
                                     "UI/Buttons/Icon", "UI/Buttons/IconLabel"};
    for (const char* path : templates) {
        auto& button = Add<HB_StandardButton>(path);
        button.InitButton();
        RunFrames();
        Heard();
        for (const ButtonStateEnum state : {ButtonStateEnum::NORMAL, ButtonStateEnum::LOCK, ButtonStateEnum::LOADING}) {
            button.ChangeState(state);
            Tap(button.Owner());
            EXPECT_TRUE(Heard()) << path << " " << EnumName(state);
        }
        // The next template is placed at the same position, so the old button has to be gone
        // before the next tap.
        button.Owner().Destroy();
        RunFrames();
    }
    auto& text = Add<AbstractButton>("UI/Buttons/Text");
    Heard();
    Tap(text.Owner());
    EXPECT_TRUE(Heard()) << "a text button, which has no states";
    EXPECT_EQ(console.Take("Wrong FMOD Event data"), 0);
}

TEST_F(ButtonSounds, TheAudioClipViewsAreContentsComponentsThatSoundNoClick)
{
    auto& button = Add<HB_StandardButton>("UI/Buttons/Standard");
    button.InitButton();
    // The template's own view would sound on every tap, so it is removed first. Any sound heard
    // afterwards would come from the views under test.
    button.Owner().RequireComponent<HBButtonFMODView>().Destroy();
    std::vector<AbstractButtonAudioClipView*> views;
    // The views are created by name through the type registry, as content would create them. The
    // cast relies on both types deriving from AbstractButtonAudioClipView.
    for (const char* name : {"AbstractButtonAudioClipView", "AbstractStateButtonAudioClipView"}) {
        auto view = Global<TypeRegistry>().At(name).Create<Component>();
        views.push_back(&static_cast<AbstractButtonAudioClipView&>(button.Owner().AddComponent(std::move(view))));
    }
    RunFrames();
    Heard();
    for (AbstractButtonAudioClipView* view : views) {
        // Each view is given its loaded bank, a real tap and a direct call of its handler, so its
        // silence is not for want of a bank or of a click.
        view->OnBankLoaded(AudioConfigModel::MAIN_BANK);
        Tap(button.Owner());
        view->OnClickHandler(0);
        EXPECT_FALSE(Heard()) << view->TypeName();
    }
}

class Badges : public OrderButtons
{
protected:
    Badges()
    {
        // The template is set on the model before a widget asks for it, and the listener then
        // notes each showing or hiding in the order in which it was told.
        model.badgeTemplate = Resources::Require<Template>("Templates/UI/NotifTemplate");
        model.badgeNotificationTransformUpdated.Bind(
            {&button.Owner(), [this](SceneObject*, bool isShown) { shown.push_back(isShown); }});
    }

    /// The badges under the button.
    int BadgeCount() const { return button.Owner().ChildCount() - titleAndBadges; }
    // Looks at the button's last child, which is the badge only once one has been made. Margin
    // does the same, so both need a BadgeCount of at least 1 first.
    bool IsShown() const { return button.Owner().Child(button.Owner().ChildCount() - 1).IsActiveSelf(); }
    Vector2 Margin() const
    {
        return RectTransform::Of(button.Owner().Child(button.Owner().ChildCount() - 1)).AnchoredPosition();
    }

    BadgeNotificationModel& model = Get<BadgeNotificationModel>();
    HB_StandardButton& button = Add<HB_StandardButton>("UI/Buttons/Standard");
    BadgeNotificationWidget& badge = button.BadgeNotification();
    // The order of these members matters: the button is made from its template, its widget is
    // fetched, and the children are counted before any badge exists. BadgeCount takes this number
    // away from the current one.
    int titleAndBadges = button.Owner().ChildCount();
    std::vector<bool> shown;
};

TEST_F(Badges, ABadgeTakesTheMarginAndSizeOfItsTypes)
{
    using enum BadgeNotificationTypeEnum;
    const struct
    {
        BadgeNotificationTypeEnum type;
        BadgeNotificationScaleEnum scale;
        Vector2 margin;
        float size;
    } cases[] = {{ICON, BadgeNotificationScaleEnum::HUB, {-12, -24}, 48},
                 {TEXT, BadgeNotificationScaleEnum::NORMAL, {26, 12}, 24}};
    for (const auto& [type, scale, margin, size] : cases) {
        auto& widget =
            SceneObject::Create("Target", Global<Scenes>().FindObject("/Hud")).AddComponent<BadgeNotificationWidget>();
        // The kind is new before Init, so the widget makes its badge at once and its child can be
        // examined without waiting.
        model.SetAsNew(BadgeNotificationEnum::GUILD);
        widget.Init(&model, type, BadgeNotificationEnum::GUILD, scale);
        ASSERT_EQ(widget.Owner().ChildCount(), 1) << EnumName(type);
        const RectTransform& rect = RectTransform::Of(widget.Owner().Child(0));
        EXPECT_EQ(rect.AnchoredPosition(), margin) << EnumName(type);
        EXPECT_EQ(rect.SizeDelta(), Vector2(size)) << EnumName(type);
    }
}

TEST_F(Badges, AWidgetGivenItsModelWhileEnabledFollowsIt)
{
    badge.Init(&model, BadgeNotificationEnum::INBOX);
    EXPECT_EQ(BadgeCount(), 0);
    // News of another kind must leave this widget alone. Only INBOX, the kind given to Init, makes
    // the badge.
    model.SetAsNew(BadgeNotificationEnum::PVP);
    EXPECT_EQ(BadgeCount(), 0) << "another kind";
    model.SetAsNew(BadgeNotificationEnum::INBOX);
    ASSERT_EQ(BadgeCount(), 1);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Margin(), Vector2(-6, -3));

    // Hiding covers the badge without marking its kind as seen, so showing it again brings back
    // the same object and makes no second one.
    badge.SetHidden(true);
    EXPECT_FALSE(IsShown());
    badge.SetHidden(false);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(BadgeCount(), 1) << "made once";
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));

    model.SetAsSeen(BadgeNotificationEnum::INBOX);
    EXPECT_FALSE(IsShown());
    Shoot("badge");
}

TEST_F(Badges, AWidgetHiddenWhileItsKindChangedCatchesUpWhenShownAgain)
{
    badge.Init(&model, BadgeNotificationEnum::INBOX);
    // The widget is inactive while the model changes and cannot follow. It has to read the model
    // again when it is enabled, first for something new and then for something seen.
    button.Owner().SetActive(false);
    model.SetAsNew(BadgeNotificationEnum::INBOX);
    button.Owner().SetActive(true);
    ASSERT_EQ(BadgeCount(), 1);
    EXPECT_TRUE(IsShown());

    button.Owner().SetActive(false);
    model.SetAsSeen(BadgeNotificationEnum::INBOX);
    button.Owner().SetActive(true);
    EXPECT_FALSE(IsShown());
}

TEST_F(Badges, NothingIsMadeOrToldBeforeTheBadgeFirstShows)
{
    // For the NONE kind neither news nor a refresh makes a badge, and hiding one that was never
    // made tells the listener nothing.
    badge.Init(&model, BadgeNotificationEnum::NONE);
    model.SetAsNew(BadgeNotificationEnum::NONE);
    badge.AutoRefresh();
    badge.Display(false);
    EXPECT_EQ(BadgeCount(), 0);
    EXPECT_TRUE(shown.empty());

    // Display(true) does need a badge, so the missing template is reported here, and the button
    // gets no child.
    model.badgeTemplate = nullptr;
    badge.Display(true);
    EXPECT_EQ(console.Take("The badge template is missing"), 1);
    EXPECT_EQ(BadgeCount(), 0);
}

TEST_F(ButtonCompanions, ADecorationPlaysTheLayersItHasAndNamesThoseItLacks)
{
    auto& holder = Add<RectTransform>("Decorations");
    auto& bare = holder.Owner().Find("Bare")->RequireComponent<ButtonAnimationBehavior>();
    // False means that no layer played. Each of the three missing layers is named in a message of
    // its own, and Stop names them again.
    EXPECT_FALSE(bare.Play());
    EXPECT_EQ(console.Take("No back motion clip set."), 1);
    EXPECT_EQ(console.Take("No mid animator set."), 1);
    EXPECT_EQ(console.Take("No front motion clip set."), 1);
    EXPECT_FALSE(bare.Stop());
    EXPECT_EQ(console.Take("No back motion clip set."), 1);

    auto& button = holder.Owner().Find("Button")->RequireComponent<HB_StandardButton>();
    auto& front = holder.Owner().Find("Front")->RequireComponent<ButtonAnimationBehavior>();
    // Looked up before Prepare, which moves the glow under the button's own Front object. After
    // that the path Front/Glow would no longer lead to it.
    SceneObject& glow = *holder.Owner().Find("Front/Glow");
    front.Prepare(button);
    EXPECT_EQ(glow.Parent(), holder.Owner().Find("Button/Front"));
    // One layer is enough for true, although the two missing ones are still named.
    EXPECT_TRUE(front.Play());
    EXPECT_EQ(console.Take("No back motion clip set."), 1);
    EXPECT_EQ(console.Take("No mid motion clip set."), 1);
    const auto& clip = glow.RequireComponent<ScaleMotionTween>();
    RunFrames(2);
    EXPECT_TRUE(clip.IsPlaying());
    EXPECT_GT(glow.transform.LocalScale().x, 1);
    EXPECT_TRUE(front.Stop());
    EXPECT_FALSE(clip.IsPlaying()) << "skipped to its end";
    // Stop names the missing layers as well. Their messages are taken here without being counted.
    console.Take("motion clip set.");
}

TEST_F(SelectionButtons, AGuildEntryWidensAndThickensItsBorderWhenSelected)
{
    auto& button = Add<GuildInfoPopupSelectButton>("UI/Buttons/GuildSelect");
    const RectTransform& rect = button.GetRectTransform();
    const SimpleBorder& border = button.Owner().Find("Border")->RequireComponent<SimpleBorder>();
    button.InitButton();
    button.ChangeState(GuildInfoPopupSelectButton::SelectedStateInt);
    EXPECT_EQ(rect.SizeDelta(), Vector2(315, 80));
    EXPECT_EQ(border.BorderSize(), 2);
    EXPECT_EQ(border.GetColor(), CustomColorHelper::ACTIVE_BLUE);
    // Kept to show below that the two states share a fill. The width, 315 against 300, and the
    // border are what differ.
    const Color selectedFill = button.GetImage()->GetColor();

    button.ChangeState(GuildInfoPopupSelectButton::NormalStateInt);
    EXPECT_EQ(rect.SizeDelta(), Vector2(300, 80));
    EXPECT_EQ(border.BorderSize(), 1);
    EXPECT_EQ(button.GetImage()->GetColor(), selectedFill) << "only the border tells them apart";

    int selected = -1;
    // The listener gets the index given here, not the number of the selected state.
    button.SetIndex(2);
    button.OnSelect.Add({&button, [&selected](int index) { selected = index; }});
    Tap(button.Owner());
    EXPECT_EQ(selected, 2);
}

TEST_F(SelectionButtons, TheMessageSelectorOrdersItsButtonsFromTheTopAndKeepsOneSelected)
{
    std::vector<MOTDSelectButton*> buttons;
    // The heights are out of order on purpose. Sorted from the top they are 200, 10 and -50, so
    // the second button made becomes item 0 and the third stays item 2.
    for (const float height : {10.0f, 200.0f, -50.0f}) {
        buttons.push_back(&Add<MOTDSelectButton>("UI/Buttons/MOTDSelect", {0, height}));
    }
    auto& selector = SceneObject::Create("Selector", Global<Scenes>().FindObject("/Hud")).AddComponent<MOTDSelector>();
    selector.Reset();
    std::vector<std::string> heard;
    selector.onSelected.Bind(
        {&selector, [&heard](int index, bool isDefault) { heard.push_back(fmt::format("{} {}", index, isDefault)); }});
    RunFrames();
    EXPECT_EQ(&selector.Item(0), buttons[1]);
    EXPECT_EQ(&selector.Item(2), buttons[2]);

    selector.SelectDefault();
    EXPECT_EQ(buttons[1]->CurrentStateId(), ButtonStateId(MOTDSelectButton::SELECTED_STATE));
    Tap(buttons[2]->Owner());
    EXPECT_EQ(buttons[1]->CurrentStateId(), ButtonStateId(MOTDSelectButton::NORMAL_STATE));
    EXPECT_EQ(buttons[2]->CurrentStateId(), ButtonStateId(MOTDSelectButton::SELECTED_STATE));
    // The index is the place from the top. The flag tells the default choice from a tap, and
    // selecting one button sent the other back to normal.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 true", "2 false"}));
}

TEST_F(SelectionButtons, AHubEntityClicksOnlyWhenThePointerBarelyMoved)
{
    auto& button = Add<HUBEntityButton>("HubEntity");
    int clicks = 0;
    button.onClick.Add({&button, [&clicks](int) { ++clicks; }});
    button.InitButton();
    // Sets the shared flag for a run that is not on a device. Under it a movement of three pixels
    // is already enough to stop the click, and the count stays at the 1 of the plain tap.
    Global<SharedSymbols>().IS_ON_DEVICE = false;
    const Vector2 center = ScreenCenterOf(button.Owner());

    Tap(button.Owner());
    EXPECT_EQ(clicks, 1);
    PressAt(center);
    MovePointerTo(center + Vector2(3, 0));
    ReleasePointer();
    EXPECT_EQ(clicks, 1) << "moved by 3 pixels";
}

TEST_F(SelectionButtons, ASelectedChapterGrowsAndScalesItsTitle)
{
    auto& button = Add<ChapterButton>("UI/Buttons/Chapter");
    using enum ChapterButton::ChapterButtonStateEnum;
    button.InitButton();
    button.ChangeState(NORMAL);
    button.ChangeState(LOCK_SELECTED);
    // The size is reached over time, so the test waits before it measures.
    RunSeconds(0.5);
    // Width and height grow by different factors: 64 becomes 80 and 54 becomes about 70. The
    // number's scale follows the factor of the height.
    EXPECT_NEAR(button.GetRectTransform().SizeDelta().x, 64 * 1.25f, 1e-3);
    EXPECT_NEAR(button.GetRectTransform().SizeDelta().y, 54 * 1.2963f, 1e-3);
    EXPECT_NEAR(button.Owner().Find("Number")->transform.LocalScale().x, 1.2963f, 1e-5);
    EXPECT_TRUE(button.Owner().Find("Light")->IsActiveSelf());

    button.ChangeState(LOCK);
    RunSeconds(0.5);
    EXPECT_EQ(button.GetRectTransform().SizeDelta(), Vector2(64, 54));
    EXPECT_FALSE(button.Owner().Find("Light")->IsActiveSelf());
    button.RefreshTextColor(true);
    EXPECT_EQ(button.Owner().Find("Number")->RequireComponent<Text>().GetColor(), CustomColorHelper::SUN_YELLOW);
}

TEST_F(SelectionButtons, AGearPieceTakesItsStateAndHeightFromItsCraftingState)
{
    auto& button = Add<GearButton>("UI/Buttons/Gear");
    button.InitButton();
    // Two crafting states lead to state 3 with the low height of 52, the other two to states 2 and
    // 1 with a height of 72. The width stays at 120 in all four.
    const struct
    {
        CraftableItemStateEnum crafting;
        int state;
        float height;
    } cases[] = {
        {CraftableItemStateEnum::OWNED_BUT_LOCK, 3, 52},
        {CraftableItemStateEnum::CAN_CRAFT, 2, 72},
        {CraftableItemStateEnum::FIND, 1, 72},
        {CraftableItemStateEnum::LOCKED, 3, 52},
    };
    for (const auto& [crafting, state, height] : cases) {
        button.RefreshAvailableAction(crafting);
        EXPECT_EQ(button.CurrentStateId(), ButtonStateId(state)) << EnumName(crafting);
        EXPECT_EQ(button.GetRectTransform().SizeDelta(), Vector2(120, height)) << EnumName(crafting);
    }
    // A null sprite hides the icon object. GetIcon answers null for an index below the range and
    // for one past its end.
    button.RefreshIcon(nullptr, Color::WHITE);
    EXPECT_FALSE(button.Owner().Find("Icon")->IsActiveSelf());
    EXPECT_EQ(button.GetIcon(-1), nullptr);
    EXPECT_EQ(button.GetIcon(2), nullptr);
}

TEST_F(SelectionButtons, AGearSlotShowsThePieceItTakesUnderItsIconUntilThePieceIsEquipped)
{
    auto& button = Add<GearButton>("UI/Buttons/Gear");
    button.InitButton();
    const auto& piece = *button.Owner().Find("Piece");
    button.RefreshAvailableAction(CraftableItemStateEnum::LOCKED);
    // The slot is in a state that could show a piece, but there is none to show until RefreshPiece
    // is called.
    EXPECT_FALSE(piece.IsActiveSelf()) << "no piece given yet";

    button.RefreshPiece(Resources::Require<Sprite>("UI/GearIcons/VEST_1"));
    EXPECT_TRUE(piece.IsActiveSelf());
    button.ChangeState(ButtonStateEnum::SELECTED);
    EXPECT_FALSE(piece.IsActiveSelf()) << "the icon is the piece itself";
    // The piece given earlier is kept while it is hidden, so leaving SELECTED shows it again
    // without another RefreshPiece.
    button.RefreshAvailableAction(CraftableItemStateEnum::FIND);
    EXPECT_TRUE(piece.IsActiveSelf());
}

} // namespace
} // namespace Testing
