/*
 * Runs a soldier's weapon as a state machine of NONE, SHOOTING, BREAKING between bursts, and
 * RELOADING. One timer drives it: its ticks fire the shots, and its stop ends a break or a reload.
 * A bit mask of blockers gates the fire, so setting a bit takes the weapon out of SHOOTING and
 * clearing the last one starts it again. After the last shot of a burst or magazine, the recoil
 * clip has to end before the break or reload begins. Sibling modules are bound only once the full
 * set is present, and Reset and OnDispose undo those bindings before they drop the timer.
 */
#include "game/battle/modules/WeaponModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Timer.h"
#include "base/math/Random.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedConditionalLogger.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/logs/StatsConditionalLogger.h"
#include "game/helpers/soldiers/SoldierLayerHelper.h"

#include <algorithm>
#include <limits>

namespace Halberd {
namespace {

// The timer's length while shooting, when only its ticks matter. Breaks and reloads give it a
// finite length, so that its stop marks their end.
constexpr float ENDLESS = std::numeric_limits<float>::max();
constexpr char LOG_PREFIX[] = "<color=white>[WeaponModule]</color>";
// These indices have to match the layers of the soldier's animator. IsInState answers false for a
// layer that does not exist, and the watchdog in Update would then never release a stuck weapon.
constexpr int RELOAD_LAYER = 1;
constexpr int MICRO_RECOIL_LAYER = 4;
constexpr int RECOILS_LAYER = 5;

/// The blocker sets under which a reload or a break runs on.
bool IsSoftBlockerSet(int blockers)
{
    // The mask must hold at least one bit and none outside SOFT: INVALID_TARGET alone passes,
    // INVALID_TARGET with STOP does not, and neither does an empty mask.
    constexpr int SOFT = WeaponModule::INVALID_TARGET | WeaponModule::TURN_ON_SPOT;
    return blockers != WeaponModule::NO_BLOCKERS && (blockers & ~SOFT) == 0;
}

} // namespace

// The magazine size is read through the member, because the parameter has been moved from by then,
// so _config must be declared before _ammoLeft. This first count has no stat bonus; BindModules
// replaces it through InitializeAmmo.
WeaponModule::WeaponModule(Ref<WeaponConfig> config)
    : _config(std::move(config)),
      _ammoLeft(_config->magazineSize),
      _fxParameters{std::monostate{}, false, false, false, 0.0f, Color::MAGENTA, 0.0f}
{
}

WeaponModule::~WeaponModule() = default;

int WeaponModule::MissingBullets() const
{
    return _config->magazineSize - _ammoLeft;
}

// An empty magazine is never a break point, since it leads to a reload instead. With a limit of 3,
// the counts 0, 3 and 6 are break points; with a limit of 0, which means no bursts, only the count
// 0 is.
bool WeaponModule::IsAtBreakPoint() const
{
    if (_ammoLeft < 1) {
        return false;
    }
    return _config->bulletLimit == 0 ? consecutiveShot == 0 : consecutiveShot % _config->bulletLimit == 0;
}

bool WeaponModule::IsTargetValid() const
{
    return _targetHealthModule && _targetHealthModule->IsAlive();
}

bool WeaponModule::IsBlockByStatus() const
{
    return _statusModule && (_statusModule->Blinded() || _statusModule->Stunned() || _statusModule->Feared());
}

// Binding

void WeaponModule::Initialize(Quillon::Environment& environment)
{
    _timer = New<Quillon::Timer>(TIMER_NAME, ENDLESS, _config->fireTick, false, &environment);
    _timer->stopped.Bind({this, &WeaponModule::OnTimerStopped});
    // Modules already on the agent are taken first, and the handler is bound only if some are
    // still missing, so BindModules runs once per initialization on either path.
    for (const Ref<Quillon::AbstractModule>& module : owner->Modules()) {
        TakeModule(*module);
    }
    if (HasOwnModules()) {
        BindModules();
    } else {
        owner->moduleAdded.Bind({this, &WeaponModule::OnModuleAdded});
    }
}

void WeaponModule::OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    // The module has to be taken before the set is checked, as it may be the one that completes
    // it. The handler then unbinds itself, or a later module would bind everything a second time.
    if (TakeModule(module) && HasOwnModules()) {
        agent.moduleAdded.Unbind({this, &WeaponModule::OnModuleAdded});
        BindModules();
    }
}

