/*
 * Sweeps a coloured band up a soldier by writing its width, height and colour to the renderers
 * while they hold a shader keyword. ColorWarpFxComponent runs the sweep on frame time, and
 * GenericColorWarpingFxBehaviour starts and stops it for an effect. ColorWarpingBehaviour does its
 * own sweeping, with particles and a timer that repeats the sweep. In both, the band is put below
 * the soldier before the keyword is taken and again before it is released.
 */
#include "game/ui/battle/effects/soldiers/ColorWarpFx.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Timer.h"
#include "base/log/Console.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/battle/effects/MovingFx.h"

#include <algorithm>

namespace Halberd {
namespace {

void WriteBand(const std::vector<Handle<Engine::Renderer>>& renderers, float width, float height, Color color)
{
    for (const Handle<Engine::Renderer>& renderer : renderers) {
        if (!renderer) {
            continue;
        }
        // The values go to each renderer's own block, so one soldier's band can stand at a
        // different height from another's.
        Engine::PropertyBlock& block = renderer->properties;
        block.SetFloat(ShaderModel::colorWarpingWidth, width);
        block.SetFloat(ShaderModel::colorWarpingHeight, height);
        block.SetColor(ShaderModel::colorWarpingColor, color);
    }
}

} // namespace

void ColorWarpFxComponent::Describe(TypeBuilder<ColorWarpFxComponent>& type)
{
    type.Field("color", &Self::_color);
    type.Field("width", &Self::_width);
    type.Field("speedCurve", &Self::_speedCurve);
    type.Field("speedFactor", &Self::_speedFactor);
    type.Field("delay", &Self::_delay);
}

void ColorWarpFxComponent::Reset(AbstractInGameFxBehaviour& fxBehaviour, uint32_t agentId,
                                 const std::vector<Handle<Engine::Renderer>>& renderers)
{
    _fxBehaviour = &fxBehaviour;
    // A reset while a sweep holds the keyword lets that hold go first.
    _renderers.ReleaseKeyword(ShaderModel::COLOR_WARPING_FX_KEYWORD);
    // Empties the list first, so that if nothing is kept below, no renderer of the previous target
    // stays behind.
    _renderers.Take(std::vector<Handle<Engine::Renderer>>(), agentId);
    const int effectsLayer = Engine::Layer::Named(ShaderModel::FX_LAYER_NAME).index;
    std::vector<Handle<Engine::Renderer>> kept;
    for (const Handle<Engine::Renderer>& renderer : renderers) {
        // Leaves out renderers on the effects layer, so that the band colours the body and not the
        // effects hung on it.
        if (renderer && renderer->Owner().layer != effectsLayer) {
            kept.push_back(renderer);
        }
    }
    if (kept.empty()) {
        return;
    }
    _renderers.Take(std::move(kept), agentId);
    // Written before the keyword is taken, so that the band is not first drawn at a height left
    // from an earlier sweep.
    WriteBand(_renderers.List(), _width, -_width, _color);
    _renderers.HoldKeyword(ShaderModel::COLOR_WARPING_FX_KEYWORD);
    _elapsedTime = 0;
    _isWarping = true;
    _isPlaying = true;
}

void ColorWarpFxComponent::OnUpdate()
{
    // The band has to travel its own width beyond the characters' height to clear them. With a
    // height of 2 and a width of 0.5 the top is 2.5, and a progress of 0.4 puts the band at 1.
    const float top = CHARACTERS_HEIGHT + _width;
    if (_isPlaying && _isWarping) {
        // Without a curve the progress is 1 at once, so the sweep ends on its first update.
        const float progress = _speedCurve.IsEmpty() ? 1 : _speedCurve.Evaluate(_elapsedTime * _speedFactor);
        _currentHeight = progress * top;
        if (_currentHeight >= top) {
            _currentHeight = top;
            _elapsedTime = 0;
            _isWarping = false;
            // Only a sweep that does not loop ends its effect. That stop may come back to this
            // component and release the keyword, which is why the write below tests for it.
            if (!isLooping && _fxBehaviour) {
                _fxBehaviour->Stop();
            }
        } else {
            _elapsedTime += Time::Delta();
        }
    } else if (_isPlaying) {
        // Between two looping sweeps the band waits below the feet until `_delay` seconds have
        // passed.
        _currentHeight = -_width;
        if (_elapsedTime >= _delay) {
            _elapsedTime = 0;
            _isWarping = true;
        } else {
            _elapsedTime += Time::Delta();
        }
    }
    if (_renderers.HoldsKeyword()) {
        WriteBand(_renderers.List(), _width, _currentHeight, _color);
    }
}

void ColorWarpFxComponent::Stop()
{
    if (_renderers.HoldsKeyword()) {
        // Has to come before the release, so that no half-way height stays in the renderers'
        // blocks.
        WriteBand(_renderers.List(), _width, -_width, _color);
    }
    _renderers.ReleaseKeyword(ShaderModel::COLOR_WARPING_FX_KEYWORD);
    _isPlaying = false;
}

void GenericColorWarpingFxBehaviour::Initialize()
{
    _colorWarp.Find(Owner());
    if (!_colorWarp.IsFound()) {
        LiveLogger::LogWarning("[" + TypeName() + "] " + Owner().Name() + " has no ColorWarpFxComponent");
    }
}

/// Sweeps even a target without a body: the component then starts over no renderer.
void GenericColorWarpingFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    _colorWarp.Start(*this, targetedAgent);
}

