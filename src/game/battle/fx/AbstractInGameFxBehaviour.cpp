/*
 * Plays a particle effect in the battle world, from its placing to its stop. `Reset` places the
 * object, starts a timer if there is a lifetime, and restarts the particles. The timer's end calls
 * `Stop`, which tells the owner and halts the particles. Particles that run out by themselves are
 * a separate end: `OnUpdate` notices it and raises `Ended`, but the effect is not stopped by that.
 */
#include "game/battle/fx/AbstractInGameFxBehaviour.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Timer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

// An explicit position wins over the agent's, and without either the effect sits at the origin. An
// agent counts only while it has a body.
Vector3 AbstractInGameFxBehaviour::GetPosition() const
{
    if (position) {
        return *position;
    }
    if (targetedAgent && targetedAgent->HasBody()) {
        return targetedAgent->actor->sceneObject->transform.Position();
    }
    return Vector3(0);
}

Quaternion AbstractInGameFxBehaviour::GetRotation() const
{
    if (targetedAgent && targetedAgent->HasBody()) {
        return targetedAgent->actor->sceneObject->transform.Rotation();
    }
    return Math::IDENTITY;
}

void AbstractInGameFxBehaviour::Reset()
{
    Engine::Transform& place = Owner().transform;
    place.SetLocalPosition(GetPosition());
    place.SetLocalRotation(GetRotation());

    if (lifetime > 0) {
        if (_timer) {
            // Starting the timer restores the time it was made with, so the new lifetime comes after the start.
            StartTimer();
            _timer->SetTime(lifetime);
        } else {
            Handle<Quillon::Environment> world = targetedAgent ? targetedAgent->GetEnvironment() : nullptr;
            if (!world) {
                world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
            }
            // Without a world the timer is never ticked, and the effect lasts until stopped.
            _timer = New<Quillon::Timer>(TIMER_NAME, lifetime, false, world);
            StartTimer();
        }
    }

    BeginPlay();
    Reseted.Execute(uniqueId);
}

void AbstractInGameFxBehaviour::BeginPlay()
{
    // Clearing `_hasEnded` lets a reused instance raise `Ended` again. The particles of the last
    // use are cleared before playing, so they don't show at the new place.
    _isPlaying = true;
    _hasEnded = false;
    for (const Handle<Engine::ParticleSystem>& particles : ParticleSystems()) {
        particles->Clear(Engine::ChildSystems::SKIP);
        particles->Play(Engine::ChildSystems::SKIP);
    }
}

void AbstractInGameFxBehaviour::StartTimer()
{
    _timer->stopped.SetBound({this, &Self::OnTimerStopped}, true);
    _timer->Start();
}

void AbstractInGameFxBehaviour::StopTimer()
{
    // Unbound before the timer is stopped, so that this stop does not lead back through
    // `OnTimerStopped` into `Stop`.
    _timer->stopped.Unbind({this, &Self::OnTimerStopped});
    _timer->CleanUp();
    if (_timer->IsStarted()) {
        _timer->Stop();
    }
}

void AbstractInGameFxBehaviour::OnTimerStopped(Quillon::Timer&)
{
    Stop();
}

void AbstractInGameFxBehaviour::Stop()
{
    // The owner's release handler runs inside `stopped`, stops the effect again and pools it; the rest must bear that.
    const Ref<AbstractInGameFxBehaviour> keep = this;
    AbstractFxBehaviour::Stop();
    if (_timer) {
        StopTimer();
    }
    _isPlaying = false;
    for (const Handle<Engine::ParticleSystem>& particles : ParticleSystems()) {
        particles->Stop(Engine::ChildSystems::SKIP);
    }
}

void AbstractInGameFxBehaviour::Pause()
{
    if (_timer) {
        _timer->Pause();
    }
    for (const Handle<Engine::ParticleSystem>& particles : ParticleSystems()) {
        particles->Pause(Engine::ChildSystems::SKIP);
    }
}

void AbstractInGameFxBehaviour::Resume()
{
    if (_timer) {
        _timer->Resume();
    }
    for (const Handle<Engine::ParticleSystem>& particles : ParticleSystems()) {
        // Only paused systems are played again; one that had already finished would otherwise
        // start over.
        if (particles->IsPaused()) {
            particles->Play(Engine::ChildSystems::SKIP);
        }
    }
}

void AbstractInGameFxBehaviour::NotifyEnded()
{
    // Limits `Ended` to once per play, until `BeginPlay` resets the flag.
    if (_hasEnded) {
        return;
    }
    _hasEnded = true;
    Ended.Execute(uniqueId);
}

void AbstractInGameFxBehaviour::OnUpdate()
{
    // The visual has played out once none of its particle systems has anything left to show.
    if (!_isPlaying || _hasEnded) {
        return;
    }
    // One system that is still running keeps the effect going. With no systems at all, the effect
    // counts as ended at its first update.
    for (const Handle<Engine::ParticleSystem>& particles : ParticleSystems()) {
        if (!particles->IsStopped()) {
            return;
        }
    }
    NotifyEnded();
}

const std::vector<Handle<Engine::ParticleSystem>>& AbstractInGameFxBehaviour::ParticleSystems()
{
    return _particleSystems.Under(Owner());
}

void AbstractInGameFxBehaviour::OnDestroy()
{
    AbstractFxBehaviour::OnDestroy();
    if (_timer) {
        _timer->Dispose();
        _timer = nullptr;
    }
    Ended.Dispose();
    Reseted.Dispose();
    sourceAgent = nullptr;
    targetedAgent = nullptr;
}

} // namespace Halberd