// Offers the module to every slot that is still empty, so one module can fill several slots, and
// the first match keeps its place. For the interfaces, a raw pointer is stored beside the module's
// handle; UnbindModules tests the handle before it uses such a pointer.
bool WeaponModule::TakeModule(Quillon::AbstractModule& module)
{
    bool isTaken = false;
    if (auto* fx = dynamic_cast<IShootingFxSource*>(&module); fx && !_fxModule) {
        _fxModule = &module;
        _shootingFx = fx;
        isTaken = true;
    }
    if (auto* player = dynamic_cast<IInGameFxPlayer*>(&module); player && !_abilityFxModule) {
        _abilityFxModule = &module;
        _inGameFx = player;
        isTaken = true;
    }
    if (auto* turn = dynamic_cast<ITurnOnSpotSource*>(&module); turn && !_soldierAnimationModule) {
        _soldierAnimationModule = &module;
        _turnOnSpot = turn;
        isTaken = true;
    }
    const auto take = [&module, &isTaken]<class T>(Handle<T>& field) {
        if (auto* typed = Cast<T>(&module); typed && !field) {
            field = typed;
            isTaken = true;
        }
    };
    take(_statModule);
    take(_statusModule);
    take(_targetModule);
    take(_animationModule);
    take(_locomotionModule);
    take(_archetypeModule);
    return isTaken;
}

// BindModules and the fire cycle use several of these modules without a null check, so the binding
// has to wait for this to be true.
bool WeaponModule::HasOwnModules() const
{
    return _fxModule && _statModule && _statusModule && _targetModule && _animationModule && _locomotionModule &&
           _abilityFxModule && _archetypeModule && _soldierAnimationModule;
}

void WeaponModule::BindModules()
{
    // Lambdas cannot be compared for a later unbind, so UnbindModules removes both of these by
    // their owner, with UnbindAll(this).
    _statusModule->statusAdded.Bind({this, [this](StatusModule&, StatusKind, float) { OnStatusChanged(); }});
    _statusModule->statusEnded.Bind({this, [this](StatusModule&, StatusKind) { OnStatusChanged(); }});
    _targetModule->targetAgentChanged.Bind({this, &WeaponModule::OnTargetChanged});
    _turnOnSpot->soldierTurnOnSpotChangedHandler.Bind({this, &WeaponModule::OnTurnOnSpotChanged});

    switch (_config->FireType()) {
    case WeaponFireType::AUTO:
    case WeaponFireType::BURST:
        _animationModule->SetInteger(AnimatorHelper::INT_SHOOT_TYPE,
                                     _config->FireType() == WeaponFireType::AUTO ? 0 : 1);
        _animationModule->SetFloat(AnimatorHelper::FLOAT_SHOOTING_RATE, _config->shootPerSecond / 3);
        _microRecoilAnimationName = MICRO_RECOIL_AUTOMATIC;
        _microRecoilAnimation = MICRO_RECOIL_AUTOMATIC;
        _automaticMicroRecoil = true;
        break;
    case WeaponFireType::SEMI:
    case WeaponFireType::MANUAL:
        _animationModule->SetInteger(AnimatorHelper::INT_SHOOT_TYPE, 2);
        _microRecoilAnimationName = MICRO_RECOIL_MANUAL;
        _microRecoilAnimation = MICRO_RECOIL_MANUAL;
        _automaticMicroRecoil = false;
        break;
    }
    const auto& wrappers = _animationModule->animationCollection->animatorWrappers;
    _animator = wrappers.empty() ? nullptr : wrappers.front().animator.Get();
    InitializeAmmo();
    // This can clear the INVALID_TARGET blocker and so start the fire at once, which is why the
    // magazine, the animator and the recoil clip's name are set up before it.
    OnTargetChanged(*_targetModule);
    BindUpdate(*owner->GetEnvironment());
}

// Fire cycle

void WeaponModule::SetState(WeaponState state)
{
    // Listeners of stateChanged may drop the last outside reference to this module, so the call
    // holds one of its own until it returns.
    const Ref<WeaponModule> keep = this;
    if (state == _state) {
        return;
    }
    if (_state == WeaponState::SHOOTING) {
        StopShooting();
    }
    // A request to shoot while blocked becomes a deactivation. When a break has just ended, its
    // flag is already down and the state goes to NONE first; otherwise DeactivateWeapon would
    // leave BREAKING alone under a soft blocker, with no running timer left to end it.
    if (state == WeaponState::SHOOTING && _shootblockers != NO_BLOCKERS) {
        if (_state == WeaponState::BREAKING && _animator && !_animator->GetBool(AnimatorHelper::BOOL_SHOT_BREAK)) {
            SetStateDirectly(WeaponState::NONE);
        }
        DeactivateWeapon();
        return;
    }
    // The new state is stored before the listeners and StartShooting run, because both can lead to
    // another SetState, as when an empty magazine turns SHOOTING straight into RELOADING.
    _state = state;
    LOG_TOPIC(LogAiModules, "{0} {1}'s weapon state is <color=white><{2}></color> at {3}s.", LOG_PREFIX, OwnerName(),
              EnumName(state), Time::RealTime());
    stateChanged.Execute(*this);
    if (state == WeaponState::SHOOTING) {
        StartShooting();
    }
}

