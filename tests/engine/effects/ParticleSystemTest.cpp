#include "engine/effects/ParticleSystem.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

namespace Testing {
namespace {

class ParticleSystemTest : public EngineTest
{
protected:
    ParticleSystemTest() { _content.seesEngineContent = false; }

    ParticleSystem& Make(const std::string& yaml)
    {
        _content.Mount({{"Effect.template.yaml", yaml}});
        return Instantiate(*Resources::Require<Template>("Effect")).RequireComponent<ParticleSystem>();
    }

private:
    ScratchContent _content;
};

TEST_F(ParticleSystemTest, EmitsAfterItsDelayForItsDurationAndPlaysUntilTheLastParticleDies)
{
    ParticleSystem& system = Make(R"(ParticleSystem:
  {startDelay: 0.5, duration: 1, startLifetime: 2, emission: {rateOverTime: 10.5, bursts: [{time: 0.5, count: 5}]}})");
    RunSeconds(0.45);
    EXPECT_EQ(system.ParticleCount(), 0);
    RunSeconds(0.45);
    EXPECT_EQ(system.ParticleCount(), 4);
    RunSeconds(1.5);
    EXPECT_EQ(system.ParticleCount(), 15);
    EXPECT_TRUE(system.IsPlaying());
    RunSeconds(1.2);
    EXPECT_TRUE(system.IsStopped());
}

TEST_F(ParticleSystemTest, ALoopBurstsOnceInEachCycleUpToTheLimitAndSimulatingMatchesPlaying)
{
    ParticleSystem& system = Make("ParticleSystem: {loop: true, duration: 0.5, startLifetime: 99, maxParticles: 20, "
                                  "emission: {bursts: [{count: 3}]}}");
    RunSeconds(2.2);
    EXPECT_EQ(system.ParticleCount(), 15);

    system.Restart();
    system.Simulate(2.2f);
    EXPECT_EQ(system.ParticleCount(), 15);
    EXPECT_NEAR(system.PlaybackTime(), 0.2f, 0.001f);
    system.Simulate(9);
    EXPECT_EQ(system.ParticleCount(), 20);
}

TEST_F(ParticleSystemTest, PausingStoppingAndClearingReachChildrenOnlyWhenAsked)
{
    ParticleSystem& parent = Make(R"(
ParticleSystem: {loop: true, startLifetime: 99, emission: {rateOverTime: 10}}
/Flash:
  ParticleSystem: {duration: 0.1, startLifetime: 99, emission: {bursts: [{count: 4}]}})");
    ParticleSystem& flash = parent.Owner().Child(0).RequireComponent<ParticleSystem>();
    RunSeconds(0.55);

    parent.Pause();
    const float age = flash.Particles().front().age;
    RunSeconds(1);
    EXPECT_EQ(parent.ParticleCount(), 5);
    EXPECT_EQ(flash.Particles().front().age, age);

    parent.Play();
    RunSeconds(0.5);
    EXPECT_EQ(parent.ParticleCount(), 10);
    EXPECT_EQ(flash.ParticleCount(), 4) << "going on must not repeat a finished burst";

    parent.Stop(ChildSystems::SKIP);
    RunSeconds(1);
    EXPECT_EQ(parent.ParticleCount(), 10);
    EXPECT_TRUE(parent.IsStopped());
    EXPECT_TRUE(flash.IsPlaying());

    parent.Clear(ChildSystems::SKIP);
    parent.Play();
    RunFrames();
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_EQ(flash.ParticleCount(), 8);

    parent.Owner().SetActive(false);
    EXPECT_EQ(flash.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, AFinishedSystemMovesWhatItIsGivenLaterAndOneStartedWhileOffPlaysOnceOn)
{
    ParticleSystem& system = Make(
        "ParticleSystem: {playOnEnable: false, duration: 0.1, startLifetime: 0.3, emission: {bursts: [{count: 1}]}}");
    system.Emit(1);
    RunSeconds(0.5);
    ASSERT_TRUE(system.IsStopped());

    system.Emit(2);
    RunSeconds(0.1);
    ASSERT_EQ(system.ParticleCount(), 2);
    EXPECT_GT(system.Particles()[0].age, 0.05f);
    RunSeconds(0.3);
    EXPECT_EQ(system.ParticleCount(), 0);

    system.Pause();
    system.Emit(1);
    RunSeconds(0.1);
    EXPECT_EQ(system.Particles().at(0).age, 0);

    system.Owner().SetActive(false);
    system.Play();
    system.Owner().SetActive(true);
    RunSeconds(0.05);
    ASSERT_EQ(system.ParticleCount(), 1) << "the burst of a play begun while the object was off";
    EXPECT_GT(system.Particles()[0].age, 0);
}

TEST_F(ParticleSystemTest, AShotFliesOnWhileItsEmitterIsAimedElsewhereAndItsCasingStaysAboveTheGround)
{
    ParticleSystem& gun = Make(R"(
position: [0, 1, 0]
ParticleSystem: {playOnEnable: false, startSpeed: 10, startLifetime: 3}
/Casings:
  ParticleSystem: {startLifetime: 3, acceleration: [0, -10, 0], emission: {withParent: 2}, collision: {enabled: true}})");
    ParticleSystem& casings = gun.Owner().Child(0).RequireComponent<ParticleSystem>();
    casings.collision.SetPlane(0, &SceneObject::Create("Ground"));
    const uint64_t nextBits = Random(Global<Random>()).NextBits();

    gun.GetTransform().LookAt({5, 1, 0});
    gun.Emit(1);
    gun.GetTransform().LookAt({0, 1, -5});
    RunFrames(120);

    EXPECT_LT(Math::Distance(gun.Particles().at(0).position, {20, 1, 0}), 0.01f);
    ASSERT_EQ(casings.ParticleCount(), 2);
    EXPECT_NEAR(casings.Particles()[0].position.y, 0, 0.01f);
    EXPECT_EQ(Global<Random>().NextBits(), nextBits);
}

TEST_F(ParticleSystemTest, LeavesEvenTracksAlongItsWayButNoneOnBeingPlaced)
{
    ParticleSystem& system = Make("ParticleSystem: {loop: true, emission: {rateOverDistance: 2}}");
    system.GetTransform().SetPosition({10, 0, 0});
    RunFrames();
    system.GetTransform().SetPosition({12, 0, 0});
    RunFrames();

    ASSERT_EQ(system.ParticleCount(), 4);
    EXPECT_FLOAT_EQ(system.Particles()[0].position.x, 10.5f);
    EXPECT_FLOAT_EQ(system.Particles()[3].position.x, 12);
}

} // namespace
} // namespace Testing
