/*
 * Lets a clip start a particle system at the right moment of a collection's time. SpecificUpdate
 * calls the virtual PlayForward once the delay has passed, and _isPlaying holds back further
 * starts until ResetClip. The moving variant first places, turns and times the burst, then hands
 * over to the base.
 */
#include "game/kit/motion/MotionUIParticles.h"

#include "base/types/Type.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Halberd {
namespace {

Vector3 CentreOf(const Graphic& graphic)
{
    const Transform& transform = graphic.GetTransform();
    // The rectangle's centre is relative to the pivot and unscaled: a centre at x 50 under a scale
    // of 2 lies 100 from the position.
    const Vector2 offset = graphic.GetRectTransform().LocalRect().Center() * Vector2(transform.LossyScale());
    return transform.Position() + Vector3(offset, 0);
}

} // namespace

void MotionUIParticles::Init()
{
    _particleSystem = &Owner().RequireComponent<ParticleSystem>();
    _particleSystem->startDelay = delay;
    _particleSystem->loop = loopType == LoopType::LOOP;
    if (!_particleSystem->loop) {
        loopType = LoopType::ONCE;
    }
}

ParticleSystem& MotionUIParticles::Particles()
{
    if (!_particleSystem) {
        Init();
    }
    return *_particleSystem;
}

void MotionUIParticles::PlayForward(bool skipDelay)
{
    if (skipDelay) {
        Particles().startDelay = 0.0f;
    }
    Particles().Play();
}

void MotionUIParticles::PlayBackward(bool)
{
    throw InvalidOperationError("Particles cannot play backward");
}

void MotionUIParticles::Pause(bool pause)
{
    // Resuming needs a paused system, so Pause(false) does not start one that has yet to play.
    if (pause && Particles().IsPlaying()) {
        Particles().Pause();
    } else if (!pause && Particles().IsPaused()) {
        Particles().Play();
    }
}

void MotionUIParticles::Skip()
{
    Particles().Stop();
    Particles().Clear();
}

void MotionUIParticles::SpecificUpdate(float value)
{
    if (!_isPlaying && value > delay) {
        // The delay has been waited out here, so the system must not wait for it again.
        PlayForward(true);
        _isPlaying = true;
    }
}

void MovingMotionUIParticles::Describe(TypeBuilder<MovingMotionUIParticles>& type)
{
    type.Field("source", &Self::source);
    type.Field("destination", &Self::destination);
}

void MovingMotionUIParticles::PlayForward(bool skipDelay)
{
    const Vector3 start = CentreOf(*source);
    const Vector3 way = CentreOf(*destination) - start;
    ParticleSystem& particles = Particles();
    // The last particle leaves when emission ends: with a clip of 2 and emission of 0.5, each may
    // fly for 1.5.
    const float lifetime = duration - particles.duration;
    // Without a distance there is no direction to face, and the lifetime divides below.
    if (way == Vector3() || particles.startSpeed.max <= 0 || lifetime <= 0) {
        return;
    }
    GetTransform().SetPosition(start);
    GetTransform().SetRotation(Math::LookRotation(way));
    particles.startLifetime = lifetime;
    particles.startSpeed = Math::Length(Vector2(way)) / lifetime;
    MotionUIParticles::PlayForward(skipDelay);
}

} // namespace Halberd
