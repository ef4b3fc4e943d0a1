/*
 * Shows a soldier's shield as an outline with a colour band that rises once, blinks the outline
 * near the end and plays a burst at a break; a second effect scales its impact particles by the
 * number of agents targeting the soldier. Reset binds to the target's modules, pushes a shader on
 * its renderers and starts the clocks, and OnUpdate goes from sweep to blinking. Module signals
 * end the shield effect: at once when no shield is left, or after a timer when one breaks.
 * RestoreSoldier gives back what Reset took, and runs on several paths.
 */
#include "game/ui/battle/effects/soldiers/ShieldFxBehaviours.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/world/Timer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/loop/Time.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/battle/effects/MovingFx.h"

namespace Halberd {
namespace {

/// The priorities of the two outlines on the soldier's stack: the stealth outline sits over the stealth look.
constexpr int OUTLINE_PRIORITY = 0;
constexpr int STEALTH_OUTLINE_PRIORITY = 1;
/// How long before the end of a shield's duration its outline starts to blink, in seconds.
constexpr float ENDING_TIME = 2;

} // namespace

void ShieldFxBehaviour::Describe(TypeBuilder<ShieldFxBehaviour>& type)
{
    type.Field("outlinedInGameCharacterShader", &Self::_outlinedInGameCharacterShader).Required();
    type.Field("outlinedStealthShader", &Self::_outlinedStealthShader).Required();
    type.Field("particleSystem", &Self::_particleSystem);
    type.Field("endingParticleSystem", &Self::_endingParticleSystem);
    type.Field("color", &Self::_color);
    type.Field("width", &Self::_width);
    type.Field("outlineWidth", &Self::_outlineWidth);
    type.Field("speedCurve", &Self::_speedCurve);
    type.Field("speedFactor", &Self::_speedFactor);
    type.Field("blinkingSpeedCurve", &Self::_blinkingSpeedCurve);
    type.Field("blinkingSpeedFactor", &Self::_blinkingSpeedFactor);
}

ShieldFxBehaviour::ShieldFxBehaviour() : _moving(New<MovingFx>(Vector3(0))) {}

void ShieldFxBehaviour::Initialize()
{
    // The shield's signals end the effect, not a lifetime.
    lifetime = -1;
}

void ShieldFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    // The break burst waits for a break.
    if (_endingParticleSystem) {
        _endingParticleSystem->Stop(Engine::ChildSystems::SKIP);
        _endingParticleSystem->Clear(Engine::ChildSystems::SKIP);
    }
    Quillon::Agent* target = targetedAgent.Get();
    _moving->Attach(Owner(), target);

    // Works on the previous target's modules, so it must run before the two handles are pointed at
    // the new ones.
    UnbindModules();
    _shieldModule = target ? target->GetModule<ShieldModule>().Get() : nullptr;
    if (_shieldModule) {
        _shieldModule->vanished.SetBound({this, &Self::OnShieldVanished}, true);
        _shieldModule->destroyed.SetBound({this, &Self::OnShieldVanished}, true);
        _shieldModule->broken.SetBound({this, &Self::OnShieldBroken}, true);
    }
    _statusModule = target ? target->GetModule<StatusModule>().Get() : nullptr;
    if (_statusModule) {
        _statusModule->statusAdded.SetBound({this, &Self::OnStatusAdded}, true);
        _statusModule->statusEnded.SetBound({this, &Self::OnStatusEnded}, true);
    }

    // Must precede Take, since it works on the renderers held until then: the previous soldier's
    // shader and keyword are given back first.
    RestoreSoldier();
    _renderers.Take(target);
    if (!_renderers.IsEmpty()) {
        // The status signals cover changes from here on; a soldier already in stealth has to be
        // asked.
        const bool stealthed = _statusModule && _statusModule->Stealthed();
        if (stealthed) {
            _renderers.PushShader(_outlinedStealthShader, STEALTH_OUTLINE_PRIORITY);
        } else {
            _renderers.PushShader(_outlinedInGameCharacterShader, OUTLINE_PRIORITY);
        }
        WriteWarp(-1, -1);
        _renderers.HoldKeyword(ShaderModel::COLOR_WARPING_FX_KEYWORD);
    }

