/*
 * Runs the marks that statuses, buffs and cleanses put on a soldier. `Reset` starts an effect on
 * `targetedAgent` and `Stop` ends it, each calling its base class first. The status marks listen
 * to the soldier's status module and stop themselves when their status ends; the buff sign takes
 * its lifetime from its animations; the cleanse steps through two phases by timer callbacks. Parts
 * found on the effect's object may be absent, so each is tested before use.
 */
#include "game/ui/battle/effects/soldiers/StatusFxBehaviours.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Timer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/textures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/StatusModule.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/battle/effects/MovingFx.h"
#include "game/ui/battle/effects/OverTimeBehaviours.h"
#include "game/ui/battle/effects/ParticleSystemFxComponents.h"
#include "game/ui/battle/effects/TargetFxComponents.h"

#include <algorithm>

namespace Halberd {

void AbstractStatusFxBehaviour::Describe(TypeBuilder<AbstractStatusFxBehaviour>& type)
{
    type.Field("statusType", &Self::_statusType);
}

void AbstractStatusFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    // The effect may be reset onto another soldier, so it lets go of the old module before the
    // handle is overwritten; afterwards a late signal from the first soldier could still stop the
    // mark on the second.
    if (_statusModule) {
        _statusModule->statusEnded.Unbind({this, &Self::OnStatusEnded});
    }
    _statusModule = targetedAgent ? targetedAgent->GetModule<StatusModule>().Get() : nullptr;
    if (_statusModule) {
        _statusModule->statusEnded.SetBound({this, &Self::OnStatusEnded}, true);
    }
}

void AbstractStatusFxBehaviour::OnStatusEnded(StatusModule&, StatusKind kind)
{
    // The module reports the end of every kind of status, so a taunt mark ignores the end of a
    // charm. `Stop` is virtual: the call enters the derived class, which also halts its particles
    // and its following.
    if (kind == _statusType) {
        Stop();
    }
}

void AbstractStatusFxBehaviour::Stop()
{
    // Stopping may drop the last outside reference to this effect; the local one keeps the object
    // alive until the members below have been used. The other `Stop` methods here hold one for the
    // same reason, as each goes on after its base call.
    const Ref<AbstractStatusFxBehaviour> keep = this;
    AbstractInGameFxBehaviour::Stop();
    if (_statusModule) {
        _statusModule->statusEnded.Unbind({this, &Self::OnStatusEnded});
    }
}

void CharmedFxBehaviour::Initialize()
{
    _particleSystemFxComponent = Owner().GetComponent<ParticleSystemFxComponent>();
    _fellowTargetPositionXZFxComponent = Owner().GetComponent<FellowTargetPositionXZFxComponent>();
}

void CharmedFxBehaviour::Reset()
{
    AbstractStatusFxBehaviour::Reset();
    // Following needs a soldier, but the particles below restart even without one. The zero offset
    // keeps the mark centred on the soldier.
    if (_fellowTargetPositionXZFxComponent && targetedAgent) {
        _fellowTargetPositionXZFxComponent->Reset(*targetedAgent, Vector2(0.0f));
    }
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Reset();
    }
}

void CharmedFxBehaviour::Stop()
{
    const Ref<CharmedFxBehaviour> keep = this;
    AbstractStatusFxBehaviour::Stop();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Stop();
    }
    if (_fellowTargetPositionXZFxComponent) {
        _fellowTargetPositionXZFxComponent->Stop();
    }
}

void CharmedFxBehaviour::Pause()
{
    // Only the particles are paused; the follow component gets no call, here or in `Resume`.
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Pause();
    }
}

void CharmedFxBehaviour::Resume()
{
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Resume();
    }
}

void TauntedFxBehaviour::Describe(TypeBuilder<TauntedFxBehaviour>& type)
{
    type.Field("offset", &Self::_offset);
}

void TauntedFxBehaviour::Initialize()
{
    _particleSystemFxComponent = Owner().GetComponent<ParticleSystemFxComponent>();
    _fellowTargetPositionXZFxComponent = Owner().GetComponent<FellowTargetPositionXZFxComponent>();
    _fellowTargetPositionYFxComponent = Owner().GetComponent<FellowTargetPositionYFxComponent>();
}

void TauntedFxBehaviour::Reset()
{
    AbstractStatusFxBehaviour::Reset();
    // The offset is split between two components: (0.5, 2, 0.25) gives (0.5, 0.25) to the ground
    // one and 2 to the height one. Either may be missing without hindering the other.
    if (targetedAgent) {
        if (_fellowTargetPositionXZFxComponent) {
            _fellowTargetPositionXZFxComponent->Reset(*targetedAgent, Vector2(_offset.x, _offset.z));
        }
        if (_fellowTargetPositionYFxComponent) {
            _fellowTargetPositionYFxComponent->Reset(*targetedAgent, _offset.y);
        }
    }
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Reset();
    }
}

