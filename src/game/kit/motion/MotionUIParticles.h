#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/kit/motion/AbstractMotionClip.h"

namespace Halberd {

/// Starts the particle system beside it when a collection reaches this clip, once after each reset. It reports no
/// callbacks and cannot play backward.
class MotionUIParticles : public AbstractMotionClip
{
    DECLARE_TYPE(MotionUIParticles, AbstractMotionClip);

public:
    /// Binds the system, and gives it the clip's delay and loop.
    virtual void Init();

    void PlayForward(bool skipDelay = false) override;
    void PlayBackward(bool skipDelay = false) override;
    void Pause(bool pause) override;
    void Skip() override;
    void ResetClip(bool) override { _isPlaying = false; }
    void SpecificUpdate(float value) override;

protected:
    /// An idle clip is disabled and so never starts: it binds when it is first needed.
    ParticleSystem& Particles();

private:
    void OnStart() override { Particles(); }

    Handle<ParticleSystem> _particleSystem;
};

/// Aims the burst from one graphic at another, so that every particle arrives within the clip's duration.
class MovingMotionUIParticles final : public MotionUIParticles
{
    DECLARE_TYPE(MovingMotionUIParticles, MotionUIParticles);

public:
    static void Describe(TypeBuilder<MovingMotionUIParticles>& type);

    void PlayForward(bool skipDelay = false) override;

    Handle<Graphic> source;
    Handle<Graphic> destination;
};

} // namespace Halberd
