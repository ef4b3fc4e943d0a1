/*
 * Takes an agent's abilities through a cycle of states: cooldown, queue, channel, start, run and
 * back to cooldown. An elapsed timer ends a cooldown or a channel, while calls such as
 * WaitForChannel, Channel, Start and RestartCooldown make the other steps; a step sets the state
 * and raises a signal with the ability's config. Outside the sandbox an active ability must pay
 * mana before it is queued, and a passive one goes from its cooldown straight to waiting for its
 * start. Archetype rules, crowd control, buffs and wave changes disturb the cycle through handlers
 * bound once the agent has all the needed modules.
 */
#include "game/battle/modules/AbilityModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/archetypes/ArchetypeRule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Timer.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/effects/Buff.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/stats/StatType.h"
#include "game/helpers/battle/GameplayConfigHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using namespace ConstantsIdHelper;

constexpr char AUTO_CAST_DELAY_SUFFIX[] = "_AUTO_CAST_DELAY";

/// The statuses that cut an ability short.
bool IsCrowdControl(StatusKind status)
{
    return status == StatusKind::SILENCE || status == StatusKind::STUN || status == StatusKind::FEAR;
}

bool IsIn(AbilityState state, std::initializer_list<AbilityState> states)
{
    return std::ranges::find(states, state) != states.end();
}

} // namespace

// Makes an ability for each config whose mode is enabled and files it by name, by mode and in the
// list. A config of a disabled mode is passed over, so with passives off no passive ability exists
// in this module.
AbilityModule::AbilityModule(const std::vector<Ref<AbilityConfig>>& abilityConfigs, Constants abilityConstants,
                             bool activeAbilityEnabled, bool passiveAbilityEnabled)
    : passiveAbilityEnable(passiveAbilityEnabled), _constants(std::move(abilityConstants))
{
    for (const Ref<AbilityConfig>& config : abilityConfigs) {
        const bool isEnabled = config->mode == AbilityMode::ACTIVE ? activeAbilityEnabled : passiveAbilityEnabled;
        if (!isEnabled) {
            continue;
        }
        // This writes into the shared config object and not into a copy, so whoever else holds the
        // same config sees the new duration.
        config->channelDuration = Constant(ABILITY_CHANNEL_VALUE);
        const Ref<Ability> ability = New<Ability>(config, Constant(ABILITY_START_CHARGE_PERCENT));
        ability->timerElapsed.Bind({this, &AbilityModule::OnTimerElapsed});
        _btNameToAbility.Set(config->BtName(), ability);
        _modeToAbility.Set(config->mode, ability);
        _abilities.push_back(ability);
    }
}

// Set-up

void AbilityModule::Initialize(Quillon::Environment& environment)
{
    _environment = &environment;
    // Feedback is optional: it is not among the modules that HasAllModules waits for, and Channel
    // checks the pointer before using it.
    _feedbackModule = owner->GetModule<FeedbackModule>();
    _abilityModel = GameAccessor::GetModel<AbilityModel>();
    if (_abilityModel) {
        _abilityModel->manaUpdated.Bind({this, &AbilityModule::OnManaUpdated});
    }
    for (const Ref<Ability>& ability : _abilities) {
        ability->Initialize(environment);
    }
    // Modules may join the agent in any order. If the set is already complete the handlers are
    // bound now, otherwise OnModuleAdded binds them when the last needed module arrives.
    if (HasAllModules()) {
        BindModules();
    } else {
        owner->moduleAdded.Bind({this, &AbilityModule::OnModuleAdded});
    }
}

bool AbilityModule::HasAllModules() const
{
    return owner->GetModule<StatModule>() && owner->GetModule<StatusModule>() &&
           owner->GetModule<Quillon::ArchetypeModule>() && owner->GetModule<Quillon::BehaviourModule>() &&
           owner->GetModule<HealthModule>();
}

// Runs for each added module until the set is complete, then takes itself off the signal. The
// _isBound check keeps the handlers from being bound twice, which would make every event count
// double.
void AbilityModule::OnModuleAdded(Quillon::Agent&, Quillon::AbstractModule&)
{
    if (_isBound || !HasAllModules()) {
        return;
    }
    owner->moduleAdded.Unbind({this, &AbilityModule::OnModuleAdded});
    BindModules();
}

void AbilityModule::BindModules()
{
    _isBound = true;
    _statModule = owner->GetModule<StatModule>();
    _statusModule = owner->GetModule<StatusModule>();
    _archetypeModule = owner->GetModule<Quillon::ArchetypeModule>();
    _behaviourModule = owner->GetModule<Quillon::BehaviourModule>();
    _healthModule = owner->GetModule<HealthModule>();

    _statModule->buffAdded.Bind({this, &AbilityModule::OnBuffChanged});
    _statModule->buffEdited.Bind({this, &AbilityModule::OnBuffChanged});
    _statModule->buffRemoved.Bind({this, &AbilityModule::OnBuffRemoved});
    _statusModule->statusAdded.Bind({this, &AbilityModule::OnStatusAdded});
    _statusModule->statusEnded.Bind({this, &AbilityModule::OnStatusEnded});
    _healthModule->killed.Bind({this, &AbilityModule::OnKilled});
    _archetypeModule->ruleChanged.Bind({this, &AbilityModule::OnRuleChanged});
}

