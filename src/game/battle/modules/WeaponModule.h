#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/agents/IPreResetModule.h"
#include "engine/animation/AnimationName.h"
#include "game/battle/fx/WeaponPresentation.h"
#include "game/data/weapons/WeaponEnums.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Quillon {
class AnimationModule;
class ArchetypeModule;
class LocomotionModule;
class Timer;
} // namespace Quillon

namespace Halberd {

class HealthModule;
class SoldierConfig;
class StatModule;
class StatusModule;
class TargetModule;
class WeaponConfig;

/// Fires a soldier's main weapon at the target of its TargetModule: the magazine, the bursts with their breaks, the
/// reload, and every shot's hit, critical and damage. Any shoot blocker stops the fire; clearing the last one starts
/// it again. The cadence and the countdowns come from one timer of the agent's world.
class WeaponModule final : public Quillon::AbstractModule, public Quillon::IPreResetModule
{
    DECLARE_TYPE(WeaponModule, Quillon::AbstractModule);

public:
    static constexpr char TIMER_NAME[] = "WeaponModule";

    // The shoot blockers, one bit each.
    static constexpr int NO_BLOCKERS = 0;
    /// No target, or one without health or dead.
    static constexpr int INVALID_TARGET = 1;
    /// Blinded, stunned or feared.
    static constexpr int INCAPACITATING_STATUS = 2;
    /// Set by the battle services during set-up and between waves.
    static constexpr int DEPLOY_OR_TRANSITION = 4;
    /// Set and cleared by tree nodes.
    static constexpr int BT_ACTION = 8;
    static constexpr int RUNNING = 16;
    static constexpr int SANDBOX = 32;
    /// While a shot's micro-recoil or the reload animation plays out.
    static constexpr int ANIMATION_RUNNING = 64;
    static constexpr int RESET = 256;
    static constexpr int STOP = 512;
    static constexpr int TURN_ON_SPOT = 1024;

    /// The ticks that the watchdog lets ANIMATION_RUNNING stay with every animation layer idle.
    static constexpr int ANIMATION_RUNNING_LIMIT = 3;

    static constexpr char MICRO_RECOIL_AUTOMATIC[] = "Additive_ShootMicroRecoil.Unit_Shoot_MicroRecoil";
    static constexpr char MICRO_RECOIL_MANUAL[] = "Additive_ShootMicroRecoil.Unit_Shoot_MicroRecoil_Manual";
    static constexpr char RELOAD_IDLE_STATE[] = "Override_Idle.NulState";
    static constexpr char MICRO_RECOIL_IDLE_STATE[] = "Additive_ShootMicroRecoil.NulState";
    static constexpr char RECOILS_IDLE_STATE[] = "Additive_Shoot_Recoils.NulState";

    /// Consecutive watchdog ticks with ANIMATION_RUNNING stuck.
    int animationRunningLockCount = 0;

    /// Shots since the last break, reload or reactivation by a tree: it drives the bursts.
    int consecutiveShot = 0;

    Signal<WeaponModule&> blockerChanged;
    Signal<WeaponModule&> stateChanged;

    /// After each bullet, hit or miss.
    Signal<WeaponModule&> shot;
    Signal<WeaponModule&> shotFailed;
    Signal<WeaponModule&> ammoRefilled;
    Signal<WeaponModule&> ammoInitialized;

    explicit WeaponModule(Ref<WeaponConfig> config);
    ~WeaponModule() override;

    const Ref<WeaponConfig>& Config() const { return _config; }
    const Ref<Quillon::Timer>& GetTimer() const { return _timer; }
    WeaponState State() const { return _state; }
    bool IsShotCritical() const { return _isShotCritical; }
    int AmmoLeft() const { return _ammoLeft; }
    int ShootBlockers() const { return _shootblockers; }
    int MissingBullets() const;
    bool AreAmmoEmpty() const { return _ammoLeft < 1; }
    bool IsAtBreakPoint() const;
    bool IsTargetValid() const;
    bool IsBlockByStatus() const;
    bool IsIncapacitated() const { return !IsTargetValid() || IsBlockByStatus(); }
    int FirstCriticalAmmoIndex() const { return 0; }
    int CriticalAmmoLeft() const { return 0; }

