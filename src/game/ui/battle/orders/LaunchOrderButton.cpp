/*
 * Draws one order button by switching looks and running tweens on images picked from the graphics
 * list by position. OnCreate takes those images and registers the LOCKED, READY and ACTIVE looks;
 * a look paints the first four images, and OnStateChanged adds the highlight and the full fill of
 * a ready button. Presses, releases and clicks leave as signals that carry orderId, so the
 * listener decides what happens to the order. The end of a cooldown chains flashes through tween
 * completion callbacks and lays delayed waves over them on one shared image, with counters
 * deciding which wave may draw and when the image goes away.
 */
#include "game/ui/battle/orders/LaunchOrderButton.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/render/materials/Material.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/helpers/battle/GameplayConfigHelper.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/tweens/PositionTweens.h"

namespace Halberd {
namespace {

/// A list of exactly this many images has no spare entry before the hold feedback.
constexpr int COMPACT_IMAGE_COUNT = 16;

void SetUniformScale(Image& image, float scale)
{
    image.GetTransform().SetLocalScale(Vector3(scale));
}

} // namespace

LaunchOrderButtonState::LaunchOrderButtonState(ButtonStateId id, bool displaysReady, Color tint, bool interactable)
    : IButtonState(id), displayReady(displaysReady), color(tint)
{
    // isInteractable is inherited from IButtonState, and a member initializer list cannot name an
    // inherited field, so it is assigned here.
    isInteractable = interactable;
}

void LaunchOrderButtonState::Update(const ButtonGraphics& graphics) const
{
    for (const int tinted : {0, 1}) {
        if (Image* image = graphics.ImageAt(tinted)) {
            image->SetColor(color);
        }
    }
    if (Image* readyMarker = graphics.ImageAt(2)) {
        readyMarker->Owner().SetActive(displayReady);
    }
    // Takes only the alpha of the look, not its tint. In a list of COMPACT_IMAGE_COUNT entries
    // this image is also the order icon (see TakeImages), so there a locked look dims the icon.
    if (Image* faded = graphics.ImageAt(3)) {
        faded->SetAlpha(color.a);
    }
}

void LaunchOrderButton::Describe(TypeBuilder<LaunchOrderButton>& type)
{
    type.Field("flashStartingFadeLevel", &Self::_flashStartingFadeLevel);
    type.Field("flashEndingFadeLevel", &Self::_flashEndingFadeLevel);
    type.Field("flashFadeDuration", &Self::_flashFadeDuration);
    type.Field("waveStartingFadeLevel", &Self::_waveStartingFadeLevel);
    type.Field("waveEndingFadeLevel", &Self::_waveEndingFadeLevel);
    type.Field("waveFadeDelay", &Self::_waveFadeDelay);
    type.Field("waveFadeDuration", &Self::_waveFadeDuration);
    type.Field("waveStartingScaleLevel", &Self::_waveStartingScaleLevel);
    type.Field("waveScaleDuration", &Self::_waveScaleDuration);
    type.Field("wavesScaleMax", &Self::_wavesScaleMax);
    type.Field("emphasisMotionGroup", &Self::_emphasisMotionGroup);
    // Required, like the tactic text below, because StartMotion and InitTactics dereference them
    // without a check. The motion groups are tested before use and may stay unset.
    type.Field("waveTransitionMotionTween", &Self::_waveTransitionMotionTween).Required();
    type.Field("tacticTextMotionGroup", &Self::_tacticTextMotionGroup);
    type.Field("tacticText", &Self::_tacticText).Required();
    type.Field("highlightMaterial", &Self::_highlightMaterial);
    type.Method("OnWaveTransitionEnded", &Self::OnWaveTransitionEnded);
    type.Method("StartEmphasisFeedback", &Self::StartEmphasisFeedback);
}

void LaunchOrderButton::OnCreate()
{
    Super::OnCreate();
    // Must come before Hold and before any look has to be drawn: until the image handles are
    // filled, Hold has nothing to hide and OnStateChanged returns early.
    TakeImages();
    const Color lockedTint = Color::WHITE.WithAlpha(GameplayConfigHelper::ALPHA_LEVEL_LOCKED);
    AddState(New<LaunchOrderButtonState>(ButtonStateEnum::LOCKED, false, lockedTint));
    AddState(New<LaunchOrderButtonState>(ButtonStateEnum::READY, true));
    AddState(New<LaunchOrderButtonState>(ButtonStateEnum::ACTIVE, false));
    Hold(false);
    for (const Handle<MotionGroup>& group : {_emphasisMotionGroup, _tacticTextMotionGroup}) {
        if (group) {
            group->InitClipCollection();
        }
    }
}

void LaunchOrderButton::TakeImages()
{
    const ButtonGraphics& graphics = Graphics();
    // Only the images after the fourth move. With 16 entries the icon is at 3, the hold feedback
    // at 4, the flash at 5 and the waves at 6 and 7; with any other count they are at 4, 5, 6, 7
    // and 8.
    const int shift = graphics.images.size() == COMPACT_IMAGE_COUNT ? 1 : 0;
    _background = graphics.ImageAt(0);
    _foreground = graphics.ImageAt(1);
    orderIconImage = graphics.ImageAt(4 - shift);
    _holdFeedback = graphics.ImageAt(5 - shift);
    _cooldownOverFlash = graphics.ImageAt(6 - shift);
    _cooldownOverWave = graphics.ImageAt(7 - shift);
    _cooldownOverWave2 = graphics.ImageAt(8 - shift);
}

void LaunchOrderButton::OnStateChanged()
{
    Super::OnStateChanged();
    if (!_background) {
        return;
    }
    if (CurrentStateId() == ButtonStateEnum::READY && _isClickable) {
        _background->SetMaterial(_highlightMaterial);
        // A cooldown or duration tick may have left the fill partial, and a ready order has to
        // look complete.
        _foreground->SetFillAmount(1);
    } else {
        _background->SetMaterial(nullptr);
    }
}

void LaunchOrderButton::SetHighlightMaterial(Ref<Material> material)
{
    _highlightMaterial = std::move(material);
    // In another state the material is only stored; OnStateChanged applies it when the button
    // becomes ready.
    if (_background && CurrentStateId() == ButtonStateEnum::READY) {
        _background->SetMaterial(_highlightMaterial);
    }
}

void LaunchOrderButton::Hold(bool isHeld)
{
    Show(_holdFeedback.Get(), isHeld);
}

void LaunchOrderButton::Press(bool isPressed)
{
    Super::Press(isPressed);
    // A button that is locked or not clickable gives no pressed look and sends neither signal,
    // though the base class has already seen the press.
    if (!_isClickable || CurrentStateId() == ButtonStateEnum::LOCKED) {
        return;
    }
    if (isPressed) {
        SetPressedAlpha(GameplayConfigHelper::ALPHA_LEVEL_LOCKED);
        pressed.Execute(*this, orderId);
    } else {
        SetPressedAlpha(1);
        released.Execute(*this, orderId);
    }
}

void LaunchOrderButton::SetPressedAlpha(float alpha) const
{
    for (const Handle<Image>& image : {_background, _foreground, orderIconImage}) {
        if (image) {
            image->SetAlpha(alpha);
        }
    }
}

void LaunchOrderButton::Click()
{
    Super::Click();
    // No check of clickability or state happens here, so the listener has to sort clicks out;
    // LaunchOrderView::OnButtonClicked drops those on a locked button.
    clicked.Execute(*this, orderId);
}

// Both directions reuse one tween with its ends swapped. With startPosition.x at 10 and an offset
// of 200, hiding runs from 210 to 10 and showing from 10 to 210. startPosition must therefore be
// set before the first slide.
void LaunchOrderButton::StartMotion(float xOffset, float duration, float delay, bool isHiding)
{
    const Vector3 shifted = startPosition + Vector3(xOffset, 0, 0);
    PositionMotionTween& slide = *_waveTransitionMotionTween;
    slide.from = isHiding ? shifted : startPosition;
    slide.to = isHiding ? startPosition : shifted;
    slide.delay = delay;
    slide.duration = duration;
    slide.ResetClip(true);
    slide.PlayForward();
}

void LaunchOrderButton::InitTactics(const std::vector<int>& tactics, const std::string& tacticOneText)
{
    _tacticText->SetText(tacticOneText);
    if (_tacticTextMotionGroup) {
        _tacticTextMotionGroup->PlayForward();
    }
}

void LaunchOrderButton::HideTactics()
{
    _tacticText->SetText("");
}

// Clears the previous run first, so a second call restarts the effect instead of stacking on it.
// With two waves and a fade duration of 0.05, the flashes peak at about 0.05 and 0.15 seconds, and
// the waves get exactly these delays. An empty _wavesScaleMax still gives one flash, without a
// wave.
void LaunchOrderButton::StartCooldownOverFeedback()
{
    StopTweens();
    const int waveCount = static_cast<int>(_wavesScaleMax.size());
    StartFlashEffect(waveCount);
    for (int wave = 0; wave < waveCount; ++wave) {
        // Wave i starts at the peak of flash i.
        const float delay = _flashFadeDuration * static_cast<float>(2 * wave + 1);
        StartWaveEffect(_cooldownOverWave.Get(), delay, _wavesScaleMax[wave]);
    }
}

void LaunchOrderButton::StopTweens()
{
    // The count of the stopped waves must not carry over, or the next run would wait for waves
    // that no longer exist before hiding the image. _startedWaves keeps growing, so wave numbers
    // stay distinct between runs.
    _runningWaves = 0;
    _shownWave = 0;
    for (const Handle<Image>& image : {_cooldownOverFlash, _cooldownOverWave, _cooldownOverWave2}) {
        if (image) {
            Tweens::Stop(image->Owner());
        }
    }
}

// Runs the rising half of a flash, then hands over to EndFlashEffect. The count includes the flash
// started here: 2 gives two flashes in all, and 0 still gives one.
void LaunchOrderButton::StartFlashEffect(int nbRepeat)
{
    if (!_cooldownOverFlash) {
        return;
    }
    Show(_cooldownOverFlash.Get(), true);
    Tweens::Start(_cooldownOverFlash->Owner(),
                  {
                      .from = _flashStartingFadeLevel,
                      .to = _flashEndingFadeLevel,
                      .duration = _flashFadeDuration,
                      .onUpdate = {this, [this](float alpha) { _cooldownOverFlash->SetAlpha(alpha); }},
                      .onComplete = {this, [this, nbRepeat] { EndFlashEffect(nbRepeat - 1); }},
                  });
}

// Runs the falling half. Here the count is what remains after this flash, so below 1 the image is
// hidden, and otherwise the next rising half begins with that count.
void LaunchOrderButton::EndFlashEffect(int nbRepeat)
{
    if (!_cooldownOverFlash) {
        return;
    }
    Tweens::Start(_cooldownOverFlash->Owner(),
                  {
                      .from = _flashEndingFadeLevel,
                      .to = _flashStartingFadeLevel,
                      .duration = _flashFadeDuration,
                      .onUpdate = {this, [this](float alpha) { _cooldownOverFlash->SetAlpha(alpha); }},
                      .onComplete = {this,
                                     [this, nbRepeat] {
                                         if (nbRepeat < 1) {
                                             Show(_cooldownOverFlash.Get(), false);
                                         } else {
                                             StartFlashEffect(nbRepeat);
                                         }
                                     }},
                  });
}

// Runs two tweens on the same image, one for growth and one for the later fade. With the default
// values and a delay of 0.15, growth lasts from 0.15 to 0.85 seconds and the fade from 0.35 to
// 0.85. Only the growth tween reports completion, so a fade set to last longer than the growth of
// the last wave is cut off from view.
void LaunchOrderButton::StartWaveEffect(Image* target, float delay, float maxSize)
{
    if (!target) {
        return;
    }
    const Handle<Image> wave = target;
    // Numbers rise with each start, which lets TakesWaveImage tell a newer wave from an older one.
    const int number = ++_startedWaves;
    ++_runningWaves;
    Show(target, true);
    target->SetAlpha(_waveStartingFadeLevel);
    SetUniformScale(*target, _waveStartingScaleLevel);
    Tweens::Start(target->Owner(), {
                                       .from = _waveStartingFadeLevel,
                                       .to = _waveEndingFadeLevel,
                                       .duration = _waveFadeDuration,
                                       .delay = _waveFadeDelay + delay,
                                       .ease = Ease::OUT_CUBIC,
                                       .onUpdate = {this,
                                                    [this, wave, number](float alpha) {
                                                        if (TakesWaveImage(number)) {
                                                            wave->SetAlpha(alpha);
                                                        }
                                                    }},
                                   });
    Tweens::Start(target->Owner(), {
                                       .from = _waveStartingScaleLevel,
                                       .to = maxSize,
                                       .duration = _waveScaleDuration,
                                       .delay = delay,
                                       .ease = Ease::OUT_CUBIC,
                                       .onUpdate = {this,
                                                    [this, wave, number](float scale) {
                                                        if (TakesWaveImage(number)) {
                                                            SetUniformScale(*wave, scale);
                                                        }
                                                    }},
                                       .onComplete = {this, [this, wave] { OnWaveGrown(wave.Get()); }},
                                   });
}

// Asked before each alpha or scale update. Once wave 2 has drawn, updates from wave 1 are refused;
// an equal number passes, because the fade and the growth of one wave share it.
bool LaunchOrderButton::TakesWaveImage(int waveNumber)
{
    // The waves share one image: the one that started last shows, so that each begins small again.
    if (waveNumber < _shownWave) {
        return false;
    }
    _shownWave = waveNumber;
    return true;
}

void LaunchOrderButton::OnWaveGrown(Image* target)
{
    // The waves share one image, which stays until the last of them has grown.
    --_runningWaves;
    // With two waves, the first to finish brings the count from 2 to 1 and leaves the image alone;
    // the second brings it to 0 and hides it.
    if (_runningWaves <= 0) {
        _runningWaves = 0;
        _shownWave = 0;
        EndWaveEffect(target);
    }
}

void LaunchOrderButton::EndWaveEffect(Image* target)
{
    if (!target) {
        return;
    }
    Show(target, false);
    // Scale and alpha go back to neutral so that the image does not keep the size and transparency
    // of the last wave.
    SetUniformScale(*target, 1);
    target->SetAlpha(1);
}

void LaunchOrderButton::HideCooldownOverEffect()
{
    // Tweens stop before the images are hidden, since a flash with repeats left would call
    // StartFlashEffect and show its image again.
    StopTweens();
    for (const Handle<Image>& image : {_cooldownOverFlash, _cooldownOverWave, _cooldownOverWave2}) {
        Show(image.Get(), false);
    }
}

void LaunchOrderButton::OnWaveTransitionEnded()
{
    if (CurrentStateId() == ButtonStateEnum::READY) {
        StartCooldownOverFeedback();
    }
}

void LaunchOrderButton::StartEmphasisFeedback()
{
    if (_emphasisMotionGroup) {
        _emphasisMotionGroup->PlayForward();
    }
}

// Needs a second image in the graphics list, as the handle is dereferenced unchecked. The view
// sets the cooldown and duration fill through it.
Image& LaunchOrderButton::ForegroundFillImage() const
{
    return *_foreground;
}

// Accepts null, so a button whose list lacks an effect image simply goes without that effect.
void LaunchOrderButton::Show(Image* image, bool isShown)
{
    if (image) {
        image->Owner().SetActive(isShown);
    }
}

} // namespace Halberd