    if (_particleSystem) {
        _particleSystem->Play(Engine::ChildSystems::SKIP);
    }
    _elapsedTime = 0;
    _elapsedBlinkTime = 0;
    _elapsedWarpTime = 0;
    _isPaused = false;
    _isPlaying = true;
    _isWarping = true;
    _isEnding = false;
}

// Writes the band and the outline together. A negative height stands for hidden, which
// ToggleOutline reads back from the block. Handles whose renderer is gone are passed over.
void ShieldFxBehaviour::WriteWarp(float warpHeight, float outlineHeight)
{
    for (const Handle<Engine::Renderer>& renderer : _renderers.List()) {
        if (!renderer) {
            continue;
        }
        Engine::PropertyBlock& block = renderer->properties;
        block.SetFloat(ShaderModel::colorWarpingWidth, _width);
        block.SetFloat(ShaderModel::colorWarpingHeight, warpHeight);
        block.SetColor(ShaderModel::colorWarpingColor, _color);
        block.SetFloat(ShaderModel::outlineWidth, _outlineWidth);
        block.SetFloat(ShaderModel::outlineHeight, outlineHeight);
        block.SetColor(ShaderModel::outlineColor, _color);
    }
}

void ShieldFxBehaviour::ToggleOutline()
{
    for (const Handle<Engine::Renderer>& renderer : _renderers.List()) {
        if (!renderer) {
            continue;
        }
        Engine::PropertyBlock& block = renderer->properties;
        // The block itself holds the blink state, so each renderer flips on its own: an outline
        // the sweep left showing is hidden first, and the next call brings it back at full height.
        const bool hidden = block.GetFloat(ShaderModel::outlineHeight) < 0;
        block.SetFloat(ShaderModel::outlineWidth, _outlineWidth);
        block.SetFloat(ShaderModel::outlineHeight, hidden ? CHARACTERS_HEIGHT + _width * 0.5f : -1.0f);
        block.SetColor(ShaderModel::outlineColor, _color);
    }
}

void ShieldFxBehaviour::OnUpdate()
{
    if (_isPaused || !_isPlaying || _renderers.IsEmpty()) {
        return;
    }
    const float frameTime = Time::Delta();
    if (_isEnding) {
        // The counter gains the factor times the curve each second, and passing 1 flips the
        // outline: a product of 4 gives a flip a little over every quarter second.
        if (_elapsedBlinkTime > 1) {
            ToggleOutline();
            _elapsedBlinkTime = 0;
        } else {
            _elapsedBlinkTime += frameTime * _blinkingSpeedFactor * _blinkingSpeedCurve.Evaluate(_elapsedTime);
        }
        // The blinking reads its curve on a clock that runs twice as fast as the game.
        _elapsedTime += frameTime;
    } else {
        const float duration = _shieldModule ? _shieldModule->ShieldDuration() : 0;
        // A shield of 10 seconds starts to blink once 8 have passed. One shorter than 2 seconds,
        // or a missing module, which counts as 0, starts on the first update.
        if (_elapsedTime > duration - ENDING_TIME) {
            _elapsedTime = 0;
            _isEnding = true;
        }
        // Belongs to the time before the blinking, so a sweep still running when that begins goes
        // no further after this frame.
        if (_isWarping) {
            // The sweep takes 1 / _speedFactor seconds while the curve is read from 0 towards 1: a
            // factor of 2 makes it half a second, with the curve read at 0.5 after a quarter
            // second.
            if (_elapsedWarpTime >= 1 / _speedFactor) {
                _isWarping = false;
            } else {
                const float progress = _speedCurve.Evaluate(_elapsedWarpTime * _speedFactor);
                // The band goes a full _width past the soldier's height, the outline half of it:
                // with a height of 2 and a width of 1 they reach 3 and 2.5 at a progress of 1. The
                // last heights written stay after the sweep.
                WriteWarp((CHARACTERS_HEIGHT + _width) * progress, (CHARACTERS_HEIGHT + _width * 0.5f) * progress);
                _elapsedWarpTime += frameTime;
            }
        }
    }
    _elapsedTime += frameTime;
}

