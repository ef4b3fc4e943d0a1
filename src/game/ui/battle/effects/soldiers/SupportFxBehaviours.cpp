/*
 * Runs four short support effects on a soldier, each handing its visible work to helper components
 * or, for the scan, to a ground projector. Initialize looks up the helpers and, except for the
 * heal, derives `lifetime` from the curves or animations, so it has to run before the first Reset.
 * Reset restarts the core effect first and then the helpers, and Pause and Resume are passed on to
 * them. Helpers are checked for null before use, so an effect with a part left out still runs with
 * the rest.
 */
#include "game/ui/battle/effects/soldiers/SupportFxBehaviours.h"

#include "ai/runtime/agents/Agent.h"
#include "engine/effects/GroundProjector.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/battle/effects/OverTimeBehaviours.h"
#include "game/ui/battle/effects/ParticleSystemFxComponents.h"
#include "game/ui/battle/effects/TargetFxComponents.h"

#include <algorithm>

namespace Halberd {
namespace {

// Takes the last key in the list as the latest one, which holds while keys are kept in time order.
// An empty curve counts as 0 seconds.
float LastKeyTime(const Curve& curve)
{
    return curve.IsEmpty() ? 0 : curve.Keys().back().time;
}

// Missing animations are skipped, and with none at all the result is 0. Durations of 1.5 and 2
// beside a null give 2.
float LongestOf(std::initializer_list<const AbstractOverTimeBehaviour*> animations)
{
    float longest = 0;
    for (const AbstractOverTimeBehaviour* animation : animations) {
        if (animation) {
            longest = std::max(longest, animation->TotalDuration());
        }
    }
    return longest;
}

} // namespace

void HealFxBehaviour::Initialize()
{
    _colorWarp.Find(Owner());
    _particleSystemFxComponent = Owner().GetComponent<BurstingParticleSystemFxComponent>();
}

/// Without a body there is nothing to sweep nor to burst at: only the effect itself is reset.
void HealFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    if (!targetedAgent || !targetedAgent->HasBody()) {
        return;
    }
    _colorWarp.Start(*this, targetedAgent);
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Reset();
    }
}

void HealFxBehaviour::Stop()
{
    // The core's stop comes first and may cost the effect its last outside reference, so this one
    // keeps the sweep and the particle handle valid for the lines below.
    const Ref<HealFxBehaviour> keep = this;
    AbstractInGameFxBehaviour::Stop();
    // This also runs after a Reset that returned early for want of a body, when no sweep was
    // started.
    _colorWarp.Stop();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Stop();
    }
}

void HealFxBehaviour::Pause()
{
    _colorWarp.Pause();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Pause();
    }
}

void HealFxBehaviour::Resume()
{
    _colorWarp.Resume();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Resume();
    }
}

void OracleScanFxBehaviour::Describe(TypeBuilder<OracleScanFxBehaviour>& type)
{
    type.Field("projector", &Self::_projector).Required();
    type.Field("scaleCurve", &Self::_scaleCurve);
    type.Field("alphaCurve", &Self::_alphaCurve);
}

void OracleScanFxBehaviour::Initialize()
{
    _initToTargetPositionXZFxComponent = Owner().GetComponent<InitToTargetPositionXZFxComponent>();
    if (_projector) {
        // Keeps the projector's own red, green and blue; OnUpdate replaces the alpha alone.
        _color = _projector->color;
    }
    // The longer curve decides: with last keys at 1.2 s for the scale and 2 s for the alpha, the
    // effect lasts 2 s. The curves must be filled in before this point, as later changes don't
    // alter the lifetime.
    lifetime = std::max(LastKeyTime(_scaleCurve), LastKeyTime(_alphaCurve));
}

void OracleScanFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    // The ring is placed once per Reset and isn't moved by OnUpdate. Without a body it stays where
    // it was, yet the animation still starts over.
    if (_initToTargetPositionXZFxComponent && targetedAgent && targetedAgent->actor) {
        _initToTargetPositionXZFxComponent->Reset(targetedAgent->actor->position);
    }
    _elapsedTime = 0;
    _isPlaying = true;
}

// The curves are evaluated before the end is tested, so the final write falls at or past the last
// key. With a lifetime of 1.2 s and frames of 0.5 s they are read at 0, 0.5, 1 and 1.5 s, and then
// playing stops. A Resume after that repeats the last write once and stops again, because the
// clock no longer moves.
void OracleScanFxBehaviour::OnUpdate()
{
    if (!_isPlaying || !_projector) {
        return;
    }
    _color.a = _alphaCurve.Evaluate(_elapsedTime);
    _projector->color = _color;
    _projector->orthographicSize = _scaleCurve.Evaluate(_elapsedTime);
    // The ring keeps its last size and colour until the effect stops.
    if (_elapsedTime >= lifetime) {
        _isPlaying = false;
    } else {
        _elapsedTime += Time::Delta();
    }
}

