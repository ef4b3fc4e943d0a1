#pragma once

#include "base/tasks/Task.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/ui/battle/effects/ParticleSystemFxBehaviours.h"

namespace Quillon {
class Agent;
}

namespace Engine {
class Animator;
class Camera;
class ParticleSystem;
class RectTransform;
class PostProcessProfile;
} // namespace Engine

namespace Halberd {

class CustomText;
class HealthModule;
class MotionGroup;

/// The set piece of a team order: an animator whose "Cinematic", "Battle" and "PostOrder" triggers play its cinematic
/// part, its part in the battle and its ending, flags for how the order's view places and turns it, and the agents the
/// order affects. It lives in an effect pool and lasts until the view stops it.
class OrderCinematicFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(OrderCinematicFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<OrderCinematicFxBehaviour>& type);

    /// A copy of the list; every agent's health module is remembered by id for the whole life of the effect.
    void AddAffectedAgents(const std::vector<Ref<Quillon::Agent>>& agents);

    const std::vector<Handle<Quillon::Agent>>& affectedAgents() const { return _affectedAgents; }
    Engine::Camera* cinematicCamera() const;
    /// Only while a cinematic plays; a pooled effect keeps the camera of its last one.
    void SetCinematicCamera(Engine::Camera* camera);

    void Reset() override;
    /// The set piece plays on while its own cinematic holds the battle.
    void Pause() override {}
    void Resume() override {}

    // Set on the template
    /// Carries a StateMachineWatcher.
    Handle<Engine::Animator> animator;
    bool mustFollowAgent = false;
    bool mustLockRotation = false;
    /// With the rotation locked: towards the enemy side.
    bool mustLookAtEnemySide = false;
    /// With the rotation locked and not the enemy side: towards the own side.
    bool mustLookAtAllySide = false;
    /// Shown while the cinematic plays; none keeps the battle's.
    Ref<Engine::PostProcessProfile> postProcessingProfile;
    /// Their objects are hidden at each reset.
    std::vector<Handle<Engine::ParticleSystem>> particleSystemsToReset;

protected:
    virtual void OnAffectedAgentsAdded() {}
    HealthModule* FindHealthModule(const Quillon::Agent& agent) const;

private:
    Handle<Engine::Camera> _cinematicCamera;
    std::vector<Handle<Quillon::Agent>> _affectedAgents;
    OrderedMap<uint32_t, Handle<HealthModule>> _agentIdToSoldierHealthModule;
};

/// The focus order's set piece, which ends itself once every focused target is dead.
class FocusOrderFxBehaviour final : public OrderCinematicFxBehaviour
{
    DECLARE_TYPE(FocusOrderFxBehaviour, OrderCinematicFxBehaviour);

public:
    static void Describe(TypeBuilder<FocusOrderFxBehaviour>&) {}

    bool IsAllAgentsKilled() const;
    void Stop() override;

private:
    void OnAffectedAgentsAdded() override;
    void TargetKilledHandler(HealthModule& health);

    std::optional<std::vector<Handle<HealthModule>>> healthModules;
};

/// The air strike's set piece. During its cinematic it marks each affected agent that is alive on a screen overlay,
/// one after the other, and counts them.
class AirStrikeCinematicFxBehavior final : public OrderCinematicFxBehaviour
{
    DECLARE_TYPE(AirStrikeCinematicFxBehavior, OrderCinematicFxBehaviour);

public:
    static void Describe(TypeBuilder<AirStrikeCinematicFxBehavior>& type);

    void Initialize() override;
    void Reset() override;
    /// Takes the markers down; it raises no `stopped`, so only the order's view pools it.
    void Stop() override;

    /// Relative to the overlay's centre, in its units.
    Vector3 GetAgentScreenPosition(const Engine::Camera& camera, const Quillon::Agent& agent) const;
    int ShownMarkerCount() const { return static_cast<int>(_currentTargetRectTransforms.size()); }

    // Set on the template
    Handle<Engine::RectTransform> _canvas;
    Handle<CustomText> _targetCountText;
    /// Each carries an AirStrikeOrderPointerBehaviour.
    std::vector<Handle<Engine::RectTransform>> _targetRectTransforms;
    /// Seconds of game time.
    float _timeBeforeTargetsSpawn = 0.5f;
    float _timeBetweenTargetSpawn = 0.3f;

private:
    void OnAffectedAgentsAdded() override;
    void OnUpdate() override;
    void SpawnAgentsTargets();
    Task<> SpawnTargetDelayed(float firstDelay, float secondDelay, Handle<Quillon::Agent> agent);
    Engine::RectTransform* GetAvailableTargetRectTransform() const;
    void CleanAgentsTargets();

    /// A marker shown, and the agent that it marks.
    struct ShownTarget
    {
        Handle<Engine::RectTransform> marker;
        Handle<Quillon::Agent> agent;
    };
    std::vector<ShownTarget> _currentTargetRectTransforms;
};

/// The particles of an order's activation, a little above the ground. They play on through a pause of the battle.
class OrderActivationFxBehaviour final : public DynamicParticleSystemFxBehaviour
{
    DECLARE_TYPE(OrderActivationFxBehaviour, DynamicParticleSystemFxBehaviour);

public:
    static void Describe(TypeBuilder<OrderActivationFxBehaviour>&) {}

    static constexpr float RAISE = 0.1f;

    void Reset() override;
    void Pause() override {}
    void Resume() override {}
};

/// The animated marker of the air strike's overlay.
class AirStrikeOrderPointerBehaviour final : public Component
{
    DECLARE_TYPE(AirStrikeOrderPointerBehaviour, Component);

public:
    static void Describe(TypeBuilder<AirStrikeOrderPointerBehaviour>& type);

    void Initialize();
    void Play();
    void Reset();

    Handle<MotionGroup> _motionGroup;
};

} // namespace Halberd
