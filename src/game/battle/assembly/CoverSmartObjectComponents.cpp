/*
 * Follows an agent to a cover spot and applies the spot's effects once it has arrived. Activate
 * records the agent, publishes the spot on its blackboard and listens for the end of its movement;
 * arrival leads to TryPutAgentOnCover, which runs coverReached and then ApplyCoverOnAgent. Moving
 * away clears the arrival and starts the listening again, until Deactivate or the agent's death
 * frees the spot. The shared state is _currentAgent, the occupant or the one on its way, and
 * _isCoverReached. Subclasses supply the blackboard key and the effects.
 */
#include "game/battle/assembly/CoverSmartObjectComponents.h"

#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/CoverLogger.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/battle/ArchetypeHelper.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"

#include <fmt/format.h>

namespace Halberd {

AbstractCoverSmartObjectComponent::AbstractCoverSmartObjectComponent(Quillon::SmartObject& smartObject)
    : _smartObject(&smartObject)
{
}

Ref<AbstractCoverSmartObjectComponent>
AbstractCoverSmartObjectComponent::GetComponentFromSmartObject(const Quillon::SmartObject& smartObject)
{
    // A missing component is logged and null is returned, so callers still have to check the
    // result.
    Ref<AbstractCoverSmartObjectComponent> component = smartObject.GetComponent<AbstractCoverSmartObjectComponent>();
    if (!component) {
        LiveLogger::LogError("AbstractCoverSmartObjectComponent cannot be null on " + smartObject.ToString());
    }
    return component;
}

Ref<Quillon::SmartObject> AbstractCoverSmartObjectComponent::smartObject() const
{
    return _smartObject.Get();
}

Vector3 AbstractCoverSmartObjectComponent::coverPosition() const
{
    // Without a smart object the answer is the origin, which a caller cannot tell from a spot that
    // really lies there.
    return _smartObject ? _smartObject->Position() : Math::ZERO;
}

bool AbstractCoverSmartObjectComponent::IsOccupiedByAnotherAgent(const Quillon::Agent& agent) const
{
    // False for a free spot as well as for one held by this very agent.
    return _currentAgent && _currentAgent.Get() != &agent;
}

bool AbstractCoverSmartObjectComponent::IsClose(const Quillon::Agent& agent) const
{
    if (!agent.HasBody() || !_smartObject || !_smartObject->actor) {
        return false;
    }
    const Vector3 coverScenePosition = _smartObject->actor->transform.Position();
    // The limit is compared with the squared distance, which saves a square root; a limit of 0.25
    // would admit half a unit. A distance equal to the limit counts as close.
    return Math::DistanceSquared(agent.actor->position, coverScenePosition) <= AnimatorHelper::WALK_PRECISION;
}

void AbstractCoverSmartObjectComponent::Activate(Quillon::Agent& agent)
{
    // This must come first, because TryPutAgentOnCover and the listeners below read the occupant
    // from here.
    _currentAgent = &agent;
    if (const Ref<Quillon::BlackboardModule> blackboard = agent.GetModule<Quillon::BlackboardModule>()) {
        blackboard->data->Set<Quillon::SmartObject>(_blackboardKey(), _smartObject.Get());
    }

    const Ref<Quillon::LocomotionModule> locomotion = agent.GetModule<Quillon::LocomotionModule>();
    // There are three cases. An agent under way is awaited at the end of its path, one already
    // standing at the spot is placed at once, and one standing elsewhere is awaited from its next
    // move.
    if (locomotion && locomotion->Running()) {
        ListenToArrival(*locomotion);
    } else if (IsClose(agent)) {
        TryPutAgentOnCover();
    } else {
        WaitForArrival(agent);
    }

    if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
        health->killed.Bind({this, &AbstractCoverSmartObjectComponent::OnKilled});
    }
}