void WeaponModule::StartShooting()
{
    if (_ammoLeft < 1) {
        StartReload();
        return;
    }
    if (!_timer) {
        return;
    }
    // Binding and timer come before the first shot, because that shot may already end the burst:
    // with a limit of 1, EndBurst unbinds the ticks, and binding them afterwards would undo that.
    BindShot(true);
    RestartTimer(ENDLESS);
    // A fresh burst fires immediately instead of waiting one tick. A burst resumed in the middle,
    // say after 2 shots, waits for the next tick, so brief blockers cannot speed up the fire.
    if (consecutiveShot == 0) {
        _animationModule->SetBool(AnimatorHelper::BOOL_SHOOTING, true);
        Shoot(*_timer);
    }
}

// Needs an existing timer; callers check for null beforehand, and StartBreak relies on the check
// in ShootEnded.
void WeaponModule::RestartTimer(float length)
{
    if (_timer->IsRunning()) {
        _timer->Reset(false);
    } else {
        _timer->Start();
    }
    // After the restart, which brings back the first length.
    _timer->SetTime(length);
}

void WeaponModule::StopShooting()
{
    // Only the tick's binding is removed. The timer may run on, since OnTimerStopped ignores a
    // stop outside BREAKING and RELOADING.
    BindShot(false);
    if (_animationModule) {
        _animationModule->SetBool(AnimatorHelper::BOOL_SHOOTING, false);
    }
}

void WeaponModule::BindShot(bool isBound)
{
    if (_timer) {
        _timer->ticked.SetBound({this, &WeaponModule::Shoot}, isBound);
    }
}

void WeaponModule::Shoot(Quillon::Timer&)
{
    const Ref<WeaponModule> keep = this;
    if (!_animationModule) {
        return;
    }
    _animationModule->SetBool(AnimatorHelper::BOOL_SHOOTING, true);
    // Without a living target the tick passes without a roll, an effect or a spent bullet.
    if (!IsTargetValid()) {
        return;
    }
    const bool missed = IsShotMissed();
    _shootingFx->ActivateShootingFX(_isShotCritical, missed);
    // The flash takes its position from the first parameter, so it is filled before the effect
    // plays. Without an anchor it keeps its previous value.
    if (const Engine::SceneObject* anchor = _shootingFx->GetWeaponBulletAnchor(WeaponSlot::ACTIVE)) {
        _fxParameters[0] = anchor->transform.Position();
    }
    _inGameFx->PlayInGameFxBehaviour(FxType::FLASH, *owner, -1, std::nullopt, _fxParameters);
    _animationModule->Trigger(AnimatorHelper::TRIGGER_SHOOT);
    if (missed) {
        shotFailed.Execute(*this);
        if (const Handle<Quillon::Agent>& target = _targetModule->TargetAgent()) {
            if (const Ref<HealthModule> health = target->GetModule<HealthModule>()) {
                health->shotFailedOnTarget.Execute();
            }
        }
    } else {
        HitTarget();
    }
    // The hit may have ended this module's battle.
    if (IsDisposed()) {
        return;
    }
    // Misses cost a bullet as well. Both counters change before the event, so listeners of shot
    // see the state after it.
    --_ammoLeft;
    ++consecutiveShot;
    shot.Execute(*this);
    // The test for 0 means no burst limit and also prevents a modulo by zero. With a limit of 3
    // and 10 bullets, bursts end after 3, 6 and 9 shots, each break resets the count, and the
    // tenth shot ends the cycle by emptying the magazine.
    const bool isBurstOver = _config->bulletLimit != 0 && consecutiveShot % _config->bulletLimit == 0;
    if (_ammoLeft > 0 && !isBurstOver) {
        return;
    }
    EndBurst();
}

bool WeaponModule::IsShotMissed()
{
    // The weapon's accuracy and the stat's are added and then clamped: 0.7 and 0.1 give 0.8, so a
    // roll of 0.85 misses while a roll of exactly 0.8 still hits.
    const float accuracy = std::clamp(_config->accuracy + _statModule->Stat().wsAccuracy, 0.0f, 1.0f);
    const float roll = Global<Random>().Value();
    const bool isMissed = roll > accuracy;
    if (isMissed) {
        LOG_TOPIC(LogAiModules, "{0} Shot missed for {5} with shotCount {1}, magSize {2}, acc {3} rand {4}", LOG_PREFIX,
                  consecutiveShot, _config->magazineSize, accuracy, roll, OwnerName());
    }
    return isMissed;
}

std::string WeaponModule::OwnerName() const
{
    return owner && owner->HasBody() ? owner->actor->sceneObject->Name() : "";
}

