/*
 * Applies animation, effect, marker and health changes to soldiers from a behaviour tree. Nodes
 * whose change must be undone bind to the tree's interruption, and mostly to its termination too,
 * in Start, apply the change in Complete and revert it in Interrupt or Terminate. Two nodes wait
 * instead: one for effects to end, one for a soldier to stand still. Their Start binds a module
 * event and records progress, the event handler updates it, and Complete returns false until it is
 * satisfied. One node can serve several running agents, so such progress is kept in tables keyed
 * by agent.
 */
#include "game/battle/nodes/art/PresentationNodes.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/world/Environment.h"
#include "base/math/Vector.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/WeaponSmartObjectComponent.h"
#include "game/battle/modules/WeaponFxModule.h"
#include "game/battle/nodes/AgentOperands.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "game/helpers/battle/TagHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

using Quillon::WarnOn;

} // namespace

// Follows the chain from the agent's smart-object module to the object on the weapon layer and
// then to its weapon component. A break in that chain still returns true, so an unarmed agent does
// not hold up PlayMuzzleFlashFxActionNode, which returns this result from its Complete. Only an
// invalid running agent gives false.
bool AbstractMuzzleFlashFxActionNode::ActivateMuzzleFlashFx(bool active)
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return false;
    }
    const Ref<Quillon::SmartObjectModule> smartObjects =
        GetModuleFromAgent<Quillon::SmartObjectModule>(&CurrentAgent());
    const Ref<Quillon::SmartObject> weapon =
        smartObjects ? smartObjects->GetCurrentSmartObject(SmartObjectHelper::WEAPON_LAYER) : nullptr;
    if (const Ref<WeaponSmartObjectComponent> component =
            weapon ? weapon->GetComponent<WeaponSmartObjectComponent>() : nullptr) {
        component->ActivateMuzzleFlashes(active);
    }
    return true;
}

void PlayMuzzleFlashFxActionNode::Start()
{
    // Both bindings are needed because Interrupt and Terminate are where the flashes are switched
    // off again.
    BindTreeInteruption();
    BindTreeTerminate();
}

void AbstractSetLookAtActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

// The flag goes straight to StopLookAtSystem, so true suspends the look-at and false gives it
// back. Complete of the derived node passes true, its Interrupt and Terminate pass false.
void AbstractSetLookAtActionNode::SetBlendedLookat(bool active)
{
    const Ref<Quillon::Agent> soldier = TargetOrSelf(0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return;
    }
    if (const Ref<SoldierAnimationModule> animation = GetModuleFromAgent<SoldierAnimationModule>(soldier.Get())) {
        animation->StopLookAtSystem(active);
    }
}

bool PlayShootingFxActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return true;
    }
    if (const Ref<WeaponFxModule> fx = GetModuleFromAgent<WeaponFxModule>(&CurrentAgent())) {
        fx->ActivateShootingFX(Parameter<bool>(0), false);
    }
    return true;
}

void SetBulletReflectionFxActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

bool SetBulletReflectionFxActionNode::Complete()
{
    // An absent soldier ends the node quietly, while one that is given but unusable is reported by
    // the check below.
    if (!HasParameter<Quillon::Agent>(1)) {
        return true;
    }
    const Ref<Quillon::Agent> soldier = Parameter<Quillon::Agent>(1);
    if (!RequireValidParameter(1, WarnOn::CONSOLE)) {
        return true;
    }
    const bool returnToSender = HasParameter<bool>(2) && Parameter<bool>(2);
    if (const Ref<WeaponFxModule> fx = GetModuleFromAgent<WeaponFxModule>(soldier.Get())) {
        SetBulletReflectionFx(*fx, Parameter<bool>(0), returnToSender);
    }
    return true;
}

// Both flags are written together, so no call can leave returnToSender over from an earlier one.
void SetBulletReflectionFxActionNode::SetBulletReflectionFx(WeaponFxModule& fx, bool isReflecting, bool returnToSender)
{
    fx.isReflecting = isReflecting;
    fx.returnToSender = returnToSender;
}

// Serves both Interrupt and Terminate. Running it twice is harmless, since it only writes false to
// both flags, and unlike Complete it does not warn about an unusable soldier.
void SetBulletReflectionFxActionNode::Stop()
{
    if (!HasParameter<Quillon::Agent>(1)) {
        return;
    }
    const Ref<Quillon::Agent> soldier = Parameter<Quillon::Agent>(1);
    if (const Ref<WeaponFxModule> fx = GetModuleFromAgent<WeaponFxModule>(soldier.Get())) {
        SetBulletReflectionFx(*fx, false, false);
    }
}