// Takes back whatever Activate and the later steps may have bound, whichever stage the agent had
// reached. A listener added elsewhere in this class needs its Unbind here, or it would go on
// firing for an agent that has left.
void AbstractCoverSmartObjectComponent::Deactivate(Quillon::Agent& agent)
{
    if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
        health->killed.Unbind({this, &AbstractCoverSmartObjectComponent::OnKilled});
    }
    if (const Ref<Quillon::LocomotionModule> locomotion = agent.GetModule<Quillon::LocomotionModule>()) {
        StopListeningToArrival(*locomotion);
        locomotion->moved.Unbind({this, &AbstractCoverSmartObjectComponent::OnMoved});
    }
    if (const Ref<SoldierAnimationModule> animation = agent.GetModule<SoldierAnimationModule>()) {
        animation->soldierMovementStopped.Unbind({this, &AbstractCoverSmartObjectComponent::OnSoldierMovementStopped});
        animation->soldierTurnOnSpotChangedHandler.Unbind(
            {this, &AbstractCoverSmartObjectComponent::OnTurnOnSpotChanged});
    }
    if (const Ref<Quillon::BlackboardModule> blackboard = agent.GetModule<Quillon::BlackboardModule>()) {
        blackboard->data->Set<Quillon::SmartObject>(_blackboardKey(), nullptr);
    }
    // Whoever leaves, the spot is free afterwards.
    _isCoverReached = false;
    _currentAgent.Reset();
}

void AbstractCoverSmartObjectComponent::WaitForArrival(Quillon::Agent& agent)
{
    const Ref<Quillon::LocomotionModule> locomotion = agent.GetModule<Quillon::LocomotionModule>();
    const Quillon::LocomotionModule::Listener movedListener{this, &AbstractCoverSmartObjectComponent::OnMoved};
    // A bound moved listener is the sign that waiting is already set up, so a repeated call
    // changes nothing.
    if (!locomotion || locomotion->moved.HasCallback(movedListener)) {
        return;
    }
    locomotion->moved.Bind(movedListener);
    const Ref<SoldierAnimationModule> animation = agent.GetModule<SoldierAnimationModule>();
    // The animation can still be carrying the soldier after locomotion has ended, so its stop is a
    // second chance to notice the arrival.
    if (animation && !animation->animatorIsInStoppedState()) {
        animation->soldierMovementStopped.Bind({this, &AbstractCoverSmartObjectComponent::OnSoldierMovementStopped});
    }
}

void AbstractCoverSmartObjectComponent::TryPutAgentOnCover()
{
    const Ref<Quillon::Agent> occupant = _currentAgent.Get();
    if (!occupant) {
        return;
    }
    const Ref<SoldierAnimationModule> animation = occupant->GetModule<SoldierAnimationModule>();
    // A soldier about to turn on the spot is not placed yet. OnTurnOnSpotChanged calls this method
    // again when the turn is over.
    if (animation && animation->IsWaitingTurnOnSpot()) {
        animation->soldierTurnOnSpotChangedHandler.Bind(
            {this, &AbstractCoverSmartObjectComponent::OnTurnOnSpotChanged});
        return;
    }
    // Several events can report the same arrival; only the first may run coverReached and apply
    // the effects.
    if (_isCoverReached) {
        return;
    }
    // Set before the listeners run, so that one of them leading back here does not announce the
    // arrival twice.
    _isCoverReached = true;
    // A listener of coverReached might release the last other reference to this component; this
    // one keeps it alive until the method returns.
    const Ref<AbstractCoverSmartObjectComponent> keep = this;
    if (const Ref<Quillon::SmartObjectModule> smartObjects = occupant->GetModule<Quillon::SmartObjectModule>()) {
        coverReached.Execute(*smartObjects, *this);
    }
    // A listener may have freed the spot or given it to another agent, in which case the effects
    // must not reach the former occupant.
    if (_currentAgent != occupant.Get()) {
        return;
    }
    ApplyCoverOnAgent();
    // So that a move away undoes the arrival.
    if (const Ref<Quillon::LocomotionModule> locomotion = occupant->GetModule<Quillon::LocomotionModule>()) {
        locomotion->moved.Bind({this, &AbstractCoverSmartObjectComponent::OnMoved});
    }
}

void AbstractCoverSmartObjectComponent::ListenToArrival(Quillon::LocomotionModule& locomotion)
{
    // Either event can come first, and the handler of each unbinds both, so one halt is handled
    // once.
    locomotion.destinationReached.Bind({this, &AbstractCoverSmartObjectComponent::OnDestinationReached});
    locomotion.stopped.Bind({this, &AbstractCoverSmartObjectComponent::OnStopped});
}

