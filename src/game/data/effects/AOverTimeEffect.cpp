/*
 * Wraps an optional timer and passes its ticks and its stop on through the effect's own signals. A
 * derived class calls `CreateTimer` first and `StartTimer` after it, which also binds the
 * handlers; without a timer `StartTimer` does nothing.
 */
#include "game/data/effects/AOverTimeEffect.h"

#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Timer.h"

namespace Halberd {

float AOverTimeEffect::TimeLeft() const
{
    return _timer->RemainingTime();
}

void AOverTimeEffect::StartTimer()
{
    if (_timer) {
        _timer->Start();
        _timer->ticked.Bind({this, &AOverTimeEffect::OnTimerTicked});
        _timer->stopped.Bind({this, &AOverTimeEffect::OnTimerStopped});
    }
}

void AOverTimeEffect::RefreshTimer()
{
    if (_timer) {
        _timer->Reset(false);
    }
}

void AOverTimeEffect::RefreshTimer(float duration)
{
    if (_timer) {
        // In this order, since a reset restores the first duration.
        _timer->Reset(false);
        _timer->SetTime(duration);
    }
}

void AOverTimeEffect::AddTimeToTimer(float duration)
{
    if (_timer) {
        _timer->AddTime(duration);
    }
}

void AOverTimeEffect::Dispose()
{
    if (_timer) {
        // The clean-up has to come before the stop, or the stop would reach `OnTimerStopped` and
        // raise `ended`.
        _timer->CleanUp();
        if (_timer->IsRunning()) {
            _timer->Stop();
        }
    }
    ticked.Dispose();
    ended.Dispose();
}

void AOverTimeEffect::CreateTimer(std::string name, float duration, float tickPeriod)
{
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    _timer = New<Quillon::Timer>(std::move(name), duration, tickPeriod, false, world);
}

void AOverTimeEffect::OnTimerTicked(Quillon::Timer&)
{
    // A listener may let go of the last reference to this effect. The local one keeps the object
    // alive until the signal has finished.
    const Ref<AOverTimeEffect> keep = this;
    ticked.Execute(*this);
}

void AOverTimeEffect::OnTimerStopped(Quillon::Timer&)
{
    const Ref<AOverTimeEffect> keep = this;
    ended.Execute(*this);
}

} // namespace Halberd
