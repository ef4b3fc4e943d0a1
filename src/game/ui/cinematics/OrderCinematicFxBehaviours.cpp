/*
 * Runs the effects that go with a team order: the pooled set piece, its focus and air strike
 * forms, the particles of an activation and the animated marker of the overlay. The affected
 * agents drive the set pieces: AddAffectedAgents stores them, remembers their health modules and
 * then calls a hook, which binds to deaths for the focus order and starts delayed markers for the
 * air strike. The air strike needs its camera set before the agents are added, since it starts no
 * markers without one. Instances are used again, so the bindings and markers of one run are taken
 * back in Stop.
 */
#include "game/ui/cinematics/OrderCinematicFxBehaviours.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "base/tasks/Waits.h"
#include "engine/animation/animator/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/loop/Time.h"
#include "engine/render/post/PostProcessVolume.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/battle/modules/HealthModule.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

using Quillon::Agent;

namespace {

constexpr char TRIGGER_POST_ORDER[] = "PostOrder";

} // namespace

// The family's base

void OrderCinematicFxBehaviour::Describe(TypeBuilder<OrderCinematicFxBehaviour>& type)
{
    type.Field("animator", &Self::animator);
    type.Field("mustFollowAgent", &Self::mustFollowAgent);
    type.Field("mustLockRotation", &Self::mustLockRotation);
    type.Field("mustLookAtEnemySide", &Self::mustLookAtEnemySide);
    type.Field("mustLookAtAllySide", &Self::mustLookAtAllySide);
    type.Field("postProcessingProfile", &Self::postProcessingProfile);
    type.Field("particleSystemsToReset", &Self::particleSystemsToReset);
}

void OrderCinematicFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    for (const Handle<Engine::ParticleSystem>& particles : particleSystemsToReset) {
        if (particles) {
            particles->Owner().SetActive(false);
        }
    }
}

// Replaces the agent list but only adds to the health map: an id already known keeps its first
// module. Null agents stay in the list, so its indexes match those of the input.
void OrderCinematicFxBehaviour::AddAffectedAgents(const std::vector<Ref<Agent>>& agents)
{
    _affectedAgents.clear();
    for (const Ref<Agent>& agent : agents) {
        _affectedAgents.emplace_back(agent);
        if (!agent || _agentIdToSoldierHealthModule.Contains(agent->id)) {
            continue;
        }
        if (const Ref<HealthModule> health = agent->GetModule<HealthModule>()) {
            _agentIdToSoldierHealthModule.Set(agent->id, health);
        }
    }
    // Comes last because the hooks read the list and the health map filled above.
    OnAffectedAgentsAdded();
}

Engine::Camera* OrderCinematicFxBehaviour::cinematicCamera() const
{
    return _cinematicCamera.Get();
}

void OrderCinematicFxBehaviour::SetCinematicCamera(Engine::Camera* camera)
{
    _cinematicCamera = camera;
}

// Gives null for an id that was never added or had no health module, so callers have to check the
// result.
HealthModule* OrderCinematicFxBehaviour::FindHealthModule(const Agent& agent) const
{
    return _agentIdToSoldierHealthModule.GetOr(agent.id, nullptr).Get();
}

// Focus

bool FocusOrderFxBehaviour::IsAllAgentsKilled() const
{
    // No list means that nothing is being watched, before agents are added or after Stop, and that
    // counts as all killed.
    if (!healthModules) {
        return true;
    }
    for (const Handle<HealthModule>& health : *healthModules) {
        // An empty handle counts as dead, so an agent without a health module cannot keep the
        // order going.
        if (health && health->IsAlive()) {
            return false;
        }
    }
    return true;
}

// Keeps one entry for each affected agent, null where there is no agent or module, and binds to
// the death of the others.
void FocusOrderFxBehaviour::OnAffectedAgentsAdded()
{
    std::vector<Handle<HealthModule>> modules;
    for (const Handle<Agent>& agent : affectedAgents()) {
        const Ref<HealthModule> health = agent ? agent->GetModule<HealthModule>() : nullptr;
        modules.emplace_back(health);
        if (health) {
            health->killed.SetBound({this, &Self::TargetKilledHandler}, true);
        }
    }
    healthModules = std::move(modules);
}