void AbstractCoverSmartObjectComponent::StopListeningToArrival(Quillon::LocomotionModule& locomotion)
{
    locomotion.destinationReached.Unbind({this, &AbstractCoverSmartObjectComponent::OnDestinationReached});
    locomotion.stopped.Unbind({this, &AbstractCoverSmartObjectComponent::OnStopped});
}

void AbstractCoverSmartObjectComponent::OnMoved(Quillon::LocomotionModule& locomotion)
{
    // Turning or settling on the spot is no leaving.
    if (_isCoverReached && locomotion.owner == _currentAgent && IsClose(*_currentAgent)) {
        return;
    }
    // With the flag cleared, a return to the spot counts as a new arrival and applies the effects
    // again. The moved listener gives way to the arrival ones until the agent halts.
    _isCoverReached = false;
    locomotion.moved.Unbind({this, &AbstractCoverSmartObjectComponent::OnMoved});
    ListenToArrival(locomotion);
}

void AbstractCoverSmartObjectComponent::OnStopped(Quillon::LocomotionModule& locomotion)
{
    StopListeningToArrival(locomotion);
    if (locomotion.owner && IsClose(*locomotion.owner)) {
        TryPutAgentOnCover();
    } else {
        MissArrival(locomotion);
    }
}

void AbstractCoverSmartObjectComponent::OnDestinationReached(Quillon::LocomotionModule& locomotion)
{
    StopListeningToArrival(locomotion);
    if (!locomotion.owner || !IsClose(*locomotion.owner)) {
        MissArrival(locomotion);
    } else if (locomotion.owner == _currentAgent) {
        TryPutAgentOnCover();
    }
}

void AbstractCoverSmartObjectComponent::MissArrival(Quillon::LocomotionModule& locomotion)
{
    _isCoverReached = false;
    const Ref<Quillon::Agent> agent = locomotion.owner.Get();
    // An agent that no longer holds the spot is not followed any further.
    if (!agent || agent != _currentAgent) {
        return;
    }
    // A soldier walks by root motion: its path can end short of the spot while its last steps still carry it there,
    // and its animation reports the true end.
    const Ref<SoldierAnimationModule> animation = agent->GetModule<SoldierAnimationModule>();
    if (animation && !animation->animatorIsInStoppedState()) {
        ListenToArrival(locomotion);
    } else {
        WaitForArrival(*agent);
    }
}

void AbstractCoverSmartObjectComponent::OnSoldierMovementStopped(SoldierAnimationModule& animation)
{
    // Answers one stop only. If the agent is still too far away, the moved listener from
    // WaitForArrival is what picks up its next walk.
    animation.soldierMovementStopped.Unbind({this, &AbstractCoverSmartObjectComponent::OnSoldierMovementStopped});
    if (_currentAgent && IsClose(*_currentAgent)) {
        TryPutAgentOnCover();
    }
}

void AbstractCoverSmartObjectComponent::OnTurnOnSpotChanged(ITurnOnSpotSource& source)
{
    // The listener stays bound while the turn is pending or the agent is out of reach, so a later
    // change can still place it.
    if (!_currentAgent || source.IsWaitingTurnOnSpot() || !IsClose(*_currentAgent)) {
        return;
    }
    source.soldierTurnOnSpotChangedHandler.Unbind({this, &AbstractCoverSmartObjectComponent::OnTurnOnSpotChanged});
    TryPutAgentOnCover();
}

void AbstractCoverSmartObjectComponent::OnKilled(HealthModule& health)
{
    const Ref<Quillon::Agent> killed = health.owner.Get();
    if (!killed || killed != _currentAgent) {
        return;
    }
    health.killed.Unbind({this, &AbstractCoverSmartObjectComponent::OnKilled});
    // The spot is freed before the calls below, so whatever they run already finds it without an
    // occupant. The local reference keeps the killed agent alive meanwhile.
    _currentAgent.Reset();
    _isCoverReached = false;
    const Ref<Quillon::SmartObject> spot = _smartObject.Get();
    if (!spot) {
        return;
    }
    if (const Ref<Quillon::SmartObjectModule> smartObjects = killed->GetModule<Quillon::SmartObjectModule>()) {
        smartObjects->Cease(spot);
    } else {
        // Without a module to end the use, the smart object is told directly.
        spot->Deactivate(*killed);
    }
}

