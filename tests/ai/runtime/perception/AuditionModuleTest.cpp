/*
 * Checks what an agent hears and which sounds it makes. Hearing gives two parallel lists, ids and
 * distances, filled from the sensors' answers. Sounds go through named audio sources: custom ones
 * start by name or after a delay, while footsteps follow the locomotion, the ground layer and the
 * pace. The tests fill in the settings before adding the module, since adding it sets up the
 * sources they look at.
 */
#include "ai/runtime/perception/AuditionModule.h"

#include "ai/navigation/ground/LogicLayer.h"
#include "ai/runtime/agents/Engine.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "support/ai/SensorTest.h"

namespace Quillon {
namespace {

Ref<AudioClip> MakeClip()
{
    // 16000 samples at 8000 per second last 2 seconds, a length the timing tests count on.
    return New<AudioClip>(std::vector<int16_t>(16000), 8000);
}

class AuditionModuleTest : public SensorTest
{
protected:
    AuditionModuleTest()
    {
        audition->auditionSource = {{.name = "feet", .autoGenerate = true}, {.name = "mouth", .autoGenerate = true}};
        audition->locomotionSFXSource = "feet";
    }

    AudioSource& Feet() { return audition->SourceNamed("feet"); }
    AudioSource& Mouth() { return audition->SourceNamed("mouth"); }

    /// Strips across z, each 2 deep: gravel, mud, gravel, wood.
    void PaintGround()
    {
        const std::vector<uint8_t> cells = {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 2, 2, 2, 2};
        // Four cells across a size of 8 make each cell 2 deep. Starting at x -1 keeps an agent
        // that walks along x 0 inside the grid.
        const auto layer = New<LogicLayer>(4, 4, cells, Vector3(-1, 0, 0), -1.0f, 1.0f);
        layer->SetSize(8);
        layer->channel = LogicLayerChannelEnum::SFX;
        uint8_t id = 0;
        for (const char* name : {"gravel", "mud", "wood"}) {
            // The ids count up from 0 in the order of the names and must match the numbers in the
            // cells: 0 gravel, 1 mud, 2 wood.
            layer->RegisterLayerEffect(New<LayerEffect>(id++, name, Color(), ""));
        }
        world->AddLogicLayer(layer);
    }

    Ref<LocomotionModule> StartWalking()
    {
        const auto legs = New<LocomotionModule>(New<Engine>());
        agent->AddModule(legs);
        legs->Restore();
        legs->MoveTo({0, 0, 50});
        return legs;
    }

    /// The clip of the footsteps once the agent has come this far, or none while they are silent.
    Ref<AudioClip> StepsAt(float z)
    {
        // The wait ends as soon as the agent is at or past z, so calls within a test have to go
        // forward.
        EXPECT_TRUE(RunUntil([&] { return agent->actor->position.z >= z; }));
        return Feet().IsPlaying() ? Feet().clip : nullptr;
    }