// The null checks let this run even when BindModules never did. The cached pointers stay as they
// are, and the behaviour module is absent because nothing is bound to it.
void AbilityModule::UnbindModules()
{
    if (_statModule) {
        _statModule->buffAdded.UnbindAll(this);
        _statModule->buffEdited.UnbindAll(this);
        _statModule->buffRemoved.UnbindAll(this);
    }
    if (_statusModule) {
        _statusModule->statusAdded.UnbindAll(this);
        _statusModule->statusEnded.UnbindAll(this);
    }
    if (_archetypeModule) {
        _archetypeModule->ruleChanged.UnbindAll(this);
    }
    if (_healthModule) {
        _healthModule->killed.UnbindAll(this);
    }
    _isBound = false;
}

// Cooldowns

float AbilityModule::CooldownStat() const
{
    // Read afresh for each timer call, so the latest buffs count. It is zero until the modules are
    // bound.
    return _statModule ? _statModule->Stat().abilityCooldown : 0.0f;
}

bool AbilityModule::IsBlue() const
{
    return owner->teamName == TeamHelper::BLUE;
}

void AbilityModule::StartAbilitiesCooldowns()
{
    // The loop walks a copy, as do most loops here that raise signals: a handler that changed
    // _abilities would otherwise invalidate the iteration. The copied references also keep each
    // ability alive until the loop ends.
    for (const Ref<Ability>& ability : std::vector(_abilities)) {
        StartCooldown(*ability);
    }
}

void AbilityModule::StartCooldown(std::string_view btName)
{
    if (Ability* ability = GetAbilityByBtName(btName)) {
        StartCooldown(*ability);
    }
}

// Starts the timer from the ability's config and the current cooldown stat. It does not end a run
// first; RestartCooldown does that and then comes here.
void AbilityModule::StartCooldown(Ability& ability)
{
    // Holds the ability through the signals below, whose handlers might drop the module's own
    // reference to it.
    const Ref<Ability> keep = &ability;
    // A duration of 0 or -3 becomes 0.1 in the config itself, so the cooldown still has a positive
    // length and ends by way of the timer.
    if (ability.config->cooldownDuration <= 0) {
        ability.config->cooldownDuration = 0.1f;
    }
    ability.StartTimer(true, CooldownStat());
    // Between waves a new cooldown is halted as soon as it starts and waits for OnWaveStart.
    // Listeners then hear of the pause before they hear of the start.
    if (_wavePaused) {
        PauseCooldown(ability);
    }
    ability.state = AbilityState::COOLINGDOWN;
    abilityCooldownStarted.Execute(*this, *ability.config);
}

// Does not look at the state. A caller that means cooldowns alone tests for COOLINGDOWN first, as
// OnWaveEnded does, whereas Pause calls it for every ability.
void AbilityModule::PauseCooldown(Ability& ability)
{
    ability.PauseTimer();
    abilityCooldownPaused.Execute(*this, *ability.config);
}

void AbilityModule::ResumeCooldown(Ability& ability)
{
    ability.ResumeTimer();
    abilityCooldownResumed.Execute(*this, *ability.config);
}

void AbilityModule::ChangeActiveAbilityCurrentTime(float deltaPercent, float delta)
{
    for (const Ref<Ability>& ability : std::vector(_abilities)) {
        if (ability->config->mode != AbilityMode::ACTIVE) {
            continue;
        }
        // Taken before the change, so the new time is announced even if the change itself brings
        // the cooldown to its end and moves the state on.
        const bool wasCoolingDown = ability->state == AbilityState::COOLINGDOWN;
        ability->ChangeCurrentTime(deltaPercent, delta, CooldownStat());
        if (wasCoolingDown) {
            abilityCurrentTimeUpdated.Execute(*this, *ability->config);
        }
    }
}

// The state that ran out decides the next step: a channel leads to the wait for the start, a
// cooldown to EndCooldown. Any other state is ignored.
void AbilityModule::OnTimerElapsed(Ability& ability, AbilityState state)
{
    if (state == AbilityState::CHANNELING) {
        WaitForStart(ability.config->BtName());
    } else if (state == AbilityState::COOLINGDOWN) {
        EndCooldown(ability.config->BtName(), false);
    }
}

