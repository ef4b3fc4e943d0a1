/*
 * Sets the cost of executing a signal against that of calling a vector of std::function, for 1, 8
 * and 64 receivers. Both add 1 to each counter in a pass, so times at equal arguments compare
 * directly.
 */
#include "framework/signals/Signal.h"
#include "support/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace Base {
namespace {

struct Counter final : Object
{
    // Not inlined, so that both benchmarks pay for a real call to each receiver.
    [[gnu::noinline]] void Add(int amount) { total += amount; }

    int64_t total = 0;
};

void SignalRun(benchmark::State& state)
{
    // Sized once and never grown, since the receivers are bound by address and growth would move
    // them.
    std::vector<Counter> counters(state.range(0));
    Signal<int> signal;
    for (Counter& counter : counters) {
        signal.Bind({&counter, &Counter::Add});
    }
    // A first run before the count, so that anything allocated once is left out.
    signal.Execute(1);
    const int64_t allocationsBefore = Testing::allocationCount;
    for (auto _ : state) {
        signal.Execute(1);
    }
    // Target: none.
    state.counters["allocations"] = double(Testing::allocationCount - allocationsBefore) / state.iterations();
}

/// The yardstick: a signal's run should cost at most twice this.
void FunctionLoop(benchmark::State& state)
{
    std::vector<Counter> counters(state.range(0));
    std::vector<std::function<void(int)>> functions;
    for (Counter& counter : counters) {
        functions.emplace_back(std::bind_front(&Counter::Add, &counter));
    }
    for (auto _ : state) {
        for (const auto& function : functions) {
            function(1);
        }
    }
}

BENCHMARK(SignalRun)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(FunctionLoop)->Arg(1)->Arg(8)->Arg(64);

} // namespace
} // namespace Base