// Runs at a target's death and goes on only when none is left alive: with three living targets,
// the first two deaths return early. Stop is then called from within the last target's own event.
void FocusOrderFxBehaviour::TargetKilledHandler(HealthModule&)
{
    if (!IsAllAgentsKilled()) {
        return;
    }
    if (animator) {
        animator->SetTrigger(TRIGGER_POST_ORDER);
    }
    Stop();
}

void FocusOrderFxBehaviour::Stop()
{
    // The list is the only record of which modules were bound, so it is dropped after the
    // unbinding. A second call finds no list and goes straight to the base.
    if (healthModules) {
        for (const Handle<HealthModule>& health : *healthModules) {
            if (health) {
                health->killed.Unbind({this, &Self::TargetKilledHandler});
            }
        }
        healthModules.reset();
    }
    OrderCinematicFxBehaviour::Stop();
}

// Air strike

void AirStrikeCinematicFxBehavior::Describe(TypeBuilder<AirStrikeCinematicFxBehavior>& type)
{
    type.Field("_canvas", &Self::_canvas);
    type.Field("_targetCountText", &Self::_targetCountText);
    type.Field("_targetRectTransforms", &Self::_targetRectTransforms);
    type.Field("_timeBeforeTargetsSpawn", &Self::_timeBeforeTargetsSpawn);
    type.Field("_timeBetweenTargetSpawn", &Self::_timeBetweenTargetSpawn);
}

void AirStrikeCinematicFxBehavior::Initialize()
{
    OrderCinematicFxBehaviour::Initialize();
    // Forgets the pairs of an earlier use without touching the markers; hiding them is left to
    // CleanAgentsTargets.
    _currentTargetRectTransforms.clear();
}

void AirStrikeCinematicFxBehavior::Reset()
{
    OrderCinematicFxBehaviour::Reset();
    Owner().SetActive(true);
}

void AirStrikeCinematicFxBehavior::OnAffectedAgentsAdded()
{
    SpawnAgentsTargets();
}

void AirStrikeCinematicFxBehavior::SpawnAgentsTargets()
{
    if (!cinematicCamera()) {
        return;
    }
    const std::vector<Handle<Agent>>& agents = affectedAgents();
    // Each living agent gets a routine of its own, delayed by its index. With the default 0.5 and
    // 0.3 seconds, the agent at index 2 waits 0.5 + 0.6 = 1.1 seconds. A dead agent still uses up
    // its index, which leaves a gap of one step in the sequence.
    for (size_t i = 0; i < agents.size(); ++i) {
        const HealthModule* health = agents[i] ? FindHealthModule(*agents[i]) : nullptr;
        if (health && health->IsAlive()) {
            StartRoutine(SpawnTargetDelayed(_timeBeforeTargetsSpawn, _timeBetweenTargetSpawn * static_cast<float>(i),
                                            agents[i]));
        }
    }
    if (_targetCountText) {
        _targetCountText->SetText("0" + std::to_string(agents.size()));
    }
}

Task<> AirStrikeCinematicFxBehavior::SpawnTargetDelayed(float firstDelay, float secondDelay, Handle<Agent> agent)
{
    co_await WaitSeconds(firstDelay);
    co_await WaitSeconds(secondDelay);
    // The marker is picked after both waits, because it counts as taken only once its object is
    // active; picked up front, the routines would all get the same one. If no marker is free, the
    // agent goes unmarked.
    if (Engine::RectTransform* marker = GetAvailableTargetRectTransform()) {
        marker->Owner().SetActive(true);
        if (auto* pointer = marker->GetComponent<AirStrikeOrderPointerBehaviour>()) {
            pointer->Initialize();
        }
        // The marker keeps its own agent: skipped dead agents would otherwise shift markers onto the wrong ones.
        _currentTargetRectTransforms.push_back({marker, agent});
    }
    co_await NextFrame();
}