// Sends a passive ability on to its start and an active one towards the queue. If the current rule
// ranks above abilities, the active one is set aside as interrupted instead. forceQueue skips that
// test, and OnRuleChanged passes it when it takes the ability up again.
void AbilityModule::EndCooldown(std::string_view btName, bool forceQueue)
{
    Ability* ability = GetAbilityByBtName(btName);
    if (!ability) {
        return;
    }
    const Ref<Ability> keep = ability;
    ability->state = AbilityState::COOLDOWN_ENDED;
    abilityCooldownEnded.Execute(*this, *ability->config);
    ability->StopTimer();

    if (ability->config->mode != AbilityMode::ACTIVE) {
        WaitForStart(btName);
        return;
    }
    // The tag ends in the soldier's id, so a soldier with id 12 gets the ready tag followed by
    // _12. Only the blue team's soldiers receive it.
    if (IsBlue() && _statModule && _statModule->GetSoldierProgression() && _archetypeModule) {
        const uint32_t soldierId = _statModule->GetSoldierProgression()->soldierId;
        _archetypeModule->AddTag(fmt::format("{}_{}", AbilityHelper::SOLDIER_ABILITY_READY, soldierId));
    }
    const Ref<Quillon::ArchetypeRule> rule = _archetypeModule ? _archetypeModule->CurrentRule() : nullptr;
    if (!forceQueue && rule && rule->priority > GameplayConfigHelper::ABILITY_PRIORITY) {
        // Interrupt accepts the COOLDOWN_ENDED state set above and puts the ability on the list
        // that OnRuleChanged works off once the rule gives way.
        Interrupt(btName);
    } else {
        // The state is read again because a handler of the signal above may have moved it on.
        // TryUsingAbility proceeds only if it is still COOLDOWN_ENDED.
        TryUsingAbility(btName, ability->state);
    }
}

// The way to the queue

void AbilityModule::TryUsingAbility(std::string_view btName, AbilityState state)
{
    // A soldier that is dying spends none of its team's mana.
    if (state != AbilityState::COOLDOWN_ENDED || (_healthModule && !_healthModule->IsAlive())) {
        return;
    }
    // The sandbox has no price: the ability is queued without asking the mana model, which may
    // even be null.
    if (ApplicationModel::Mode() == ApplicationMode::SANDBOX) {
        WaitForQueue(btName);
        return;
    }
    if (!_abilityModel) {
        return;
    }
    if (owner->teamName == TeamHelper::RED) {
        // The red team pays and queues in one go, with no auto mode and no delay. If the mana is
        // refused the state stays COOLDOWN_ENDED, and the next gain of the team's mana tries again
        // through OnManaUpdated.
        if (_abilityModel->TryConsumeMana(TeamHelper::RED, owner->id)) {
            WaitForQueue(btName);
        }
        return;
    }
    // The mana of a cast whose delay runs has been spent already.
    if (!_abilityModel->IsAutoMode() || AutocastDelayTimerRunning()) {
        return;
    }
    // No delay is running at this point, so this can only clear away the finished timer of an
    // earlier cast, which OnAutoCastDelayEnded leaves in the member.
    StopAutoCastDelay();
    if (!_abilityModel->TryConsumeMana(owner->teamName, owner->id)) {
        return;
    }
    // The mana is spent before the delay and the state stays COOLDOWN_ENDED while it runs. The
    // check on a running timer above is therefore what keeps a further mana gain from paying
    // twice.
    _autoCastDelayTimer = New<Quillon::Timer>(owner->Name() + AUTO_CAST_DELAY_SUFFIX,
                                              Constant(ABILITY_CAST_AUTO_MODE_DELAY_DURATION), false, _environment);
    // Bound before the start, so that the end of even a very short delay reaches the handler.
    _autoCastDelayTimer->stopped.Bind({this, &AbilityModule::OnAutoCastDelayEnded});
    _autoCastDelayTimer->Start();
}

// The cast was paid for when the delay began, so the active ability goes to the queue without
// another look at the mana.
void AbilityModule::OnAutoCastDelayEnded(Quillon::Timer& timer)
{
    timer.stopped.Unbind({this, &AbilityModule::OnAutoCastDelayEnded});
    WaitForQueue(AbilityHelper::ACTIVE_ABILITY_BTNAME);
}

void AbilityModule::StopAutoCastDelay()
{
    if (!_autoCastDelayTimer) {
        return;
    }
    // The member is emptied before the timer is touched, so whatever the stop sets off finds no
    // delay in place. The local reference keeps the timer alive until the method is done.
    const Ref<Quillon::Timer> timer = std::exchange(_autoCastDelayTimer, nullptr);
    timer->CleanUp();
    if (timer->IsRunning()) {
        timer->Stop();
    }
}

bool AbilityModule::AutocastDelayTimerRunning() const
{
    return _autoCastDelayTimer && _autoCastDelayTimer->IsRunning();
}

// May be called in any state: NONE is dropped here, and TryUsingAbility drops everything but
// COOLDOWN_ENDED.
void AbilityModule::TryUsingAbilityAutomatically()
{
    const Ability* active = GetAbilityByMode(AbilityMode::ACTIVE);
    if (active && active->state != AbilityState::NONE) {
        TryUsingAbility(AbilityHelper::ACTIVE_ABILITY_BTNAME, active->state);
    }
}

