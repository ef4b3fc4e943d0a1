/*
 * Turns an order button's UI input into signals that carry its orderId, and its driver's calls
 * into animator triggers and a cooldown fill. OnCreate makes the name unique, registers the three
 * looks and hashes the trigger names, so it must run before a look is changed or a trigger fired.
 * Presses and releases are filtered by the clickable flag and the locked look, while clicks are
 * passed on without that filter. The cooldown image's fill is shared state: the timer methods
 * write it, and SetAppearing reads it to choose the entry animation.
 */
#include "game/ui/battle/orders/BattleOrderButton.h"

#include "ai/runtime/world/Timer.h"
#include "base/log/Console.h"
#include "engine/animation/animator/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

#include <cmath>
#include <fmt/format.h>

namespace Halberd {

BattleOrderButtonState::BattleOrderButtonState(ButtonStateId id, bool displaysReady, bool interactable)
    : IButtonState(id), displayReady(displaysReady)
{
    isInteractable = interactable;
}

void BattleOrderButtonState::Update(const ButtonGraphics& graphics) const
{
    if (Image* readyMarker = graphics.ImageAt(2)) {
        readyMarker->Owner().SetActive(displayReady);
    }
}

void BattleOrderButton::Describe(TypeBuilder<BattleOrderButton>& type)
{
    // The Required handles are used without a null test further down; the entries of teamGraphics
    // are tested by the view that colours them.
    type.Field("animator", &Self::_animator).Required();
    type.Field("root", &Self::_root).Required();
    type.Field("holdFeedback", &Self::_holdFeedback).Required();
    type.Field("lockFeedback", &Self::_lockFeedback).Required();
    type.Field("cooldownImage", &Self::_cooldownImage).Required();
    type.Field("cooldownText", &Self::_cooldownText).Required();
    type.Field("orderIconImage", &Self::_orderIconImage).Required();
    type.Field("glitchOrderIconImage", &Self::_glitchOrderIconImage).Required();
    type.Field("teamGraphics", &Self::_teamGraphics);
}

void BattleOrderButton::OnCreate()
{
    Super::OnCreate();
    // The order panel addresses UI events to each button by its name, so two of one template must differ.
    Owner().SetName(fmt::format("{}{}", Owner().Name(), Owner().InstanceId()));
    AddState(New<BattleOrderButtonState>(ButtonStateEnum::LOCKED, false));
    AddState(New<BattleOrderButtonState>(ButtonStateEnum::READY, true));
    AddState(New<BattleOrderButtonState>(ButtonStateEnum::ACTIVE, false));
    _appearTriggerCode = AnimationHash("Appear");
    _appearCooldownTriggerCode = AnimationHash("AppearCooldown");
    _targetTriggerCode = AnimationHash("Target");
    _validateTriggerCode = AnimationHash("Validate");
    _cancelTriggerCode = AnimationHash("Cancel");
    _readyTriggerCode = AnimationHash("Ready");
    _cooldownTriggerCode = AnimationHash("Cooldown");
}

void BattleOrderButton::OnStateChanged()
{
    Super::OnStateChanged();
    // Buttons set unclickable, such as the red side's, keep the fill they had when they return to
    // READY.
    if (CurrentStateId() == ButtonStateEnum::READY && _isClickable) {
        _cooldownImage->SetFillAmount(1);
    }
}

void BattleOrderButton::Click()
{
    Super::Click();
    clicked.Execute(*this, orderId);
}

void BattleOrderButton::Press(bool isPressed)
{
    Super::Press(isPressed);
    if (!_isClickable || CurrentStateId() == ButtonStateEnum::LOCKED) {
        return;
    }
    if (isPressed) {
        pressed.Execute(*this, orderId);
    } else {
        released.Execute(*this, orderId);
    }
}

void BattleOrderButton::SetAppearing()
{
    _root->SetActive(true);
    // A fill of exactly 1 stands for no cooldown under way, as Ready and FillButton leave it; a
    // fill of 0.4 plays the cooldown entry instead.
    Fire(_cooldownImage->FillAmount() == 1 ? _appearTriggerCode : _appearCooldownTriggerCode);
}

// Hides only _root and leaves the owner as it is, so SetAppearing has to switch _root back on. The
// hold mark is cleared too, so the button does not come back looking pressed.
void BattleOrderButton::SetDisappearing()
{
    Hold(false);
    _root->SetActive(false);
}

void BattleOrderButton::Hold(bool isHeld)
{
    _holdFeedback->Owner().SetActive(isHeld);
}

void BattleOrderButton::Lock(bool isLocked)
{
    _lockFeedback->Owner().SetActive(isLocked);
}

void BattleOrderButton::Target()
{
    Fire(_targetTriggerCode);
}

void BattleOrderButton::Validate()
{
    Fire(_validateTriggerCode);
}

void BattleOrderButton::Cancel()
{
    Fire(_cancelTriggerCode);
}

void BattleOrderButton::Cooldown()
{
    Fire(_cooldownTriggerCode);
}

void BattleOrderButton::Ready()
{
    Fire(_readyTriggerCode);
    _cooldownImage->SetFillAmount(1);
}

// With a 10 second timer and 2.4 seconds left, the fill is (10 - 2.4) / 10 = 0.76 and the text is
// 3: rounding up keeps 0 from showing before the time is spent.
void BattleOrderButton::SetCooldown(const Quillon::Timer& timer)
{
    _cooldownImage->SetFillAmount((timer.Time() - timer.RemainingTime()) / timer.Time());
    _cooldownText->SetText(fmt::format("{}", static_cast<int>(std::ceil(timer.RemainingTime()))));
}

// Runs the fill the other way: with the same 2.4 of 10 seconds left it is 1 - 0.76 = 0.24. The
// text is left alone.
void BattleOrderButton::SetLockingTime(const Quillon::Timer& timer)
{
    _cooldownImage->SetFillAmount(1 - (timer.Time() - timer.RemainingTime()) / timer.Time());
}

void BattleOrderButton::Pause()
{
    _animator->speed = 0;
}

void BattleOrderButton::Unpause()
{
    _animator->speed = 1;
}

void BattleOrderButton::StartCooldownOverFeedback()
{
    Hold(false);
    Ready();
}

void BattleOrderButton::StartEmphasisFeedback()
{
    Console::Log("<color=white>StartEmphasisFeedback</color>");
}

Image& BattleOrderButton::CooldownImage() const
{
    return *_cooldownImage;
}

Image& BattleOrderButton::OrderIconImage() const
{
    return *_orderIconImage;
}

Image& BattleOrderButton::GlitchOrderIconImage() const
{
    return *_glitchOrderIconImage;
}

void BattleOrderButton::Fire(int triggerCode) const
{
    _animator->SetTrigger(triggerCode);
}

} // namespace Halberd