void ShieldFxBehaviour::OnShieldVanished(ShieldModule& module, Shield&)
{
    // Another shield may still hold.
    if (module.TotalShield() <= 0) {
        Stop();
    }
}

void ShieldFxBehaviour::OnShieldBroken(ShieldModule& module, float)
{
    // The end is left to the timer from here: a vanished signal coming with the break could call
    // Stop and cut the burst short.
    module.vanished.Unbind({this, &Self::OnShieldVanished});
    module.broken.Unbind({this, &Self::OnShieldBroken});
    if (targetedAgent) {
        _moving->Detach(targetedAgent.Get());
    }
    RestoreSoldier();

    // Made at the first break and kept for later ones until OnDestroy disposes of it. Without a
    // burst its length is 0.
    if (!_timer) {
        const float burst = _endingParticleSystem ? _endingParticleSystem->duration : 0;
        _timer =
            New<Quillon::Timer>(TIMER_NAME, burst, false, targetedAgent ? targetedAgent->GetEnvironment() : nullptr);
    }
    _timer->stopped.SetBound({this, &Self::OnBreakTimerStopped}, true);
    _timer->Start();
    if (_endingParticleSystem) {
        _endingParticleSystem->Play(Engine::ChildSystems::SKIP);
    }
    // Ends the sweep and the blinking, which would otherwise write the outline back on the
    // restored soldier.
    _isPlaying = false;
}

void ShieldFxBehaviour::OnBreakTimerStopped(Quillon::Timer&)
{
    StopBreakTimer();
    Stop();
}

void ShieldFxBehaviour::StopBreakTimer()
{
    if (!_timer) {
        return;
    }
    // Unbound before the timer is stopped, so that the stop does not come back through
    // OnBreakTimerStopped and run Stop again.
    _timer->stopped.Unbind({this, &Self::OnBreakTimerStopped});
    _timer->CleanUp();
    if (_timer->IsStarted()) {
        _timer->Stop();
    }
}

void ShieldFxBehaviour::OnStatusAdded(StatusModule&, StatusKind kind, float)
{
    // A broken shield has given the soldier its look back already.
    if (kind == StatusKind::STEALTH && _renderers.PushedShader()) {
        _renderers.SwapShader(_outlinedStealthShader, STEALTH_OUTLINE_PRIORITY);
    }
}

void ShieldFxBehaviour::OnStatusEnded(StatusModule&, StatusKind kind)
{
    if (kind == StatusKind::STEALTH && _renderers.PushedShader()) {
        _renderers.SwapShader(_outlinedInGameCharacterShader, OUTLINE_PRIORITY);
    }
}

void ShieldFxBehaviour::RestoreSoldier()
{
    // Uses the renderers still held, and hides both heights before the keyword and the shader go,
    // so that no old height waits in their properties.
    WriteWarp(-1, -1);
    _renderers.ReleaseKeyword(ShaderModel::COLOR_WARPING_FX_KEYWORD);
    _renderers.PopShader();
}

void ShieldFxBehaviour::UnbindModules()
{
    if (_shieldModule) {
        _shieldModule->vanished.Unbind({this, &Self::OnShieldVanished});
        _shieldModule->destroyed.Unbind({this, &Self::OnShieldVanished});
        _shieldModule->broken.Unbind({this, &Self::OnShieldBroken});
    }
    if (_statusModule) {
        _statusModule->statusAdded.Unbind({this, &Self::OnStatusAdded});
        _statusModule->statusEnded.Unbind({this, &Self::OnStatusEnded});
    }
}

void ShieldFxBehaviour::Stop()
{
    // Holds the effect until the method ends, in case the base Stop or an unbinding drops the last
    // other reference.
    const Ref<ShieldFxBehaviour> keep = this;
    AbstractInGameFxBehaviour::Stop();
    if (targetedAgent) {
        _moving->Detach(targetedAgent.Get());
    }
    UnbindModules();
    // A break has restored the soldier already, and a second stop finds nothing left to release.
    RestoreSoldier();
    if (_particleSystem) {
        _particleSystem->Stop(Engine::ChildSystems::SKIP);
    }
    if (_endingParticleSystem) {
        _endingParticleSystem->Stop(Engine::ChildSystems::SKIP);
    }
    StopBreakTimer();
    _isPlaying = false;
    _isWarping = false;
    _isEnding = false;
}