void GenericColorWarpingFxBehaviour::Stop()
{
    // Holds a reference for the length of the call: the base stop may make others let go of this
    // effect, and `_colorWarp` is still needed after it.
    const Ref<GenericColorWarpingFxBehaviour> keep = this;
    AbstractInGameFxBehaviour::Stop();
    _colorWarp.Stop();
}

void GenericColorWarpingFxBehaviour::Pause()
{
    _colorWarp.Pause();
}

void GenericColorWarpingFxBehaviour::Resume()
{
    _colorWarp.Resume();
}

void ColorWarpingBehaviour::Describe(TypeBuilder<ColorWarpingBehaviour>& type)
{
    type.Field("particleSystem", &Self::_particleSystem);
    type.Field("burstDelay", &Self::_burstDelay);
    type.Field("color", &Self::_color);
    type.Field("width", &Self::_width);
    type.Field("speedCurve", &Self::_speedCurve);
    type.Field("speedFactor", &Self::_speedFactor);
}

ColorWarpingBehaviour::ColorWarpingBehaviour() : _moving(New<MovingFx>(Vector3(0))) {}

void ColorWarpingBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    if (_particleSystem) {
        // Removes particles left from an earlier launch; StartSweep plays the system again.
        _particleSystem->Stop(Engine::ChildSystems::SKIP);
        _particleSystem->Clear(Engine::ChildSystems::SKIP);
    }
    _moving->Attach(Owner(), targetedAgent.Get());

    _renderers.ReleaseKeyword(ShaderModel::COLOR_WARPING_FX_KEYWORD);
    _renderers.Take(targetedAgent.Get());
    // A soldier with nothing to draw on gets no band, but the clocks still end the effect.
    if (!_renderers.IsEmpty()) {
        WriteHeight(-1);
        _renderers.HoldKeyword(ShaderModel::COLOR_WARPING_FX_KEYWORD);
    }

    // The sign of `_burstDelay` picks the course. Above 0, with a lifetime, the timer repeats the
    // sweep: a lifetime of 6 and a delay of 2 sweep at once, then on the ticks at 2 and 4. At 0
    // there is one sweep and the lifetime ends the effect. Below 0 the end of the single sweep
    // ends it.
    if (lifetime > 0 && _burstDelay > 0) {
        if (!_timer) {
            _timer = New<Quillon::Timer>(TIMER_NAME, lifetime, _burstDelay, true,
                                         targetedAgent ? targetedAgent->GetEnvironment() : nullptr);
        }
        _timer->ticked.SetBound({this, &Self::OnTicked}, true);
        _timer->Start();
    }
    _elapsedTime = 0;
    _elapsedWarpTime = 0;
    _isWarping = false;
    _isPaused = false;
    _isPlaying = true;
    // The first sweep does not wait for a tick. It comes after the resets above, which clear the
    // warping flag it sets.
    StartSweep();
}