    Ref<Agent> agent = SpawnBody({});
    Ref<Audition> audition = New<Audition>();
    // The module is built on these settings before the constructor's body names the sources. Both
    // share one settings object, so later changes still count until the module is added.
    Ref<AuditionModule> module = New<AuditionModule>(audition);
    Ref<AudioClip> gravel = MakeClip();
    Ref<AudioClip> wood = MakeClip();
};

TEST_F(AuditionModuleTest, HearsStandingEmittersWithinItsOwnRange)
{
    audition->auditionUpdateType = UpdateMethod::ON_UPDATE;
    audition->receptionRange = 5;
    agent->AddModule(module);
    const Ref<Agent> near = SpawnBody({4.9f, 0, 0});
    near->AddModule(New<AuditionModule>(New<Audition>()));
    SpawnBody({0, 0, 5})->AddModule(New<AuditionModule>(New<Audition>()));
    SpawnBody({1, 0, 0});
    Settle();
    // The range of 5 takes in the emitter at 4.9 and leaves out the one at exactly 5. The body at
    // 1 emits nothing, having no audition module. The agent hears itself at distance 0, and the
    // distances are plain, not squared.
    EXPECT_EQ(module->nearAgentsId, (Ids{agent->id, near->id}));
    EXPECT_EQ(module->nearAgentsDistance, (std::vector<float>{0, 4.9f}));

    world->RemoveAgent(*near);
    Tick(3);
    EXPECT_EQ(module->nearAgentsId, Ids{agent->id});
}

TEST_F(AuditionModuleTest, PlaysCustomSoundsAfterTheirDelay)
{
    audition->emissionRange = 12;
    audition->playAtStart = true;
    audition->customSFX = {{.clipId = "shout", .clip = wood, .auditionSourceName = "mouth", .offset = 0.5f}};
    agent->AddModule(module);
    EXPECT_EQ(Mouth().Owner().Parent(), agent->actor->sceneObject.Get());
    EXPECT_EQ(Mouth().maxDistance, 12);
    RunSeconds(0.75);
    // The sound starts 0.5 seconds in, so after 0.75 seconds the clip stands at 0.25. It ends at
    // 0.5 + 2 = 2.5, before the next check at 2.75.
    EXPECT_NEAR(Mouth().ClipTime(), 0.25f, 0.05f);
    RunSeconds(2);
    EXPECT_FALSE(Mouth().IsPlaying());

    // An unknown sound name plays nothing and raises no error, unlike the unknown source name
    // further down, which throws. A sound played by hand starts at once, without its delay.
    module->Play(module->GetSFXFromName("whisper"));
    EXPECT_FALSE(Mouth().IsPlaying());
    module->Play(module->GetSFXFromName("shout"));
    EXPECT_TRUE(Mouth().IsPlaying());
    module->Pause();
    EXPECT_FALSE(Mouth().IsPlaying());

    const CustomSFX astray{.auditionSourceName = "tail"};
    EXPECT_THROW(module->Play(&astray), KeyNotFoundError);
}

TEST_F(AuditionModuleTest, ResumesOnlyTheSoundsThatTheWorldsPauseHalted)
{
    agent->AddModule(module);
    // Both sources have a clip, but one is silent before the pause. Resuming must not start that
    // one merely because it could play.
    Feet().clip = gravel;
    Mouth().clip = wood;
    Mouth().Play();
    world->Pause(Time::RealTime());
    EXPECT_FALSE(Mouth().IsPlaying());
    world->Resume(Time::RealTime());
    EXPECT_TRUE(Mouth().IsPlaying());
    EXPECT_FALSE(Feet().IsPlaying());
}

TEST_F(AuditionModuleTest, ChoosesFootstepsByTheGroundAndStopsThemWithTheAgent)
{
    PaintGround();
    audition->listenLogicLayers = true;
    audition->locomotionSFX = {{.logicLayer = "gravel", .clip = gravel}, {.logicLayer = "wood", .clip = wood}};
    agent->AddModule(module);
    const Ref<LocomotionModule> legs = StartWalking();
    EXPECT_EQ(StepsAt(1), gravel);
    // Mud has no entry in the table, so the steps fall silent there and return on the next gravel.
    EXPECT_EQ(StepsAt(3), nullptr);
    EXPECT_EQ(StepsAt(5), gravel);
    EXPECT_EQ(StepsAt(6.5f), wood);

    legs->Stop();
    Tick();
    EXPECT_FALSE(Feet().IsPlaying());
    legs->Restore();
    legs->MoveTo({0, 0, 50});
    // The agent is still on wood, between z 6 and 8. The steps must therefore start again because
    // it walks, without any change of ground.
    EXPECT_EQ(StepsAt(7.5f), wood);
}

TEST_F(AuditionModuleTest, ChoosesFootstepsByPaceAndGroundTogether)
{
    PaintGround();
    audition->listenLogicLayers = true;
    audition->listenPace = true;
    audition->locomotionSFX = {{.logicLayer = "gravel", .paceId = 2, .clip = gravel},
                               {.logicLayer = "wood", .paceId = 2, .clip = wood},
                               {.logicLayer = "wood", .paceId = 3, .clip = MakeClip()}};
    const Ref<LocomotionModule> legs = StartWalking();
    legs->AddPace(2, "walk", 0.5f, 2);
    agent->AddModule(module);
    EXPECT_EQ(StepsAt(1), gravel);
    EXPECT_EQ(StepsAt(7), wood);

    // The signal is raised by hand with the pace already in use; the clip is chosen anew and
    // starts from 0. Pace 0 has no entry in the table and silences the steps.
    legs->paceChanged.Execute(*legs, Pace(2, "walk", 0.5f, 2));
    EXPECT_TRUE(Feet().IsPlaying());
    EXPECT_EQ(Feet().ClipTime(), 0);
    legs->paceChanged.Execute(*legs, Pace(0, "idle", 0, 0.5f));
    EXPECT_FALSE(Feet().IsPlaying());
}

} // namespace
} // namespace Quillon