void TauntedFxBehaviour::Stop()
{
    const Ref<TauntedFxBehaviour> keep = this;
    // The base call comes first and unbinds the status signal, so the end of the status no longer
    // reaches a mark that has been stopped.
    AbstractStatusFxBehaviour::Stop();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Stop();
    }
    if (_fellowTargetPositionXZFxComponent) {
        _fellowTargetPositionXZFxComponent->Stop();
    }
    if (_fellowTargetPositionYFxComponent) {
        _fellowTargetPositionYFxComponent->Stop();
    }
}

void TauntedFxBehaviour::Pause()
{
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Pause();
    }
}

void TauntedFxBehaviour::Resume()
{
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Resume();
    }
}

void BuffDebuffFxBehaviour::Describe(TypeBuilder<BuffDebuffFxBehaviour>& type)
{
    type.Field("moveOverTimeBehaviour", &Self::_moveOverTimeBehaviour);
    type.Field("singleColorOverTimeBehaviour", &Self::_singleColorOverTimeBehaviour);
}

BuffDebuffFxBehaviour::BuffDebuffFxBehaviour() : _moving(New<MovingFx>(Vector3(0))) {}

void BuffDebuffFxBehaviour::Initialize()
{
    const float move = _moveOverTimeBehaviour ? _moveOverTimeBehaviour->TotalDuration() : 0;
    const float color = _singleColorOverTimeBehaviour ? _singleColorOverTimeBehaviour->TotalDuration() : 0;
    // The longer animation decides: a move of 0.8 and a colour fade of 1.2 give a lifetime of 1.2.
    // A missing animation counts as 0. The value is taken once, so a duration changed after
    // `Initialize` does not alter it.
    lifetime = std::max(move, color);
}

void BuffDebuffFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    if (_moveOverTimeBehaviour) {
        _moveOverTimeBehaviour->Reset();
    }
    if (_singleColorOverTimeBehaviour) {
        _singleColorOverTimeBehaviour->Reset();
    }
    // Attached anew at each reset, because the effect may now belong to another soldier; `Stop`
    // detaches it again.
    _moving->Attach(Owner(), targetedAgent.Get());
}

void BuffDebuffFxBehaviour::Stop()
{
    const Ref<BuffDebuffFxBehaviour> keep = this;
    AbstractInGameFxBehaviour::Stop();
    if (targetedAgent) {
        _moving->Detach(targetedAgent.Get());
    }
}

void BuffDebuffFxBehaviour::Pause()
{
    // The two animations have different types, so both are cast to their common base to share one
    // loop; a missing one arrives as null and is skipped.
    for (AbstractOverTimeBehaviour* animation :
         {static_cast<AbstractOverTimeBehaviour*>(_moveOverTimeBehaviour.Get()),
          static_cast<AbstractOverTimeBehaviour*>(_singleColorOverTimeBehaviour.Get())}) {
        if (animation) {
            animation->Pause();
        }
    }
}

void BuffDebuffFxBehaviour::Resume()
{
    for (AbstractOverTimeBehaviour* animation :
         {static_cast<AbstractOverTimeBehaviour*>(_moveOverTimeBehaviour.Get()),
          static_cast<AbstractOverTimeBehaviour*>(_singleColorOverTimeBehaviour.Get())}) {
        if (animation) {
            animation->Resume();
        }
    }
}

void CleanseFxBehaviour::Describe(TypeBuilder<CleanseFxBehaviour>& type)
{
    type.Field("offenseParentStatTexture", &Self::_offenseParentStatTexture);
    type.Field("meshRenderer", &Self::_meshRenderer).Required();
    type.Field("particleSystem", &Self::_particleSystem).Required();
    type.Field("parentStatIconLifetime", &Self::_parentStatIconLifetime);
}

CleanseFxBehaviour::CleanseFxBehaviour() : _moving(New<MovingFx>(Vector3(0))) {}

void CleanseFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    // The burst waits for the icon's phase to end.
    if (_particleSystem) {
        // Stopping ends emission and clearing removes particles already in the air, so a burst
        // left from an earlier run does not show beside the new icon.
        _particleSystem->Stop(Engine::ChildSystems::INCLUDE);
        _particleSystem->Clear(Engine::ChildSystems::INCLUDE);
    }
    Play();
}

Quillon::Timer& CleanseFxBehaviour::MakeTimer(Ref<Quillon::Timer>& timer, const char* name, float seconds)
{
    // The timer is made at first use and handed back unchanged afterwards, so `name`, `seconds`
    // and the soldier's environment count only at creation. The reference parameter lets the new
    // timer land in the caller's member.
    if (!timer) {
        timer = New<Quillon::Timer>(name, seconds, false, targetedAgent ? targetedAgent->GetEnvironment() : nullptr);
    }
    return *timer;
}

