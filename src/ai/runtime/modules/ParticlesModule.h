#pragma once

#include "ai/runtime/agents/AbstractModule.h"

namespace Engine {
class ParticleSystem;
}

namespace Quillon {

/// An agent's particle effects, shared by its scene component and its particles module.
class Particles final : public Object
{
    DECLARE_TYPE(Particles, Object);

public:
    Handle<ParticleSystem> emitter;

    /// These follow the main emitter through pauses.
    std::vector<Handle<ParticleSystem>> slaveEmitter;

    /// A pause stops the emitters instead of freezing them.
    bool stopOnPause = false;

    /// A pause also removes their particles.
    bool clearOnPause = false;

    /// From 0 to 1. Applying it to the emitter's original rate is left to the listeners of ratioChanged.
    float emissionRatio = 1.0f;
    float originalRate = 0.0f;
    Signal<float> ratioChanged;

    static void Describe(TypeBuilder<Particles>& type);

    /// Raises ratioChanged only when there is an emitter.
    void SetEmissionRatio(float ratio);
};

/// Halts an agent's particle effects while the agent is paused.
class ParticlesModule : public AbstractModule
{
    DECLARE_TYPE(ParticlesModule, AbstractModule);

public:
    explicit ParticlesModule(Ref<Particles> particles) : _particles(std::move(particles)) {}

    void SetEmissionRatio(float ratio) { _particles->SetEmissionRatio(ratio); }

    void Initialize(Environment& environment) override;
    void Reset() override { _particles->ratioChanged.Dispose(); }
    void Pause() override;
    void Resume() override;

private:
    /// The main one first, and none without it.
    std::vector<ParticleSystem*> Emitters() const;

    const Ref<Particles> _particles;
};

} // namespace Quillon
