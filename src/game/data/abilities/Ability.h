#pragma once

#include "base/signals/Signal.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/abilities/AbilityState.h"

namespace Quillon {
class Environment;
class Timer;
} // namespace Quillon

namespace Halberd {

/// One ability of one soldier during a battle: its state, and the timer that measures its channel and its cooldown.
/// The soldier's ability module drives it. Times are seconds of the AI world.
class Ability final : public Object
{
public:
    static constexpr char TIMER_NAME[] = "Ability_";
    static constexpr float MIN_COOLDOWN_DURATION = 1.0f;
    static constexpr float MIN_CHARGE_SPEED = 0.1f;
    static constexpr float MIN_CHANNEL_DURATION = 0.01f;

    const Ref<AbilityConfig> config;
    AbilityState state = AbilityState::STOPPED;
    int usageCount = 0;
    float storedCharge = 0;
    float storedChargePercent = 0;

    /// Raised when the timer stops, with the state at that moment.
    Signal<Ability&, AbilityState> timerElapsed;

    /// `firstTimeModifier` is the share of an active ability's first cooldown that has already passed when it starts.
    Ability(Ref<AbilityConfig> abilityConfig, float firstTimeModifier);

    static float GetAbilityCooldown(float abilityInitialDuration, float cooldownStat);

    void Initialize(Quillon::Environment& environment);

    /// Starts a cooldown or a channel. Here and below, `bsCooldown` is the soldier's ABILITY_COOLDOWN stat.
    void StartTimer(bool isCooldown, float bsCooldown, bool useMinimumChannelDuration = false);

    /// Moves a cooldown on by a share of its length and by seconds. False when the timer measures no cooldown.
    bool ChangeCurrentTime(float deltaPercent, float delta, float bsCooldown);

    /// Gives a cooldown its new length and keeps the share that has passed.
    void UpdatedCooldownTimer(float bsCooldown);

    void PauseTimer();
    void ResumeTimer();

    /// Raises `timerElapsed` if the timer was running.
    void StopTimer();

    float TimerDuration() const;
    float TimeLeft() const;
    float CurrentTime() const;

    bool IsCooldown() const { return _isCooldown; }
    bool IsCurrentStateInterruptable() const;
    bool IsChanneling() const;
    bool IsRunning() const;

    /// A paused copy in the world of layer 0.
    Ref<Ability> Snapshot() const;

    void Dispose();
    std::string ToString() const;

private:
    void OnTimerStopped(Quillon::Timer& timer);

    Ref<Quillon::Timer> _timer;
    float _firstTimeModifier;
    float _bsCooldown = 0;
    bool _isCooldown = false;
};

} // namespace Halberd
