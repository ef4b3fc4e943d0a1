#pragma once

#include "game/battle/fx/AbstractInGameFxBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Halberd {

class ParticleSystemFxComponent;

/// Something that goes off where it is placed. The launch gives [radius].
class AbstractExplosionFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(AbstractExplosionFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<AbstractExplosionFxBehaviour>& type) {}

    /// Takes the radius from the launch, then places the effect.
    void Reset() override;

    /// World units.
    float radius = 0;

protected:
    /// The launch's radius; 0 without one.
    void TakeRadius();
};

/// A plain explosion: one particle component, which lasts as long as its emission. It tells `Ended` as it stops.
class ExplosionFxBehaviour : public AbstractExplosionFxBehaviour
{
    DECLARE_TYPE(ExplosionFxBehaviour, AbstractExplosionFxBehaviour);

public:
    static void Describe(TypeBuilder<ExplosionFxBehaviour>& type) {}

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnUpdate() override {}

    Handle<ParticleSystemFxComponent> _particleSystemFxComponent;
};

/// A blackout charge: its flash and its ground ring are sized by its radius.
class BlackoutExplosionFxBehaviour : public ExplosionFxBehaviour
{
    DECLARE_TYPE(BlackoutExplosionFxBehaviour, ExplosionFxBehaviour);

public:
    static void Describe(TypeBuilder<BlackoutExplosionFxBehaviour>& type);

    void Reset() override;

protected:
    Handle<Engine::ParticleSystem> _impactParticleSystem;
    Handle<Engine::ParticleSystem> _groundParticleSystem;
};

/// The EMP: a blackout whose electric arcs fill its radius, as dense as the number of agents it strikes.
class EmpExplosionFxBehaviour final : public BlackoutExplosionFxBehaviour
{
    DECLARE_TYPE(EmpExplosionFxBehaviour, BlackoutExplosionFxBehaviour);

public:
    static void Describe(TypeBuilder<EmpExplosionFxBehaviour>& type);

    void Reset() override;

    float Effectiveness() const { return _effectiveness; }
    /// Arcs a second.
    void SetEffectiveness(float effectiveness);

private:
    Handle<Engine::ParticleSystem> _electricArcParticleSystem;
    float _effectiveness = 0;
};

/// An explosion of eight layers, which lasts as long as its slowest layer.
class StandardExplosionFxBehaviour final : public AbstractExplosionFxBehaviour
{
    DECLARE_TYPE(StandardExplosionFxBehaviour, AbstractExplosionFxBehaviour);

public:
    static void Describe(TypeBuilder<StandardExplosionFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnUpdate() override {}

private:
    std::vector<Engine::ParticleSystem*> Systems() const;

    Handle<Engine::ParticleSystem> _shockWaveSystem;
    Handle<Engine::ParticleSystem> _smallFlameSystem;
    Handle<Engine::ParticleSystem> _sphereSystem;
    Handle<Engine::ParticleSystem> _blastSystem;
    Handle<Engine::ParticleSystem> _smokeSystem;
    Handle<Engine::ParticleSystem> _fragmentSystem;
    Handle<Engine::ParticleSystem> _craterSystem;
    Handle<Engine::ParticleSystem> _bigFlameSystem;
};

} // namespace Halberd