template <class FxModule>
bool AbstractStopFxActionNode<FxModule>::Complete()
{
    // The base class depends on FxModule, so its members are reached through this, and the
    // template keyword is needed for the explicit type argument to parse.
    const std::string fxPath = this->template Parameter<std::string>(0);
    const Quillon::AgentList targets = AgentsWithBodyParameter(*this, 1);
    if (!this->RequireValidParameter(1, WarnOn::CONSOLE)) {
        return true;
    }
    for (const Ref<Quillon::Agent>& target : targets) {
        StopFx(*target, fxPath);
    }
    return true;
}

template <class FxModule>
void AbstractStopFxActionNode<FxModule>::StopFx(Quillon::Agent& agent, const std::string& fxPath)
{
    if (const Ref<FxModule> fx = this->template GetModuleFromAgent<FxModule>(&agent)) {
        fx->StopInGameFxBehaviour(fxPath);
    }
}

// The member bodies are defined in this source file, so other files can link only against the
// instantiations listed here. A stop node for another module type needs its own line.
template class AbstractStopFxActionNode<AbilityFxModule>;
template class AbstractStopFxActionNode<OrderFxModule>;

bool StopMuzzleFlashFxActionNode::Complete()
{
    // The result is dropped on purpose of flow: this node finishes even when the running agent is
    // invalid, unlike the play node.
    ActivateMuzzleFlashFx(false);
    return true;
}

void WaitFxEndActionNode::Start()
{
    // Each running agent keeps its own path: another agent's start must not change what this one waits for.
    Wait& wait = _agentIdToEndedFxCount.Current();
    // Counts from an earlier run are dropped first. If the targets then prove invalid, the list
    // stays empty and Complete finishes at once, having nothing to wait for.
    wait.counts.clear();
    wait.fxPath = Parameter<std::string>(0);
    const int total = HasParameter<int>(2) ? Parameter<int>(2) : 1;
    const Quillon::AgentList targets = AgentsWithBodyParameter(*this, 1);
    if (!RequireValidParameter(1, WarnOn::LOGGER)) {
        return;
    }
    for (const Ref<Quillon::Agent>& target : targets) {
        ListenToFxEnded(*target, _agentIdToEndedFxCount.Current(), total);
    }
}

// Adds one count per target. With a total of 2, a target already running the effect starts at 0 of
// 2 and gets the listener. A target without the module or the running effect is entered as 2 of 2,
// because no ending would arrive to complete it.
void WaitFxEndActionNode::ListenToFxEnded(Quillon::Agent& target, Wait& wait, int total)
{
    const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(&target);
    if (!fx || !fx->IsInGameFxBehaviourRunning(wait.fxPath)) {
        wait.counts.push_back({.agentId = target.id, .current = total, .total = total});
        return;
    }
    fx->fxEnded.Bind({this, &WaitFxEndActionNode::OnFxEnded});
    wait.counts.push_back({.agentId = target.id, .current = 0, .total = total});
}

// One ending can serve several running agents, so every wait is searched, not just one. If two
// agents wait for the same path on soldier 7, a single ending raises both counts. The path must
// match because the event also carries the names of other effects. A count may rise past its
// total, which is why the other methods compare with less-than or at-least and not equality.
void WaitFxEndActionNode::OnFxEnded(AbilityFxModule& module, const std::string& path)
{
    const Quillon::AgentId ownerId = module.owner->id;
    for (auto& [waitingId, wait] : _agentIdToEndedFxCount) {
        if (wait.fxPath != path) {
            continue;
        }
        for (EndedFxCount& count : wait.counts) {
            if (count.agentId == ownerId) {
                ++count.current;
            }
        }
    }
    ReleaseIfSatisfied(module);
}