// Only a gain by the soldier's own team can open the way to a cast. A spend or the other team's
// gain is ignored.
void AbilityModule::OnManaUpdated(bool isGain, std::string_view team)
{
    if (isGain && owner && team == owner->teamName) {
        TryUsingAbilityAutomatically();
    }
}

void AbilityModule::WaitForQueue(std::string_view btName)
{
    if (Ability* ability = GetAbilityByBtName(btName)) {
        // The state changes before the signal goes out, so a handler may call WaitForChannel at
        // once, which accepts no other state.
        ability->state = AbilityState::WAITING_FOR_QUEUE;
        abilityWaitingForQueue.Execute(*this, *ability->config);
    }
}

// Takes a queued ability on to the point where it may channel. It returns false for an unknown
// name or for any state but WAITING_FOR_QUEUE, so a second call for the same cast has no effect.
bool AbilityModule::WaitForChannel(std::string_view btName)
{
    Ability* ability = GetAbilityByBtName(btName);
    if (!ability || ability->state != AbilityState::WAITING_FOR_QUEUE) {
        return false;
    }
    const Ref<Ability> keep = ability;
    if (_wavePaused) {
        // Between waves the cast waits for the next one, with most of its cooldown already done.
        Cancel(btName);
        // A debuff constant of 0.2, for example, would move the cooldown that Cancel has just
        // started on by a share of 0.8.
        ability->ChangeCurrentTime(1 - Constant(ABILITY_TRANSITION_VIGOR_DEBUFF), 0, CooldownStat());
        PauseCooldown(*ability);
    }
    // Set after the block above, because Cancel goes through RestartCooldown and leaves the
    // ability in COOLINGDOWN.
    ability->state = AbilityState::WAITING_FOR_CHANNEL;
    abilityReady.Execute(*this, *ability->config);
    return true;
}

// Takes an active ability out of its cooldown without queue or mana. Only the first active ability
// is looked at, and nothing happens unless it is cooling down.
void AbilityModule::ForceWaitForChannel()
{
    for (const Ref<Ability>& ability : _abilities) {
        if (ability->config->mode != AbilityMode::ACTIVE) {
            continue;
        }
        if (ability->state == AbilityState::COOLINGDOWN) {
            ability->state = AbilityState::WAITING_FOR_CHANNEL;
            abilityReady.Execute(*this, *ability->config);
        }
        // Leaving right after the signal is what lets this loop walk _abilities itself: a handler
        // may change the list, but the loop does not go on.
        return;
    }
}

// Channel and run

void AbilityModule::ChannelByBTName(std::string_view btName)
{
    if (Ability* ability = GetAbilityByBtName(btName)) {
        Channel(*ability);
    }
}

void AbilityModule::ChannelByMode(AbilityMode mode)
{
    if (Ability* ability = GetAbilityByMode(mode)) {
        Channel(*ability);
    }
}

void AbilityModule::Channel(Ability& ability)
{
    const Ref<Ability> keep = &ability;
    // Without a channel time the ability goes straight to its start. No timer runs and
    // abilityChannelStarted is not raised, though an active ability still raises
    // abilityChannelEnded in WaitForStart.
    if (ability.config->channelDuration <= 0) {
        WaitForStart(ability.config->BtName());
        return;
    }
    // The player's own cast goes at once.
    const bool isManualCast = IsBlue() && _abilityModel && !_abilityModel->IsAutoMode();
    ability.StartTimer(false, CooldownStat(), isManualCast);
    ability.state = AbilityState::CHANNELING;
    if (isManualCast && _feedbackModule) {
        _feedbackModule->ShowFeedback(FeedbackEnum::ABILITY_CAST, std::numeric_limits<int>::min());
    }
    abilityChannelStarted.Execute(*this, *ability.config);
}

// Reached when a channel ends or is skipped, and by a passive ability at the end of its cooldown.
// Passives raise abilityReady here, the same signal that WaitForChannel raises, so a listener
// needs the config's mode to tell the two apart.
void AbilityModule::WaitForStart(std::string_view btName)
{
    Ability* ability = GetAbilityByBtName(btName);
    if (!ability) {
        return;
    }
    ability->state = AbilityState::WAITING_FOR_START;
    if (ability->config->mode == AbilityMode::ACTIVE) {
        abilityChannelEnded.Execute(*this, *ability->config);
    } else {
        abilityReady.Execute(*this, *ability->config);
    }
}

// Both tests and reports: a true result has already been logged, with `action` as the words
// between the agent's name and the ability's. Any name but the passive one gives false.
bool AbilityModule::IsPassiveDisabled(std::string_view btName, std::string_view action) const
{
    if (btName != AbilityHelper::PASSIVE_ABILITY_BTNAME || passiveAbilityEnable) {
        return false;
    }
    LiveLogger::LogError(fmt::format("{} {} {} but it's disable.", owner->Name(), action, btName));
    return true;
}