// The chances of weapon and stat are added, so 0.15 and 0.10 make rolls up to 0.25 critical.
// Without a stat module the weapon's own chance stands alone.
bool WeaponModule::RollCritical()
{
    const float chance = _statModule ? _statModule->Stat().wsCritChance : 0.0f;
    _isShotCritical = Global<Random>().Value() <= std::clamp(chance + _config->criticalChance, 0.0f, 1.0f);
    return _isShotCritical;
}

void WeaponModule::HitTarget()
{
    // The target and its modules are looked up again for each hit, so the damage uses its current
    // stats. If the target is no soldier or lacks one of the modules, no damage is dealt and
    // ClearTarget stops further shots.
    const Ref<Quillon::Agent> target = _targetModule->TargetAgent().Get();
    if (!target || target->jobName != JobHelper::SOLDIER) {
        ClearTarget();
        return;
    }
    const Ref<Quillon::BlackboardModule> blackboard = target->GetModule<Quillon::BlackboardModule>();
    _targetSoldierConfig = blackboard ? blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER) : nullptr;
    _targetHealthModule = target->GetModule<HealthModule>();
    _targetStatusModule = target->GetModule<StatusModule>();
    _targetStatModule = target->GetModule<StatModule>();
    if (!_targetHealthModule || !_targetStatusModule || !_targetStatModule || !_targetSoldierConfig || !_statModule) {
        ClearTarget();
        return;
    }
    const Halberd::Stat& own = _statModule->Stat();
    const float critPower = own.wsCritPower + _config->criticalPower;
    // The reduction takes its share from the critical bonus only, never from the base damage: with
    // a reduction of 1 the factor falls to 1, that of a normal hit.
    const float reduction = std::clamp(_targetStatModule->Stat().criticalDamageReduction, 0.0f, 1.0f);
    const bool isCritical = RollCritical();
    // With damage 10, bsDmg 1.2, critical power 0.5 and reduction 0.2, the factor is 0.5 - 0.1 + 1
    // = 1.4 and the damage 16.8; a normal hit deals 12.
    float damage = _config->damage * own.bsDmg * (isCritical ? critPower - critPower * reduction + 1 : 1);
    const auto layerMask = static_cast<uint32_t>(own.attackingLayerMask);
    if (SoldierLayerHelper::IsSoldierFittingLayer(_targetSoldierConfig.Get(), layerMask)) {
        damage += damage * own.attackingLayerDamagePercent;
    }
    // Taken from the damage after the layer bonus, so the two multiply: 16.8 with a layer bonus of
    // 0.25 becomes 21, and a crowd control bonus of 0.5 adds another 10.5.
    const float crowdControlBonus =
        _targetStatusModule->IsCrowdControlled() ? damage * own.damageToCrowdControlledTarget : 0.0f;
    const WeaponHitParameters parameters{.magazineSize = _config->magazineSize,
                                         .armorPenetration = own.wsArmorPen,
                                         .weaponFamilyId = _config->weaponFamilyId,
                                         .rawDamage = _config->damage};
    const DamageType type = isCritical ? DamageType::NORMAL_CRITICAL : DamageType::NORMAL;
    LOG_STAT(LogWeaponSuccessfulShot(own, _config->damage, damage, isCritical, critPower,
                                     critPower - critPower * reduction + 1));
    // The health change is negative, 21 + 10.5 giving -31.5. The lower bound of 0 keeps negative
    // bonuses from healing the target.
    _targetHealthModule->DeltaHealth(-std::max(damage + crowdControlBonus, 0.0f), type, owner->id, owner->teamName,
                                     false, own.lifesteal, parameters);
}

void WeaponModule::ClearTarget()
{
    // Later shots spend nothing until the target changes.
    _targetSoldierConfig = nullptr;
    // IsTargetValid now fails, which makes Shoot return early. OnTargetChanged sets this handle
    // again, while HitTarget finds the other modules itself.
    _targetHealthModule.Reset();
    _targetStatusModule.Reset();
}

void WeaponModule::EndBurst()
{
    BindShot(false);
    // A shooting flag that is already down means that a listener or the hit has stopped the fire
    // during this shot, so an automatic weapon does not wait for its clip.
    if (_automaticMicroRecoil && _animator && !_animator->GetBool(AnimatorHelper::BOOL_SHOOTING)) {
        return;
    }
    if (!IsWaitingMicroRecoil()) {
        // The wait is bound before the blocker is raised. DeactivateWeapon then sees it and only
        // notes the request, so the weapon stays in SHOOTING until ShootEnded; in the opposite
        // order it would drop to NONE at once.
        _animationModule->BindAnimationClipEnded(_microRecoilAnimationName, 1, {this, &WeaponModule::ShootEnded});
        UpdateShootBlockers(true, ANIMATION_RUNNING);
    }
}

// The binding on the animation module is itself the flag for the wait, so there is no separate
// field that could disagree with it.
bool WeaponModule::IsWaitingMicroRecoil()
{
    return _animationModule &&
           _animationModule->HasAnimationClipEnded(_microRecoilAnimation, {this, &WeaponModule::ShootEnded});
}