// Polled from Complete, because an effect can stop, or its soldier disappear, without the event
// firing, and the wait would then never finish. For example, a count at 1 of 3 jumps to 3 of 3
// once the effect is no longer running.
void WaitFxEndActionNode::CountStoppedEffects(Wait& wait)
{
    const Handle<Quillon::Environment>& world = CurrentAgent().GetEnvironment();
    for (EndedFxCount& count : wait.counts) {
        if (count.current >= count.total) {
            continue;
        }
        const Ref<Quillon::Agent> target = world ? world->GetAgentById(count.agentId) : nullptr;
        const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(target.Get());
        if (!fx || !fx->IsInGameFxBehaviourRunning(wait.fxPath)) {
            count.current = count.total;
            // Without a module there is nothing left to unbind from.
            if (fx) {
                ReleaseIfSatisfied(*fx);
            }
        }
    }
}

// The node has one listener on a module for all its running agents. A single unfinished count on
// that soldier, whatever its path, therefore keeps it bound; unbinding earlier would lose endings
// another agent still needs.
void WaitFxEndActionNode::ReleaseIfSatisfied(AbilityFxModule& module)
{
    const Quillon::AgentId ownerId = module.owner->id;
    for (const auto& [waitingId, wait] : _agentIdToEndedFxCount) {
        for (const EndedFxCount& count : wait.counts) {
            if (count.agentId == ownerId && count.current < count.total) {
                return;
            }
        }
    }
    module.fxEnded.Unbind({this, &WaitFxEndActionNode::OnFxEnded});
}

bool WaitFxEndActionNode::Complete()
{
    Quillon::Agent& agent = CurrentAgent();
    Wait* wait = _agentIdToEndedFxCount.Find(agent.id);
    // No entry means this agent has no wait on record, so there is nothing to hold it for.
    if (!wait) {
        return true;
    }
    CountStoppedEffects(*wait);
    wait = _agentIdToEndedFxCount.Find(agent.id);
    // Every target must reach its total; one unfinished target keeps the node running.
    for (const EndedFxCount& count : wait->counts) {
        if (count.current < count.total) {
            return false;
        }
    }
    // Dropping the entry also takes this agent out of the searches in OnFxEnded and
    // ReleaseIfSatisfied.
    _agentIdToEndedFxCount.Forget(agent);
    return true;
}

void ShowOrderSelectionActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

bool ShowOrderSelectionActionNode::Complete()
{
    const Ref<Quillon::Agent> soldier = Parameter<Quillon::Agent>(0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return true;
    }
    if (const Ref<FeedbackModule> feedback = GetModuleFromAgent<FeedbackModule>(soldier.Get())) {
        feedback->ShowOrderSelection();
    }
    return true;
}

// Runs when the tree is interrupted or ends, by which time the soldier may be missing or without a
// body. Each of those cases returns quietly instead of warning as Complete does.
void ShowOrderSelectionActionNode::HideOrderSelection()
{
    if (!HasParameter<Quillon::Agent>(0)) {
        return;
    }
    const Ref<Quillon::Agent> soldier = Parameter<Quillon::Agent>(0);
    if (!soldier || !soldier->HasBody()) {
        return;
    }
    if (const Ref<FeedbackModule> feedback = GetModuleFromAgent<FeedbackModule>(soldier.Get())) {
        feedback->HideOrderSelection();
    }
}

