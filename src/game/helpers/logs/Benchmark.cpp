/*
 * Times named stretches of code by keeping each key's start tick in a process-wide map.
 * StartSample stores the tick, Display reads it without closing the key, and EndSample prints and
 * then removes it.
 */
#include "game/helpers/logs/Benchmark.h"

#include "base/containers/OrderedMap.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "engine/loop/Time.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

/// The start of each open key, in 100-nanosecond ticks of the local clock.
struct BenchmarkSamples
{
    OrderedMap<std::string, std::int64_t> samples;
};

std::int64_t NowTicks()
{
    return Time::LocalNow().Ticks();
}

} // namespace

void Benchmark::StartSample(std::string_view key)
{
    Global<BenchmarkSamples>().samples.Set(std::string(key), NowTicks());
}

void Benchmark::EndSample(std::string_view key)
{
    if (!Global<BenchmarkSamples>().samples.Contains(key)) {
        return;
    }
    // Printing must come before the removal, or the elapsed time would read -1.
    Display("EndSample", key);
    Global<BenchmarkSamples>().samples.Remove(key);
}

long long Benchmark::ElapsedMilliseconds(std::string_view key)
{
    const std::int64_t* start = Global<BenchmarkSamples>().samples.Find(key);
    // A millisecond has 10,000 ticks and the division drops the rest, so 25,000 ticks give 2.
    return start ? (NowTicks() - *start) / 10'000 : -1;
}

void Benchmark::Display(std::string_view prefix, std::string_view key)
{
    Console::Log(
        fmt::format("<color=white>[{0}]</color> sample: {1}, millis: {2}", prefix, key, ElapsedMilliseconds(key)));
}

} // namespace Halberd
