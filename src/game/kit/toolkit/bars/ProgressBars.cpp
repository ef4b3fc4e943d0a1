/*
 * Drives two progress bars that fill to a current value and then show a gain on top. In the
 * incremental bar the setters store values and write texts, RebuildGraphics prepares the intro,
 * and the start of the dummy clip plays it. The owner then starts the gain fill, whose end either
 * plays the outro or reports a full bar and leaves the remainder for another fill. The simpler bar
 * computes all its tweens in StartAnimation and plays one of two sequences. Both share the helpers
 * that turn values into ratios and place the maximum text and the gain slider.
 */
#include "game/kit/toolkit/bars/ProgressBars.h"

#include "base/text/Utf8.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/motion/tweens/ColorTweens.h"
#include "game/kit/motion/tweens/PositionTweens.h"
#include "game/kit/motion/tweens/ShapeTweens.h"
#include "game/kit/motion/tweens/ValueTweens.h"
#include "game/kit/toolkit/text/CustomText.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Converts before dividing, so 1 of 4 gives 0.25 and not 0. The result is not clamped: 30 of 20
// gives 1.5, which is why callers cap the gain themselves.
float Ratio(int part, int whole)
{
    // A bar without a maximum shows nothing, rather than dividing by zero.
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

// Counts through Utf8 and not by bytes, so that a multi-byte character does not shift the text
// several times.
float CharacterCount(const CustomText& text)
{
    return static_cast<float>(Utf8::Length(text.GetText()));
}

/// The x at which the maximum text stands: after the icon when it shows, then shifted by its characters.
void PlaceMaxText(CustomText& maxText, const Image& icon, float offsetX, float charWidth)
{
    RectTransform& iconRect = icon.GetRectTransform();
    const float iconWidth = icon.Owner().IsActiveSelf() ? iconRect.SizeDelta().x : 0;
    RectTransform& rect = maxText.GetRectTransform();
    // With the icon at x 10 and 40 wide, an offset of 5 and 0.5 per character, "/100" lands at 10
    // + 40 + 5 + 2 = 57. With the icon hidden it lands at 17. The text has to be set before this
    // runs, because its length is part of the sum.
    const float x = iconRect.AnchoredPosition().x + iconWidth + offsetX + charWidth * CharacterCount(maxText);
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

/// Puts the gain slider at the end of the current value, as wide as the visible gain.
void PlaceGainSlider(Slider& slider, float x, float width)
{
    RectTransform& rect = slider.GetRectTransform();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void SetShown(const Handle<CustomText>& text, bool isShown)
{
    text->Owner().SetActive(isShown);
}

} // namespace

void IncrementalProgressBarWidget::Describe(TypeBuilder<IncrementalProgressBarWidget>& type)
{
    type.Field("fullBarFillTimeSeconds", &Self::_fullBarFillTimeSeconds);
    type.Field("gainOffsetXForBevel", &Self::_gainOffsetXForBevel);
    type.Field("charWidthMultiplier", &Self::_charWidthMultiplier);
    type.Field("gainOutroTimeSeconds", &Self::_gainOutroTimeSeconds);
    type.Field("barRect", &Self::_barRect).Required();
    type.Field("gainSliderFillImage", &Self::_gainSliderFillImage).Required();
    type.Field("icon", &Self::_icon).Required();
    type.Field("currentValueText", &Self::_currentValueText).Required();
    type.Field("maxValueText", &Self::_maxValueText).Required();
    type.Field("gainValueText", &Self::_gainValueText).Required();
    type.Field("optionalText1", &Self::_optionalText1).Required();
    type.Field("optionalText2", &Self::_optionalText2).Required();
    type.Field("currentSlider", &Self::_currentSlider).Required();
    type.Field("gainSlider", &Self::_gainSlider).Required();
    type.Field("animationIn", &Self::_animationIn).Required();
    type.Field("animationEnd", &Self::_animationEnd).Required();
    type.Field("currentValueTween", &Self::_currentValueTween).Required();
    type.Field("currentValueSliderTween", &Self::_currentValueSliderTween).Required();
    type.Field("gainValueSliderTween", &Self::_gainValueSliderTween).Required();
    type.Field("fullAnimationDummy", &Self::_fullAnimationDummy).Required();
    type.Field("gainSliderScaleTween", &Self::_gainSliderScaleTween).Required();
    type.Field("gainTextScaleInTween", &Self::_gainTextScaleInTween).Required();
    type.Field("gainTextScaleOutTween", &Self::_gainTextScaleOutTween).Required();
    type.Field("gainSliderColorTween", &Self::_gainSliderColorTween).Required();
    // Not required, because the member starts with a default curve.
    type.Field("linearCurve", &Self::_linearCurve);
}

// Changes only the stored value and the text. The slider's range and the place of the text follow
// in RebuildGraphics.
IncrementalProgressBarWidget& IncrementalProgressBarWidget::SetMaxValue(int value)
{
    _maxValue = value;
    _maxValueText->SetText(fmt::format("/{}", value));
    return *this;
}

IncrementalProgressBarWidget& IncrementalProgressBarWidget::SetCurrentValue(int value)
{
    _currentValue = value;
    _currentValueText->SetText(fmt::format("{}", value));
    return *this;
}

IncrementalProgressBarWidget& IncrementalProgressBarWidget::SetGainValue(int value)
{
    _gainValue = value;
    _gainValueText->SetText(fmt::format("+{}", value));
    return *this;
}

IncrementalProgressBarWidget& IncrementalProgressBarWidget::WithIcon(Ref<Sprite> sprite)
{
    _icon->Owner().SetActive(true);
    // Without a sprite the icon is shown with the one it already has.
    if (sprite) {
        _icon->SetSprite(std::move(sprite));
    }
    return *this;
}

IncrementalProgressBarWidget& IncrementalProgressBarWidget::WithoutIcon()
{
    _icon->Owner().SetActive(false);
    return *this;
}

IncrementalProgressBarWidget& IncrementalProgressBarWidget::WithGainText()
{
    SetShown(_gainValueText, true);
    // Starts at scale zero, so the active text stays invisible until StartFillAnimation plays its
    // scale tween.
    _gainValueText->GetTransform().SetLocalScale(Vector3(0));
    return *this;
}

IncrementalProgressBarWidget& IncrementalProgressBarWidget::WithoutGainText()
{
    SetShown(_gainValueText, false);
    return *this;
}

IncrementalProgressBarWidget& IncrementalProgressBarWidget::WithOptionalText(const std::string& text1,
                                                                             const std::string& text2)
{
    _optionalText1->SetText(text1);
    _optionalText2->SetText(text2);
    // LayOutTexts reads whether the second text is active, so call this before RebuildGraphics.
    SetShown(_optionalText1, !text1.empty());
    SetShown(_optionalText2, !text2.empty());
    return *this;
}

// Hides the icon, both optional texts and the gain text, so whatever is to show has to be switched
// on after this call.
IncrementalProgressBarWidget& IncrementalProgressBarWidget::Initialize()
{
    _icon->Owner().SetActive(false);
    SetShown(_optionalText1, false);
    SetShown(_optionalText2, false);
    SetShown(_gainValueText, false);
    _gainSliderColorTween->duration = _gainOutroTimeSeconds;
    _gainTextScaleOutTween->duration = _gainOutroTimeSeconds;
    _animationIn->InitClipCollection();
    _animationEnd->InitClipCollection();
    // Saved only once, because StartFillAnimation overwrites the tween's curve. Saving again on a
    // later call could keep the overflow curve in place of the template's own.
    if (!_initialGainCurve) {
        _initialGainCurve = _gainValueSliderTween->curve;
    }
    _fullFillCounter = 0;
    BindCallbacks();
    return *this;
}

// Links the clips to the widget's signals. The intro counts as finished when the current value's
// slider tween ends, not when the intro group does.
void IncrementalProgressBarWidget::BindCallbacks()
{
    using enum MotionCallBackType;
    const struct
    {
        AbstractMotionClip& clip;
        MotionCallBackType type;
        Action action;
    } callbacks[] = {
        {*_gainValueSliderTween, FINISH_FORWARD, {this, &Self::OnGainSliderFillFinished}},
        {*_currentValueSliderTween, FINISH_FORWARD, {this, &Self::OnAnimationInFinished}},
        {*_animationEnd, FINISH_FORWARD, {this, &Self::OnAnimationEndFinished}},
        {*_fullAnimationDummy, BEGIN_FORWARD, {this, &Self::StartIntroAnimation}},
    };
    // Removed first, so that initialising again binds each once.
    for (const auto& [clip, type, action] : callbacks) {
        clip.RemoveCallback(type, action);
        clip.AddCallback(type, action);
    }
}

void IncrementalProgressBarWidget::RebuildGraphics()
{
    // At 2 seconds for a full bar, 40 of 100 fills in 0.8 seconds, so the speed is the same for
    // every value.
    const float fillSeconds = _fullBarFillTimeSeconds * Ratio(_currentValue, _maxValue);
    // The slider's range is the maximum itself, so its tween runs in plain values, from 0 to 40 in
    // that example.
    _currentSlider->SetMaxValue(static_cast<float>(_maxValue));
    _currentValueSliderTween->from = 0;
    _currentValueSliderTween->to = static_cast<float>(_currentValue);
    _currentValueSliderTween->duration = fillSeconds;
    _gainSlider->SetValue(0);
    LayOutTexts();
    _animationIn->ResetClipCollection();
    _animationIn->ResetClip(true);
    _currentValueSliderTween->ResetClip(true);
}

void IncrementalProgressBarWidget::LayOutTexts()
{
    RectTransform& second = _optionalText2->GetRectTransform();
    second.SetAnchoredPosition({0, second.AnchoredPosition().y});
    RectTransform& first = _optionalText1->GetRectTransform();
    const bool secondShown = _optionalText2->Owner().IsActiveSelf();
    // The first text moves left by the second's width plus a gap of 3: a second text 50 wide puts
    // it at -53. Alone, it takes the second's place at 0.
    const float firstX = secondShown ? -(_optionalText2->PreferredWidth() + 3) : 0;
    first.SetAnchoredPosition({firstX, first.AnchoredPosition().y});

    // Measured only once, while the text still stands where the template put it. PlaceMaxText
    // moves it afterwards, and a new measurement would add that shift again at each layout.
    if (!_maxTextOffsetX) {
        const RectTransform& iconRect = _icon->GetRectTransform();
        _maxTextOffsetX = _maxValueText->GetRectTransform().AnchoredPosition().x - iconRect.AnchoredPosition().x -
                          iconRect.SizeDelta().x;
    }
    PlaceMaxText(*_maxValueText, *_icon, *_maxTextOffsetX, _charWidthMultiplier);
}

// The coefficient is the gain as a share of a full bar. With 1 second for a full bar, 40 of 100, a
// coefficient of 0.3 and an outro of 2 seconds, the clip lasts 0.7 + 2 = 2.7 seconds, or as long
// as the intro group if that is longer. It reads the current and maximum values, so set them
// first.
DummyTween& IncrementalProgressBarWidget::GetFullAnimationDummy(float gainFillCoefficient, bool includeOutroAnimation)
{
    float seconds = _fullBarFillTimeSeconds * (Ratio(_currentValue, _maxValue) + gainFillCoefficient);
    if (includeOutroAnimation) {
        seconds += _gainOutroTimeSeconds;
    }
    _animationIn->ResetClipCollection();
    _fullAnimationDummy->duration = std::max(seconds, _animationIn->duration);
    return *_fullAnimationDummy;
}

void IncrementalProgressBarWidget::StartIntroAnimation()
{
    _animationIn->PlayForward();
    _currentValueSliderTween->PlayForward();
}

// Plays one fill of the gain, at most up to the maximum. The owner calls it after the intro, and
// again after each full bar with the values that OnGainSliderFillFinished left.
void IncrementalProgressBarWidget::StartFillAnimation()
{
    const int c = _currentValue;
    const int g = _gainValue;
    const int m = _maxValue;
    const float width = _barRect->LocalRect().width;
    // With 80 of 100 and a gain of 50, only 20 fit in this fill, which takes a fifth of the full
    // bar's time.
    const int visibleGain = std::min(g, m - c);
    const float seconds = g == 0 ? 0 : Ratio(visibleGain, m) * _fullBarFillTimeSeconds;
    if (g == 0) {
        PlaceGainSlider(*_gainSlider, 0, 0);
    } else {
        const float x = std::max(Ratio(c, m) * width + _gainOffsetXForBevel, 0.0f);
        // The offset is taken off the width again so that the right end stays in place. For a bar
        // 500 wide, an offset of -10 and 80 + 20 of 100, the slider starts at 390, is 110 wide and
        // ends at 500. Only when the start is held at 0 does the end shift.
        const float gainWidth = (Ratio(visibleGain + c, m) - Ratio(c, m)) * width - _gainOffsetXForBevel;
        PlaceGainSlider(*_gainSlider, x, gainWidth);
        _gainSlider->SetMinValue(0);
        // The rectangle is already as wide as the gain, so the slider only runs from empty to full
        // within it.
        _gainSlider->SetMaxValue(1);
        _gainSlider->SetValue(0);
        // Only a gain that goes past the maximum takes the other curve. One that ends exactly on
        // it, such as 80 + 20 of 100, keeps the template's. The linear fallback serves a fill
        // started before Initialize.
        _gainValueSliderTween->curve = c + g > m ? _linearCurve : _initialGainCurve.value_or(Curve::Linear(0, 0, 1, 1));
        // Back to the colour the tween starts from, in case an earlier outro changed it.
        _gainSliderFillImage->SetColor(_gainSliderColorTween->from);
    }
    _gainValueSliderTween->duration = seconds;
    _gainSliderScaleTween->duration = seconds;
    _gainTextScaleInTween->duration = seconds;

    _currentValueTween->from = static_cast<float>(c);
    // The counter stops at the maximum: 80 + 50 of 100 counts to 100, and the other 30 belong to
    // the next fill.
    _currentValueTween->to = static_cast<float>(std::min(c + g, m));
    _currentValueTween->duration = seconds;

    // After a full bar the current value is 0, so this empties the bar for the next fill.
    _currentSlider->SetValue(static_cast<float>(c));
    for (AbstractMotionClip* clip : std::initializer_list<AbstractMotionClip*>{
             _currentValueTween.Get(), _gainValueSliderTween.Get(), _gainSliderScaleTween.Get()}) {
        clip->ResetClip(true);
        clip->PlayForward();
    }
    if (_gainValueText->Owner().IsActiveSelf()) {
        _gainTextScaleInTween->ResetClip(true);
        _gainTextScaleInTween->PlayForward();
    }
}

// Decides what follows a fill. With 80 + 50 of 100 the bar is full: the counter goes up, the
// current value becomes 0 and the gain 30. Landing exactly on the maximum is also a full bar, with
// a gain of 0 left, and the outro plays only after a fill that ends below the maximum.
void IncrementalProgressBarWidget::OnGainSliderFillFinished()
{
    const int total = _currentValue + _gainValue;
    if (total < _maxValue) {
        // Raised before the counter is cleared, so a handler can still read how many full bars
        // this gain made.
        GainAnimationFinsihed.Execute();
        _fullFillCounter = 0;
        _animationEnd->PlayForward();
        return;
    }
    // A full bar: the owner writes the texts and fills again with what is left.
    ++_fullFillCounter;
    // Both values are updated before the signal, so a handler can read the remainder and start the
    // next fill at once.
    _currentValue = 0;
    _gainValue = total - _maxValue;
    LevelGainAnimationFinished.Execute(_fullFillCounter);
}

void ProgressWidget::Describe(TypeBuilder<ProgressWidget>& type)
{
    type.Field("gainOffsetXForBevel", &Self::_gainOffsetXForBevel);
    type.Field("charWidthMultiplier", &Self::_charWidthMultiplier);
    type.Field("progressBarRect", &Self::_progressBarRect).Required();
    type.Field("icon", &Self::_icon).Required();
    type.Field("currentValueText", &Self::_currentValueText).Required();
    type.Field("maxValueText", &Self::_maxValueText).Required();
    // The one optional handle here; the methods that use it check it first.
    type.Field("objectiveText", &Self::_objectiveText);
    type.Field("progressGainText", &Self::_progressGainText).Required();
    type.Field("currentSlider", &Self::_currentSlider).Required();
    type.Field("gainSlider", &Self::_gainSlider).Required();
    type.Field("fullRangeFillTime", &Self::_fullRangeFillTime);
    type.Field("fillAmountTween", &Self::_fillAmountTween).Required();
    type.Field("gainTween", &Self::_gainTween).Required();
    type.Field("gainTextPositionTween", &Self::_gainTextPositionTween).Required();
    type.Field("gotLevelSequence", &Self::_gotLevelSequence).Required();
    type.Field("insideLevelSequence", &Self::_insideLevelSequence).Required();
    type.Field("fadeAnimationCurve", &Self::_fadeAnimationCurve);
    type.Field("linearAnimationCurve", &Self::_linearAnimationCurve);
}

void ProgressWidget::Initialize()
{
    const RectTransform& iconRect = _icon->GetRectTransform();
    // Has to be measured before UpdateTexts first moves the text, which is why SetValues
    // initialises before it writes anything.
    _initialTextOffsetX =
        _maxValueText->GetRectTransform().AnchoredPosition().x - iconRect.AnchoredPosition().x - iconRect.SizeDelta().x;
    _gainTween->from = 0;
    // The tween fills the gain slider from 0 to 1. This class does not set that slider's range, so
    // it has to come from the scene.
    _gainTween->to = 1;
    const Action raise{this, &Self::RaiseLevelGain};
    _gotLevelSequence->RemoveCallback(MotionCallBackType::FINISH_FORWARD, raise);
    _gotLevelSequence->AddCallback(MotionCallBackType::FINISH_FORWARD, raise);
    _gotLevelSequence->InitClipCollection();
    _insideLevelSequence->InitClipCollection();
    _isInitialized = true;
}

// The maximum text is placed by whether the icon shows, and only SetValues places it, so choose
// the layout before setting the values.
void ProgressWidget::SetupLayout(bool icon, bool objectiveText)
{
    _icon->Owner().SetActive(icon);
    if (_objectiveText) {
        _objectiveText->Owner().SetActive(objectiveText);
    }
}

void ProgressWidget::SetValues(int current, int max, int gain)
{
    if (!_isInitialized) {
        Initialize();
    }
    _currentValue = current;
    _maxValue = max;
    _gainValue = gain;
    UpdateTexts();
}

void ProgressWidget::SetIcon(Ref<Sprite> sprite)
{
    _icon->SetSprite(std::move(sprite));
}

void ProgressWidget::SetObjectiveText(const std::string& text)
{
    if (_objectiveText) {
        _objectiveText->SetText(text);
    }
}

void ProgressWidget::UpdateTexts()
{
    _currentValueText->SetText(fmt::format("{}", _currentValue));
    _maxValueText->SetText(fmt::format("/{}", _maxValue));
    std::string gain = "0";
    if (_gainValue > 0) {
        gain = fmt::format("+{}", _gainValue);
    } else if (_gainValue < 0) {
        // Widened before the sign is turned, because the lowest int has no positive counterpart in
        // an int.
        gain = fmt::format("-{}", -static_cast<long long>(_gainValue));
    }
    _progressGainText->SetText(gain);
    PlaceMaxText(*_maxValueText, *_icon, _initialTextOffsetX, _charWidthMultiplier);
}

void ProgressWidget::CalculateAnimations()
{
    const int c = _currentValue;
    const int g = _gainValue;
    const int m = _maxValue;
    const float width = _progressBarRect->LocalRect().width;
    _currentSlider->SetMaxValue(static_cast<float>(m));
    _fillAmountTween->from = 0;
    _fillAmountTween->to = static_cast<float>(c);
    _fillAmountTween->duration = Ratio(c, m) * _fullRangeFillTime;

    // With 30 of 100, a gain of 20, a bar 400 wide and no offset, the gain starts at 120 and is 80
    // wide. Unlike in the incremental bar, the offset moves the slider without changing its width.
    const float gainX = std::max(Ratio(c, m) * width + _gainOffsetXForBevel, 0.0f);
    const int visibleGain = std::min(g, m - c);
    const float gainWidth = (Ratio(visibleGain + c, m) - Ratio(c, m)) * width;
    PlaceGainSlider(*_gainSlider, gainX, gainWidth);
    _gainSlider->SetValue(0);
    _gainTween->duration = Ratio(visibleGain, m) * _fullRangeFillTime;
    // The curve follows the same test as the choice of sequence in StartAnimation: a gain that
    // exactly reaches the maximum counts as reaching the level.
    _gainTween->curve = c + g < m ? _fadeAnimationCurve : _linearAnimationCurve;

    RectTransform& gainText = _progressGainText->GetRectTransform();
    const Vector3 textStart = gainText.AnchoredPosition3D();
    gainText.SetAnchoredPosition3D({gainX, textStart.y, textStart.z});
    // The text travels with the end of the gain but stops early enough to leave room for its
    // characters. In a bar 400 wide, "+20" at 0.5 per character may go to 398.5 at most.
    const float textEndX =
        std::min(gainX + gainWidth, width - _charWidthMultiplier * CharacterCount(*_progressGainText));
    _gainTextPositionTween->from = {gainX, textStart.y, textStart.z};
    _gainTextPositionTween->to = {textEndX, textStart.y, textStart.z};
}

// The tweens get their ranges and durations before the sequence is reset and played. With 90 + 10
// of 100 the level sequence runs and its end raises _onLevelGain; a gain that stays below the
// maximum raises nothing.
void ProgressWidget::StartAnimation()
{
    CalculateAnimations();
    MotionSequence& sequence = _currentValue + _gainValue < _maxValue ? *_insideLevelSequence : *_gotLevelSequence;
    sequence.ResetClipCollection();
    sequence.PlayForward();
}

} // namespace Halberd
