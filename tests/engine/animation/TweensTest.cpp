/*
 * Runs tweens on a host and its child widget and checks when their callbacks arrive. Probe sends
 * updates into value and completions into a counter, with the host as the object behind both
 * callbacks. A tween may belong to the widget instead, so the widget can be stopped or destroyed
 * while the outcome stays readable.
 */
#include "engine/animation/tween/Tweens.h"

#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

class TweensTest : public EngineTest
{
protected:
    ValueTween Probe(ValueTween tween)
    {
        tween.onUpdate = {&host, [this](float current) { value = current; }};
        tween.onComplete = {&host, [this] { ++completions; }};
        return tween;
    }

    SceneObject& host = SceneObject::Create("Host");
    SceneObject& widget = SceneObject::Create("Widget", &host);
    // Lies outside the 2 to 0.3 of the delayed tween, so an unchanged -1 shows that no update came
    // during the delay.
    float value = -1;
    int completions = 0;
};

TEST_F(TweensTest, ATweenWaitsItsDelayHoldsWhilePausedOrHiddenAndEndsExactly)
{
    Tweens::Start(widget, Probe({.from = 2, .to = 0.3f, .duration = 1, .delay = 0.5f}));
    RunSeconds(0.4);
    EXPECT_EQ(value, -1);
    // One second less the delay of 0.5 is half the duration: 2 - 1.7 / 2 = 1.15.
    RunSeconds(0.6);
    const float halfWay = value;
    EXPECT_NEAR(halfWay, 1.15f, 0.1f);

    Tweens::Pause(widget);
    RunSeconds(1);
    Tweens::Resume(widget);
    host.SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(value, halfWay);

    host.SetActive(true);
    RunSeconds(1);
    // Compared exactly: the last update has to deliver the end value itself, not a near result of
    // interpolation.
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, AStoppedOrOrphanedTweenNeverCompletes)
{
    Tweens::Start(widget, Probe({}));
    Tweens::StopWithin(host);
    ValueTween selfStopping = Probe({.duration = 0});
    // Stops its own tween from inside the update that would also end it, as its duration is zero.
    selfStopping.onUpdate = {&host, [this](float) { Tweens::Stop(host); }};
    Tweens::Start(host, selfStopping);
    RunSeconds(2);

    Tweens::Start(widget, Probe({}));
    widget.Destroy();
    RunSeconds(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, ACompletionMayStartTweensWhichBeginInTheNextFrame)
{
    const auto startMany = [this] {
        for (int count = 0; count < 100; ++count) {
            Tweens::Start(widget, Probe({.duration = 0}));
        }
    };
    // The new tweens last no time, so a count of 0 after the first frame shows that none was
    // updated in the frame that started it.
    Tweens::Start(widget, {.duration = 0, .onComplete = {&host, startMany}});
    RunFrames(1);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(completions, 100);
}

TEST(Ease, EachHasItsShapeAndMeetsItsEnds)
{
    // Worked out at 0.2, as 1 - 0.8^3 = 0.488 for OUT_CUBIC. OUT_ELASTIC overshoots 1 on its way,
    // so eased values are not bound to 0 to 1.
    const std::pair<Ease, float> atOneFifth[] = {
        {Ease::LINEAR, 0.2f},          {Ease::OUT_CUBIC, 0.488f},       {Ease::IN_OUT_CUBIC, 0.032f},
        {Ease::OUT_QUINTIC, 0.67232f}, {Ease::IN_EXPONENTIAL, 0.0039f}, {Ease::OUT_EXPONENTIAL, 0.75f},
        {Ease::OUT_ELASTIC, 1.125f}};
    for (const auto [ease, expected] : atOneFifth) {
        EXPECT_NEAR(Eased(ease, 0.2f), expected, 1e-4f);
        EXPECT_NEAR(Eased(ease, 0.0001f), 0, 0.002f);
        EXPECT_NEAR(Eased(ease, 0.9999f), 1, 0.002f);
    }
}

} // namespace
} // namespace Testing
