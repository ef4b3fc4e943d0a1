/*
 * Plays the animations of two kinds of progress bar and checks what their sliders, labels and
 * callbacks show after given stretches of time. The fixture loads a scene from test content, and
 * its helpers put a bar's template under the hud object and remember it in root, where the path
 * lookups start. A bar therefore has to be added before Rect, TextOf, BarWidth or GainTween is
 * used, and these see only the bar added last.
 */
#include "game/kit/toolkit/bars/ProgressBars.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "game/kit/motion/AbstractMotionTween.h"
#include "game/kit/motion/tweens/ValueTweens.h"
#include "support/engine/TestContent.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

class ProgressBars : public SystemScreenTest
{
protected:
    ProgressBars()
    {
        MountTestContent("game-buttons");
        Global<Scenes>().LoadNow("GameButtons");
        RunFrames();
    }

    template <class T>
    T& Add(std::string_view templatePath)
    {
        root = &Instantiate(*Resources::Require<Template>(templatePath), Global<Scenes>().FindObject("/Hud"));
        RunFrames();
        return root->RequireComponent<T>();
    }

    IncrementalProgressBarWidget& Incremental(int current, int max, int gain)
    {
        auto& bar = Add<IncrementalProgressBarWidget>("UI/Bars/IncrementalProgress");
        bar.Initialize().SetMaxValue(max).SetCurrentValue(current).SetGainValue(gain).WithGainText();
        // Initialize runs again once the values are in, and the rebuild comes last, so the sizes
        // that the tests read are laid out with those values.
        bar.Initialize();
        bar.RebuildGraphics();
        return bar;
    }

    RectTransform& Rect(std::string_view path) const { return RectTransform::Of(*root->Find(path)); }
    std::string TextOf(std::string_view path) const { return root->Find(path)->RequireComponent<Text>().GetText(); }
    float BarWidth() const { return Rect("Bar").LocalRect().width; }
    SliderMotionTween& GainTween() const { return root->Find("Bar/Gain")->RequireComponent<SliderMotionTween>(); }

    SceneObject* root = nullptr;
};

TEST_F(ProgressBars, AGainInsideTheBarFillsAtTheBarsSpeedAndEndsWithTheOutro)
{
    auto& bar = Incremental(40, 100, 30);
    std::string heard;
    bar.GainAnimationFinsihed.Bind({root, [&heard] { heard += "gain "; }});
    bar.OutroAnimationFinished.Bind({root, [&heard] { heard += "outro "; }});
    bar.IntroAnimationFinished.Bind({root, [&heard] { heard += "intro "; }});

    EXPECT_FLOAT_EQ(root->Find("Bar/Current")->RequireComponent<SliderMotionTween>().duration, 0.4f);
    bar.StartIntroAnimation();
    RunSeconds(0.6);
    EXPECT_EQ(heard, "intro ");

    // Copied before the fill starts, since the animation sets the tween's duration and must leave
    // its curve alone.
    const Curve remembered = GainTween().curve;
    bar.StartFillAnimation();
    // The gain starts where the current value ends: 40 of 100 is 0.4 of the bar's width, and the
    // gain of 30 takes 0.3 of it.
    EXPECT_NEAR(Rect("Bar/Gain").AnchoredPosition().x, 0.4f * BarWidth(), 1e-3);
    EXPECT_NEAR(Rect("Bar/Gain").SizeDelta().x, 0.3f * BarWidth(), 1e-3);
    // The time goes with the distance: 40 took 0.4 seconds above, so 30 takes 0.3.
    EXPECT_FLOAT_EQ(GainTween().duration, 0.3f);
    EXPECT_EQ(GainTween().curve.Evaluate(0.25f), remembered.Evaluate(0.25f));
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("Current"), "70");
    RunSeconds(1);
    EXPECT_EQ(heard, "intro gain outro ");
    EXPECT_EQ(bar.FullFillCounter(), 0);
}

TEST_F(ProgressBars, AGainThatReachesTheMaximumIsAFullFillAndCarriesTheRest)
{
    const struct
    {
        int current;
        int gain;
        // Only the way up to the maximum is animated: 100 - 80 = 20 of 100, hence 0.2 seconds for
        // both gains.
        float seconds;
        // What is left of the gain once the bar is full: 80 + 50 passes 100 by 30, while 80 + 20
        // lands on it and leaves 0.
        int carried;
    } cases[] = {{80, 50, 0.2f, 30}, {80, 20, 0.2f, 0}};
    for (const auto& [current, gain, seconds, carried] : cases) {
        auto& bar = Incremental(current, 100, gain);
        std::vector<int> fills;
        bar.LevelGainAnimationFinished.Bind({root, [&fills](int count) { fills.push_back(count); }});
        bar.StartFillAnimation();
        EXPECT_FLOAT_EQ(GainTween().duration, seconds) << gain;
        RunSeconds(0.5);
        EXPECT_EQ(TextOf("Current"), "100") << gain;
        EXPECT_EQ(fills, std::vector<int>{1}) << gain;
        // The value has already started over at 0, although the label still reads 100.
        EXPECT_EQ(bar.CurrentValue(), 0) << gain;
        EXPECT_EQ(bar.GainValue(), carried) << gain;
        root->Destroy();
        RunFrames();
    }
}

TEST_F(ProgressBars, NoGainGivesAnEmptyGainSliderAndTheLayoutIsStable)
{
    auto& bar = Incremental(40, 100, 0);
    bar.StartFillAnimation();
    EXPECT_EQ(Rect("Bar/Gain").SizeDelta().x, 0);
    EXPECT_EQ(GainTween().duration, 0);

    bar.SetMaxValue(1000).WithIcon();
    bar.RebuildGraphics();
    // A second rebuild must not add the icon's room on top of the first one's layout.
    const Vector2 once = Rect("Max").AnchoredPosition();
    bar.RebuildGraphics();
    EXPECT_EQ(Rect("Max").AnchoredPosition(), once);
    bar.WithoutIcon();
    bar.RebuildGraphics();
    EXPECT_LT(Rect("Max").AnchoredPosition().x, once.x) << "the icon's room is given back";
}

TEST_F(ProgressBars, TheSimpleBarShowsTheSignOfItsGainAndRaisesTheLevelAtItsEnd)
{
    auto& bar = Add<ProgressWidget>("UI/Bars/Progress");
    int levels = 0;
    bar._onLevelGain.Bind({root, [&levels] { ++levels; }});
    bar.SetValues(40, 100, -5);
    EXPECT_EQ(TextOf("GainText"), "-5");
    EXPECT_EQ(TextOf("Max"), "/100");
    bar.SetValues(40, 100, 0);
    EXPECT_EQ(TextOf("GainText"), "0");

    bar.SetValues(40, 100, 20);
    bar.StartAnimation();
    // 40 + 20 stops at 60, so no level is raised; 70 + 30 below reaches exactly 100 and raises
    // one.
    RunSeconds(1.5);
    EXPECT_EQ(levels, 0);

    bar.SetValues(70, 100, 30);
    EXPECT_EQ(TextOf("GainText"), "+30");
    bar.StartAnimation();
    RunSeconds(2);
    EXPECT_EQ(levels, 1);
    Shoot("progress-bar");
}

} // namespace
} // namespace Testing