void AbilityModule::Start(std::string_view btName)
{
    if (IsPassiveDisabled(btName, "start ability")) {
        return;
    }
    if (Ability* ability = GetAbilityByBtName(btName)) {
        // Counted before the signal, so a handler that reads usageCount finds this run included.
        ability->usageCount++;
        ability->state = AbilityState::RUNNING;
        abilityStarted.Execute(*this, *ability->config);
    }
}

// Raises abilityEnded whatever the ability was doing, so a listener also hears it for a cast that
// was cut before it ran. STOPPED is a passing state when RestartCooldown calls this, as the new
// cooldown replaces it at once.
void AbilityModule::ForceStop(Ability& ability)
{
    ability.state = AbilityState::STOPPED;
    ability.StopTimer();
    abilityEnded.Execute(*this, *ability.config);
}

// The common way back to the cooldown from any other state. An ability already cooling down is
// left alone, so repeated calls do not set its timer back.
void AbilityModule::RestartCooldown(std::string_view btName)
{
    if (IsPassiveDisabled(btName, "restart cooldown for ability")) {
        return;
    }
    Ability* ability = GetAbilityByBtName(btName);
    if (!ability || ability->state == AbilityState::COOLINGDOWN) {
        return;
    }
    const Ref<Ability> keep = ability;
    // The order matters to listeners: they hear that the ability has ended before they hear that
    // its cooldown has started.
    ForceStop(*ability);
    StartCooldown(*ability);
}

void AbilityModule::Cancel(std::string_view btName)
{
    const Ability* ability = GetAbilityByBtName(btName);
    // Only a cut channel is announced as cancelled, and not between waves. The signal comes before
    // the restart, so handlers still find the ability in CHANNELING. The cooldown restarts in
    // either case.
    if (ability && ability->state == AbilityState::CHANNELING && !_wavePaused) {
        abilityCancelled.Execute(*this, *ability->config);
    }
    RestartCooldown(btName);
}

// Sets an ability aside until the archetype rule allows it again. One that is waiting for its
// start, running, stopped or cooling down is not touched, so this acts on the steps between the
// end of the cooldown and the end of the channel.
void AbilityModule::Interrupt(std::string_view btName)
{
    Ability* ability = GetAbilityByBtName(btName);
    if (!ability || IsIn(ability->state, {AbilityState::WAITING_FOR_START, AbilityState::RUNNING,
                                          AbilityState::COOLINGDOWN, AbilityState::STOPPED})) {
        return;
    }
    const Ref<Ability> keep = ability;
    ability->state = AbilityState::INTERRUPTED;
    ability->StopTimer();
    // The list is served in order of arrival, so the ability interrupted first is the first to be
    // tried again.
    _interruptedAbilities.push_back(keep);
    abilityInterrupted.Execute(*this, *ability->config);
}

// What disturbs the cycle

void AbilityModule::OnRuleChanged(Quillon::ArchetypeModule&, Quillon::ArchetypeRule* rule)
{
    // A rule that ranks above abilities pulls back active casts that are queued or wait for their
    // channel; a channel under way goes on. A null rule, or one of equal or lower priority, falls
    // through to the retry below.
    if (rule && rule->priority > GameplayConfigHelper::ABILITY_PRIORITY) {
        for (const Ref<Ability>& ability : std::vector(_abilities)) {
            const bool isQueued =
                IsIn(ability->state, {AbilityState::WAITING_FOR_QUEUE, AbilityState::WAITING_FOR_CHANNEL});
            if (ability->config->mode == AbilityMode::ACTIVE && isQueued) {
                Interrupt(ability->config->BtName());
            }
        }
        return;
    }
    while (!_interruptedAbilities.empty()) {
        const Ref<Ability> ability = _interruptedAbilities.front();
        _interruptedAbilities.pop_front();
        // Passing true keeps EndCooldown from interrupting the ability again, which would put it
        // back on this list and could keep the loop from ending. The entry is taken off beforehand
        // for the same reason.
        EndCooldown(ability->config->BtName(), true);
    }
}

void AbilityModule::OnStatusAdded(StatusModule&, StatusKind status, float)
{
    if (!IsCrowdControl(status)) {
        return;
    }
    for (const Ref<Ability>& ability : std::vector(_abilities)) {
        const bool isCut =
            IsIn(ability->state, {AbilityState::RUNNING, AbilityState::CHANNELING, AbilityState::INTERRUPTED});
        // Running, channeling and interrupted abilities start a new cooldown, while a cast that is
        // merely queued keeps its place.
        if (isCut) {
            RestartCooldown(ability->config->BtName());
        }
        // A silence holds the new cooldown until it ends.
        const bool isActiveCooldown =
            ability->config->mode == AbilityMode::ACTIVE && ability->state == AbilityState::COOLINGDOWN;
        // The state was read after the restart above, so this holds both a cooldown that was
        // already running and one that the silence itself has just caused. Stun and fear let the
        // cooldown run.
        if (status == StatusKind::SILENCE && isActiveCooldown) {
            PauseCooldown(*ability);
        }
    }
}