bool HideOrderSelectionActionNode::Complete()
{
    const Ref<Quillon::Agent> soldier = Parameter<Quillon::Agent>(0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    if (const Ref<FeedbackModule> feedback = soldier ? FindFeedbackModule(*soldier) : nullptr) {
        feedback->HideOrderSelection();
    }
    return true;
}

Ref<FeedbackModule> HideOrderSelectionActionNode::FindFeedbackModule(const Quillon::Agent& agent)
{
    if (const Handle<FeedbackModule>* cached = _agentIdToFeedbackModule.Find(agent.id)) {
        return cached->Lock();
    }
    const Ref<FeedbackModule> feedback = agent.GetModule<FeedbackModule>();
    // Only a module that was found is stored. Caching a null would make the lookup above return it
    // from then on, even after the soldier gained a module.
    if (feedback) {
        _agentIdToFeedbackModule.Set(agent.id, feedback.Get());
    }
    return feedback;
}

void HideOrderSelectionActionNode::OnDispose()
{
    // This table is not constructed with the node, unlike the PerAgent tables, so it is emptied by
    // hand here.
    _agentIdToFeedbackModule.Clear();
}

void SetStrafingActionNode::Start()
{
    BindTreeTerminate();
    BindTreeInteruption();
}

bool SetStrafingActionNode::Complete()
{
    if (!IsCurrentAgentValid()) {
        FailInvalidParameter(0, WarnOn::LOGGER);
        return true;
    }
    Quillon::Agent& agent = CurrentAgent();
    const Ref<Quillon::ArchetypeModule> archetype = agent.GetModule<Quillon::ArchetypeModule>();
    // A soldier being placed returns before anything is saved or changed, so this run adds nothing
    // for ResetSetWantStraf to restore.
    if (archetype && archetype->HasTag(TagHelper::PLACEMENT)) {
        return true;
    }
    const bool wish = Parameter<bool>(0);
    if (const Ref<SoldierAnimationModule> animation = GetModuleFromAgent<SoldierAnimationModule>(&agent)) {
        // The old wish must be read before the new one is set, or the reset would restore the new
        // one. If the soldier did not want to strafe and the parameter is true, false is saved
        // here and put back later.
        _agentIdToPreviousStraffingState.For(agent) = animation->wantStraf();
        animation->SetWantStraf(wish);
    }
    return true;
}

void SetStrafingActionNode::ResetSetWantStraf()
{
    Quillon::Agent* agent = FindCurrentAgent();
    std::optional<bool>* previous = agent ? _agentIdToPreviousStraffingState.Find(agent->id) : nullptr;
    // There may be no entry for the agent, or an entry whose optional was never filled; neither
    // has a wish to restore.
    if (!previous || !*previous) {
        return;
    }
    if (const Ref<SoldierAnimationModule> animation = GetModuleFromAgent<SoldierAnimationModule>(agent)) {
        animation->SetWantStraf(**previous);
        // Forgetting the saved wish makes the restore happen once, so a second call finds nothing
        // and cannot overwrite a later change.
        _agentIdToPreviousStraffingState.Forget(*agent);
    }
}

void SetSprintActionNode::Start()
{
    // Only interruption is bound, so the sprint wish stays in place when the tree ends normally.
    BindTreeInteruption();
    // The list must hold only the soldiers touched by this run, since Interrupt resets everyone in
    // it.
    sprintAgentByagentId.Current().clear();
}

bool SetSprintActionNode::Complete()
{
    if (!IsCurrentAgentValid()) {
        FailInvalidParameter(0, WarnOn::LOGGER);
        return true;
    }
    const bool wish = Parameter<bool>(0);
    // Without parameter 1 the wish goes to the running agent. A parameter that is present but does
    // not hold agents ends the node without changing anyone.
    if (!ParametersExist(1)) {
        SetWantSprint(CurrentAgent(), wish);
        return true;
    }
    if (!HoldsAgents(*this, 1)) {
        return true;
    }
    const Quillon::AgentList soldiers = AgentsParameter(*this, 1);
    if (!RequireValidParameter(1, WarnOn::LOGGER)) {
        return true;
    }
    for (const Ref<Quillon::Agent>& soldier : soldiers) {
        SetWantSprint(*soldier, wish);
    }
    return true;
}

void SetSprintActionNode::SetWantSprint(Quillon::Agent& agent, bool wish)
{
    // The soldier is recorded under the running agent, whether or not it has an animation module;
    // Interrupt looks the module up again and skips those without one.
    sprintAgentByagentId.Current().push_back(Ref(&agent));
    if (const Ref<SoldierAnimationModule> animation = GetModuleFromAgent<SoldierAnimationModule>(&agent)) {
        animation->SetWantSprint(wish);
    }
}

// Sets the wish to false for every recorded soldier, whatever it was before; unlike strafing, no
// earlier value is saved.
void SetSprintActionNode::Interrupt()
{
    const Quillon::AgentList soldiers = sprintAgentByagentId.Current();
    for (const Ref<Quillon::Agent>& soldier : soldiers) {
        if (const Ref<SoldierAnimationModule> animation = GetModuleFromAgent<SoldierAnimationModule>(soldier.Get())) {
            animation->SetWantSprint(false);
        }
    }
}

void StopSoldierActionNode::Start()
{
    const Ref<Quillon::Agent> soldier = TargetOrSelf(0);
    if (!RequireValidParameter(0, WarnOn::LOGGER)) {
        return;
    }
    // The stopped soldier may differ from the running agent, so Complete needs this link to find
    // the right stop flag.
    _currentAgentIdToUpdatedAgentId.Current() = soldier->id;
    const Ref<SoldierAnimationModule> animation = GetModuleFromAgent<SoldierAnimationModule>(soldier.Get());
    if (!animation) {
        LiveLogger::LogWarning("Stop and Wait node only works on an soldier with a strafing module.");
        Fail();
        // Marking the soldier as stopped lets Complete finish; a false flag would never be raised,
        // as no listener is bound.
        _agentIsStopped.Set(soldier->id, true);
        return;
    }
    // The flag is written before the listener is bound and the stop requested. If the event fired
    // during StopSoldier, a later write here would replace its true with false and the wait would
    // not end. Binding before StopSoldier likewise keeps an immediate event from being missed.
    _agentIsStopped.Set(soldier->id, animation->animatorIsInStoppedState());
    if (!animation->animatorIsInStoppedState()) {
        animation->soldierMovementStopped.Bind({this, &StopSoldierActionNode::SoldierStopped});
        animation->StopSoldier();
    }
}

// Fires once per request: it raises the flag under the soldier's own id, the key Start used, and
// then unbinds itself.
void StopSoldierActionNode::SoldierStopped(SoldierAnimationModule& module)
{
    _agentIsStopped.Set(module.owner->id, true);
    module.soldierMovementStopped.Unbind({this, &StopSoldierActionNode::SoldierStopped});
}

// Goes from the running agent to the soldier's id and from there to its stop flag, failing if
// either is missing. A raised flag is not enough: the node also waits while a turn on the spot is
// pending.
bool StopSoldierActionNode::Complete()
{
    Quillon::Agent& agent = CurrentAgent();
    const std::optional<Quillon::AgentId>* soldierId = _currentAgentIdToUpdatedAgentId.Find(agent.id);
    const bool* isStopped = soldierId && *soldierId ? _agentIsStopped.Find(**soldierId) : nullptr;
    if (!isStopped) {
        Fail();
        return true;
    }
    if (!*isStopped) {
        return false;
    }
    const Handle<Quillon::Environment>& world = agent.GetEnvironment();
    const Ref<Quillon::Agent> soldier = world ? world->GetAgentById(**soldierId) : nullptr;
    const Ref<SoldierAnimationModule> animation = GetModuleFromAgent<SoldierAnimationModule>(soldier.Get());
    // The soldier is fetched again by id because it may have gone since Start. With no module left
    // to ask about turning, the wait ends.
    if (!animation) {
        return true;
    }
    if (animation->IsWaitingTurnOnSpot()) {
        return false;
    }
    animation->CancelTurnOnSpot();
    return true;
}

// Describes the agent passed in, not the soldier recorded by Start. Without a path and without a
// pending turn the text is "Path : Null. turn on spot ? false".
std::string StopSoldierActionNode::SpecialLog(Quillon::Agent& agent)
{
    std::string path = "Path : Null";
    const Ref<Quillon::LocomotionModule> locomotion = agent.GetModule<Quillon::LocomotionModule>();
    if (locomotion && locomotion->CurrentPath()) {
        const auto waypoints = locomotion->CurrentPath()->PresentNodes();
        // The empty test has to come first, since back() on an empty list is undefined.
        path = waypoints.empty() ? "Path : No Nodes"
                                 : "Path : Final Destination : " + Math::ToText(waypoints.back()->content);
    }
    const Ref<SoldierAnimationModule> animation = agent.GetModule<SoldierAnimationModule>();
    const bool isTurning = animation && animation->IsWaitingTurnOnSpot();
    return fmt::format("{}. turn on spot ? {}", path, isTurning);
}

bool StopBlendedLookAtActionNode::Complete()
{
    SetBlendedLookat(true);
    return true;
}

bool SetCoverToCoverActionNode::Complete()
{
    if (!IsCurrentAgentValid()) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
        return true;
    }
    if (const Ref<MoveAnimationModule> move = GetModuleFromAgent<MoveAnimationModule>(&CurrentAgent())) {
        // The node binds no tree event and saves no earlier value, so this setting stays after the
        // tree ends.
        move->SetUpdate(Parameter<bool>(0));
    }
    return true;
}

bool SetHpActionNode::Complete()
{
    const Ref<Quillon::Agent> soldier = TargetOrSelf(0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return true;
    }
    if (const Ref<HealthModule> health = GetModuleFromAgent<HealthModule>(soldier.Get())) {
        // The number replaces the current health and is not added to it, and nothing here restores
        // the old value later.
        health->SetHealth(NumberParameter(1));
    }
    return true;
}

} // namespace Halberd