void AbstractCoverSmartObjectComponent::OnDispose()
{
    _smartObject.Reset();
    _currentAgent.Reset();
    coverReached.Dispose();
}

void GridBonusSmartObjectComponent::AddGridBonus(Quillon::Agent& agent)
{
    // The bonus is given as a tag, so an agent without an archetype module gets none.
    if (const Ref<Quillon::ArchetypeModule> archetype = agent.GetModule<Quillon::ArchetypeModule>()) {
        archetype->AddTag(TagHelper::ADD_GRID_BUFF);
    }
}

void GridBonusSmartObjectComponent::ApplyCoverOnAgent()
{
    if (Quillon::Agent* occupant = currentAgent()) {
        AddGridBonus(*occupant);
    }
}

CoverSmartObjectComponent::CoverSmartObjectComponent(Quillon::SmartObject& smartObject,
                                                     CoverAnimationEnum coverAnimation, int coverIndex)
    : GridBonusSmartObjectComponent(smartObject), _coverAnimationEnum(coverAnimation), _coverIndex(coverIndex)
{
    if (smartObject.actor) {
        // The id and index tell apart covers built from the same template, in the scene and in the
        // log's file names: "Crate" with id 12 and index 3 becomes "Crate_12_3".
        smartObject.actor->SetName(fmt::format("{}_{}_{}", smartObject.actor->Name(), smartObject.id, coverIndex));
    }
}

const char* CoverSmartObjectComponent::_blackboardKey() const
{
    // Cover and out-of-cover spots use different keys, so leaving one kind does not wipe the other
    // from the blackboard.
    return BlackboardHelper::COVER;
}

void CoverSmartObjectComponent::ApplyCoverOnAgent()
{
    const Ref<Quillon::Agent> occupant = currentAgent();
    if (!occupant) {
        return;
    }
    // The bonus does not depend on the pose: a soldier whose score means no cover still gets it
    // but is not made to crouch.
    AddGridBonus(*occupant);
    const Ref<Quillon::BlackboardModule> blackboard = occupant->GetModule<Quillon::BlackboardModule>();
    const Ref<SoldierConfig> soldier =
        blackboard ? blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER) : nullptr;
    const Ref<Quillon::AnimationModule> animation = occupant->GetModule<Quillon::AnimationModule>();
    if (soldier && animation && !ArchetypeHelper::HasNoCover(soldier->coverPriorityScore)) {
        animation->SwitchPose(CROUCH);
    }
}

void CoverSmartObjectComponent::Deactivate(Quillon::Agent& agent)
{
    // The base class forgets the occupant here, so the pose below is changed through the agent
    // passed in. It is set to standing whether or not the agent had crouched.
    AbstractCoverSmartObjectComponent::Deactivate(agent);
    if (const Ref<Quillon::AnimationModule> animation = agent.GetModule<Quillon::AnimationModule>()) {
        animation->SwitchPose(STAND);
    }
}

std::string CoverSmartObjectComponent::ToString() const
{
    const Ref<Quillon::SmartObject> spot = smartObject();
    if (!spot || !spot->actor) {
        return "Cover_NULL";
    }
    // The log uses this text as the cover's name. Slashes of the path remain in it, and Print
    // replaces them when it builds the file name.
    return CoverLogger::CleanName(spot->actor->Path());
}

OutOfCoverSmartObjectComponent::OutOfCoverSmartObjectComponent(Quillon::SmartObject& smartObject, bool canDeploy)
    : GridBonusSmartObjectComponent(smartObject), allowDeployment(canDeploy)
{
}

const char* OutOfCoverSmartObjectComponent::_blackboardKey() const
{
    return BlackboardHelper::OUT_OF_COVER;
}

std::string OutOfCoverSmartObjectComponent::ToString() const
{
    const Ref<Quillon::SmartObject> spot = smartObject();
    if (!spot || !spot->actor) {
        return "OutOfCover_NULL";
    }
    return "OutOfCover_" + CoverLogger::CleanName(spot->actor->Name());
}

} // namespace Halberd
