#include "engine/device/Preferences.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/layout/Layout.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/startup/JobSequence.h"
#include "game/startup/config/InitPlayerJob.h"
#include "game/startup/config/LoginAnswerJobs.h"
#include "platform/window/GameWindow.h"
#include "support/AllocationCount.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

#include <benchmark/benchmark.h>
#include <chrono>

// The campaign road's screens over the real local server, for a new player who has played the tutorial, with every
// scene of the game and a device that draws at the screen's default 1280 by 720.
// Targets: an idle hub or mission list does no layout and allocates nothing; a change of screen draws its first frame
// within 100 ms.
namespace Halberd {
namespace {

using Clock = std::chrono::steady_clock;

/// The served game's fixture, driven by the benchmark instead of a test, in the hub once it has settled.
class Road final : public Testing::ServedGameTest
{
public:
    Road()
    {
        OpenOffscreenDevice();
        Global<Preferences>().SetInt(PrefHelper::TUTORIAL_COMPLETED, 1);
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(Testing::ReadSampleTexts());
        Connect();
        ReadTheLogin();
        // The level-up screen grants what the first level opens; the mission list comes after it.
        Get<PlayerProgressionModel>().AddPlayerUnlockables({UnlockableType::NORMAL});
        States().ChangeState<HUBState>();
        FinishStartup();
        EXPECT_TRUE(RunUntil([] { return IsShown(SceneHelper::HUB_SCREEN_2D_SCENE_NAME, "HubScreen/Root"); }));
        Settle();
    }

    void TestBody() override {}

    /// What the start-up does with the login's answer, in its order: the server's dates, the MOTD, the player's
    /// records with the PvP season's span (without which the hub's PvP entry asks the server for a season), the store.
    void ReadTheLogin()
    {
        const auto jobs =
            New<JobSequence>(TypesOf<InitDateConfigJob, InitMotdConfigJob, InitPlayerJob, InitStoreConfigJob>());
        jobs->Run();
        EXPECT_TRUE(RunUntil([&] { return jobs->AreAllJobDone(); }, 2));
    }

    /// Asks for the first chapter's mission list, as its campaign tile does.
    void AskForTheMissionList()
    {
        const ChapterConfig& chapter = *Get<CampaignsConfigModel>().chaptersById.Values().front();
        GameAccessor::Execute(SelectMissionCommand{.missionId = chapter.missionsIds.front()});
        States().ChangeState<PVEMissionChoiceState>();
    }

    /// False when it does not show.
    bool ShowTheMissionList()
    {
        AskForTheMissionList();
        const bool isShown = RunUntil([] { return MissionListIsShown(); });
        Settle();
        return isShown;
    }

    static bool MissionListIsShown()
    {
        return IsShown(SceneHelper::MISSION_CHOICE_SCREEN_SCENE_NAME, "MissionChoiceScreen/Root");
    }

    /// Lets the screen's entrance play to its end.
    void Settle() { RunSeconds(3); }

    /// One frame, drawn.
    static void DrawFrame()
    {
        Global<FrameLoop>().RunFrame();
        Global<RenderSystem>().CaptureScreen().ReadPixels({0, 0, 1, 1});
    }

private:
    static bool IsShown(std::string_view sceneName, std::string_view root)
    {
        const Scene* scene = Global<Scenes>().Find(sceneName);
        const SceneObject* object = scene && scene->IsLoaded() ? scene->Find(root) : nullptr;
        return object && object->IsActiveInHierarchy();
    }
};

/// Frames of a screen that nothing changes, each drawn. The allocations of the frame loop and those of drawing its
/// picture are counted apart; the pixel read that waits for the picture is the benchmark's own, and is not counted.
void CountIdleFrames(benchmark::State& state)
{
    Road::DrawFrame();
    int64_t loopAllocations = 0;
    int64_t drawAllocations = 0;
    const int layoutsBefore = Layout::RebuildCount();
    for (auto _ : state) {
        const int64_t before = Testing::allocationCount;
        Global<FrameLoop>().RunFrame();
        const int64_t ran = Testing::allocationCount;
        RenderTexture& picture = Global<RenderSystem>().CaptureScreen();
        loopAllocations += ran - before;
        drawAllocations += Testing::allocationCount - ran;
        picture.ReadPixels({0, 0, 1, 1});
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocations"] = static_cast<double>(loopAllocations + drawAllocations) / frames;
    state.counters["allocations_drawing"] = static_cast<double>(drawAllocations) / frames;
    state.counters["layouts"] = static_cast<double>(Layout::RebuildCount() - layoutsBefore) / frames;
    state.counters["drawCalls"] = Global<RenderSystem>().statistics.drawCalls;
}

void IdleHub(benchmark::State& state)
{
    const Road road;
    CountIdleFrames(state);
}
BENCHMARK(IdleHub)->Unit(benchmark::kMillisecond);

void IdleMissionList(benchmark::State& state)
{
    Road road;
    if (!road.ShowTheMissionList()) {
        state.SkipWithError("The mission list did not show");
        return;
    }
    CountIdleFrames(state);
}
BENCHMARK(IdleMissionList)->Unit(benchmark::kMillisecond);

/// From the moment the hub asks for the mission list until the first drawn frame that shows it. Nothing on the way
/// waits for the server: the player's progression is already in the models when the hub shows.
void HubToMissionList(benchmark::State& state)
{
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Road road;
        // A window draws every frame, so the hub has been drawn before it asks.
        Road::DrawFrame();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        road.AskForTheMissionList();
        frames = 0;
        do {
            Road::DrawFrame();
            ++frames;
        } while (!Road::MissionListIsShown() && frames < 600);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["frames"] = frames;
}
BENCHMARK(HubToMissionList)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
} // namespace Halberd
