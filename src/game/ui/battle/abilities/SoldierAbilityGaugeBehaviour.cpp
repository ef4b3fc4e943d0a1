/*
 * Runs a cooldown bar. StartGauge empties it and gives it the disabled colour, and OnUpdate fills
 * it and merely stops when the time is up. The ready colour, the gradient and the flash come from
 * a separate call to EndGauge, whose tweens grow the bar and halo and hand over to OnShowEnded to
 * shrink them. SetMode changes the look between cooldowns and is ignored while one is running.
 */
#include "game/ui/battle/abilities/SoldierAbilityGaugeBehaviour.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Halberd {

using Engine::Ease;
using Engine::ValueTween;

namespace {

constexpr float FLASH_SECONDS = 0.25f;
// Scale factors at the peak of the flash: both images widen by half, while the bar doubles in
// height and the halo quadruples.
constexpr Vector3 FOREGROUND_FLASH{1.5f, 2, 1};
constexpr Vector3 HALO_FLASH{1.5f, 4, 1};

} // namespace

void SoldierAbilityGaugeBehaviour::Describe(TypeBuilder<SoldierAbilityGaugeBehaviour>& type)
{
    type.Field("coloredHaloImage", &Self::_coloredHaloImage).Required();
    type.Field("gaugeGradient", &Self::_gaugeGradient);
    type.Field("foregroundImage", &Self::_foregroundImage).Required();
    type.Field("soldierNameText", &Self::soldierNameText);
}

float SoldierAbilityGaugeBehaviour::FillAmount() const
{
    return _foregroundImage ? _foregroundImage->FillAmount() : 0;
}

Color SoldierAbilityGaugeBehaviour::ForegroundColor() const
{
    return _foregroundImage ? _foregroundImage->GetColor() : Color();
}

bool SoldierAbilityGaugeBehaviour::IsHaloShown() const
{
    // Both switches count, since StartGauge disables the image while SetMode deactivates its
    // object.
    return _coloredHaloImage && _coloredHaloImage->Owner().IsActiveSelf() && _coloredHaloImage->IsEnabled();
}

void SoldierAbilityGaugeBehaviour::StartGauge(float duration)
{
    _isPlaying = true;
    _isPaused = false;
    _duration = duration;
    _elapsedTime = 0;
    if (_coloredHaloImage) {
        _coloredHaloImage->SetEnabled(false);
    }
    if (_foregroundImage) {
        _foregroundImage->SetColor(DISABLED_COLOR);
        _foregroundImage->SetFillAmount(0);
    }
    if (_gaugeGradient) {
        _gaugeGradient->SetActive(false);
    }
    Owner().SetActive(true);
}

void SoldierAbilityGaugeBehaviour::OnUpdate()
{
    if (!_isPlaying || _isPaused) {
        return;
    }
    // Clearing _isPlaying here still lets this update draw the full bar; the next one returns
    // early. With a duration of 4, an elapsed time of 1 draws a quarter.
    if (_elapsedTime >= _duration) {
        _elapsedTime = _duration;
        _isPlaying = false;
    }
    // A cooldown of no length is full at once.
    if (_foregroundImage) {
        _foregroundImage->SetFillAmount(_duration > 0 ? _elapsedTime / _duration : 1);
    }
    _elapsedTime += Engine::Time::Delta();
}

void SoldierAbilityGaugeBehaviour::PauseGauge()
{
    _isPaused = true;
    Engine::Tweens::Pause(Owner());
}

void SoldierAbilityGaugeBehaviour::ResumeGauge()
{
    _isPaused = false;
    Engine::Tweens::Resume(Owner());
}

