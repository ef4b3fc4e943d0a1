/*
 * Gives game code a steady handle on a running state graph, while the layers, parameters and
 * behaviours live in an AnimatorRun. SetController creates the run, and nearly every other method
 * forwards to it or returns a neutral answer when there is none. Enabling adds Advance to the
 * frame loop's animation phase, which calls Update with the frame's time. Whatever replaces or
 * drops the run first takes it out of the member and only then ends it, so callbacks never meet a
 * run that is ending.
 */
#include "engine/animation/animator/Animator.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "engine/animation/animator/AnimatorRun.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Every parameter is stored as a double, which is what lets the getters and setters mix kinds.
double ValueOf(const Ref<AnimatorRun>& run, AnimationName parameter)
{
    return run ? run->context.parameters.Get(parameter) : 0.0;
}

void SetValue(const Ref<AnimatorRun>& run, AnimationName parameter, double value)
{
    if (run) {
        run->context.parameters.Set(parameter, value);
    }
}

LayerPlayer* FindLayer(const Ref<AnimatorRun>& run, int index)
{
    return run ? run->FindLayer(index) : nullptr;
}

} // namespace

void Animator::Describe(TypeBuilder<Animator>& type)
{
    type.Property("controller", &Animator::Controller, &Animator::SetController);
    type.Field("speed", &Animator::speed);
    type.Field("applyRootMotion", &Animator::applyRootMotion);
    type.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
}

void Animator::SetController(Ref<AnimatorController> controller)
{
    _controller = std::move(controller);
    // Graphs are compared by address, not by content. On a match the run stays and only its
    // controller changes, so states, parameters and behaviours carry on.
    if (_run && _controller && &_controller->Graph() == &_run->context.controller->Graph()) {
        _run->context.controller = _controller;
        // The layers' clips were bound as the controller before played them.
        ++Global<ClipReplacements>().count;
        return;
    }

    // The new behaviours are in place by the time the old ones say that they are destroyed.
    const Ref<AnimatorRun> old = std::exchange(_run, _controller ? New<AnimatorRun>(*this, _controller) : nullptr);
    // The local reference keeps the old run alive until End returns. A behaviour that uses the
    // animator during that call reaches the new run, or none if the controller is null.
    if (old) {
        old->Rebind();
        old->End();
    }
}

float Animator::GetFloat(AnimationName parameter) const
{
    return static_cast<float>(ValueOf(_run, parameter));
}

int Animator::GetInteger(AnimationName parameter) const
{
    // The fraction is cut off, so 0.5 reads as 0 here but as true in GetBool.
    return Math::TruncateToInt(ValueOf(_run, parameter));
}

bool Animator::GetBool(AnimationName parameter) const
{
    return ValueOf(_run, parameter) != 0.0;
}

void Animator::SetFloat(AnimationName parameter, float value)
{
    SetValue(_run, parameter, value);
}

void Animator::SetInteger(AnimationName parameter, int value)
{
    SetValue(_run, parameter, value);
}

void Animator::SetBool(AnimationName parameter, bool value)
{
    SetValue(_run, parameter, value ? 1.0 : 0.0);
}

void Animator::Play(AnimationName state, int layer, std::optional<float> normalizedTime)
{
    // The pose that waits to be read is the one of the state before.
    if (_run) {
        _run->NoteWaitingPose();
    }
    // Without a run LayerCount is 0, so the loop body never touches a null run and the call ends
    // in the warning. With ANY_LAYER the layers are tried in order until one accepts the state.
    for (int index = 0; index < LayerCount(); ++index) {
        if ((layer == ANY_LAYER || layer == index) && _run->layers[index].Play(state, normalizedTime)) {
            return;
        }
    }
    Console::Warning(
        fmt::format("The animator of '{}' has no state of hash {} in layer {}", Owner().Path(), state.hash, layer));
}

void Animator::Update(float seconds)
{
    if (_run) {
        _run->Update(seconds * speed, applyRootMotion);
    }
}

void Animator::Rebind()
{
    if (_run) {
        _run->Rebind();
    }
}

int Animator::LayerCount() const
{
    return _run ? Count(_run->layers) : 0;
}

// Asks the controller's graph, not the run, so the result is an index into the graph's layers.
int Animator::GetLayerIndex(std::string_view layerName) const
{
    const auto isNamed = [&](const AnimatorLayer& layer) { return layer.name == layerName; };
    return _controller ? FindIndex(_controller->Graph().layers, isNamed) : -1;
}

float Animator::GetLayerWeight(int layer) const
{
    const LayerPlayer* player = FindLayer(_run, layer);
    return player ? player->Weight() : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (LayerPlayer* player = FindLayer(_run, layer)) {
        // The pose that waits to be read is the one of the weight before.
        _run->NoteWaitingPose();
        player->SetWeight(Math::Clamp01(weight));
    }
}

AnimatorStateInfo Animator::GetCurrentState(int layer) const
{
    const LayerPlayer* player = FindLayer(_run, layer);
    return player ? player->CurrentState() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextState(int layer) const
{
    // A state becomes current as soon as the transition to it starts, so during a transition the
    // current state is also the one it leads to.
    return IsInTransition(layer) ? GetCurrentState(layer) : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) const
{
    const LayerPlayer* player = FindLayer(_run, layer);
    return player && player->Transition();
}

bool Animator::IsInTransition(int layer, std::string_view transitionName) const
{
    // The first check proves that both the layer and its transition exist, so neither pointer is
    // null after it.
    return IsInTransition(layer) && FindLayer(_run, layer)->Transition()->name == transitionName;
}

// The span looks into the run's own list, so it must not be kept beyond a change to a controller
// of another graph or the animator's destruction.
std::span<const Ref<StateBehaviour>> Animator::Behaviours() const
{
    return _run ? _run->context.behaviours : std::span<const Ref<StateBehaviour>>();
}

void Animator::OnEnable()
{
    // OnDisable must name the same phase and method to take this entry out again.
    Global<FrameLoop>().Add(FramePhase::ANIMATION, {this, &Animator::Advance});
}

void Animator::OnDisable()
{
    Global<FrameLoop>().Remove(FramePhase::ANIMATION, {this, &Animator::Advance});
    // If only the component was disabled, its object is still active and the run stays frozen
    // where it was.
    if (_run && !keepStateOnDisable && !Owner().IsActiveInHierarchy()) {
        _run->Restart();
    }
}

void Animator::OnDestroy()
{
    // The object keeps its pose, so a figure can be posed by one update and then do without its animator.
    if (const Ref<AnimatorRun> old = std::exchange(_run, nullptr)) {
        old->End();
    }
}

void Animator::Advance()
{
    // The check is made here and not in Update, because Update may also be called directly on a
    // disabled animator.
    if (IsActiveAndEnabled()) {
        Update(Time::Delta());
    }
}

} // namespace Engine