void CleanseFxBehaviour::Play()
{
    // A replay in the middle of a run must first silence both timers, or the old phase would end
    // inside the new one.
    StopTimers();
    _moving->Attach(Owner(), targetedAgent.Get());
    Quillon::Timer& timer = MakeTimer(_parentStatTimer, TIMER_STAT, _parentStatIconLifetime);
    // Bound before the start, so that the end of the phase cannot be missed.
    timer.stopped.SetBound({this, &Self::OnParentStatTimerStopped}, true);
    timer.Start();
    // The icon shows for the whole first phase; its end hides it.
    if (_meshRenderer) {
        _meshRenderer->OwnMaterial().SetTexture(ShaderModel::mainTex, _offenseParentStatTexture);
        _meshRenderer->SetEnabled(true);
    }
}

void CleanseFxBehaviour::OnParentStatTimerStopped(Quillon::Timer& timer)
{
    // Unbound before the `Stop` below, so that stopping the timer cannot call this handler again.
    timer.stopped.Unbind({this, &Self::OnParentStatTimerStopped});
    timer.CleanUp();
    if (timer.IsStarted()) {
        timer.Stop();
    }
    if (targetedAgent) {
        // Detached before the burst starts, so the burst stays where the soldier was when the icon
        // phase ended.
        _moving->Detach(targetedAgent.Get());
    }
    const float burst = _particleSystem ? _particleSystem->duration : 0;
    // With an icon lifetime of 1 and a burst of 2, the icon shows from 0 to 1 and the burst runs
    // from 1 to 3. Without a particle system the second phase lasts 0.
    Quillon::Timer& particles = MakeTimer(_particleSystemTimer, TIMER_PARTICLE, burst);
    particles.stopped.SetBound({this, &Self::OnParticleSystemTimerStopped}, true);
    particles.Start();
    if (_meshRenderer) {
        _meshRenderer->SetEnabled(false);
    }
    if (_particleSystem) {
        _particleSystem->Play(Engine::ChildSystems::SKIP);
    }
}

void CleanseFxBehaviour::OnParticleSystemTimerStopped(Quillon::Timer& timer)
{
    timer.stopped.Unbind({this, &Self::OnParticleSystemTimerStopped});
    timer.CleanUp();
    if (timer.IsStarted()) {
        timer.Stop();
    }
    if (_particleSystem) {
        _particleSystem->Stop(Engine::ChildSystems::SKIP);
    }
}

void CleanseFxBehaviour::StopTimers()
{
    if (_parentStatTimer) {
        // The handlers come off before the timers stop; otherwise cancelling the icon phase would
        // count as its end and set off the burst.
        _parentStatTimer->stopped.Unbind({this, &Self::OnParentStatTimerStopped});
        _parentStatTimer->CleanUp();
        if (_parentStatTimer->IsStarted()) {
            _parentStatTimer->Stop();
        }
    }
    if (_particleSystemTimer) {
        _particleSystemTimer->stopped.Unbind({this, &Self::OnParticleSystemTimerStopped});
        _particleSystemTimer->CleanUp();
        if (_particleSystemTimer->IsStarted()) {
            _particleSystemTimer->Stop();
        }
    }
}

void CleanseFxBehaviour::Stop()
{
    const Ref<CleanseFxBehaviour> keep = this;
    AbstractInGameFxBehaviour::Stop();
    // The icon phase may still be running, with the effect attached to the soldier.
    if (targetedAgent) {
        _moving->Detach(targetedAgent.Get());
    }
    StopTimers();
    if (_particleSystem) {
        _particleSystem->Stop(Engine::ChildSystems::INCLUDE);
    }
    if (_meshRenderer) {
        _meshRenderer->SetEnabled(false);
    }
}

void CleanseFxBehaviour::Pause()
{
    // During the icon phase the burst is not playing and is left alone, so it does not become
    // paused and `Resume` has nothing to start. The timers are not touched here.
    if (_particleSystem && _particleSystem->IsPlaying()) {
        _particleSystem->Pause(Engine::ChildSystems::INCLUDE);
    }
}

void CleanseFxBehaviour::Resume()
{
    // Without this test, a resume during the icon phase would start the burst too early.
    if (_particleSystem && _particleSystem->IsPaused()) {
        _particleSystem->Play(Engine::ChildSystems::SKIP);
    }
}

void CleanseFxBehaviour::OnDestroy()
{
    AbstractInGameFxBehaviour::OnDestroy();
    // The timers hold callbacks into this object, so they are silenced before they are disposed
    // of.
    StopTimers();
    // The loop goes over the addresses of the members, so that setting null clears the members
    // themselves and not copies.
    for (Ref<Quillon::Timer>* timer : {&_parentStatTimer, &_particleSystemTimer}) {
        if (*timer) {
            (*timer)->Dispose();
            *timer = nullptr;
        }
    }
}

} // namespace Halberd