void WeaponModule::ShootEnded(Quillon::AnimationModule&, int, const std::string&)
{
    const Ref<WeaponModule> keep = this;
    if (IsWaitingMicroRecoil()) {
        _hasToDeactivateWeaponAfterShoot = false;
        // The wait is still bound here on purpose. If other blockers remain, DeactivateWeapon sets
        // _hasToDeactivateWeaponAfterShoot again, and the code below carries that out once the
        // wait is gone; if none remain, the weapon goes on to reload or break.
        UpdateShootBlockers(false, ANIMATION_RUNNING);
        if (IsWaitingMicroRecoil()) {
            _animationModule->UnbindAnimationClipEnded(_microRecoilAnimationName, {this, &WeaponModule::ShootEnded});
        }
    }
    if (!_timer) {
        return;
    }
    if (_hasToDeactivateWeaponAfterShoot) {
        DeactivateWeapon();
    } else if (_ammoLeft < 1) {
        // The shooting flag must be down before StartReload, which would otherwise bind another
        // wait for the recoil clip and return.
        StopShooting();
        StartReload();
    } else if (_config->bulletLimit == 0 ? consecutiveShot == 0 : consecutiveShot % _config->bulletLimit == 0) {
        StopShooting();
        StartBreak();
    }
}

void WeaponModule::StartBreak()
{
    _animationModule->SetBool(AnimatorHelper::BOOL_SHOT_BREAK, true);
    RestartTimer(_config->breakDuration);
    SetState(WeaponState::BREAKING);
}

void WeaponModule::StopBreak()
{
    // The count is zeroed first, so that the change to SHOOTING fires a shot immediately, and the
    // flag is lowered before SetState, which reads it when the weapon is blocked.
    consecutiveShot = 0;
    _animationModule->SetBool(AnimatorHelper::BOOL_SHOT_BREAK, false);
    SetState(WeaponState::SHOOTING);
    if (_targetModule) {
        // OnTargetChanged ignores changes during a break, so the current target is examined now.
        OnTargetChanged(*_targetModule);
    }
}

void WeaponModule::InteruptBreak()
{
    const bool isBreakOn = _animator && _animator->GetBool(AnimatorHelper::BOOL_SHOT_BREAK);
    if (_state != WeaponState::BREAKING && !isBreakOn) {
        return;
    }
    _animationModule->SetBool(AnimatorHelper::BOOL_SHOT_BREAK, false);
    // Being in NONE keeps the SetState below from coming back here through DeactivateWeapon when
    // blockers are set. In that case the weapon stays in NONE; otherwise it fires again.
    SetStateDirectly(WeaponState::NONE);
    BindShot(false);
    SetState(WeaponState::SHOOTING);
}

void WeaponModule::OnTimerStopped(Quillon::Timer&)
{
    if (_state == WeaponState::BREAKING) {
        StopBreak();
    } else if (_state == WeaponState::RELOADING) {
        StopReload();
    }
}

} // namespace Halberd