// Being active is the only record of use: SpawnTargetDelayed switches a marker on to take it, and
// CleanAgentsTargets switches it off to give it back.
Engine::RectTransform* AirStrikeCinematicFxBehavior::GetAvailableTargetRectTransform() const
{
    for (const Handle<Engine::RectTransform>& marker : _targetRectTransforms) {
        if (marker && !marker->Owner().IsActiveInHierarchy()) {
            return marker.Get();
        }
    }
    return nullptr;
}

void AirStrikeCinematicFxBehavior::OnUpdate()
{
    OrderCinematicFxBehaviour::OnUpdate();
    const Engine::Camera* camera = cinematicCamera();
    if (!camera) {
        return;
    }
    // Placed again at each update, so that markers follow both the agents and the camera. Once an
    // agent has no body, its marker stays where it was last put.
    for (const ShownTarget& shown : _currentTargetRectTransforms) {
        if (shown.marker && shown.agent && shown.agent->HasBody()) {
            shown.marker->Owner().transform.SetLocalPosition(GetAgentScreenPosition(*camera, *shown.agent));
        }
    }
}

Vector3 AirStrikeCinematicFxBehavior::GetAgentScreenPosition(const Engine::Camera& camera, const Agent& agent) const
{
    const Vector3 viewport = camera.WorldToViewportPoint(agent.actor->sceneObject->transform.Position());
    const Vector2 size = _canvas ? _canvas->Size() : Vector2(0);
    // Viewport coordinates run from 0 to 1 from a corner, while the result is measured from the
    // centre. On a canvas of 1920 by 1080, a viewport point (0.75, 0.5) gives 1440 - 960 = 480 and
    // 540 - 540 = 0. Without a canvas the size is zero and the result is the centre.
    return {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2, 0};
}

void AirStrikeCinematicFxBehavior::Stop()
{
    CleanAgentsTargets();
}

void AirStrikeCinematicFxBehavior::CleanAgentsTargets()
{
    for (const ShownTarget& shown : _currentTargetRectTransforms) {
        const Handle<Engine::RectTransform>& marker = shown.marker;
        if (!marker) {
            continue;
        }
        marker->Owner().transform.SetLocalPosition(Math::ZERO);
        if (auto* pointer = marker->GetComponent<AirStrikeOrderPointerBehaviour>()) {
            pointer->Reset();
        }
        marker->Owner().SetActive(false);
    }
    // Cleared after the markers are hidden, so that OnUpdate no longer moves markers that may be
    // handed out again.
    _currentTargetRectTransforms.clear();
}

// Activation

void OrderActivationFxBehaviour::Reset()
{
    DynamicParticleSystemFxBehaviour::Reset();
    Engine::Transform& place = Owner().transform;
    // The lift is added to the local position as it stands after the base reset, so a height of 0
    // becomes 0.1.
    place.SetLocalPosition(place.LocalPosition() + Math::UP * RAISE);
}

// The air strike's marker

void AirStrikeOrderPointerBehaviour::Describe(TypeBuilder<AirStrikeOrderPointerBehaviour>& type)
{
    type.Field("_motionGroup", &Self::_motionGroup);
    type.Method("Play", &Self::Play);
    type.Method("Reset", &Self::Reset);
}

void AirStrikeOrderPointerBehaviour::Initialize()
{
    if (_motionGroup) {
        // The clips are set up before they are played; Play leaves this step out and only starts
        // them again.
        _motionGroup->InitClipCollection();
        _motionGroup->PlayForward(false);
    }
}

void AirStrikeOrderPointerBehaviour::Play()
{
    if (_motionGroup) {
        _motionGroup->PlayForward(false);
    }
}

void AirStrikeOrderPointerBehaviour::Reset()
{
    if (_motionGroup) {
        _motionGroup->ResetClipCollection();
    }
}

} // namespace Halberd
