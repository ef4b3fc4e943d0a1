#pragma once

#include "base/math/Rotation.h"
#include "base/math/Vector.h"
#include "engine/scene/KeptComponents.h"
#include "game/battle/fx/AbstractFxBehaviour.h"
#include "game/battle/fx/WeaponPresentation.h"

namespace Engine {
class ParticleSystem;
}

namespace Quillon {
class Agent;
class Environment;
class Timer;
} // namespace Quillon

namespace Halberd {

/// A pooled effect of the battle, tied to its agents and to the AI clock. It stands at `position`, or else on its
/// targeted agent, turned as that agent is. A positive lifetime stops it after that much AI time; any other lasts until
/// something stops it. Its visual tells `Ended` when it has played out.
///
/// On its own it plays the particle systems of its template, and has played out when none of them has anything left
/// to show; the effects with a visual of their own override its steps and call them first.
class AbstractInGameFxBehaviour : public AbstractFxBehaviour
{
    DECLARE_TYPE(AbstractInGameFxBehaviour, AbstractFxBehaviour);

public:
    static constexpr char TIMER_NAME[] = "AbstractInGameFxBehaviour";

    static void Describe(TypeBuilder<AbstractInGameFxBehaviour>& type) {}

    /// The origin when there is neither a position nor a targeted agent with a body.
    Vector3 GetPosition() const;
    /// The targeted agent's, or the identity.
    Quaternion GetRotation() const;

    void Initialize() override {}
    void Pause() override;
    void Resume() override;
    /// Places the effect, restarts its lifetime and then raises `Reseted`.
    void Reset() override;
    void Stop() override;

    /// The shooter, the caster.
    Handle<Quillon::Agent> sourceAgent;
    /// The agent the effect belongs to: it places the effect and gives the world of its clock.
    Handle<Quillon::Agent> targetedAgent;
    std::optional<Vector3> position;
    /// What the fetch gave, for the effects that read it.
    FxParameters parameters;

    /// Both carry the unique id.
    Signal<int> Ended;
    Signal<int> Reseted;

protected:
    /// Raises `Ended`, once a play.
    void NotifyEnded();
    /// Starts a new play: `Ended` may be raised again, and the particle systems start over.
    void BeginPlay();

    void OnUpdate() override;
    void OnDestroy() override;

private:
    void StartTimer();
    void StopTimer();
    void OnTimerStopped(Quillon::Timer& timer);
    /// The particle systems of the effect's objects now. The systems' own calls leave the objects alone.
    const std::vector<Handle<Engine::ParticleSystem>>& ParticleSystems();

    /// Made by the first reset with a positive lifetime, and kept for every later use.
    Ref<Quillon::Timer> _timer;
    bool _isPlaying = false;
    bool _hasEnded = false;
    /// An effect is played, stopped and looked at many times over, and its objects stay as they are.
    Engine::KeptComponents<Engine::ParticleSystem> _particleSystems;
};

} // namespace Halberd