void AbilityModule::OnStatusEnded(StatusModule&, StatusKind status)
{
    // Only a silence pauses cooldowns, so the end of a stun or of fear has nothing to resume.
    if (status != StatusKind::SILENCE) {
        return;
    }
    for (const Ref<Ability>& ability : std::vector(_abilities)) {
        if (ability->config->mode == AbilityMode::ACTIVE && ability->state == AbilityState::COOLINGDOWN) {
            ResumeCooldown(*ability);
        }
    }
}

// Serves added and edited buffs, and removed ones through OnBuffRemoved. The buff only tells which
// stat has changed; the value comes from the stat module, so its total counts and not this one
// buff.
void AbilityModule::OnBuffChanged(StatModule&, Buff& buff)
{
    if (buff.StatIndex() != static_cast<int>(StatType::ABILITY_COOLDOWN)) {
        return;
    }
    for (const Ref<Ability>& ability : std::vector(_abilities)) {
        if (ability->config->mode != AbilityMode::ACTIVE) {
            continue;
        }
        ability->UpdatedCooldownTimer(CooldownStat());
        abilityCooldownUpdated.Execute(*this, *ability->config);
        abilityCurrentTimeUpdated.Execute(*this, *ability->config);
    }
}

void AbilityModule::OnBuffRemoved(StatModule& module, Buff& buff, bool)
{
    OnBuffChanged(module, buff);
}

// Takes the dead soldier's requests out of the team's mana queue. The check for life in
// TryUsingAbility keeps it from making new ones.
void AbilityModule::OnKilled(HealthModule&)
{
    if (_abilityModel) {
        _abilityModel->ClearManaQueue(owner->teamName, owner->id);
    }
}

// Waves and pauses

void AbilityModule::OnWaveEnded()
{
    // Raised before the loop, because Cancel and StartCooldown read it for each ability they
    // handle below.
    _wavePaused = true;
    for (const Ref<Ability>& ability : std::vector(_abilities)) {
        if (ability->state == AbilityState::COOLINGDOWN) {
            // The share is negative, so the wave change sets a running cooldown back: a constant
            // of 0.2 would pass -0.2.
            ability->ChangeCurrentTime(-Constant(ABILITY_TRANSITION_VIGOR_DEBUFF), 0, CooldownStat());
            PauseCooldown(*ability);
            continue;
        }
        // Noted before the cancel, which overwrites the state. It decides below whether the share
        // for a channeled or for a used ability is given back.
        const bool wasChanneling = ability->IsChanneling();
        // What neither channels nor runs is left as it is, and so is an ability whose config lets
        // it run on through the transition.
        if ((!wasChanneling && !ability->IsRunning()) || ability->config->runOnTransition) {
            continue;
        }
        // The pause is on, so the cancel is not announced and the new cooldown starts paused.
        Cancel(ability->config->BtName());
        const float givenBack = wasChanneling ? Constant(ABILITY_TRANSITION_PERCENT_IF_CHANNELED)
                                              : Constant(ABILITY_TRANSITION_PERCENT_IF_USED);
        ability->ChangeCurrentTime(givenBack, 0, CooldownStat());
        PauseCooldown(*ability);
    }
}

void AbilityModule::OnWaveStart()
{
    for (const Ref<Ability>& ability : std::vector(_abilities)) {
        if (ability->state == AbilityState::COOLINGDOWN) {
            // Both signals go out before the timer moves again, so a handler that reads the time
            // gets the value at which the cooldown was held.
            abilityCooldownResumed.Execute(*this, *ability->config);
            abilityCurrentTimeUpdated.Execute(*this, *ability->config);
            ability->ResumeTimer();
        }
    }
    _wavePaused = false;
}

// Unlike OnWaveEnded, this shifts no times and cancels nothing. It keeps its own flag and leaves
// _wavePaused as it was.
void AbilityModule::Pause()
{
    modulePaused = true;
    for (const Ref<Ability>& ability : std::vector(_abilities)) {
        PauseCooldown(*ability);
    }
}

void AbilityModule::Resume()
{
    modulePaused = false;
    for (const Ref<Ability>& ability : std::vector(_abilities)) {
        ResumeCooldown(*ability);
    }
}

// Resumes the timers as Resume does, but leaves modulePaused untouched.
void AbilityModule::OnAgentDeployed()
{
    for (const Ref<Ability>& ability : std::vector(_abilities)) {
        ResumeCooldown(*ability);
    }
}

