/*
 * Pauses and resumes an agent's particle effects and announces changes of their emission ratio.
 * Initialize records the emitter's rate and applies the ratio; Pause and Resume act on the list
 * that Emitters builds for each call. Without a main emitter that list is empty, even if there are
 * slaves.
 */
#include "ai/runtime/modules/ParticlesModule.h"

#include "engine/effects/ParticleSystem.h"

namespace Quillon {

void Particles::Describe(TypeBuilder<Particles>& type)
{
    type.Field("emitter", &Particles::emitter);
    type.Field("slaveEmitter", &Particles::slaveEmitter);
    type.Field("stopOnPause", &Particles::stopOnPause);
    type.Field("clearOnPause", &Particles::clearOnPause);
    type.Field("emissionRatio", &Particles::emissionRatio);
}

void Particles::SetEmissionRatio(float ratio)
{
    // Input out of range is clamped, so 1.5 is stored and announced as 1.
    emissionRatio = Math::Clamp01(ratio);
    if (emitter) {
        ratioChanged.Execute(emissionRatio);
    }
}

void ParticlesModule::Initialize(Environment& environment)
{
    if (_particles->emitter) {
        // Recorded before the ratio is announced, so that listeners find the rate they scale.
        _particles->originalRate = _particles->emitter->emission.rateOverTime;
    }
    SetEmissionRatio(_particles->emissionRatio);
}

void ParticlesModule::Pause()
{
    for (ParticleSystem* emitter : Emitters()) {
        if (_particles->stopOnPause) {
            emitter->Stop();
        } else {
            emitter->Pause();
        }
        if (_particles->clearOnPause) {
            emitter->Clear();
        }
    }
}

void ParticlesModule::Resume()
{
    // The main emitter speaks for the group: while it plays, the slaves are not touched either.
    if (!_particles->emitter || _particles->emitter->IsPlaying()) {
        return;
    }
    for (ParticleSystem* emitter : Emitters()) {
        // Read before Restart, so that Simulate gets the time from before it.
        const float playbackTime = emitter->PlaybackTime();
        if (_particles->clearOnPause) {
            emitter->Restart();
        }
        emitter->Simulate(playbackTime);
        emitter->Play();
    }
}

std::vector<ParticleSystem*> ParticlesModule::Emitters() const
{
    if (!_particles->emitter) {
        return {};
    }
    std::vector<ParticleSystem*> emitters = {_particles->emitter.Get()};
    for (const Handle<ParticleSystem>& slave : _particles->slaveEmitter) {
        if (slave) {
            emitters.push_back(slave.Get());
        }
    }
    return emitters;
}

} // namespace Quillon