void SoldierAbilityGaugeBehaviour::EndGauge()
{
    _isPlaying = false;
    // Without a foreground image the gradient and the halo's flash are skipped as well.
    if (!_foregroundImage) {
        return;
    }
    _foregroundImage->SetFillAmount(1);
    // HideGauge can stop a flash halfway and leave the bar enlarged, so the scale starts again
    // from 1.
    _foregroundImage->Owner().transform.SetLocalScale(Vector3(1));
    _foregroundImage->SetColor(READY_COLOR);
    if (_gaugeGradient) {
        _gaugeGradient->SetActive(true);
    }
    ValueTween grow{.duration = FLASH_SECONDS, .ease = Ease::IN_EXPONENTIAL};
    grow.onUpdate = {this, [this](float t) { OnUpdateScale(t, Vector3(1), FOREGROUND_FLASH); }};
    // The halo's tween has the same length and no handler of its own: this one starts the way back
    // for both.
    grow.onComplete = {this, &Self::OnShowEnded};
    Engine::Tweens::Start(Owner(), std::move(grow));
    ValueTween halo{.duration = FLASH_SECONDS, .ease = Ease::IN_EXPONENTIAL};
    halo.onUpdate = {this, [this](float t) { OnUpdateHaloScale(t, Vector3(1), HALO_FLASH); }};
    Engine::Tweens::Start(Owner(), std::move(halo));
}

// Swaps the ends of the growth, so both images set out from the peak they have just reached and
// return to normal size.
void SoldierAbilityGaugeBehaviour::OnShowEnded()
{
    ValueTween shrink{.duration = FLASH_SECONDS, .ease = Ease::OUT_EXPONENTIAL};
    shrink.onUpdate = {this, [this](float t) { OnUpdateScale(t, FOREGROUND_FLASH, Vector3(1)); }};
    Engine::Tweens::Start(Owner(), std::move(shrink));
    ValueTween halo{.duration = FLASH_SECONDS, .ease = Ease::OUT_EXPONENTIAL};
    halo.onUpdate = {this, [this](float t) { OnUpdateHaloScale(t, HALO_FLASH, Vector3(1)); }};
    Engine::Tweens::Start(Owner(), std::move(halo));
}

void SoldierAbilityGaugeBehaviour::OnUpdateScale(float progress, Vector3 from, Vector3 to)
{
    if (_foregroundImage) {
        // Interpolates each axis separately: growing from 1 to (1.5, 2, 1), a progress of 0.5
        // gives (1.25, 1.5, 1).
        _foregroundImage->Owner().transform.SetLocalScale(from + (to - from) * progress);
    }
}

void SoldierAbilityGaugeBehaviour::OnUpdateHaloScale(float progress, Vector3 from, Vector3 to)
{
    if (_coloredHaloImage) {
        _coloredHaloImage->Owner().transform.SetLocalScale(from + (to - from) * progress);
    }
}

void SoldierAbilityGaugeBehaviour::SetHaloColor(Color color)
{
    if (!_coloredHaloImage) {
        return;
    }
    _coloredHaloImage->SetColor(color);
    // Undoes both ways of hiding the halo, the disabled image from StartGauge and the inactive
    // object from SetMode.
    _coloredHaloImage->SetEnabled(true);
    _coloredHaloImage->Owner().SetActive(true);
}

void SoldierAbilityGaugeBehaviour::SetDisabledMode()
{
    SetMode(DISABLED_COLOR);
}

void SoldierAbilityGaugeBehaviour::SetNextAbilityMode()
{
    SetMode(READY_COLOR);
}

// Takes away the halo and the gradient and recolours the bar, leaving its fill as it is; the two
// modes differ just in the colour.
void SoldierAbilityGaugeBehaviour::SetMode(Color color)
{
    // Only a gauge that has ended changes its look.
    if (_isPlaying) {
        return;
    }
    if (_coloredHaloImage) {
        _coloredHaloImage->Owner().SetActive(false);
    }
    if (_gaugeGradient) {
        _gaugeGradient->SetActive(false);
    }
    if (_foregroundImage) {
        _foregroundImage->SetColor(color);
    }
}

void SoldierAbilityGaugeBehaviour::HideGauge()
{
    // Stopped first, so that a growing flash cannot complete and start its shrink on a hidden
    // gauge.
    Engine::Tweens::Stop(Owner());
    Owner().SetActive(false);
}

} // namespace Halberd