// Has no effect until the modules are bound, as the archetype module is null before that.
void AbilityModule::ApplyPassiveAbilityTag()
{
    for (const Ref<Ability>& ability : std::vector(_abilities)) {
        if (ability->config->mode != AbilityMode::PASSIVE || !_archetypeModule) {
            continue;
        }
        _archetypeModule->AddTag(AbilityHelper::PASSIVE_ABILITY_TAG);
        // The rules see the tag within this very step.
        if (_behaviourModule && _environment) {
            _behaviourModule->Update(*_environment);
        }
    }
}

// Buffs

void AbilityModule::AddBuff(int requestId, Quillon::Agent& agent, int buffId, int buffStatIndex, bool isRemovable,
                            bool isDuplicable, bool isBuff, float statFlatValue, float statPercentValue, float duration,
                            bool bypassFeedback, bool hideInHealthbar)
{
    const Ref<StatModule> stats = agent.GetModule<StatModule>();
    if (!stats) {
        LiveLogger::LogError(owner->Name() + " can't receive buff because has no StatModule");
        return;
    }
    const StatModule::BuffRequest request(&agent, buffId, buffStatIndex, isRemovable, isDuplicable, isBuff,
                                          bypassFeedback, statFlatValue, statPercentValue, duration, hideInHealthbar);
    // The buff takes hold at once in either case. What differs below is when its request is handed
    // to the stat module.
    stats->ApplyBuffRequest(request);
    if (requestId != StatModule::NO_REQUEST_ID) {
        // While a distribution with this id is open, the request is held back. If distribution 7
        // reaches two agents, two requests wait under 7 until BuffDebuffDistributionEnded passes
        // them on. An id that is not open falls through and is handed over right away.
        if (std::vector<StatModule::BuffRequest>* held = _trackedBuffDebuffs.Find(requestId)) {
            held->push_back(request);
            return;
        }
    }
    stats->AddBuffRequest(request);
}

// The same as AddBuff without a request id, so the request is never held back for a distribution.
void AbilityModule::AddBuffRequest(Quillon::Agent& agent, int buffId, int buffStatIndex, bool isRemovable,
                                   bool isDuplicable, bool isBuff, float statFlatValue, float statPercentValue,
                                   float duration, bool bypassFeedback, bool hideInHealthbar)
{
    const Ref<StatModule> stats = agent.GetModule<StatModule>();
    if (!stats) {
        LiveLogger::LogError(owner->Name() + " can't receive buff request because has no StatModule");
        return;
    }
    const StatModule::BuffRequest request(&agent, buffId, buffStatIndex, isRemovable, isDuplicable, isBuff,
                                          bypassFeedback, statFlatValue, statPercentValue, duration, hideInHealthbar);
    stats->ApplyBuffRequest(request);
    stats->AddBuffRequest(request);
}

void AbilityModule::DistributeBuffDebuff(const StatModule::DistributionRequest& request, Quillon::AgentSet* agentSet)
{
    // A distribution that is still open is not started a second time under the same id.
    if (_trackedBuffDebuffs.Contains(request.requestID)) {
        return;
    }
    // The empty entry must exist before the signal is raised, because AddBuff holds requests only
    // for an id it finds here.
    _trackedBuffDebuffs.Set(request.requestID, {});
    buffDistributionRequired.Execute(request, agentSet);
}

void AbilityModule::BuffDebuffDistributionEnded(int requestId)
{
    const std::vector<StatModule::BuffRequest>* held = _trackedBuffDebuffs.Find(requestId);
    if (!held) {
        return;
    }
    // Copied out because removing the entry destroys the list. The entry goes before the loop, so
    // nothing that the loop sets off can still add to this distribution.
    const std::vector<StatModule::BuffRequest> requests = *held;
    _trackedBuffDebuffs.Remove(requestId);
    for (const StatModule::BuffRequest& request : requests) {
        // A request without an agent, or whose agent has no stat module, is dropped without a log.
        const Ref<StatModule> stats = request.agent ? request.agent->GetModule<StatModule>() : nullptr;
        if (stats) {
            stats->AddBuffRequest(request);
        }
    }
}

// Queries

Ability* AbilityModule::GetAbilityByBtName(std::string_view btName) const
{
    // An unknown name is logged as an error, so this is not meant for probing whether an ability
    // exists. The pointer returned owns nothing; a method that uses it after raising a signal
    // takes a Ref first.
    const Ref<Ability>* ability = _btNameToAbility.Find(btName);
    if (!ability) {
        LiveLogger::LogError(fmt::format("{} has not ability registred for btName {}", owner->Name(), btName));
        return nullptr;
    }
    if (!*ability) {
        LiveLogger::LogError(fmt::format("{} has registred a null ability for btName {}", owner->Name(), btName));
    }
    return ability->Get();
}

const AbilityConfig* AbilityModule::GetAbilityConfigByMode(AbilityMode mode) const
{
    const Ability* ability = GetAbilityByMode(mode);
    return ability ? ability->config.Get() : nullptr;
}

