/*
 * Plays a short pop of an icon with three tweens on the widget: one lifts it, one scales it up and
 * one fades it out. Play resets what an earlier pop left behind, starts the tweens and shows the
 * images; OnShowEnded hides them and puts the widget back. Pause and Resume act on the widget's
 * tweens as a group.
 */
#include "game/ui/battle/abilities/SoldierPassiveAbilityBehaviour.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace Halberd {

using Engine::Ease;
using Engine::ValueTween;

void SoldierPassiveAbilityBehaviour::Describe(TypeBuilder<SoldierPassiveAbilityBehaviour>& type)
{
    type.Field("backgroundImage", &Self::_backgroundImage);
    type.Field("iconImage", &Self::_iconImage);
    type.Field("canvasGroup", &Self::_canvasGroup);
}

void SoldierPassiveAbilityBehaviour::SetActive(bool active)
{
    if (_backgroundImage) {
        _backgroundImage->Owner().SetActive(active);
    }
    if (_iconImage) {
        _iconImage->Owner().SetActive(active);
    }
}

void SoldierPassiveAbilityBehaviour::SetIcon(Ref<Engine::Sprite> sprite)
{
    if (_iconImage) {
        _iconImage->SetSprite(std::move(sprite));
    }
}

void SoldierPassiveAbilityBehaviour::Play()
{
    if (!_canvasGroup) {
        _canvasGroup = Owner().GetComponent<Engine::CanvasGroup>();
    }
    SceneObject& widget = Owner();
    // A pop still running is stopped first, or its tweens would fight the new ones over position,
    // scale and alpha.
    Engine::Tweens::Stop(widget);
    if (!_position) {
        _position = widget.transform.LocalPosition();
    }
    const Vector3 home = *_position;
    if (_canvasGroup) {
        // The last fade may have left the group transparent.
        _canvasGroup->SetAlpha(1);
    }
    // Starting from nothing avoids a flash at full size before the first scale step.
    widget.transform.SetLocalScale(Vector3(0));
    SetActive(true);

    // Move, scale and fade run together; a lambda bound to this widget is skipped once the widget is gone.
    ValueTween rise{.duration = DURATION, .onUpdate = {this, [this, home](float progress) { Rise(home, progress); }}};
    // Only the rise reports its end. The three tweens share one duration, so the clean-up runs
    // once.
    rise.onComplete = {this, &Self::OnShowEnded};
    Engine::Tweens::Start(widget, std::move(rise));
    Engine::Tweens::Start(
        widget,
        {.duration = DURATION, .ease = Ease::OUT_ELASTIC, .onUpdate = {this, [this](float scale) { Scale(scale); }}});
    // The exponential ease keeps the icon nearly opaque for most of the pop and drops it near the
    // end.
    Engine::Tweens::Start(widget, {.from = 1,
                                   .to = 0,
                                   .duration = DURATION,
                                   .ease = Ease::IN_EXPONENTIAL,
                                   .onUpdate = {this, [this](float alpha) { Fade(alpha); }}});
}

void SoldierPassiveAbilityBehaviour::Rise(Vector3 home, float progress)
{
    // The offset is taken from the resting place, not from the current position, so steps do not
    // add up: progress 0.4 gives 10 units above home.
    Owner().transform.SetLocalPosition(home + Vector3(0, progress * RISE, 0));
}

void SoldierPassiveAbilityBehaviour::Scale(float scale)
{
    Owner().transform.SetLocalScale(Vector3(scale));
}

void SoldierPassiveAbilityBehaviour::Fade(float alpha)
{
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(alpha);
    }
}

void SoldierPassiveAbilityBehaviour::Pause()
{
    Engine::Tweens::Pause(Owner());
}

void SoldierPassiveAbilityBehaviour::Resume()
{
    Engine::Tweens::Resume(Owner());
}

void SoldierPassiveAbilityBehaviour::OnShowEnded()
{
    SetActive(false);
    if (_position) {
        Owner().transform.SetLocalPosition(*_position);
    }
}

} // namespace Halberd
