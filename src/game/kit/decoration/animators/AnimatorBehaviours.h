#pragma once

#include "engine/animation/animator/Animator.h"

namespace Halberd {

/// Starts a loop of sparks at a random place and speed, so that no two are in step.
class UISparksParticlesBehaviour final : public Component
{
    DECLARE_TYPE(UISparksParticlesBehaviour, Component);

public:
    static void Describe(TypeBuilder<UISparksParticlesBehaviour>& type);

    void StartParticlesMotion(bool startsRandom);

private:
    void OnEnable() override { StartParticlesMotion(true); }

    Handle<Animator> _animator;
    float _randomSpeedRange = 0;
};

/// Lets an animator, its own by default, run only above a quality level.
class AnimatorDisabler final : public Component
{
    DECLARE_TYPE(AnimatorDisabler, Component);

public:
    static void Describe(TypeBuilder<AnimatorDisabler>& type);

    void EnableAnimatorFromQualitySettings();

private:
    void OnStart() override { EnableAnimatorFromQualitySettings(); }

    Handle<Animator> _animator;
    int _minEnabledQuality = 2;
};

/// Scrubs the animator beside it with sideways drags anywhere on the screen, through its parameter "Speed".
class AnimatedPanBehaviour final : public Component
{
    DECLARE_TYPE(AnimatedPanBehaviour, Component);

public:
    static void Describe(TypeBuilder<AnimatedPanBehaviour>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void BeginPan(int x);
    void Pan(int x);

    float _startingPosition = 0;
    float _speed = 100;
    bool _invertAxis = true;
    Handle<Animator> _animator;
    int _oldPosX = 0;
};

} // namespace Halberd