AbilityState AbilityModule::GetAbilityState(AbilityMode mode) const
{
    const Ability* ability = GetAbilityByMode(mode);
    // NONE stands for a mode without an ability, which is why TryUsingAbilityAutomatically leaves
    // that state out.
    return ability ? ability->state : AbilityState::NONE;
}

std::optional<AbilityMode> AbilityModule::GetAbilityModeByBtName(std::string_view btName) const
{
    const Ability* ability = GetAbilityByBtName(btName);
    return ability ? std::optional(ability->config->mode) : std::nullopt;
}

float AbilityModule::GetAbilityTimerDuration(std::string_view btName) const
{
    const Ability* ability = GetAbilityByBtName(btName);
    return ability ? ability->TimerDuration() : 0.0f;
}

float AbilityModule::GetAbilityTimerDuration(AbilityMode mode) const
{
    // The mode must have an ability here, as in the other timer queries by mode. The queries by
    // name return zero when there is none.
    return GetAbilityByMode(mode)->TimerDuration();
}

float AbilityModule::GetAbilityCurrentTime(std::string_view btName) const
{
    const Ability* ability = GetAbilityByBtName(btName);
    return ability ? ability->CurrentTime() : 0.0f;
}

float AbilityModule::GetAbilityCurrentTime(AbilityMode mode) const
{
    return GetAbilityByMode(mode)->CurrentTime();
}

float AbilityModule::GetAbilityTimeLeft(AbilityMode mode) const
{
    return GetAbilityByMode(mode)->TimeLeft();
}

float AbilityModule::GetAbilityDuration(std::string_view btName) const
{
    const Ability* ability = GetAbilityByBtName(btName);
    return ability ? ability->config->abilityDuration : 0.0f;
}

float AbilityModule::GetAbilityDuration(AbilityMode mode) const
{
    return GetAbilityByMode(mode)->config->abilityDuration;
}

const AbilityConfig* AbilityModule::GetRunningAbilityConfig() const
{
    for (const Ref<Ability>& ability : _abilities) {
        // A channel counts as running. If several abilities qualify, the first in the order of the
        // configs is returned.
        if (ability->IsChanneling() || ability->IsRunning()) {
            return ability->config.Get();
        }
    }
    return nullptr;
}

bool AbilityModule::ActiveRunning() const
{
    const AbilityConfig* running = GetRunningAbilityConfig();
    return running && running->mode == AbilityMode::ACTIVE;
}

// Life cycle

void AbilityModule::Reset()
{
    // Ends the abilities and lets go of the signals, but keeps the cached modules, the model and
    // the constants, which OnDispose clears as well.
    AbstractModule::Reset();
    if (_abilityModel) {
        _abilityModel->manaUpdated.UnbindAll(this);
    }
    for (const Ref<Ability>& ability : _abilities) {
        ability->Dispose();
    }
    _abilities.clear();
    for (AbilitySignal* signal :
         {&abilityCooldownStarted, &abilityCooldownUpdated, &abilityCooldownEnded, &abilityChannelStarted,
          &abilityCancelled, &abilityInterrupted, &abilityStarted, &abilityEnded}) {
        signal->Dispose();
    }
    UnbindModules();
    // The module may have no owner at this point, so the handler that waits for modules is taken
    // off only if there is one.
    if (owner) {
        owner->moduleAdded.UnbindAll(this);
    }
    StopAutoCastDelay();
}

void AbilityModule::OnDispose()
{
    AbstractModule::OnDispose();
    if (_abilityModel) {
        // Unbinding needs the model, so it comes before the pointer is cleared further down.
        _abilityModel->manaUpdated.UnbindAll(this);
    }
    for (const Ref<Ability>& ability : _abilities) {
        ability->Dispose();
    }
    _abilities.clear();
    _interruptedAbilities.clear();
    for (AbilitySignal* signal : {&abilityCooldownStarted, &abilityCooldownUpdated, &abilityCurrentTimeUpdated,
                                  &abilityCooldownPaused, &abilityCooldownResumed, &abilityCooldownEnded,
                                  &abilityWaitingForQueue, &abilityReady, &abilityChannelStarted, &abilityChannelEnded,
                                  &abilityInterrupted, &abilityCancelled, &abilityStarted, &abilityEnded}) {
        signal->Dispose();
    }
    buffDistributionRequired.Dispose();
    _trackedBuffDebuffs.Clear();
    _btNameToAbility.Clear();
    _modeToAbility.Clear();
    // Must come before the module pointers are cleared: with null pointers it would skip every
    // signal and leave the handlers bound.
    UnbindModules();
    _constants.Clear();
    _statModule = nullptr;
    _statusModule = nullptr;
    _archetypeModule = nullptr;
    _behaviourModule = nullptr;
    _feedbackModule = nullptr;
    _healthModule = nullptr;
    _abilityModel = nullptr;
    StopAutoCastDelay();
}

} // namespace Halberd