void ColorWarpingBehaviour::OnTicked(Quillon::Timer&)
{
    StartSweep();
}

void ColorWarpingBehaviour::StartSweep()
{
    _elapsedWarpTime = 0;
    _isWarping = true;
    if (_particleSystem) {
        _particleSystem->Play(Engine::ChildSystems::SKIP);
    }
}

void ColorWarpingBehaviour::WriteHeight(float height)
{
    WriteBand(_renderers.List(), _width, height, _color);
}

void ColorWarpingBehaviour::OnUpdate()
{
    if (_isPaused || !_isPlaying) {
        return;
    }
    // Stop may drop the last outside reference, and members are still used after it.
    const Ref<ColorWarpingBehaviour> keep = this;
    const float frameTime = Time::Delta();
    // The later of the two times counts: a lifetime of 1 with a burst delay of 2 ends at 2. Stop
    // clears `_isWarping`, so the sweep below is skipped in that frame.
    if (_burstDelay >= 0 && _elapsedTime >= std::max(lifetime, _burstDelay)) {
        Stop();
    }
    if (_isWarping) {
        // A sweep lasts 1 / `_speedFactor` seconds, so a factor of 2 gives 0.5 s, and the curve is
        // read from 0 up to 1 whatever the factor.
        if (_elapsedWarpTime >= 1 / _speedFactor) {
            _isWarping = false;
            if (_burstDelay < 0) {
                Stop();
            }
        } else {
            float progress = 1;
            if (_speedCurve.IsEmpty()) {
                Console::Warning("[ColorWarpingBehaviour] No speedcurve available to update color warping.");
            } else {
                progress = _speedCurve.Evaluate(_elapsedWarpTime * _speedFactor);
            }
            WriteHeight(progress * (CHARACTERS_HEIGHT + _width));
            _elapsedWarpTime += frameTime;
        }
    }
    _elapsedTime += frameTime;
}

void ColorWarpingBehaviour::StopTimer()
{
    if (!_timer) {
        return;
    }
    // Detached before the timer is stopped, so that no late tick starts another sweep. The timer
    // itself is kept for the next Reset.
    _timer->ticked.Unbind({this, &Self::OnTicked});
    _timer->CleanUp();
    if (_timer->IsStarted()) {
        _timer->Stop();
    }
}

void ColorWarpingBehaviour::Stop()
{
    const Ref<ColorWarpingBehaviour> keep = this;
    AbstractInGameFxBehaviour::Stop();
    if (targetedAgent) {
        _moving->Detach(targetedAgent.Get());
    }
    StopTimer();
    // The height can only be put back while the keyword is held; a soldier without renderers never
    // took it.
    if (_renderers.HoldsKeyword()) {
        WriteHeight(-1);
    }
    _renderers.ReleaseKeyword(ShaderModel::COLOR_WARPING_FX_KEYWORD);
    if (_particleSystem) {
        _particleSystem->Stop(Engine::ChildSystems::INCLUDE);
    }
    _isPlaying = false;
    _isWarping = false;
}

void ColorWarpingBehaviour::Pause()
{
    _isPaused = true;
    // Pauses only a system that is playing, and Resume plays only one that is paused, so a system
    // that had already stopped is not started again by a pause and resume.
    if (_particleSystem && _particleSystem->IsPlaying()) {
        _particleSystem->Pause(Engine::ChildSystems::INCLUDE);
    }
}

void ColorWarpingBehaviour::Resume()
{
    _isPaused = false;
    if (_particleSystem && _particleSystem->IsPaused()) {
        _particleSystem->Play(Engine::ChildSystems::SKIP);
    }
}

void ColorWarpingBehaviour::OnDestroy()
{
    AbstractInGameFxBehaviour::OnDestroy();
    // The listener is unbound before the timer is disposed of, so the timer keeps no callback into
    // a destroyed effect.
    StopTimer();
    if (_timer) {
        _timer->Dispose();
        _timer = nullptr;
    }
}

} // namespace Halberd
