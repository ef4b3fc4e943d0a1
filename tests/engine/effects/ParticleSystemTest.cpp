/*
 * Drives particle systems built from short YAML templates through simulated time and checks what a
 * caller can observe: counts, ages, positions and play state. A recurring theme is that particles
 * nobody reads may wait instead of being stepped, and that reading them later must give the values
 * stepping in every frame gives. Such tests build systems from the same settings, run them side by
 * side, read one often and another rarely, and compare floats exactly. Others pin the random
 * numbers that emission and the shapes draw.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/animation/clips/AnimatedProperty.h"
#include "engine/assets/Resources.h"
#include "engine/loop/Time.h"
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

    // Mounts the YAML as the template Effect, loads it back and returns the component of its root
    // object, so the root must declare a ParticleSystem. Children given under a slash are reached
    // through Owner().Child().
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
    // Cycles begin at 0, 0.5, 1, 1.5 and 2 s, so five bursts of 3 make 15, and the long lifetime
    // lets none die.
    RunSeconds(2.2);
    EXPECT_EQ(system.ParticleCount(), 15);

    // Restart has to drop the 15 living particles, or the same 2.2 s would end at the limit of 20.
    system.Restart();
    system.Simulate(2.2f);
    EXPECT_EQ(system.ParticleCount(), 15);
    // PlaybackTime is the place within the cycle: 2.2 s less four cycles of 0.5 s.
    EXPECT_NEAR(system.PlaybackTime(), 0.2f, 0.001f);
    // Nine more seconds hold 18 further bursts, 54 particles, of which the limit admits 5.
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
    // The paused second counts for nothing: 0.55 s + 0.5 s at 10 per second gives 10.
    RunSeconds(0.5);
    EXPECT_EQ(parent.ParticleCount(), 10);
    EXPECT_EQ(flash.ParticleCount(), 4) << "going on must not repeat a finished burst";

    // Stopping ends emission but leaves living particles, so the parent is stopped with its 10
    // still there. The skipped child goes on playing while its four live.
    parent.Stop(ChildSystems::SKIP);
    RunSeconds(1);
    EXPECT_EQ(parent.ParticleCount(), 10);
    EXPECT_TRUE(parent.IsStopped());
    EXPECT_TRUE(flash.IsPlaying());

    parent.Clear(ChildSystems::SKIP);
    // Play reaches the child by default. This time the child is not paused and its 0.1 s of
    // emission is long over, so it begins anew and adds 4 to the 4 still alive. One frame is too
    // short for the parent's rate to yield a particle.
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

    // The system has stopped by itself, yet later particles must still age and die: 0.1 s leaves
    // both alive, 0.4 s exceeds their lifetime of 0.3 s.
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

    // Switching the object off discards the particle emitted during the pause, so the one counted
    // below is the burst's.
    system.Owner().SetActive(false);
    system.Play();
    system.Owner().SetActive(true);
    RunSeconds(0.05);
    ASSERT_EQ(system.ParticleCount(), 1) << "the burst of a play begun while the object was off";
    EXPECT_GT(system.Particles()[0].age, 0);
}

TEST_F(ParticleSystemTest, ParticlesEmittedWhileOthersWaitUnseenAgeFromTheirBirthAndTakeTheRoomOfTheDead)
{
    ParticleSystem& system = Make("ParticleSystem: {playOnEnable: false, startLifetime: 1, maxParticles: 3}");
    system.Emit(1);
    RunSeconds(0.5);
    system.Emit(1);
    RunSeconds(0.2);
    const std::vector<Particle>& particles = system.Particles();
    ASSERT_EQ(particles.size(), 2U);
    EXPECT_NEAR(particles[0].age, 0.7f, 0.02f);
    EXPECT_NEAR(particles[1].age, 0.2f, 0.02f) << "the frames that the first waited through are not the second's";

    // Those that died unread leave their room to the next.
    system.startLifetime = 0.1f;
    system.Emit(1);
    RunSeconds(0.5);
    // By now the first is 1.2 s old and dead, the third has outlived its 0.1 s, and the second,
    // keeping the lifetime of 1 s it was born with, is alive at 0.7 s. One survivor and a limit of
    // 3 leave room for 2 of these 3.
    system.Emit(3);
    EXPECT_EQ(system.ParticleCount(), 3);
}

// Reading settles one system before the third particle joins, while the other may still owe its
// first two the simulated 0.2 s. The newcomer must neither inherit that debt nor change how the
// others are stepped. Positions are compared exactly, because floating-point sums depend on how
// the time was cut into steps.
TEST_F(ParticleSystemTest, ParticlesThatJoinAWaitLeaveTheOthersTheStepsTheyTookBeforeIt)
{
    const std::string settings = "ParticleSystem: {playOnEnable: false, startLifetime: 2, startSpeed: 1}";
    ParticleSystem& unseen = Make(settings);
    ParticleSystem& read = Make(settings);
    for (ParticleSystem* system : {&unseen, &read}) {
        system->Emit(2);
        system->Simulate(0.2f);
    }
    read.Particles();
    for (ParticleSystem* system : {&unseen, &read}) {
        system->Emit(1);
    }
    RunFrames(5);
    ASSERT_EQ(unseen.ParticleCount(), 3);
    for (size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(unseen.Particles()[index].position, read.Particles()[index].position) << "particle " << index;
    }
}

TEST_F(ParticleSystemTest, ParticlesUnreadThroughSeveralLongestWaitsAreThoseReadInEveryFrame)
{
    const std::string settings =
        "ParticleSystem: {playOnEnable: false, startLifetime: 600, startSpeed: 1, acceleration: [0, -1, 0]}";
    ParticleSystem& unseen = Make(settings);
    ParticleSystem& read = Make(settings);
    for (ParticleSystem* system : {&unseen, &read}) {
        system->Emit(2);
    }
    // LONGEST_WAIT serves as a number of frames. Nothing reads the unseen system until the loop
    // ends, so its wait has to run out more than once on the way, and the lifetime of 600 s keeps
    // deaths out of the comparison.
    for (int frame = 0; frame < 4 * ParticleClock::LONGEST_WAIT; ++frame) {
        RunFrames();
        read.Particles();
    }
    ASSERT_EQ(unseen.ParticleCount(), 2);
    for (size_t index = 0; index < 2; ++index) {
        EXPECT_EQ(unseen.Particles()[index].position, read.Particles()[index].position) << "particle " << index;
    }
}

TEST_F(ParticleSystemTest, SystemsThatWaitUnseenTogetherEachEndOrWakeOnTheirOwnTime)
{
    // The short lives end, and the clock lets their systems go, while the long ones between them wait on.
    const std::vector<float> lifetimes = {0.1f, 600, 0.3f, 600, 2, 600};
    std::vector<std::pair<ParticleSystem*, ParticleSystem*>> unseenAndRead;
    for (const float lifetime : lifetimes) {
        const std::string settings = "ParticleSystem: {playOnEnable: false, startSpeed: 1, acceleration: [0, -1, 0], "
                                     "startLifetime: " +
                                     std::to_string(lifetime) + "}";
        unseenAndRead.emplace_back(&Make(settings), &Make(settings));
    }
    for (const auto& [unseen, read] : unseenAndRead) {
        unseen->Emit(2);
        read->Emit(2);
    }
    for (int frame = 0; frame < 3 * ParticleClock::LONGEST_WAIT; ++frame) {
        RunFrames();
        for (const auto& pair : unseenAndRead) {
            pair.second->Particles();
        }
    }
    for (size_t system = 0; system < lifetimes.size(); ++system) {
        const auto& [unseen, read] = unseenAndRead[system];
        ASSERT_EQ(unseen->ParticleCount(), read->ParticleCount()) << "system " << system;
        for (size_t index = 0; index < read->Particles().size(); ++index) {
            EXPECT_EQ(unseen->Particles()[index].position, read->Particles()[index].position)
                << "system " << system << ", particle " << index;
        }
    }
    // A long-lived system must still hold both particles, which shows that the comparisons did not
    // all pass on empty lists.
    EXPECT_EQ(unseenAndRead[3].first->ParticleCount(), 2);
}

TEST_F(ParticleSystemTest, AShotFliesOnWhileItsEmitterIsAimedElsewhereAndItsCasingStaysAboveTheGround)
{
    ParticleSystem& gun = Make(R"(
position: [0, 1, 0]
ParticleSystem: {playOnEnable: false, startSpeed: 10, startLifetime: 3}
/Casings:
  ParticleSystem: {startLifetime: 3, acceleration: [0, -10, 0], emission: {withParent: 2}, collision: {enabled: true}})");
    ParticleSystem& casings = gun.Owner().Child(0).RequireComponent<ParticleSystem>();
    // The collision settings are copied, changed and handed back, as editing the copy alone would
    // leave the system as it was.
    ParticleCollision collision = casings.Collision();
    collision.SetPlane(0, &SceneObject::Create("Ground"));
    casings.SetCollision(std::move(collision));
    // Draws from a copy of the global generator, which leaves the generator itself where it was.
    // The last check then finds the same number, so emitting took none from the global sequence.
    const uint64_t nextBits = Random(Global<Random>()).NextBits();

    gun.GetTransform().LookAt({5, 1, 0});
    // The shot leaves along x at speed 10, and 120 frames are 2 s, so it ends at x = 20 whichever
    // way the gun turns afterwards. The one shot brings two casings through withParent; their
    // acceleration alone would carry them 0.5 * 10 * 2 * 2 = 20 units down if no plane held them.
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
    // This move comes before the first frame and counts as placing; at 2 per unit it would
    // otherwise leave 20 particles. The move from 10 to 12 leaves 4, at 10.5, 11, 11.5 and 12.
    system.GetTransform().SetPosition({10, 0, 0});
    RunFrames();
    system.GetTransform().SetPosition({12, 0, 0});
    RunFrames();

    ASSERT_EQ(system.ParticleCount(), 4);
    EXPECT_FLOAT_EQ(system.Particles()[0].position.x, 10.5f);
    EXPECT_FLOAT_EQ(system.Particles()[3].position.x, 12);
}

TEST_F(ParticleSystemTest, AStreamBornThroughAStepIsAsOldAsItsPlaceInTheStep)
{
    // A frame of 1/60 s yields about 16 particles, born a millisecond apart. With one common age
    // they would move as a clump, so the ages must fall strictly from first to last.
    ParticleSystem& system = Make("ParticleSystem: {loop: true, startLifetime: 10, emission: {rateOverTime: 1000}}");
    RunFrames();
    const std::vector<Particle>& particles = system.Particles();
    ASSERT_GE(particles.size(), 3U);
    for (size_t index = 1; index < particles.size(); ++index) {
        EXPECT_LT(particles[index].age, particles[index - 1].age) << "particle " << index;
    }
    EXPECT_GE(particles.back().age, 0);
}

/// Three systems are given the same particles in the same frames. One bounces them off a floor far below, so it
/// steps them in every frame; the others leave the frame and wait unseen, one until it is read now and then, and one
/// for a frame at a time, as its count is read in every frame.
TEST_F(ParticleSystemTest, ParticlesReadNowAndThenAreThoseSteppedInEveryFrameToTheBit)
{
    const std::string settings = "{playOnEnable: false, startSpeed: 3, startSpin: 90, acceleration: [0, -9.8, 1], "
                                 "drag: 0.5, collision: {enabled: true}}";
    ParticleSystem& unseen = Make("ParticleSystem: " + settings);
    ParticleSystem& stepped = Make("ParticleSystem: " + settings);
    ParticleSystem& counted = Make("ParticleSystem: " + settings);
    SceneObject& farBelow = SceneObject::Create("FarBelow");
    farBelow.transform.SetPosition({0, -1000, 0});
    ParticleCollision farFloor = stepped.Collision();
    farFloor.SetPlane(0, &farBelow);
    stepped.SetCollision(std::move(farFloor));
    SceneObject& floor = SceneObject::Create("Floor");
    floor.transform.SetPosition({0, -0.5f, 0});
    for (ParticleSystem* system : {&unseen, &stepped, &counted}) {
        system->GetTransform().LookAt({3, 4, 5});
    }

    // ASSERT_EQ returns from this lambda only: a differing count skips the comparison, which keeps
    // the index within both vectors, but the frame loop goes on.
    const auto expectAlike = [&](int frame) {
        ASSERT_EQ(unseen.ParticleCount(), stepped.ParticleCount()) << "frame " << frame;
        EXPECT_EQ(unseen.IsPlaying(), stepped.IsPlaying()) << "frame " << frame;
        const std::vector<Particle>& read = unseen.Particles();
        const std::vector<Particle>& moved = stepped.Particles();
        for (size_t index = 0; index < read.size(); ++index) {
            EXPECT_EQ(read[index].position, moved[index].position) << "frame " << frame << ", particle " << index;
            EXPECT_EQ(read[index].velocity, moved[index].velocity) << "frame " << frame << ", particle " << index;
            EXPECT_EQ(read[index].rotation, moved[index].rotation) << "frame " << frame << ", particle " << index;
            EXPECT_EQ(read[index].age, moved[index].age) << "frame " << frame << ", particle " << index;
        }
    };
    // Lifetimes from a tenth of a second to past the longest wait, and settings changed while particles fly, down to
    // a floor put under particles that wait and a drag that a clip animates.
    const PropertyPath drag{.kind = PropertyKind::FIELD, .component = "ParticleSystem", .field = "drag"};
    for (int frame = 0; frame < 420; ++frame) {
        for (ParticleSystem* system : {&unseen, &stepped, &counted}) {
            if (frame % 23 == 0) {
                // For example, frame 23 gives a lifetime of 0.1 + 2 * 0.6 = 1.3 s and emits 1 + 2
                // = 3 particles. The longest lifetime is 3.7 s.
                system->startLifetime = 0.1f + static_cast<float>(frame % 7) * 0.6f;
                system->Emit(1 + frame % 3);
            }
            if (frame == 90) {
                system->SetAcceleration({2, -3, 0});
            }
            if (frame == 150) {
                system->SetSimulationSpeed(0.6f);
            }
            if (frame >= 250 && frame < 260) {
                // Drag climbs from 0.1 at frame 250 to 1 at frame 259.
                AnimatedProperty::Find(system->Owner(), drag)->Write(Vector4(0.1f * static_cast<float>(frame - 249)));
            }
            if (frame == 290) {
                ParticleCollision collision = system->Collision();
                // Slot 1 leaves the far plane that one system holds in slot 0 untouched, so all
                // three now share the floor at -0.5.
                collision.SetPlane(1, &floor);
                system->SetCollision(std::move(collision));
            }
        }
        if (frame == 200) {
            Time::SetScale(0.7f);
        }
        RunFrames();
        ASSERT_EQ(counted.ParticleCount(), stepped.ParticleCount()) << "frame " << frame;
        // True at frames 60, 121, 182, 243, 304 and 365, so 61 frames pass between reads of the
        // unseen system's particles.
        if (frame % 61 == 60) {
            expectAlike(frame);
        }
    }
    // Long enough for the last particles to die; -1 marks this check in the failure messages.
    RunSeconds(6);
    expectAlike(-1);
    EXPECT_FALSE(unseen.IsPlaying());
}

/// What a particle is drawn from is fixed at its emission: the emitter's place, the start settings and the shape then,
/// and its share of the system's numbers, in order. Moving the emitter or changing its settings afterwards changes
/// only the particles emitted later.
TEST_F(ParticleSystemTest, AParticleIsWhatItsEmissionDrewHoweverLateItIsRead)
{
    ParticleSystem& sparks = Make(R"(
position: [1, 2, 3]
ParticleSystem:
  playOnEnable: false
  startLifetime: [1, 2]
  startSpeed: [2, 6]
  startSize: [0.1, 0.4]
  startRotation: [0, 360]
  startSpin: [-90, 90]
  startColor: ["#FF0000", "#00FFFF"]
  drag: 0.5
  acceleration: [0, -9.8, 0]
  shape: {radius: 0.5, angle: 30, rotation: [0, 0.38268343, 0, 0.9238795]}
/Embers:
  ParticleSystem:
    space: LOCAL
    startLifetime: [1, 3]
    startSpeed: [1, 2]
    acceleration: [0, 0, 4]
    emission: {withParent: 2}
    shape: {kind: SPHERE, radius: 0.2})");
    ParticleSystem& embers = sparks.Owner().Child(0).RequireComponent<ParticleSystem>();
    sparks.GetTransform().LookAt({4, 2, 7});
    sparks.Emit(2);
    RunFrames(3);

    // The emitter and its settings change while the first two sparks are still unread. Those must
    // keep the old place, speeds and colours, while the third, emitted below, takes the new ones,
    // such as white.
    sparks.GetTransform().SetPosition({-5, 0, 2});
    sparks.GetTransform().LookAt({0, 3, 0});
    sparks.startSpeed = {10, 11};
    sparks.startColor = Color::WHITE;
    sparks.shape.kind = ParticleShapeKind::BOX;
    embers.startSize = 3;
    sparks.Emit(1);
    RunFrames(2);
    sparks.GetTransform().SetPosition({9, 9, 9});
    // Set after the third spark's emission, so its spin stays 81.03 although startSpin is now 0.
    sparks.startSpin = 0;
    sparks.shape.angle = 80;
    RunFrames(2);

    // As the particles were drawn when the emissions were made.
    const std::vector<Particle> drawnSparks = {
        {{1.16640091, 1.42428327, 3.34317112},
         {1.69153643, -1.92798042, 0.765203416},
         {0.331423998, 0.668576002, 0.668576002, 1},
         0.342643112,
         265.779877,
         -78.1623993,
         0.116666667,
         1.27570748},
        {{1.35973525, 1.33270204, 3.40682793},
         {3.28987408, -2.69471741, 1.42223978},
         {0.552018166, 0.447981805, 0.447981805, 1},
         0.353139043,
         181.003998,
         -63.0524864,
         0.116666667,
         1.25972521},
        {{-5.30801058, 0.0804978088, 1.53612769},
         {3.2914145, 3.0028882, -9.37849522},
         {1, 1, 1, 1},
         0.111859173,
         289.917603,
         81.0317535,
         0.0666666701,
         1.51412868},
    };
    // Two embers accompany each spark. The first four belong to Emit(2) and are 7 frames old (7 /
    // 60 = 0.11667 s), the last two to Emit(1) and are 4 frames old. Those two alone have size 3,
    // as startSize was set between the emissions.
    const std::vector<Particle> drawnEmbers = {
        {{-0.17300871, -0.037619587, 0.206619531},
         {-1.46323168, -0.239923939, 1.48562872},
         {1, 1, 1, 1},
         1,
         0,
         0,
         0.116666667,
         1.6781559},
        {{-0.0547861308, 0.250528216, 0.223278552},
         {-0.520511985, 1.21861851, 1.06665051},
         {1, 1, 1, 1},
         1,
         0,
         0,
         0.116666667,
         1.90410423},
        {{-0.00405211467, -0.11270538, -0.32738924},
         {-0.281679362, -0.491409779, -1.52484846},
         {1, 1, 1, 1},
         1,
         0,
         0,
         0.116666667,
         2.23359179},
        {{-0.221870914, 0.276702791, -0.0906918645},
         {-1.39073598, 1.45659328, -0.455058336},
         {1, 1, 1, 1},
         1,
         0,
         0,
         0.116666667,
         2.90077996},
        {{-0.244027987, -0.0211123116, 0.168013692},
         {-1.5066725, -0.0763598233, 0.838046074},
         {1, 1, 1, 1},
         3,
         0,
         0,
         0.0666666701,
         2.55113673},
        {{0.0143790161, 0.0665879995, -0.244392127},
         {-0.0852767527, 0.472664982, -1.66915393},
         {1, 1, 1, 1},
         3,
         0,
         0,
         0.0666666701,
         2.50814986},
    };
    // Exact comparison works because the literals carry up to nine significant digits, enough to
    // restore a float without loss.
    for (auto [system, drawn] : {std::pair{&sparks, &drawnSparks}, std::pair{&embers, &drawnEmbers}}) {
        const std::vector<Particle>& read = system->Particles();
        ASSERT_EQ(read.size(), drawn->size());
        for (size_t index = 0; index < read.size(); ++index) {
            const Particle& expected = drawn->at(index);
            EXPECT_EQ(read[index].position, expected.position) << system->Owner().Name() << " " << index;
            EXPECT_EQ(read[index].velocity, expected.velocity) << system->Owner().Name() << " " << index;
            EXPECT_EQ(read[index].color, expected.color) << system->Owner().Name() << " " << index;
            EXPECT_EQ(read[index].size, expected.size) << system->Owner().Name() << " " << index;
            EXPECT_EQ(read[index].rotation, expected.rotation) << system->Owner().Name() << " " << index;
            EXPECT_EQ(read[index].spin, expected.spin) << system->Owner().Name() << " " << index;
            EXPECT_EQ(read[index].age, expected.age) << system->Owner().Name() << " " << index;
            EXPECT_EQ(read[index].lifetime, expected.lifetime) << system->Owner().Name() << " " << index;
        }
    }
}

// Two generators start from the same seed; one draws from the shape, the other skips DrawCount()
// numbers. Equal next bits show that both advanced equally far. Skipping by a wrong count would
// hand different numbers to the draws that follow.
TEST(ParticleShapeTest, EachShapeTakesAsManyNumbersAsItSaysItDraws)
{
    for (const ParticleShapeKind kind :
         {ParticleShapeKind::CONE, ParticleShapeKind::SPHERE, ParticleShapeKind::HEMISPHERE, ParticleShapeKind::CIRCLE,
          ParticleShapeKind::BOX}) {
        for (const bool fromEdge : {false, true}) {
            const ParticleShape shape = {.kind = kind, .radius = 2, .angle = 30, .fromEdge = fromEdge};
            Random drawing(3);
            Random skipping(3);
            shape.Draw(drawing);
            skipping.Skip(shape.DrawCount());
            EXPECT_EQ(drawing.NextBits(), skipping.NextBits()) << EnumName(kind) << (fromEdge ? " from its edge" : "");
        }
    }
}

} // namespace
} // namespace Testing