void ShieldFxBehaviour::OnDestroy()
{
    AbstractInGameFxBehaviour::OnDestroy();
    StopBreakTimer();
    if (_timer) {
        _timer->Dispose();
        _timer = nullptr;
    }
}

void SiegeShieldFxBehaviour::Describe(TypeBuilder<SiegeShieldFxBehaviour>& type)
{
    type.Field("impactParticleSystem", &Self::_impactParticleSystem).Required();
    type.Field("secondImpactParticleSystem", &Self::_secondImpactParticleSystem);
    type.Field("impactScaling", &Self::_impactScaling);
}

void SiegeShieldFxBehaviour::Reset()
{
    StaticParticleSystemFxBehaviour::Reset();
    if (_healthModule) {
        _healthModule->targetedByAgentSetChanged.Unbind({this, &Self::OnTargetedByAgentSetChanged});
    }
    _healthModule = targetedAgent ? targetedAgent->GetModule<HealthModule>().Get() : nullptr;
    // A negative rate means it has not been read yet. It is read once, since
    // OnTargetedByAgentSetChanged overwrites the emission: a rate of 10 scaled by 3 becomes 30,
    // and scaling that again after another reset would give 90.
    if (_impactParticleSystem && _impactRate < 0) {
        _impactRate = _impactParticleSystem->emission.rateOverTime;
    }
    if (_healthModule) {
        _healthModule->targetedByAgentSetChanged.SetBound({this, &Self::OnTargetedByAgentSetChanged}, true);
        // The signal tells of changes, so the present count is applied by hand, once _impactRate
        // is known.
        OnTargetedByAgentSetChanged(*_healthModule);
    }
    for (Engine::ParticleSystem* system : {_impactParticleSystem.Get(), _secondImpactParticleSystem.Get()}) {
        if (system) {
            system->Play(Engine::ChildSystems::INCLUDE);
        }
    }
}

void SiegeShieldFxBehaviour::OnTargetedByAgentSetChanged(HealthModule& health)
{
    if (!_impactParticleSystem) {
        return;
    }
    const Ref<Quillon::AgentSet>& aiming = health.TargetedByAgentSet();
    const int count = aiming ? aiming->Count() : 0;
    // Scales the stored rate, not the current one, so changes do not pile up: 10 with a curve
    // value of 1.5 at three agents gives 15, whatever the emission was before. No set counts as 0
    // agents.
    _impactParticleSystem->emission.rateOverTime = _impactRate * _impactScaling.Evaluate(static_cast<float>(count));
}

void SiegeShieldFxBehaviour::Stop()
{
    const Ref<SiegeShieldFxBehaviour> keep = this;
    StaticParticleSystemFxBehaviour::Stop();
    for (Engine::ParticleSystem* system : {_impactParticleSystem.Get(), _secondImpactParticleSystem.Get()}) {
        if (system && system->IsPlaying()) {
            system->Stop(Engine::ChildSystems::INCLUDE);
        }
    }
    if (_healthModule) {
        _healthModule->targetedByAgentSetChanged.Unbind({this, &Self::OnTargetedByAgentSetChanged});
    }
}

void SiegeShieldFxBehaviour::Pause()
{
    StaticParticleSystemFxBehaviour::Pause();
    for (Engine::ParticleSystem* system : {_impactParticleSystem.Get(), _secondImpactParticleSystem.Get()}) {
        if (system && system->IsPlaying()) {
            system->Pause(Engine::ChildSystems::INCLUDE);
        }
    }
}

void SiegeShieldFxBehaviour::Resume()
{
    StaticParticleSystemFxBehaviour::Resume();
    for (Engine::ParticleSystem* system : {_impactParticleSystem.Get(), _secondImpactParticleSystem.Get()}) {
        // Pause holds only systems that are playing, so one that had already stopped is not
        // started again here.
        if (system && system->IsPaused()) {
            system->Play(Engine::ChildSystems::INCLUDE);
        }
    }
}

} // namespace Halberd
