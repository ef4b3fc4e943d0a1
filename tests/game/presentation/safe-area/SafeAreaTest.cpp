/*
 * Follows a safe area from the screen to the panels. The detection writes the screen's area into
 * SafeAreaModel in pixels, and a SafeAreaView turns it into anchors, in fractions of its canvas.
 * Most tests change the screen through Cut() and then compare the model or the anchors with it.
 * The last one looks at the simulated model by itself.
 */
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/kit/toolkit/SafeAreaView.h"
#include "game/presentation/safe-area/NotchDetectionServices.h"
#include "game/presentation/safe-area/SafeAreaModel.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// The game's context, with its notch detection, on a 1280 x 720 screen.
class SafeAreaTest : public GameTest
{
protected:
    /// A panel that fills a canvas, kept to the safe area.
    SafeAreaView& Panel(SafeAreaMode mode)
    {
        SceneObject& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().Owner();
        SceneObject& panel = SceneObject::Create("Panel", &canvas);
        // Filling the canvas gives anchors from (0, 0) to (1, 1) to begin with, so that they can
        // be compared directly with the fractions of the screen.
        RectTransform::Of(panel).SetAnchor(Engine::Anchor::FILL);
        auto& view = panel.AddComponent<SafeAreaView>();
        view.SetSafeAreaMode(mode);
        return view;
    }

    static std::pair<Vector2, Vector2> Anchors(const SafeAreaView& view)
    {
        const RectTransform& rect = RectTransform::Of(view.Owner());
        return {rect.AnchorMin(), rect.AnchorMax()};
    }

    /// Lets the detection see the screen's new safe area, in fractions of the screen.
    void Cut(Rect fractions)
    {
        screen.SetSafeArea(fractions);
        // The detection works frame by frame, so neither the model nor a view has the new area
        // until frames have run.
        RunFrames(2);
    }

    Engine::Screen& screen = Global<Engine::Screen>();
    SafeAreaModel& model = Get<SafeAreaModel>();
    int updates = 0;
};

TEST_F(SafeAreaTest, TheModelIsWrittenOnlyWhenTheScreensSafeAreaChanges)
{
    // The detection has written the whole screen already. The listener is bound after that, so the
    // count starts at the first real change.
    EXPECT_EQ(Rect(0, 0, 1280, 720), model.CurrentSafeArea());
    model.safeAreaUpdated.Bind(Signal<>::Listener::Unowned([this] { ++updates; }));
    RunFrames(3);
    EXPECT_EQ(0, updates) << "the whole screen is safe, as it was";

    Cut({0.1f, 0, 0.8f, 1});
    // 0.1 x 1280 = 128 and 0.8 x 1280 = 1024, while the height stays whole.
    EXPECT_EQ(Rect(128, 0, 1024, 720), model.CurrentSafeArea());
    EXPECT_EQ(1, updates);
    RunFrames(3);
    EXPECT_EQ(1, updates);
}

TEST_F(SafeAreaTest, EachModeKeepsItsSidesInsideTheSafeAreaAndFollowsIt)
{
    // The far corner is the origin plus the size: 0.1 + 0.8 = 0.9 across and 0.2 + 0.7 = 0.9 up.
    // The panels are created after this cut, so they have to take the area that stands, not wait
    // for the next update.
    Cut({0.1f, 0.2f, 0.8f, 0.7f});
    struct Case
    {
        SafeAreaMode mode;
        Vector2 min;
        Vector2 max;
    };
    // A mode that keeps to one axis leaves the other at the full 0 to 1.
    const Case cases[] = {
        {SafeAreaMode::FULL, {0.1f, 0.2f}, {0.9f, 0.9f}},
        {SafeAreaMode::JUST_HORIZONTAL, {0.1f, 0}, {0.9f, 1}},
        {SafeAreaMode::JUST_VERTICAL, {0, 0.2f}, {1, 0.9f}},
    };
    for (const Case& each : cases) {
        const SafeAreaView& view = Panel(each.mode);
        const auto [min, max] = Anchors(view);
        // The fractions have been through pixels and back, so they are compared with a tolerance.
        EXPECT_NEAR(each.min.x, min.x, 1e-5f) << EnumName(each.mode);
        EXPECT_NEAR(each.min.y, min.y, 1e-5f) << EnumName(each.mode);
        EXPECT_NEAR(each.max.x, max.x, 1e-5f) << EnumName(each.mode);
        EXPECT_NEAR(each.max.y, max.y, 1e-5f) << EnumName(each.mode);
    }

    const SafeAreaView& full = Panel(SafeAreaMode::FULL);
    // Any other value changes nothing: the rectangle keeps the anchors that it had, whatever the safe area does.
    SafeAreaView& other = Panel(SafeAreaMode::JUST_HORIZONTAL);
    // Panel() has applied JUST_HORIZONTAL by now, so its anchors, with 0.1 on the left, are what
    // must remain.
    other.SetSafeAreaMode(static_cast<SafeAreaMode>(3));
    const auto anchored = Anchors(other);
    // The whole screen is safe again: the full panel opens out to its canvas, while the other
    // keeps its inset.
    Cut({0, 0, 1, 1});
    EXPECT_EQ(std::make_pair(Vector2(0, 0), Vector2(1, 1)), Anchors(full));
    EXPECT_EQ(anchored, Anchors(other));
    EXPECT_NEAR(0.1f, anchored.first.x, 1e-5f);
}

TEST_F(SafeAreaTest, AfterAResetTheViewsFollowNoMore)
{
    const SafeAreaView& view = Panel(SafeAreaMode::FULL);
    // The reset cuts the views off from the model but not the detection: the cut below still
    // reaches the model, while the panel keeps the anchors of the whole screen.
    model.Reset();
    Cut({0.1f, 0, 0.8f, 1});
    EXPECT_EQ(Rect(128, 0, 1024, 720), model.CurrentSafeArea());
    EXPECT_EQ(std::make_pair(Vector2(0, 0), Vector2(1, 1)), Anchors(view));
}

TEST(SimulatedNotchSafeAreaModelTest, TheScreenIsInsetOnEachSideWhateverIsWritten)
{
    SimulatedNotchSafeAreaModel model;
    model.SetCurrentSafeArea({0, 0, 10, 10});
    const Engine::Screen& screen = Global<Engine::Screen>();
    // The 10 x 10 area written above is ignored. The answer is made from the screen's size, 50 in
    // from each side, so 100 less in width and in height.
    EXPECT_EQ(Rect(50, 50, static_cast<float>(screen.Width()) - 100, static_cast<float>(screen.Height()) - 100),
              model.CurrentSafeArea());
}

} // namespace
} // namespace Testing