void CallingSMISupportFxBehaviour::Describe(TypeBuilder<CallingSMISupportFxBehaviour>& type)
{
    type.Field("SMIScreenAlphaOverTimeBehaviour", &Self::_SMIScreenAlphaOverTimeBehaviour);
    type.Field("SMIScreenScaleOverTimeBehaviour", &Self::_SMIScreenScaleOverTimeBehaviour);
    type.Field("SMISpiralAlphaOverTimeBehaviour", &Self::_SMISpiralAlphaOverTimeBehaviour);
    type.Field("moveOverTimeBehaviour", &Self::_moveOverTimeBehaviour);
}

// Built afresh on each call from the handles, so entries can be null and callers have to check
// them. The raw pointers are meant for immediate use, not for keeping.
std::vector<AbstractOverTimeBehaviour*> CallingSMISupportFxBehaviour::Animations() const
{
    return {_SMIScreenAlphaOverTimeBehaviour.Get(), _SMIScreenScaleOverTimeBehaviour.Get(),
            _SMISpiralAlphaOverTimeBehaviour.Get(), _moveOverTimeBehaviour.Get()};
}

// With a screen alpha of 2 s, a screen scale of 5 s, a spiral of 1.5 s and a move of 1 s, the
// lifetime is 2 s.
void CallingSMISupportFxBehaviour::Initialize()
{
    // The screen's growth is not counted: it may outlast the call.
    lifetime = LongestOf(
        {_SMIScreenAlphaOverTimeBehaviour.Get(), _SMISpiralAlphaOverTimeBehaviour.Get(), _moveOverTimeBehaviour.Get()});
}

void CallingSMISupportFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    // Restarts all four animations, including the screen's growth that the lifetime leaves out.
    for (AbstractOverTimeBehaviour* animation : Animations()) {
        if (animation) {
            animation->Reset();
        }
    }
}

void CallingSMISupportFxBehaviour::Pause()
{
    for (AbstractOverTimeBehaviour* animation : Animations()) {
        if (animation) {
            animation->Pause();
        }
    }
}

void CallingSMISupportFxBehaviour::Resume()
{
    for (AbstractOverTimeBehaviour* animation : Animations()) {
        if (animation) {
            animation->Resume();
        }
    }
}

void ReceivingSMISupportFxBehaviour::Describe(TypeBuilder<ReceivingSMISupportFxBehaviour>& type)
{
    type.Field("alphaOverTimeBehaviour", &Self::_alphaOverTimeBehaviour).Required();
    type.Field("moveOverTimeBehaviour", &Self::_moveOverTimeBehaviour).Required();
}

void ReceivingSMISupportFxBehaviour::Initialize()
{
    _fellowTargetPositionXZFxComponent = Owner().GetComponent<FellowTargetPositionXZFxComponent>();
    // Both animations count here, so neither is cut short by the lifetime.
    lifetime = LongestOf({_alphaOverTimeBehaviour.Get(), _moveOverTimeBehaviour.Get()});
}

void ReceivingSMISupportFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    if (_alphaOverTimeBehaviour) {
        _alphaOverTimeBehaviour->Reset();
    }
    if (_moveOverTimeBehaviour) {
        _moveOverTimeBehaviour->Reset();
    }
    // A zero offset keeps the effect centred on the soldier. Without a target the animations still
    // restart, but following isn't set up.
    if (_fellowTargetPositionXZFxComponent && targetedAgent) {
        _fellowTargetPositionXZFxComponent->Reset(*targetedAgent, Vector2(0.0f));
    }
}

void ReceivingSMISupportFxBehaviour::Stop()
{
    // Keeps the effect alive past the core's stop, so that the follow component can still be told
    // to stop.
    const Ref<ReceivingSMISupportFxBehaviour> keep = this;
    AbstractInGameFxBehaviour::Stop();
    if (_fellowTargetPositionXZFxComponent) {
        _fellowTargetPositionXZFxComponent->Stop();
    }
}

void ReceivingSMISupportFxBehaviour::Pause()
{
    // The two handles have different types, so both are cast to the common base to share one list.
    // The follow component isn't told of the pause.
    for (AbstractOverTimeBehaviour* animation :
         {static_cast<AbstractOverTimeBehaviour*>(_alphaOverTimeBehaviour.Get()),
          static_cast<AbstractOverTimeBehaviour*>(_moveOverTimeBehaviour.Get())}) {
        if (animation) {
            animation->Pause();
        }
    }
}

void ReceivingSMISupportFxBehaviour::Resume()
{
    for (AbstractOverTimeBehaviour* animation :
         {static_cast<AbstractOverTimeBehaviour*>(_alphaOverTimeBehaviour.Get()),
          static_cast<AbstractOverTimeBehaviour*>(_moveOverTimeBehaviour.Get())}) {
        if (animation) {
            animation->Resume();
        }
    }
}

} // namespace Halberd
