#include "engine/loop/FrameLoop.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/textures/RenderTexture.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/presentation/sound/SoundModel.h"
#include "platform/window/GameWindow.h"
#include "support/game/ArenaBattleTest.h"
#include "support/game/SampleConfig.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <vector>

// The first wave of the Crest, five against five, fought through the battle's own states with the battle scene and its
// HUD loaded, at the screen's default 1280 by 720 on the software renderer. Each frame is timed twice: the frame loop
// alone, which headless draws nothing, is the game's logic; the frame loop and the drawing of its picture is the frame.
// Logic is also measured in the main thread's processor time, which leaves out the moments that a busy machine gives
// its processor to others, and the frames over 2 ms are counted both ways.
// Targets: logic at most 1 ms a frame and 2 ms at the 99th percentile, at most 150 draw calls, 30 frames a second.
namespace Halberd {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double SLOW_LOGIC_MS = 2;

/// The battle flow's fixture, driven by the benchmark instead of a test.
class HudBattle final : public Testing::ArenaBattleTest
{
public:
    HudBattle()
    {
        OpenOffscreenDevice();
        Get<LocalizationModel>().AddContent(Testing::ReadSampleTexts());
        Get<SoundModel>().InitBus();
        FinishStartup();
    }

    void TestBody() override {}

    /// The squad of five on the first cells, the Crest's enemies on theirs, until the first wave fights. False when the
    /// fight does not begin.
    bool StartTheFight()
    {
        const uint32_t mission = Get<CampaignsConfigModel>().missionIdsByReference.At("NORMAL_02_05");
        GameAccessor::Execute(SelectMissionCommand{.missionId = mission});
        int cell = 0;
        for (const char* name : {"Haddad", "Okoro", "Lindqvist", "Brannock", "Duarte"}) {
            Pick(name, cell++);
        }
        PlaceEnemies();
        Get<AbilityModel>().SetAutoMode(true, true);
        Get<PlayerSessionModel>().SetCinematicEnable(false);
        States().ChangeState<BattleState>();
        return RunUntil([&] { return Fighting(); }, 120);
    }

    bool Fighting() const { return Get<BattleModel>().BattleState() == BattleStateType::BATTLE_RUNNING; }

private:
    static void Pick(std::string_view name, int cell)
    {
        Ref<SoldierConfig> config;
        for (const auto& [id, soldier] : Get<SoldiersConfigModel>().soldiersById) {
            config = soldier->FirstNameSystem() == name ? soldier : config;
        }
        const auto progression = New<SoldierProgression>(*config);
        progression->selectedWeaponId = Get<ItemsConfigModel>().GetWeaponId(*config, 1);
        BattleModel& battle = Get<BattleModel>();
        battle.pickedSoldierProgressions.push_back(progression);
        battle.pickedSoldierStats.push_back(config->rawStat);
        const uint32_t reference = MissionsHelper::GetSelectedPlayerLoadoutReferenceId(
            Get<TeamDeploymentModel>().CurrentBattleContext().Get(), Get<CampaignsConfigModel>());
        Get<PlayerProgressionModel>()
            .GetPlayerLoadout(GameMode::CAMPAIGN, reference)
            ->selectedSoldierByGridIndex.Set(cell, config->id);
        Get<TacticalDeployModel>().selectedSoldiersGridPositions.Set(cell, config->id);
    }

    static void PlaceEnemies()
    {
        auto& waves = Get<TacticalDeployModel>().enemySoldiersGridPositions;
        waves.clear();
        for (const auto& wave : Get<BattleModel>().CurrentConfig()->soldiers) {
            TacticalDeployModel::GridPositions slots;
            for (const uint32_t soldierId : wave) {
                slots.Set(slots.Size(), soldierId);
            }
            waves.push_back(slots);
        }
    }
};

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// Of the calling thread.
double ProcessorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double CountOver(const std::vector<double>& values, double limit)
{
    return static_cast<double>(std::ranges::count_if(values, [limit](double value) { return value > limit; }));
}

double Percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

double Mean(const std::vector<double>& values)
{
    double sum = 0;
    for (const double value : values) {
        sum += value;
    }
    return sum / static_cast<double>(values.size());
}

/// One iteration is one frame of the running wave; the battle is set up again whenever the wave ends.
void FiveAgainstFiveWithTheHud(benchmark::State& state)
{
    std::optional<HudBattle> battle;
    std::vector<double> logic;
    std::vector<double> logicOnProcessor;
    std::vector<double> frames;
    int mostCalls = 0;
    for (auto _ : state) {
        if (!battle || !battle->Fighting()) {
            state.PauseTiming();
            battle.reset();
            battle.emplace();
            if (!battle->StartTheFight()) {
                state.SkipWithError("The fight did not begin");
                return;
            }
            state.ResumeTiming();
        }
        const double startOnProcessor = ProcessorMilliseconds();
        const Clock::time_point start = Clock::now();
        Global<FrameLoop>().RunFrame();
        const Clock::time_point ran = Clock::now();
        logicOnProcessor.push_back(ProcessorMilliseconds() - startOnProcessor);
        Global<RenderSystem>().CaptureScreen().ReadPixels({0, 0, 1, 1});
        const Clock::time_point drawn = Clock::now();
        logic.push_back(Milliseconds(ran - start));
        frames.push_back(Milliseconds(drawn - start));
        mostCalls = std::max(mostCalls, Global<RenderSystem>().statistics.drawCalls);
    }
    state.counters["logic_mean_ms"] = Mean(logic);
    state.counters["logic_p99_ms"] = Percentile(logic, 0.99);
    state.counters["logic_cpu_p99_ms"] = Percentile(logicOnProcessor, 0.99);
    state.counters["logic_over_2ms"] = CountOver(logic, SLOW_LOGIC_MS);
    state.counters["logic_cpu_over_2ms"] = CountOver(logicOnProcessor, SLOW_LOGIC_MS);
    state.counters["frame_mean_ms"] = Mean(frames);
    state.counters["frame_p99_ms"] = Percentile(frames, 0.99);
    state.counters["frames_per_second"] = 1000.0 / Mean(frames);
    state.counters["most_draw_calls"] = mostCalls;
}
BENCHMARK(FiveAgainstFiveWithTheHud)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
} // namespace Halberd
