/*
 * Drives a set of images through one channel. StartChannel resets and shows them, OnUpdate fills
 * the gauge, and EndChannel starts a chain of tweens: the halo grows, then shrinks and fades in
 * OnShowEnded, and OnHidden puts the images away. InterruptChannel and CancelChannel go straight
 * to OnHidden, and a cancel then plays an animator clip whose end OnStateUpdated awaits. The
 * tweens all run on the owner object, so one stop, pause or resume reaches the whole chain.
 */
#include "game/ui/battle/abilities/SoldierAbilityChannelBehaviour.h"

#include "ai/runtime/animation/StateMachineWatcher.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorStateInfo.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/loop/Time.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/kit/motion/MotionGroup.h"

namespace Halberd {

using Engine::Ease;
using Engine::Image;
using Engine::ValueTween;

namespace {

constexpr float HALO_FLASH_SCALE = 1.25f;
// The halo grows for this long, then shrinks and fades for as long again: half a second in all.
constexpr float HALO_FLASH_SECONDS = 0.25f;
constexpr float FADE_SECONDS = 0.3f;

// Image handles may be empty, so this helper and SetFill skip those instead of making each caller
// check.
void Enable(const Handle<Image>& image, bool isEnabled)
{
    if (image) {
        image->SetEnabled(isEnabled);
    }
}

void SetFill(const Handle<Image>& image, float amount)
{
    if (image) {
        image->SetFillAmount(amount);
    }
}

} // namespace

void SoldierAbilityChannelBehaviour::Describe(TypeBuilder<SoldierAbilityChannelBehaviour>& type)
{
    type.Field("backgroundImage", &Self::_backgroundImage).Required();
    type.Field("coloredHaloImage", &Self::_coloredHaloImage).Required();
    type.Field("foregroundImage", &Self::_foregroundImage).Required();
    type.Field("iconImage", &Self::_iconImage);
    type.Field("iconGlow", &Self::_iconGlow);
    type.Field("gaugeImage", &Self::_gaugeImage).Required();
    type.Field("coloredBackgroundImage", &Self::_coloredBackgroundImage).Required();
    type.Field("iconCancelImage", &Self::_iconCancelImage);
    type.Field("cancelledAbilityAnimator", &Self::_cancelledAbilityAnimator);
    type.Field("brackets", &Self::_brackets);
    type.Field("offensiveGroup", &Self::_offensiveGroup);
    type.Field("defensiveGroup", &Self::_defensiveGroup);
    type.Field("healingGroup", &Self::_healingGroup);
    type.Field("portraitChannel", &Self::portraitChannel);
}

void SoldierAbilityChannelBehaviour::OnCreate()
{
    // Done at creation, ahead of the first PlayForward in EndChannel.
    for (const Handle<MotionGroup>& group : {_offensiveGroup, _defensiveGroup, _healingGroup}) {
        if (group) {
            group->InitClipCollection();
        }
    }
}

// The background stands for the whole channel: StartChannel enables it and OnHidden disables it,
// so this stays true through the closing flash.
bool SoldierAbilityChannelBehaviour::isChannelDisplayed() const
{
    return _backgroundImage && _backgroundImage->IsEnabled();
}

Image* SoldierAbilityChannelBehaviour::GetIcon() const
{
    return _iconImage.Get();
}

float SoldierAbilityChannelBehaviour::FillAmount() const
{
    return _gaugeImage ? _gaugeImage->FillAmount() : 0;
}

void SoldierAbilityChannelBehaviour::SetType(Color color, AbilityType type)
{
    for (const Handle<Image>& image : {_coloredHaloImage, _coloredBackgroundImage, _gaugeImage}) {
        if (image) {
            image->SetColor(color);
        }
    }
    for (const Handle<Image>& bracket : _brackets) {
        if (bracket) {
            bracket->SetColor(color);
        }
    }
    // Read when the channel completes, to choose the motion group, so the type has to be set
    // before then.
    _abilityType = type;
}

void SoldierAbilityChannelBehaviour::SetIcon(Ref<Engine::Sprite> sprite)
{
    if (_iconImage) {
        _iconImage->SetSprite(sprite);
    }
    if (_iconCancelImage) {
        _iconCancelImage->SetSprite(sprite);
    }
}

// Restores the idle look but leaves the timers and flags alone: called by itself during a channel,
// it does not stop OnUpdate from filling the gauge.
void SoldierAbilityChannelBehaviour::ResetChannel()
{
    SetFill(_gaugeImage, 0);
    SetFill(_coloredBackgroundImage, 0);
    // Each widget animates its own halo.
    if (_coloredHaloImage) {
        const Ref<Engine::Material> own = _coloredHaloImage->GetMaterial().Copy();
        _coloredHaloImage->SetMaterial(own);
    }
    Enable(_backgroundImage, false);
    Enable(_gaugeImage, false);
    Enable(_coloredHaloImage, false);
    if (_coloredHaloImage) {
        // OnHidden deactivates this object outside portraits. Without activating it again,
        // enabling the image in EndChannel would show nothing.
        _coloredHaloImage->Owner().SetActive(true);
    }
    Enable(_coloredBackgroundImage, false);
    if (_foregroundImage) {
        _foregroundImage->SetAlpha(1);
        _foregroundImage->Owner().transform.SetLocalScale(Vector3(1));
    }
    if (_iconImage) {
        _iconImage->Owner().transform.SetLocalScale(Vector3(1));
        _iconImage->SetColor(_normalIconColor);
    }
    if (_iconGlow) {
        _iconGlow->SetActive(false);
    }
    if (_cancelledAbilityAnimator) {
        // Hides a cancel clip that is still showing when the next channel starts.
        _cancelledAbilityAnimator->Owner().SetActive(false);
    }
}

void SoldierAbilityChannelBehaviour::StartChannel(float duration)
{
    // Left set, this would make HideChannel return before its fade.
    _isCancelled = false;
    _elapsedTime = 0;
    _isPlaying = true;
    _isPaused = false;
    _duration = duration;
    ResetChannel();
    if (_iconImage && _foregroundImage) {
        // Has to follow ResetChannel, which has just given the icon its faint idle colour with an
        // alpha of 0.3.
        _iconImage->SetColor(_foregroundImage->GetColor().WithAlpha(1));
    }
    Enable(_backgroundImage, true);
    if (_gaugeImage) {
        _gaugeImage->Owner().SetActive(true);
    }
    Enable(_gaugeImage, true);
    Enable(_coloredBackgroundImage, true);
    Owner().SetActive(true);
    // A flash left over from the previous channel would otherwise run on to OnHidden and hide the
    // images just shown.
    Engine::Tweens::Stop(Owner());
}

void SoldierAbilityChannelBehaviour::OnUpdate()
{
    if (!_isPlaying || _isPaused) {
        return;
    }
    // Time is added after the fill is drawn, so the first update shows an empty gauge. With a
    // duration of 2 and frames of 0.5, the fills are 0, 0.25, 0.5 and 0.75, and the fifth update
    // ends the channel at 1.
    if (_elapsedTime >= _duration) {
        _elapsedTime = _duration;
        EndChannel();
    }
    // A channel of no length is full at once.
    SetFill(_gaugeImage, _duration > 0 ? _elapsedTime / _duration : 1);
    _elapsedTime += Engine::Time::Delta();
}

void SoldierAbilityChannelBehaviour::EndChannel()
{
    // Makes a second call, or one after a cancel or an interruption, do nothing, so the flash
    // plays at most once for each start.
    if (!_isPlaying) {
        return;
    }
    _isPlaying = false;
    SetFill(_gaugeImage, 1);
    if (_coloredHaloImage) {
        // HideChannel may have faded the alpha to 0, and an earlier flash leaves the halo factor
        // at 0, so both are put back before the halo shows.
        _coloredHaloImage->SetAlpha(1);
        SetHaloFactor(1);
        SetHaloScale(1);
        _coloredHaloImage->SetEnabled(true);
    }
    // The healing group also serves any type that is neither defensive nor offensive.
    const Handle<MotionGroup>& group = _abilityType == AbilityType::DEFENSIVE   ? _defensiveGroup
                                       : _abilityType == AbilityType::OFFENSIVE ? _offensiveGroup
                                                                                : _healingGroup;
    if (group) {
        group->PlayForward();
    }
    ValueTween flash{.from = 1, .to = HALO_FLASH_SCALE, .duration = HALO_FLASH_SECONDS, .ease = Ease::IN_EXPONENTIAL};
    flash.onUpdate = {this, &Self::SetHaloScale};
    flash.onComplete = {this, &Self::OnShowEnded};
    Engine::Tweens::Start(Owner(), std::move(flash));
}

// Shrink and fade run side by side for the same time; just the fade carries the completion
// handler, so OnHidden is called once.
void SoldierAbilityChannelBehaviour::OnShowEnded()
{
    ValueTween shrink{.from = HALO_FLASH_SCALE, .to = 1, .duration = HALO_FLASH_SECONDS, .ease = Ease::OUT_EXPONENTIAL};
    shrink.onUpdate = {this, &Self::SetHaloScale};
    Engine::Tweens::Start(Owner(), std::move(shrink));
    ValueTween fade{.from = 1, .to = 0, .duration = HALO_FLASH_SECONDS, .ease = Ease::OUT_EXPONENTIAL};
    fade.onUpdate = {this, &Self::SetHaloFactor};
    fade.onComplete = {this, &Self::OnHidden};
    Engine::Tweens::Start(Owner(), std::move(fade));
}

void SoldierAbilityChannelBehaviour::OnHidden()
{
    // An interruption can arrive in the middle of the flash; stopping its tweens keeps their
    // completion handlers from carrying the chain on.
    Engine::Tweens::Stop(Owner());
    Enable(_backgroundImage, false);
    // A portrait keeps the halo's object active and disables just the image. Its icon then glows
    // until HideChannel or ResetChannel turns the glow off.
    if (portraitChannel) {
        Enable(_coloredHaloImage, false);
    } else if (_coloredHaloImage) {
        _coloredHaloImage->Owner().SetActive(false);
    }
    Enable(_coloredBackgroundImage, false);
    Enable(_gaugeImage, false);
    if (portraitChannel && _iconGlow) {
        _iconGlow->SetActive(true);
    }
}

// Unlike CancelChannel, this acts even when nothing is playing, and it leaves _isCancelled alone,
// so a later HideChannel still fades the images.
void SoldierAbilityChannelBehaviour::InterruptChannel()
{
    // An interrupted channel never completes: its flash is not due.
    _isPlaying = false;
    OnHidden();
}

void SoldierAbilityChannelBehaviour::CancelChannel()
{
    if (!_isPlaying) {
        return;
    }
    _isCancelled = true;
    // A cancelled channel never completes: its flash is not due.
    _isPlaying = false;
    OnHidden();
    // The value -1 marks a hash not yet computed; later cancels reuse the result.
    if (_cancelledAbilityAnimationHash == -1) {
        _cancelledAbilityAnimationHash = Engine::AnimationHash(CANCELLED_ABILITY_ANIMATION_NAME);
    }
    if (!_cancelledAbilityAnimator) {
        return;
    }
    _cancelledAbilityAnimator->Owner().SetActive(true);
    if (auto* watcher = _cancelledAbilityAnimator->GetBehaviour<Quillon::StateMachineWatcher>()) {
        // From here on OnStateUpdated hears about the cancel state; it unbinds itself once the
        // clip has played through.
        watcher->stateUpdate.SetBound({this, &Self::OnStateUpdated}, true);
        watcher->SetHearing(*this, _cancelledAbilityAnimationHash, true);
    }
    _cancelledAbilityAnimator->Play(_cancelledAbilityAnimationHash, 0, 0.0f);
}

void SoldierAbilityChannelBehaviour::OnStateUpdated(Engine::Animator& animator, const Engine::AnimatorStateInfo& state)
{
    // Updates of other states are ignored, as is a normalizedTime of 0.5; from 1 on, the clip
    // counts as finished.
    if (!state.IsName(_cancelledAbilityAnimationHash) || state.normalizedTime < 1) {
        return;
    }
    if (auto* watcher = animator.GetBehaviour<Quillon::StateMachineWatcher>()) {
        watcher->stateUpdate.Unbind({this, &Self::OnStateUpdated});
        watcher->SetHearing(*this, _cancelledAbilityAnimationHash, false);
    }
    animator.Owner().SetActive(false);
}

void SoldierAbilityChannelBehaviour::HideChannel()
{
    if (portraitChannel) {
        if (_iconImage) {
            _iconImage->SetColor(_normalIconColor);
        }
        if (_iconGlow) {
            _iconGlow->SetActive(false);
        }
    }
    // After a cancel, OnHidden has already put the images away, so no fade is started.
    if (_isCancelled) {
        return;
    }
    Enable(_backgroundImage, false);
    Enable(_coloredBackgroundImage, false);
    // The foreground stays at alpha 0 after this fade until ResetChannel sets it back to 1.
    ValueTween fade{.from = 1, .to = 0, .duration = FADE_SECONDS};
    fade.onUpdate = {this, &Self::SetFadeAlpha};
    Engine::Tweens::Start(Owner(), std::move(fade));
}

// Three things move independently and are each held: the gauge through _isPaused, the flash or
// fade through the tweens, and the cancel clip by disabling its animator, if its object is active.
void SoldierAbilityChannelBehaviour::PauseChannel()
{
    _isPaused = true;
    Engine::Tweens::Pause(Owner());
    if (_cancelledAbilityAnimator && _cancelledAbilityAnimator->Owner().IsActiveSelf()) {
        _cancelledAbilityAnimator->SetEnabled(false);
    }
}

void SoldierAbilityChannelBehaviour::ResumeChannel()
{
    _isPaused = false;
    Engine::Tweens::Resume(Owner());
    if (_cancelledAbilityAnimator && _cancelledAbilityAnimator->Owner().IsActiveSelf()) {
        _cancelledAbilityAnimator->SetEnabled(true);
    }
}

void SoldierAbilityChannelBehaviour::SetHaloFactor(float factor)
{
    // Writes only to a material that belongs to this image, such as the copy made in ResetChannel,
    // so other users of a shared material keep their factor.
    if (_coloredHaloImage && _coloredHaloImage->OwnMaterial()) {
        _coloredHaloImage->OwnMaterial()->SetFloat(HALO_FACTOR, factor);
    }
}

void SoldierAbilityChannelBehaviour::SetHaloScale(float scale)
{
    if (_coloredHaloImage) {
        _coloredHaloImage->Owner().transform.SetLocalScale(Vector3(scale));
    }
}

void SoldierAbilityChannelBehaviour::SetFadeAlpha(float alpha)
{
    // The two backgrounds are absent because HideChannel disables them outright before the fade.
    for (const Handle<Image>& image : {_foregroundImage, _coloredHaloImage, _gaugeImage}) {
        if (image) {
            image->SetAlpha(alpha);
        }
    }
}

} // namespace Halberd
