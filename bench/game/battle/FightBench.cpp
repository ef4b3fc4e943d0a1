#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/FightTest.h"

#include <benchmark/benchmark.h>
#include <bit>
#include <chrono>

// A fight of five against five from the game's files, with nothing drawn: how many times faster than real time the
// world fights it, from the first shot until one team is gone. Target: 100 times or more.
namespace Halberd {
namespace {

/// The five of the Reach against five others, on the two fronts of the room, each at the cover of its slot.
struct Post
{
    std::string_view name;
    std::string_view team;
    Vector3 enters;
    Vector3 cover;
    int row;
    int line;
};

constexpr Post POSTS[] = {
    {"Haddad", "Blue", {8, 0, 1}, {8, 0, 7}, 1, 1},      {"Okoro", "Blue", {12, 0, 1}, {12, 0, 7}, 2, 1},
    {"Lindqvist", "Blue", {16, 0, 1}, {16, 0, 7}, 3, 1}, {"Brannock", "Blue", {10, 0, 1}, {10, 0, 5}, 1, 2},
    {"Duarte", "Blue", {14, 0, 1}, {14, 0, 5}, 3, 2},    {"Teague", "Red", {16, 0, 19}, {16, 0, 13}, 1, 1},
    {"Kowal", "Red", {12, 0, 19}, {12, 0, 13}, 2, 1},    {"Adeyemi", "Red", {8, 0, 19}, {8, 0, 13}, 3, 1},
    {"Anand", "Red", {14, 0, 19}, {14, 0, 15}, 1, 2},    {"Sato", "Red", {10, 0, 19}, {10, 0, 15}, 3, 2},
};

/// The fights' own fixture, driven by the benchmark instead of a test.
class Skirmish final : public Testing::FightTest
{
public:
    Skirmish() { UseGrid("DUG_IN"); }

    void TestBody() override {}

    /// Every soldier at its cover, ready to fight.
    void Muster()
    {
        for (const Post& post : POSTS) {
            const bool isBlue = post.team == "Blue";
            Quillon::Agent& soldier = Enlist({.name = post.name,
                                              .team = post.team,
                                              .position = post.enters,
                                              .heading = isBlue ? 0.0f : 180.0f,
                                              .row = post.row,
                                              .line = post.line});
            DeployTo(soldier, post.cover, isBlue ? Vector3(0, 0, 1) : Vector3(0, 0, -1), post.row, post.line);
        }
        for (int tick = 0; tick < 1500 && !AllReady(); ++tick) {
            Tick();
        }
        StartFight();
    }

    /// The world's seconds that the fight lasted, at most three minutes. Out of line, so that a profiler can be told to
    /// count the fight alone.
    [[gnu::noinline]] float FightToTheEnd()
    {
        const float start = WorldTime();
        const std::vector<Handle<HealthModule>> blue = HealthOf("Blue");
        const std::vector<Handle<HealthModule>> red = HealthOf("Red");
        for (int tick = 0; tick < 4500 && AnyAlive(blue) && AnyAlive(red); ++tick) {
            Tick();
            Remember();
        }
        return WorldTime() - start;
    }

    /// Where every soldier stood and faced after every frame, so that two builds can be told to fight alike.
    uint32_t Fingerprint() const { return _fingerprint; }

private:
    void Remember()
    {
        for (const Ref<Quillon::Agent>& soldier : soldiers) {
            if (!soldier->HasBody()) {
                continue;
            }
            const Transform& transform = soldier->actor->sceneObject->transform;
            const Vector3 position = transform.LocalPosition();
            const Quaternion rotation = transform.LocalRotation();
            for (const float value :
                 {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w}) {
                Mix(std::bit_cast<uint32_t>(value));
            }
        }
    }

    /// FNV-1a, a word at a time.
    void Mix(uint32_t word)
    {
        constexpr uint32_t PRIME = 16777619u;
        _fingerprint = (_fingerprint ^ word) * PRIME;
    }

    bool AllReady() const
    {
        return std::ranges::all_of(soldiers, [](const Ref<Quillon::Agent>& soldier) {
            return soldier->GetModule<Quillon::ArchetypeModule>()->HasTag(TagHelper::IDLE);
        });
    }

    /// The team's health, looked up once: the benchmark's own check of each frame counts in its figure.
    std::vector<Handle<HealthModule>> HealthOf(std::string_view team) const
    {
        std::vector<Handle<HealthModule>> health;
        for (const Ref<Quillon::Agent>& soldier : soldiers) {
            if (soldier->teamName == team) {
                health.emplace_back(soldier->GetModule<HealthModule>());
            }
        }
        return health;
    }

    static bool AnyAlive(const std::vector<Handle<HealthModule>>& team)
    {
        return std::ranges::any_of(team, [](const Handle<HealthModule>& health) { return health->IsAlive(); });
    }

    uint32_t _fingerprint = 2166136261u;
};

void FiveAgainstFiveWithoutDrawing(benchmark::State& state)
{
    double fought = 0;
    double spent = 0;
    for (auto _ : state) {
        Skirmish skirmish;
        skirmish.Muster();

        // Only the fight is timed, not the assembly of the soldiers.
        const auto start = std::chrono::steady_clock::now();
        fought += skirmish.FightToTheEnd();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        spent += elapsed;
        state.SetIterationTime(elapsed);
        state.counters["fingerprint"] = skirmish.Fingerprint();
    }
    state.counters["times_real_time"] = spent > 0 ? fought / spent : 0;
    state.counters["fought_seconds"] = fought / static_cast<double>(state.iterations());
}
BENCHMARK(FiveAgainstFiveWithoutDrawing)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
} // namespace Halberd
