/*
 * Blinks renderers by flipping their enabled flag, in two ways: BlinkFxComponent counts frame time
 * itself, while BlinkingFx runs on timers of the AI world, one for the wait and one for the
 * blinking. Both gather their renderers beforehand and show them all again when they stop.
 */
#include "game/ui/battle/effects/soldiers/BlinkFx.h"

#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Timer.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {
namespace {

std::vector<Handle<Engine::Renderer>> RenderersUnder(Engine::SceneObject& root, Engine::Inactive inactive)
{
    std::vector<Handle<Engine::Renderer>> renderers;
    for (Engine::Renderer* renderer : root.GetComponentsInChildren<Engine::Renderer>(inactive)) {
        renderers.emplace_back(renderer);
    }
    return renderers;
}

void Toggle(const std::vector<Handle<Engine::Renderer>>& renderers)
{
    // Each renderer flips its own state, so one that starts out disabled blinks in opposite step
    // to the others.
    for (const Handle<Engine::Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(!renderer->IsEnabled());
        }
    }
}

void Show(const std::vector<Handle<Engine::Renderer>>& renderers)
{
    for (const Handle<Engine::Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(true);
        }
    }
}

/// Stops a timer that runs and drops its listeners.
void Halt(const Ref<Quillon::Timer>& timer)
{
    if (!timer) {
        return;
    }
    // The listeners go first, so that stopping the delay timer cannot reach OnDelayEnded and set
    // off the blinking.
    timer->CleanUp();
    if (timer->IsStarted()) {
        timer->Stop();
    }
}

} // namespace

void BlinkFxComponent::Describe(TypeBuilder<BlinkFxComponent>& type)
{
    type.Field("blinkDelay", &Self::_blinkDelay);
}

void BlinkFxComponent::Reset(Engine::SceneObject& root, float delay)
{
    _renderers = RenderersUnder(root, Engine::Inactive::INCLUDE);
    _delay = delay;
    if (!_renderers.empty()) {
        _elapsedTime = 0;
        _isPlaying = true;
    }
}

void BlinkFxComponent::Stop()
{
    Show(_renderers);
    _isPlaying = false;
}

void BlinkFxComponent::OnUpdate()
{
    if (!_isPlaying) {
        return;
    }
    // One clock serves both phases and restarts between them. A toggle comes on the first update
    // that finds the gap already passed: with a gap of 0.1 and frames of 0.04 the clock reads
    // 0.04, 0.08, 0.12, and the fourth update toggles.
    if (_delay > 0) {
        if (_elapsedTime >= _delay) {
            _delay = -1;
            _elapsedTime = 0;
            return;
        }
    } else if (_elapsedTime >= _blinkDelay) {
        Toggle(_renderers);
        _elapsedTime = 0;
        return;
    }
    _elapsedTime += Time::Delta();
}

void BlinkingFx::InitializeRenderers(Engine::SceneObject& root)
{
    _renderers = RenderersUnder(root, Engine::Inactive::SKIP);
}

void BlinkingFx::Start(Quillon::Environment* world, float lifetime, float blinkLifetime)
{
    // Halts what an earlier start left running and shows the renderers, so that each start begins
    // from visible.
    Stop();
    if (_renderers.empty()) {
        return;
    }
    // A lifetime of 5 with a blinking of 2 waits 3 and blinks 2. A blinking of 0 or 7 blinks for
    // all 5 with no wait.
    const float blinking = blinkLifetime > 0 && blinkLifetime < lifetime ? blinkLifetime : lifetime;
    const float wait = lifetime - blinking;

    if (!_blinkingtimer) {
        _blinkingtimer = New<Quillon::Timer>(BLINK_TIMER_NAME, blinking, 1 / BLINKING_SPEED, false, world);
    }
    // The timer also carries this duration through the wait: StartBlinking reads it back from
    // there.
    _blinkingtimer->SetTime(blinking);
    if (wait > 0) {
        if (!_delayTimer) {
            _delayTimer = New<Quillon::Timer>(DELAY_TIMER_NAME, wait, false, world);
        }
        _delayTimer->stopped.SetBound({this, &BlinkingFx::OnDelayEnded}, true);
        // Starting restores the time a timer was made with, so the new one is set after.
        _delayTimer->Start();
        _delayTimer->SetTime(wait);
    } else {
        StartBlinking();
    }
}

void BlinkingFx::StartBlinking()
{
    // Saved before Start, which would bring back the time the timer was made with. A timer made
    // for 5 and now set to 2 would otherwise blink for 5.
    const float blinking = _blinkingtimer->Time();
    _blinkingtimer->ticked.SetBound({this, &BlinkingFx::OnBlinkTicked}, true);
    _blinkingtimer->stopped.SetBound({this, &BlinkingFx::OnBlinkEnded}, true);
    _blinkingtimer->Start();
    _blinkingtimer->SetTime(blinking);
}

void BlinkingFx::OnDelayEnded(Quillon::Timer&)
{
    Halt(_delayTimer);
    StartBlinking();
}

void BlinkingFx::OnBlinkTicked(Quillon::Timer&)
{
    Toggle(_renderers);
}

void BlinkingFx::OnBlinkEnded(Quillon::Timer&)
{
    Halt(_blinkingtimer);
    // An odd number of toggles would leave the renderers hidden.
    ShowAll();
}

void BlinkingFx::Stop()
{
    Halt(_delayTimer);
    Halt(_blinkingtimer);
    ShowAll();
}

void BlinkingFx::ShowAll()
{
    Show(_renderers);
}

} // namespace Halberd
