/*
 * Runs one play after another of a reusable battle effect. Reset begins a play: it stores the
 * parameters, places the effect, restarts its particle systems and, for a lifetime above 0, starts
 * a timer that ends in Stop. Meanwhile OnUpdate watches the particles and raises Ended once they
 * have all stopped. The two ends are independent, tracked by _isPlaying and _hasEnded, which Reset
 * sets afresh for each play.
 */
#include "game/ui/battle/AbstractInGameFxBehaviour.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Timer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {
void AbstractInGameFxBehaviour::Describe(TypeBuilder<AbstractInGameFxBehaviour>&) {}

void AbstractInGameFxBehaviour::Reset(std::string fxPath, Quillon::Agent* sourceAgent, Quillon::Agent* targetedAgent,
                                      float lifetime, std::optional<Vector3> position, FxParameters parameters)
{
    // The object is reused, so a timer left from the previous play must go first, or it would cut
    // the new play short.
    StopTimer();
    _fxPath = std::move(fxPath);
    _sourceAgent = sourceAgent;
    _targetedAgent = targetedAgent;
    _lifetime = lifetime;
    _parameters = std::move(parameters);
    _isInitialized = true;
    _isPlaying = true;
    _hasEnded = false;

    Engine::Transform& place = Owner().transform;
    // An explicit position wins over the target. With neither a position nor a target that has a
    // body, the effect stays where it was.
    if (position) {
        place.SetPosition(*position);
    } else if (targetedAgent && targetedAgent->HasBody()) {
        place.SetPosition(targetedAgent->actor->sceneObject->transform.Position());
    }
    // The list already includes the nested systems, so each one is handled alone with SKIP instead
    // of passing the call on to its children.
    for (Engine::ParticleSystem* particles : Owner().GetComponentsInChildren<Engine::ParticleSystem>()) {
        particles->Clear(Engine::ChildSystems::SKIP);
        particles->Play(Engine::ChildSystems::SKIP);
    }

    // With a lifetime of 0 or below, such as the default -1, no timer is made and the effect runs
    // until its owner calls Stop.
    if (lifetime <= 0) {
        return;
    }
    // The timer runs in the target's world, or in environment 0 when there is no target or it has
    // no world. Without either world the effect plays on untimed.
    Handle<Quillon::Environment> world = targetedAgent ? targetedAgent->GetEnvironment() : nullptr;
    if (!world) {
        world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    }
    if (!world) {
        return;
    }
    _timer = New<Quillon::Timer>(TIMER_NAME, lifetime, false, world);
    _timer->stopped.Bind({this, &AbstractInGameFxBehaviour::OnLifetimeOver});
    _timer->Start();
}

void AbstractInGameFxBehaviour::OnLifetimeOver(Quillon::Timer&)
{
    Stop();
}

void AbstractInGameFxBehaviour::Stop()
{
    // A listener of stopped may let go of the last other reference to this effect, so this one
    // keeps it alive until the call returns.
    const Ref<AbstractInGameFxBehaviour> keep = this;
    StopTimer();
    // From here OnUpdate returns early, so a play stopped before its particles ran out raises
    // stopped but not Ended.
    _isPlaying = false;
    for (Engine::ParticleSystem* particles : Owner().GetComponentsInChildren<Engine::ParticleSystem>()) {
        particles->Stop(Engine::ChildSystems::SKIP);
    }
    stopped.Execute(_uniqueId);
}

void AbstractInGameFxBehaviour::StopTimer()
{
    if (!_timer) {
        return;
    }
    // The member is emptied before the timer is touched, so a nested call to StopTimer finds
    // nothing to do. The local reference keeps the timer alive meanwhile, even when its own signal
    // led here.
    const Ref<Quillon::Timer> timer = std::exchange(_timer, nullptr);
    timer->CleanUp();
    if (timer->IsRunning()) {
        timer->Stop();
    }
}

void AbstractInGameFxBehaviour::Pause()
{
    if (_timer) {
        _timer->Pause();
    }
    for (Engine::ParticleSystem* particles : Owner().GetComponentsInChildren<Engine::ParticleSystem>()) {
        particles->Pause(Engine::ChildSystems::SKIP);
    }
}

void AbstractInGameFxBehaviour::Resume()
{
    if (_timer) {
        _timer->Resume();
    }
    for (Engine::ParticleSystem* particles : Owner().GetComponentsInChildren<Engine::ParticleSystem>()) {
        // Only systems that are paused play again; one that had already finished is not started
        // anew.
        if (particles->IsPaused()) {
            particles->Play(Engine::ChildSystems::SKIP);
        }
    }
}

void AbstractInGameFxBehaviour::NotifyEnded()
{
    // OnUpdate can reach this in many frames, but the flag lets Ended through once until the next
    // Reset.
    if (_hasEnded) {
        return;
    }
    _hasEnded = true;
    Ended.Execute(_uniqueId);
}

void AbstractInGameFxBehaviour::OnUpdate()
{
    // The visual has played out once none of its particle systems has anything left to show.
    if (!_isPlaying || _hasEnded) {
        return;
    }
    // A single system that has not stopped keeps the play going. An effect with no particle
    // systems counts as played out at its first update.
    for (Engine::ParticleSystem* particles : Owner().GetComponentsInChildren<Engine::ParticleSystem>()) {
        if (!particles->IsStopped()) {
            return;
        }
    }
    NotifyEnded();
}

void AbstractInGameFxBehaviour::OnDestroy()
{
    StopTimer();
    stopped.Dispose();
    Ended.Dispose();
}

} // namespace Halberd
