#include "base/signals/Signal.h"
#include "support/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace Base {
namespace {

struct Counter final : Object
{
    [[gnu::noinline]] void Add(int amount) { total += amount; }

    int64_t total = 0;
};

/// The same receivers, called through a signal and through the yardstick: a vector of `std::function`s.
struct Listeners
{
    explicit Listeners(int64_t count) : counters(count)
    {
        for (Counter& counter : counters) {
            signal.Bind({&counter, &Counter::Add});
            functions.emplace_back(std::bind_front(&Counter::Add, &counter));
        }
    }

    void CallFunctions() const
    {
        for (const auto& function : functions) {
            function(1);
        }
    }

    std::vector<Counter> counters;
    Signal<int> signal;
    std::vector<std::function<void(int)>> functions;
};

void SignalRun(benchmark::State& state)
{
    Listeners listeners(state.range(0));
    listeners.signal.Execute(1);
    const int64_t allocationsBefore = Testing::allocationCount;
    for (auto _ : state) {
        listeners.signal.Execute(1);
    }
    // Target: none.
    state.counters["allocations"] = double(Testing::allocationCount - allocationsBefore) / state.iterations();
}

/// The yardstick: a signal's run should cost at most twice this.
void FunctionLoop(benchmark::State& state)
{
    const Listeners listeners(state.range(0));
    for (auto _ : state) {
        listeners.CallFunctions();
    }
}

/// The two above in turns of a thousand runs, so that both meet the same load on a shared machine, where the two
/// programs above may run on a quiet core and a busy one. The time is the pair's; `ratio` is the figure to read.
void SignalAgainstLoop(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    constexpr int RUNS = 1000;

    Listeners listeners(state.range(0));
    Clock::duration signalTime{};
    Clock::duration loopTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (int run = 0; run < RUNS; ++run) {
            listeners.signal.Execute(1);
        }
        const Clock::time_point middle = Clock::now();
        for (int run = 0; run < RUNS; ++run) {
            listeners.CallFunctions();
        }
        loopTime += Clock::now() - middle;
        signalTime += middle - start;
    }
    const double runs = double(state.iterations()) * RUNS;
    state.counters["signal_ns"] = std::chrono::duration<double, std::nano>(signalTime).count() / runs;
    state.counters["loop_ns"] = std::chrono::duration<double, std::nano>(loopTime).count() / runs;
    // Target: 2 at most.
    state.counters["ratio"] = double(signalTime.count()) / double(loopTime.count());
}

BENCHMARK(SignalRun)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(FunctionLoop)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(SignalAgainstLoop)->Arg(1)->Arg(8)->Arg(64);

} // namespace
} // namespace Base
