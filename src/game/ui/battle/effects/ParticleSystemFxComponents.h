#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Halberd {

/// Drives one particle system for the effect beside it, and tells the effect how long it lasts.
class AbstractParticleSystemFxComponent : public Component
{
    DECLARE_TYPE(AbstractParticleSystemFxComponent, Component);

public:
    static void Describe(TypeBuilder<AbstractParticleSystemFxComponent>& type);

    /// Seconds; 0 or less leaves the effect's lifetime to its caller.
    virtual float ComputeLifetime() const = 0;
    /// Shows the object and plays the particles with their children.
    virtual void Reset();
    /// Ends the emission; live particles live out.
    virtual void Stop();
    virtual void Pause();
    virtual void Resume();

protected:
    Handle<Engine::ParticleSystem> _particleSystem;
};

/// Lasts its particle system's start delay and duration.
class ParticleSystemFxComponent final : public AbstractParticleSystemFxComponent
{
    DECLARE_TYPE(ParticleSystemFxComponent, AbstractParticleSystemFxComponent);

public:
    static void Describe(TypeBuilder<ParticleSystemFxComponent>& type) {}

    float ComputeLifetime() const override;
};

/// Lasts until someone else ends its effect.
class AutoParticleSystemFxComponent final : public AbstractParticleSystemFxComponent
{
    DECLARE_TYPE(AutoParticleSystemFxComponent, AbstractParticleSystemFxComponent);

public:
    static void Describe(TypeBuilder<AutoParticleSystemFxComponent>& type) {}

    float ComputeLifetime() const override { return -1; }
};

/// Plays its particles again every `_burstDelay` seconds of game time until stopped.
class BurstingParticleSystemFxComponent final : public AbstractParticleSystemFxComponent
{
    DECLARE_TYPE(BurstingParticleSystemFxComponent, AbstractParticleSystemFxComponent);

public:
    static void Describe(TypeBuilder<BurstingParticleSystemFxComponent>& type);

    float ComputeLifetime() const override { return -1; }
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnUpdate() override;

private:
    /// Seconds.
    float _burstDelay = 1;
    float _elapsedTime = 0;
    bool _isPlaying = false;
};

} // namespace Halberd
