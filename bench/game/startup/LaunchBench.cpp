#include "support/TestPaths.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <stdexcept>

// The whole start-up of the game, as a player who has played before meets it: the profile holds the consent, the
// first session and the bundles. Each launch is the game's own program, headless, from its start to tap-to-play. On
// the virtual clock the waits that the start-up fixes take no time, so what is measured is the work.
namespace {

namespace fs = std::filesystem;

constexpr char FIRST_LAUNCH[] = R"(wait for popup GDPRPopup
tap "ACCEPT"
wait for popup BundlesUpdatePopup
tap "CONTINUE"
wait for tappable LoadingScreen/Root/TapToStart within 120
)";

constexpr char WARM_LAUNCH[] = R"(wait for tappable LoadingScreen/Root/TapToStart within 120
expect no popup *
)";

fs::path GameProgram()
{
    return fs::read_symlink("/proc/self/exe").parent_path() / "halberd";
}

fs::path WriteScript(const fs::path& folder, const char* name, const char* text)
{
    const fs::path file = folder / name;
    std::ofstream(file) << text;
    return file;
}

void Play(const fs::path& profile, const fs::path& script)
{
    const std::string command = fmt::format("'{}' --headless --seed 1 --profile '{}' --script '{}' > /dev/null 2>&1",
                                            GameProgram().string(), profile.string(), script.string());
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("The play failed: " + command);
    }
}

void WarmLaunchToTapToPlay(benchmark::State& state)
{
    const Testing::TemporaryFolder folder;
    const fs::path profile = folder.Path() / "profile";
    Play(profile, WriteScript(folder.Path(), "first.play", FIRST_LAUNCH));
    const fs::path warm = WriteScript(folder.Path(), "warm.play", WARM_LAUNCH);

    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Play(profile, warm);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
    }
}
BENCHMARK(WarmLaunchToTapToPlay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A first launch, from an empty profile: the keys of the embedded server are made, and the consent and the bundles are
// asked for and given at once.
void ColdLaunchToTapToPlay(benchmark::State& state)
{
    const Testing::TemporaryFolder folder;
    const fs::path first = WriteScript(folder.Path(), "first.play", FIRST_LAUNCH);
    const fs::path profile = folder.Path() / "profile";

    for (auto _ : state) {
        fs::remove_all(profile);
        const auto start = std::chrono::steady_clock::now();
        Play(profile, first);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
    }
}
BENCHMARK(ColdLaunchToTapToPlay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
