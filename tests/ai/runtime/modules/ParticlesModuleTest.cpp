/*
 * Pauses and resumes particle emitters through their module, with clearing switched on and with
 * stopping both off and on. The emitters run at a known rate, so the number of particles restored
 * on resuming can be predicted.
 */
#include "ai/runtime/modules/ParticlesModule.h"

#include "engine/effects/ParticleSystem.h"
#include "support/ai/WorldTest.h"

namespace Quillon {
namespace {

class ParticlesModuleTest : public WorldTest
{
protected:
    static ParticleSystem& MakeEmitter()
    {
        auto& emitter = SceneObject::Create("Smoke").AddComponent<ParticleSystem>();
        emitter.duration = 10.0f;
        emitter.startLifetime = 10.0f;
        emitter.emission.rateOverTime = 20.0f;
        emitter.Restart();
        return emitter;
    }
};

TEST_F(ParticlesModuleTest, ClearedEmittersComeBackAsFullAsTheyWere)
{
    for (const bool stopOnPause : {false, true}) {
        const auto particles = New<Particles>();
        ParticleSystem& slave = MakeEmitter();
        particles->emitter = &MakeEmitter();
        // A null entry among the slaves has to be skipped without losing the emitter after it.
        particles->slaveEmitter = {nullptr, &slave};
        particles->stopOnPause = stopOnPause;
        particles->clearOnPause = true;
        particles->emissionRatio = 1.7f;
        const auto module = New<ParticlesModule>(particles);
        SpawnAgent()->AddModule(module);
        // Adding the module records the emitter's own rate and puts the ratio back to 1, whatever
        // was set before.
        EXPECT_EQ(particles->originalRate, 20.0f);
        EXPECT_EQ(particles->emissionRatio, 1.0f);

        RunSeconds(1);
        module->Pause();
        RunSeconds(1);
        EXPECT_EQ(slave.IsStopped(), stopOnPause);
        EXPECT_EQ(slave.ParticleCount(), 0);

        module->Resume();
        // One second at 20 per second makes about 20 particles, none of which expires within its
        // 10 seconds. The second call must not add another 20.
        module->Resume();
        EXPECT_TRUE(slave.IsPlaying());
        EXPECT_NEAR(slave.ParticleCount(), 20, 2);
    }
}

} // namespace
} // namespace Quillon
