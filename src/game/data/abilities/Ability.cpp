/*
 * Runs one timer that measures either a channel or a cooldown, with `_isCooldown` telling which.
 * `Initialize` has to come before `StartTimer`, which sets the length; the other methods then
 * shift the elapsed time, change the length or halt it. On the timer, `Time` is the full length
 * and `TotalTime` the part that has passed. When it stops, `OnTimerStopped` passes the current
 * state on through `timerElapsed`.
 */
#include "game/data/abilities/Ability.h"

#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Timer.h"
#include "game/data/abilities/AbilityHelper.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// A stat of 0.5 gives a speed of 1.5. The floor keeps a stat of -1 or less from making the divisor
// zero or negative.
float ChargeSpeed(float cooldownStat)
{
    return std::max(cooldownStat + 1, Ability::MIN_CHARGE_SPEED);
}

} // namespace

Ability::Ability(Ref<AbilityConfig> abilityConfig, float firstTimeModifier)
    : config(std::move(abilityConfig)), _firstTimeModifier(firstTimeModifier)
{
}

// 12 seconds at a stat of 0.5 become 8; 1.2 seconds would become 0.8 and are raised to the minimum
// of 1.
float Ability::GetAbilityCooldown(float abilityInitialDuration, float cooldownStat)
{
    return std::max(abilityInitialDuration / ChargeSpeed(cooldownStat), MIN_COOLDOWN_DURATION);
}

void Ability::Initialize(Quillon::Environment& environment)
{
    // The largest possible length is a placeholder until `StartTimer` sets the real one.
    _timer = New<Quillon::Timer>(TIMER_NAME + config->loc_name, std::numeric_limits<float>::max(), false, &environment);
    _timer->stopped.Bind({this, &Ability::OnTimerStopped});
}

void Ability::StartTimer(bool isCooldown, float bsCooldown, bool useMinimumChannelDuration)
{
    _isCooldown = isCooldown;
    if (_timer->IsRunning()) {
        _timer->Reset(false);
    } else {
        _timer->Start();
    }

    if (!isCooldown) {
        _timer->SetTime(useMinimumChannelDuration ? MIN_CHANNEL_DURATION : config->channelDuration);
        return;
    }

    _bsCooldown = bsCooldown;
    _timer->SetTime(GetAbilityCooldown(config->cooldownDuration, bsCooldown));
    // Only before the first use: with a modifier of 0.25, a cooldown of 8 seconds starts at 2 and
    // has 6 left.
    if (config->mode == AbilityMode::ACTIVE && usageCount < 1) {
        _timer->SetTotalTime(TimerDuration() * _firstTimeModifier);
    }
}

// Only the seconds are scaled by the stat, since the share is taken of a length that already
// includes it. At 2 of 8 seconds with a stat of 0.5, a share of 0.25 and 3 seconds add 2 each and
// lead to 6. The clamp keeps the result within the cooldown.
bool Ability::ChangeCurrentTime(float deltaPercent, float delta, float bsCooldown)
{
    if (!_isCooldown) {
        return false;
    }

    if (bsCooldown > 0) {
        delta /= ChargeSpeed(bsCooldown);
    }
    const float duration = TimerDuration();
    _timer->SetTotalTime(std::clamp(CurrentTime() + duration * deltaPercent + delta, 0.0f, duration));
    return true;
}

void Ability::UpdatedCooldownTimer(float bsCooldown)
{
    if (!_isCooldown) {
        return;
    }

    _bsCooldown = bsCooldown;
    if (_timer) {
        const float duration = GetAbilityCooldown(config->cooldownDuration, bsCooldown);
        // Needs the old length, so it comes before `SetTime`: 2 of 8 seconds become 1.5 when the
        // new length is 6.
        _timer->SetTotalTime(CurrentTime() * (duration / TimerDuration()));
        _timer->SetTime(duration);
    }
}

void Ability::PauseTimer()
{
    _timer->Pause();
}

void Ability::ResumeTimer()
{
    if (!_timer->IsRunning()) {
        _timer->Resume();
    }
}

void Ability::StopTimer()
{
    if (_timer->IsRunning()) {
        _timer->Stop();
    }
}

float Ability::TimerDuration() const
{
    return _timer->Time();
}

float Ability::TimeLeft() const
{
    return _timer->RemainingTime();
}

float Ability::CurrentTime() const
{
    return _timer->TotalTime();
}

bool Ability::IsCurrentStateInterruptable() const
{
    return !AbilityHelper::Not(state, AbilityHelper::INTERRUPTABLE_STATES);
}

bool Ability::IsChanneling() const
{
    return !AbilityHelper::Not(state, AbilityHelper::CHANNELING_STATES);
}

bool Ability::IsRunning() const
{
    return !AbilityHelper::Not(state, AbilityHelper::RUNNING_STATES);
}

Ref<Ability> Ability::Snapshot() const
{
    const Ref<Ability> copy = New<Ability>(config, _firstTimeModifier);
    copy->state = state;
    copy->usageCount = usageCount;
    copy->_bsCooldown = _bsCooldown;
    copy->Initialize(*Quillon::EnvironmentManager::Instance().GetEnvironment(0));
    copy->StartTimer(_isCooldown, _bsCooldown);

    // A first cooldown starts part of the way through, and that head start is in this one's share already.
    copy->_timer->SetTotalTime(0);
    copy->ChangeCurrentTime(CurrentTime() / TimerDuration(), 0, 0);
    copy->PauseTimer();
    return copy;
}

void Ability::Dispose()
{
    // Disposed of before the timer stops, because a stop can lead to `OnTimerStopped`, which
    // raises this signal.
    timerElapsed.Dispose();
    if (_timer) {
        _timer->CleanUp();
        _timer->Stop();
    }
}

std::string Ability::ToString() const
{
    return fmt::format("Ability [{} : {}]", config->name, EnumName(state));
}

void Ability::OnTimerStopped(Quillon::Timer&)
{
    // A listener may drop the last other reference to this ability; this one keeps it alive until
    // the signal has run.
    const Ref<Ability> keep = this;
    timerElapsed.Execute(*this, state);
}

} // namespace Halberd
