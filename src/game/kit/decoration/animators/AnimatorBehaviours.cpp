/*
 * Drives animators from three sources: chance, the quality level and touch. The spark and quality
 * components act once when enabled or started, and can be called again. The pan component freezes
 * its animator at the start, then turns each touch movement into a playback speed, measured from
 * the last x that it stored.
 */
#include "game/kit/decoration/animators/AnimatorBehaviours.h"

#include "base/math/Random.h"
#include "base/object/Global.h"
#include "base/types/Type.h"
#include "engine/input/Input.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"

namespace Halberd {
namespace {

constexpr const char* SPEED = "Speed";

} // namespace

void UISparksParticlesBehaviour::Describe(TypeBuilder<UISparksParticlesBehaviour>& type)
{
    type.Field("animator", &Self::_animator).Required();
    type.Field("randomSpeedRange", &Self::_randomSpeedRange);
}

void UISparksParticlesBehaviour::StartParticlesMotion(bool startsRandom)
{
    Random& random = Global<Random>();
    // The third argument is the place in the loop as a fraction, so 0 is its beginning.
    _animator->Play("SoftSparks_Looping", 0, startsRandom ? random.Value() : 0);
    // Centred on normal speed: a range of 0.2 gives 0.8 to 1.2, and the default 0 gives exactly 1.
    _animator->SetFloat("SpeedMultiplier", 1 + random.Range(-_randomSpeedRange, _randomSpeedRange));
}

void AnimatorDisabler::Describe(TypeBuilder<AnimatorDisabler>& type)
{
    type.Field("animator", &Self::_animator);
    type.Field("minEnabledQuality", &Self::_minEnabledQuality);
}

void AnimatorDisabler::EnableAnimatorFromQualitySettings()
{
    if (!_animator) {
        _animator = GetComponent<Animator>();
    }
    // The comparison is strict: with the default 2, level 2 switches the animator off and level 3
    // leaves it on.
    _animator->SetEnabled(Global<QualitySettings>().Level() > _minEnabledQuality);
}

void AnimatedPanBehaviour::Describe(TypeBuilder<AnimatedPanBehaviour>& type)
{
    type.Field("startingPosition", &Self::_startingPosition);
    type.Field("speed", &Self::_speed);
    type.Field("invertAxis", &Self::_invertAxis);
}

void AnimatedPanBehaviour::OnStart()
{
    _animator = GetComponent<Animator>();
    // Speed 0 holds the animation at the starting position until a drag moves it.
    _animator->SetFloat(SPEED, 0);
    _animator->Play(_animator->GetCurrentState(0).fullPathHash, 0, _startingPosition);
}

void AnimatedPanBehaviour::OnUpdate()
{
    const std::optional<Touch> touch = Global<Input>().FirstTouch();
    if (!touch) {
        return;
    }
    const int x = static_cast<int>(touch->position.x);
    if (touch->phase == TouchPhase::BEGAN) {
        BeginPan(x);
    } else if (touch->phase == TouchPhase::ENDED) {
        _animator->SetFloat(SPEED, 0);
    } else if (touch->phase == TouchPhase::MOVED || !Global<SharedSymbols>().IS_ON_DEVICE) {
        // Off a device this also runs for a pointer that holds still, where 0 pixels give speed 0.
        Pan(x);
    }
}

void AnimatedPanBehaviour::BeginPan(int x)
{
    _oldPosX = x;
    // An animation that was driven past either end goes on from that end.
    const AnimatorStateInfo state = _animator->GetCurrentState(0);
    // A looping state may pass 1 and simply wraps. In others, a time of 1.3 is put back to 1, so a
    // drag back responds at once.
    if (!state.loop) {
        _animator->Play(state.fullPathHash, 0, Math::Clamp01(state.normalizedTime));
    }
}

void AnimatedPanBehaviour::Pan(int x)
{
    const int pixels = _invertAxis ? x - _oldPosX : _oldPosX - x;
    // Both sides are cast because integer division would give 0 for a drag shorter than the
    // screen. With the defaults, 100 pixels to the right on a width of 1000 give 0.1 × 100 × 1000
    // = 10000.
    const float share = static_cast<float>(pixels) / static_cast<float>(Global<Screen>().Width());
    _animator->SetFloat(SPEED, share * _speed * 1000);
    _oldPosX = x;
}

} // namespace Halberd