namespace Halberd {

// Blockers

void WeaponModule::UpdateShootBlockers(bool add, int blocker)
{
    const Ref<WeaponModule> keep = this;
    // Blockers are flags, not counters: adding one twice changes nothing, and a single removal
    // clears it. Pass one bit at a time, since adding a pair of which one is already set is
    // ignored as a whole.
    const bool overlaps = (_shootblockers & blocker) != 0;
    if (add == overlaps) {
        return;
    }
    if (add) {
        _shootblockers |= blocker;
    } else {
        // The end of such an action starts a new burst, so the next shot comes without waiting for
        // a tick.
        if (blocker == BT_ACTION) {
            consecutiveShot = 0;
        }
        _shootblockers &= ~blocker;
    }
    LOG_TOPIC(LogAiModules, "{0}'s shoot blockers has been updated for : {1} at {2}s.", OwnerName(), BlockersToString(),
              Time::RealTime());
    blockerChanged.Execute(*this);
    if (_shootblockers != NO_BLOCKERS) {
        DeactivateWeapon();
    } else {
        ReactivateWeapon();
    }
}

void WeaponModule::DeactivateWeapon()
{
    // While the recoil clip is awaited, the request is only remembered, and ShootEnded carries it
    // out.
    if (IsWaitingMicroRecoil()) {
        _hasToDeactivateWeaponAfterShoot = true;
        return;
    }
    if (_state == WeaponState::NONE) {
        return;
    }
    // A reload or break survives soft blockers: if the target dies during a reload, the magazine
    // still fills, and ExitReload then parks the weapon in NONE. Under any other blocker it is
    // interrupted.
    const bool isSoft = IsSoftBlockerSet(_shootblockers);
    if (_state == WeaponState::RELOADING) {
        if (isSoft) {
            return;
        }
        InteruptReload();
    }
    if (_state == WeaponState::BREAKING) {
        if (isSoft) {
            return;
        }
        InteruptBreak();
    }
    SetState(WeaponState::NONE);
}

void WeaponModule::ReactivateWeapon()
{
    if (IsWaitingMicroRecoil()) {
        _hasToDeactivateWeaponAfterShoot = false;
    }
    // A reload or break in progress is left alone, as it leads back to SHOOTING by itself.
    if (_state == WeaponState::NONE) {
        SetState(WeaponState::SHOOTING);
    }
}

void WeaponModule::OnTargetChanged(TargetModule& module)
{
    // A break is not disturbed by a change of target; StopBreak calls this again when it ends.
    if (_state == WeaponState::BREAKING) {
        return;
    }
    const Handle<Quillon::Agent>& target = module.TargetAgent();
    const Ref<HealthModule> health = target ? target->GetModule<HealthModule>() : nullptr;
    if (health) {
        _targetHealthModule = health;
        UpdateShootBlockers(!health->IsAlive(), INVALID_TARGET);
        return;
    }
    if (!target) {
        _targetHealthModule.Reset();
    }
    UpdateShootBlockers(true, INVALID_TARGET);
}

void WeaponModule::OnStatusChanged()
{
    // The whole status is read again instead of the one that changed, since a soldier can still be
    // stunned when a blindness ends.
    UpdateShootBlockers(IsBlockByStatus(), INCAPACITATING_STATUS);
}

void WeaponModule::OnTurnOnSpotChanged(ITurnOnSpotSource& source)
{
    const bool isWaiting = source.IsWaitingTurnOnSpot();
    if (isWaiting) {
        BindShot(false);
    }
    UpdateShootBlockers(isWaiting, TURN_ON_SPOT);
}

// Magazine

int WeaponModule::FullMagazine() const
{
    // The bonus is a share of the configured size, and its fraction is cut off: size 30 with a
    // bonus of 0.25 gives 30 + 7 = 37.
    const float bonus = _statModule ? _statModule->Stat().wsAmmo : 0.0f;
    return _config->magazineSize + static_cast<int>(bonus * static_cast<float>(_config->magazineSize));
}

void WeaponModule::InitializeAmmo()
{
    _ammoLeft = FullMagazine();
    ammoInitialized.Execute(*this);
}

void WeaponModule::RefillAmmo()
{
    _ammoLeft = FullMagazine();
    ammoRefilled.Execute(*this);
}

// Reload

void WeaponModule::StartReload(WeaponMagazineCriticalType)
{
    // Bullets still in the magazine are given up at once, so the reload survives a wait for the
    // recoil clip: ShootEnded finds no ammo and calls this method again.
    _ammoLeft = 0;
    consecutiveShot = 0;
    BindShot(false);
    const bool isShooting = _animator && _animator->GetBool(AnimatorHelper::BOOL_SHOOTING);
    if (isShooting && !IsWaitingMicroRecoil() && _animationModule) {
        _animationModule->BindAnimationClipEnded(_microRecoilAnimationName, 1, {this, &WeaponModule::ShootEnded});
    }
    // The reload starts when the shot's clip ends.
    if (IsWaitingMicroRecoil() || !_timer) {
        return;
    }
    const float reloadBonus = _statModule ? _statModule->Stat().wsReload : 0.0f;
    // A bonus of 0.2 shortens 2.5 seconds to 2. A bonus of 0.8 would give 0.5, which the lower
    // bound raises to 1.
    const float duration = std::max(_config->reloadDuration - _config->reloadDuration * reloadBonus, 1.0f);
    _archetypeModule->AddTag(TagHelper::RELOAD);
    _animationModule->SetBool(AnimatorHelper::BOOL_RELOAD, true);
    RestartTimer(duration);
    SetState(WeaponState::RELOADING);
}

void WeaponModule::ForceReload(WeaponMagazineCriticalType)
{
    // The magazine is filled before the interruptions, because they try to return to SHOOTING, and
    // an empty magazine would start an ordinary reload there.
    RefillAmmo();
    consecutiveShot = 0;
    InteruptBreak();
    if (_state == WeaponState::RELOADING) {
        InteruptReload();
    }
}

void WeaponModule::StopReload()
{
    consecutiveShot = 0;
    RefillAmmo();
    // An idle reload layer counts only if it is not about to leave that state: its next state must
    // be idle too or carry the empty hash.
    const bool isReloadLayerIdle = IsInState(RELOAD_LAYER, RELOAD_IDLE_STATE) && _animator &&
                                   (_animator->GetNextState(RELOAD_LAYER).IsName(RELOAD_IDLE_STATE) ||
                                    _animator->GetNextState(RELOAD_LAYER).fullPathHash == EMPTY_ANIMATION_HASH);
    if (isReloadLayerIdle || IsWaitingReloadExit()) {
        ExitReload();
    } else {
        // The blocker comes before the binding. It is not a soft one, so DeactivateWeapon runs
        // InteruptReload, which would remove a wait that was already bound and clear the blocker
        // again.
        UpdateShootBlockers(true, ANIMATION_RUNNING);
        _animationModule->BindAnimationChanged(RELOAD_IDLE_STATE, {this, &WeaponModule::OnEnterReloadNullState});
    }
    _animationModule->SetBool(AnimatorHelper::BOOL_RELOAD, false);
    _archetypeModule->RemoveTag(TagHelper::RELOAD);
}

bool WeaponModule::IsWaitingReloadExit()
{
    return _animationModule &&
           _animationModule->HasAnimationChanged(RELOAD_IDLE_STATE, {this, &WeaponModule::OnEnterReloadNullState});
}

void WeaponModule::OnEnterReloadNullState(Quillon::AnimationModule&, int, const std::string&)
{
    if (IsWaitingReloadExit()) {
        _animationModule->UnbindAnimationChanged(RELOAD_IDLE_STATE, {this, &WeaponModule::OnEnterReloadNullState});
        UpdateShootBlockers(false, ANIMATION_RUNNING);
    }
    // If clearing the blocker has already restarted the fire, this changes nothing, because
    // SetState ignores the state it is in.
    ExitReload();
}

// SetState alone would not do under a soft blocker: DeactivateWeapon would leave the weapon in
// RELOADING although the timer has already run out.
void WeaponModule::ExitReload()
{
    // A full magazine that may not fire yet waits in NONE, from where the last blocker's removal restarts the fire.
    if (_state == WeaponState::RELOADING && _shootblockers != NO_BLOCKERS) {
        SetState(WeaponState::NONE);
        return;
    }
    SetState(WeaponState::SHOOTING);
}

void WeaponModule::InteruptReload()
{
    const Ref<WeaponModule> keep = this;
    if (IsWaitingReloadExit()) {
        _animationModule->UnbindAnimationChanged(RELOAD_IDLE_STATE, {this, &WeaponModule::OnEnterReloadNullState});
        UpdateShootBlockers(false, ANIMATION_RUNNING);
    }
    _animationModule->SetBool(AnimatorHelper::BOOL_RELOAD, false);
    _animationModule->Trigger(AnimatorHelper::TRIGGER_FORCE_RELOAD);
    _archetypeModule->RemoveTag(TagHelper::RELOAD);
    // The state leaves RELOADING before the timer stops, so OnTimerStopped does not take the stop
    // for a finished reload and fill the magazine. The ammo stays as it was, so an interrupted
    // reload starts over from the beginning when the weapon may fire again.
    SetStateDirectly(WeaponState::NONE);
    if (_timer && _timer->IsRunning()) {
        _timer->Stop();
    }
    SetState(WeaponState::SHOOTING);
}

void WeaponModule::ReloadAtWaveTransition(float timeLeft)
{
    const int magazineSize = _config->magazineSize;
    if (_state == WeaponState::RELOADING || _ammoLeft == magazineSize || magazineSize <= 0) {
        return;
    }
    const int missing = (magazineSize - _ammoLeft) / magazineSize;
    if (_config->reloadDuration / timeLeft < static_cast<float>(missing)) {
        SetState(WeaponState::RELOADING);
    }
}

// Animation watchdog

void WeaponModule::Update(Quillon::Environment&)
{
    // Guards against an animation callback that never comes. It counts the updates in which the
    // blocker is set although the layers are idle; updates with busy layers neither add to the
    // count nor clear it.
    if ((_shootblockers & ANIMATION_RUNNING) == 0) {
        animationRunningLockCount = 0;
        return;
    }
    if (!AreAnimationLayersIdle()) {
        return;
    }
    ++animationRunningLockCount;
    if (animationRunningLockCount <= ANIMATION_RUNNING_LIMIT) {
        return;
    }
    LiveLogger::LogWarning(owner->Name() + " is lock on animation_running blocker and already do nothing.");
    animationRunningLockCount = 0;
    // A shot that still waits for its clip ends now, or the weapon would stay in SHOOTING for good.
    if (IsWaitingMicroRecoil()) {
        ShootEnded(*_animationModule, EMPTY_ANIMATION_HASH, _microRecoilAnimationName);
    } else {
        UpdateShootBlockers(false, ANIMATION_RUNNING);
    }
}

bool WeaponModule::IsInState(int layer, Engine::AnimationName state) const
{
    // A missing animator answers false, which also lets AreAnimationLayersIdle use the animator
    // after its first test.
    return _animator && layer < _animator->LayerCount() && _animator->GetCurrentState(layer).IsName(state);
}

bool WeaponModule::AreAnimationLayersIdle() const
{
    return IsInState(RELOAD_LAYER, RELOAD_IDLE_STATE) && !_animator->GetBool(AnimatorHelper::BOOL_RELOAD) &&
           IsInState(MICRO_RECOIL_LAYER, MICRO_RECOIL_IDLE_STATE) && IsInState(RECOILS_LAYER, RECOILS_IDLE_STATE);
}

// Text

std::string WeaponModule::BlockersToString(int blockers)
{
    static constexpr std::pair<int, const char*> NAMES[] = {
        {INVALID_TARGET, "INVALID_TARGET, "},
        {INCAPACITATING_STATUS, "INCAPACITATING_STATUS, "},
        {DEPLOY_OR_TRANSITION, "DEPLOY_OR_TRANSITION, "},
        {BT_ACTION, "BT_ACTION, "},
        {RUNNING, "RUNNING, "},
        {SANDBOX, "SANDBOX, "},
        {ANIMATION_RUNNING, "ANIMATION_RUNNING, "},
        {RESET, "RESET,"},
        {STOP, "STOP,"},
        {TURN_ON_SPOT, "TURN_ON_SPOT,"},
    };
    std::string text;
    for (const auto& [bit, name] : NAMES) {
        if ((blockers & bit) != 0) {
            text += name;
        }
    }
    if (text.empty()) {
        return "NO_BLOCKERS.";
    }
    // The early return above matters, as pop_back on an empty string is undefined. STOP with
    // TURN_ON_SPOT reads "STOP,TURN_ON_SPOT.".
    text.pop_back();
    return text + ".";
}

// Lifecycle

void WeaponModule::PreReset()
{
    // With the state already at NONE, the STOP blocker finds no reload or break to interrupt.
    SetStateDirectly(WeaponState::NONE);
    UpdateShootBlockers(true, STOP);
}

void WeaponModule::Reset()
{
    AbstractModule::Reset();
    if (owner) {
        owner->moduleAdded.Unbind({this, &WeaponModule::OnModuleAdded});
    }
    UnbindModules();
    SetStateDirectly(WeaponState::NONE);
    stateChanged.Dispose();
    DropTimer();
    UpdateShootBlockers(true, RESET);
}

// Does nothing without a timer, so OnDispose may follow a Reset. Without a timer StartShooting
// binds no shot.
void WeaponModule::DropTimer()
{
    if (!_timer) {
        return;
    }
    _timer->CleanUp();
    if (_timer->IsRunning()) {
        _timer->Stop();
    }
    _timer = nullptr;
}

// Each handle is tested, because this also runs when only some of the modules were ever found.
void WeaponModule::UnbindModules()
{
    if (_statusModule) {
        _statusModule->statusAdded.UnbindAll(this);
        _statusModule->statusEnded.UnbindAll(this);
    }
    if (_targetModule) {
        _targetModule->targetAgentChanged.Unbind({this, &WeaponModule::OnTargetChanged});
    }
    if (_soldierAnimationModule) {
        _turnOnSpot->soldierTurnOnSpotChangedHandler.Unbind({this, &WeaponModule::OnTurnOnSpotChanged});
    }
    // The animation's waits would otherwise call back into a weapon that has no timer.
    if (IsWaitingMicroRecoil()) {
        _animationModule->UnbindAnimationClipEnded(_microRecoilAnimationName, {this, &WeaponModule::ShootEnded});
    }
    if (IsWaitingReloadExit()) {
        _animationModule->UnbindAnimationChanged(RELOAD_IDLE_STATE, {this, &WeaponModule::OnEnterReloadNullState});
    }
}

void WeaponModule::OnDispose()
{
    AbstractModule::OnDispose();
    if (owner) {
        owner->moduleAdded.Unbind({this, &WeaponModule::OnModuleAdded});
    }
    // Unbinding goes through the module handles and interface pointers, so it has to happen before
    // they are cleared below.
    UnbindModules();
    DropTimer();
    _fxModule.Reset();
    _shootingFx = nullptr;
    _statModule.Reset();
    _statusModule.Reset();
    _targetModule.Reset();
    _animationModule.Reset();
    _locomotionModule.Reset();
    _abilityFxModule.Reset();
    _inGameFx = nullptr;
    _archetypeModule.Reset();
    _soldierAnimationModule.Reset();
    _turnOnSpot = nullptr;
    _animator.Reset();
    _targetHealthModule.Reset();
    _targetStatusModule.Reset();
    _targetStatModule.Reset();
    _targetSoldierConfig = nullptr;
    blockerChanged.Dispose();
    stateChanged.Dispose();
    shot.Dispose();
    shotFailed.Dispose();
    ammoRefilled.Dispose();
    ammoInitialized.Dispose();
}

} // namespace Halberd
