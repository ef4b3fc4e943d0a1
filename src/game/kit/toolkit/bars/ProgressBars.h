#pragma once

#include "base/math/Curve.h"
#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Slider;
class Sprite;
} // namespace Engine

namespace Halberd {

class ColorMotionTween;
class CustomText;
class DummyTween;
class MotionGroup;
class MotionSequence;
class NumberCounterMotionTween;
class PositionMotionTween2;
class ScaleMotionTween;
class SliderMotionTween;

/// A bar that fills to a current value out of a maximum, then grows a gain on top in another colour while a counter
/// counts up. A gain that reaches the maximum is a full fill: the owner sets the texts again and starts the next fill
/// with the rest. Every part fills at the speed of one full bar in `_fullBarFillTimeSeconds`.
///
///     bar.SetMaxValue(100).SetCurrentValue(40).SetGainValue(30).WithGainText().Initialize();
///     bar.RebuildGraphics();
///     sequence.Add(bar.GetFullAnimationDummy(0.3f, true));
class IncrementalProgressBarWidget final : public Component
{
    DECLARE_TYPE(IncrementalProgressBarWidget, Component);

public:
    static void Describe(TypeBuilder<IncrementalProgressBarWidget>& type);

    IncrementalProgressBarWidget& SetMaxValue(int value);
    IncrementalProgressBarWidget& SetCurrentValue(int value);
    IncrementalProgressBarWidget& SetGainValue(int value);
    IncrementalProgressBarWidget& WithIcon(Ref<Sprite> sprite = nullptr);
    IncrementalProgressBarWidget& WithoutIcon();
    /// The gain text pops in with the fill.
    IncrementalProgressBarWidget& WithGainText();
    IncrementalProgressBarWidget& WithoutGainText();
    /// An empty text stays hidden.
    IncrementalProgressBarWidget& WithOptionalText(const std::string& text1, const std::string& text2);
    IncrementalProgressBarWidget& Initialize();

    /// Lays out the texts and resets the intro to its start.
    void RebuildGraphics();

    /// The clip that stands for the whole animation in an owner's sequence; its start plays the intro.
    DummyTween& GetFullAnimationDummy(float gainFillCoefficient, bool includeOutroAnimation);

    void StartIntroAnimation();
    void PlayIntroAnimation() { StartIntroAnimation(); }
    void StartFillAnimation();

    int FullFillCounter() const { return _fullFillCounter; }
    int CurrentValue() const { return _currentValue; }
    int GainValue() const { return _gainValue; }

    Signal<> IntroAnimationFinished;
    /// Spelt so: screens bind to the name.
    Signal<> GainAnimationFinsihed;
    Signal<> OutroAnimationFinished;
    /// Raised with the number of full fills of this gain.
    Signal<int> LevelGainAnimationFinished;

private:
    void OnGainSliderFillFinished();
    void OnAnimationInFinished() { IntroAnimationFinished.Execute(); }
    void OnAnimationEndFinished() { OutroAnimationFinished.Execute(); }
    void BindCallbacks();
    void LayOutTexts();

    /// Seconds that a fill from empty to full takes.
    float _fullBarFillTimeSeconds = 1;
    /// Horizontal correction of the gain slider for the bar's bevel, in canvas units.
    float _gainOffsetXForBevel = 0;
    /// Shift of the maximum text for each of its characters, in canvas units.
    float _charWidthMultiplier = 0.5f;
    float _gainOutroTimeSeconds = 2;
    Handle<RectTransform> _barRect;
    Handle<Image> _gainSliderFillImage;
    Handle<Image> _icon;
    Handle<CustomText> _currentValueText;
    Handle<CustomText> _maxValueText;
    Handle<CustomText> _gainValueText;
    Handle<CustomText> _optionalText1;
    Handle<CustomText> _optionalText2;
    Handle<Slider> _currentSlider;
    Handle<Slider> _gainSlider;
    Handle<MotionGroup> _animationIn;
    Handle<MotionGroup> _animationEnd;
    Handle<NumberCounterMotionTween> _currentValueTween;
    Handle<SliderMotionTween> _currentValueSliderTween;
    Handle<SliderMotionTween> _gainValueSliderTween;
    Handle<DummyTween> _fullAnimationDummy;
    Handle<ScaleMotionTween> _gainSliderScaleTween;
    Handle<ScaleMotionTween> _gainTextScaleInTween;
    Handle<ScaleMotionTween> _gainTextScaleOutTween;
    Handle<ColorMotionTween> _gainSliderColorTween;

    int _fullFillCounter = 0;
    int _currentValue = 0;
    int _gainValue = 0;
    int _maxValue = 0;
    Curve _linearCurve = Curve::EaseInOut(0, 0, 1, 1);
    std::optional<Curve> _initialGainCurve;
    /// How far the maximum text stands from the icon's right edge in the template, measured at the first layout.
    std::optional<float> _maxTextOffsetX;
};

/// The simpler bar: it plays one of two sequences, the gain inside the level or the level reached.
class ProgressWidget final : public Component
{
    DECLARE_TYPE(ProgressWidget, Component);

public:
    static void Describe(TypeBuilder<ProgressWidget>& type);

    void Initialize();
    void SetupLayout(bool icon, bool objectiveText);
    /// Initialises the widget on first use.
    void SetValues(int current, int max, int gain);
    void SetIcon(Ref<Sprite> sprite);
    void SetObjectiveText(const std::string& text);
    void StartAnimation();

    /// At the end of the level sequence.
    Signal<> _onLevelGain;

private:
    void UpdateTexts();
    void CalculateAnimations();
    void RaiseLevelGain() { _onLevelGain.Execute(); }

    float _gainOffsetXForBevel = 0;
    float _charWidthMultiplier = 0.5f;
    Handle<RectTransform> _progressBarRect;
    Handle<Image> _icon;
    Handle<CustomText> _currentValueText;
    Handle<CustomText> _maxValueText;
    Handle<CustomText> _objectiveText;
    Handle<CustomText> _progressGainText;
    Handle<Slider> _currentSlider;
    Handle<Slider> _gainSlider;
    /// Seconds that a fill from empty to full takes.
    float _fullRangeFillTime = 1;
    Handle<SliderMotionTween> _fillAmountTween;
    Handle<SliderMotionTween> _gainTween;
    Handle<PositionMotionTween2> _gainTextPositionTween;
    Handle<MotionSequence> _gotLevelSequence;
    Handle<MotionSequence> _insideLevelSequence;
    Curve _fadeAnimationCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve _linearAnimationCurve = Curve::EaseInOut(0, 0, 1, 1);
    bool _isInitialized = false;
    float _initialTextOffsetX = 0;
    int _currentValue = 0;
    int _maxValue = 0;
    int _gainValue = 0;
};

} // namespace Halberd