    /// The only way the blockers change.
    void UpdateShootBlockers(bool add, int blocker);

    /// What trees ask for.
    void SetState(WeaponState state);

    /// A reload of the weapon's duration, and an instant one. The critical type is not used.
    void StartReload(WeaponMagazineCriticalType criticalType = WeaponMagazineCriticalType::NORMAL);
    void ForceReload(WeaponMagazineCriticalType criticalType = WeaponMagazineCriticalType::NORMAL);
    void InteruptReload();
    void InteruptBreak();

    /// Stops the shots without a change of state.
    void StopShooting();

    /// A wave transition of `timeLeft` seconds begins: an empty magazine reloads if there is time.
    void ReloadAtWaveTransition(float timeLeft);
    void RemoveAmmo(int delta) { _ammoLeft -= delta; }

    bool RollCritical();

    std::string BlockersToString() const { return BlockersToString(_shootblockers); }
    static std::string BlockersToString(int blockers);

    void Initialize(Quillon::Environment& environment) override;

    /// The animation watchdog, once a tick.
    void Update(Quillon::Environment& environment) override;
    void Reset() override;
    void PreReset() override;

protected:
    void OnDispose() override;

private:
    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    bool TakeModule(Quillon::AbstractModule& module);
    bool HasOwnModules() const;
    void BindModules();
    void UnbindModules();
    void DropTimer();

    void StartShooting();
    void RestartTimer(float length);
    void Shoot(Quillon::Timer& timer);
    bool IsShotMissed();
    std::string OwnerName() const;
    void HitTarget();
    void ClearTarget();
    void EndBurst();
    void ShootEnded(Quillon::AnimationModule& module, int hash, const std::string& name);
    void StartBreak();
    void StopBreak();
    void OnTimerStopped(Quillon::Timer& timer);
    void SetStateDirectly(WeaponState state) { _state = state; }
    void BindShot(bool isBound);
    bool IsWaitingMicroRecoil();
    bool IsWaitingReloadExit();

    void DeactivateWeapon();
    void ReactivateWeapon();
    void OnTargetChanged(TargetModule& module);
    void OnStatusChanged();
    void OnTurnOnSpotChanged(ITurnOnSpotSource& source);
    void InitializeAmmo();
    void RefillAmmo();
    int FullMagazine() const;
    void StopReload();
    void ExitReload();
    void OnEnterReloadNullState(Quillon::AnimationModule& module, int hash, const std::string& name);
    bool AreAnimationLayersIdle() const;
    bool IsInState(int layer, Engine::AnimationName state) const;

    Ref<WeaponConfig> _config;
    std::string _microRecoilAnimationName;
    /// The same state's hash: the weapon asks whether it waits for its end at every change of its blockers.
    Engine::AnimationName _microRecoilAnimation = Engine::EMPTY_ANIMATION_HASH;
    bool _automaticMicroRecoil = false;
    Ref<Quillon::Timer> _timer;
    int _shootblockers = NO_BLOCKERS;
    WeaponState _state = WeaponState::NONE;
    bool _isShotCritical = false;
    int _ammoLeft = 0;
    bool _hasToDeactivateWeaponAfterShoot = false;

    Handle<Quillon::AbstractModule> _fxModule;
    IShootingFxSource* _shootingFx = nullptr;
    Handle<StatModule> _statModule;
    Handle<StatusModule> _statusModule;
    Handle<TargetModule> _targetModule;
    Handle<Quillon::AnimationModule> _animationModule;
    Handle<Quillon::LocomotionModule> _locomotionModule;
    Handle<Quillon::AbstractModule> _abilityFxModule;
    IInGameFxPlayer* _inGameFx = nullptr;
    Handle<Quillon::ArchetypeModule> _archetypeModule;
    Handle<Quillon::AbstractModule> _soldierAnimationModule;
    ITurnOnSpotSource* _turnOnSpot = nullptr;

    Handle<HealthModule> _targetHealthModule;
    Handle<StatusModule> _targetStatusModule;
    Handle<StatModule> _targetStatModule;
    Ref<SoldierConfig> _targetSoldierConfig;

    Handle<Engine::Animator> _animator;
    FxParameters _fxParameters;
};

} // namespace Halberd
