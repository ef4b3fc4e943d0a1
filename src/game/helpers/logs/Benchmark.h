#pragma once

#include <string>
#include <string_view>

namespace Halberd {

/// Named wall-clock stopwatches for code under investigation, printed to the console in whole milliseconds.
class Benchmark
{
public:
    /// A key is open once at a time: starting it again starts it afresh.
    static void StartSample(std::string_view key);

    /// Prints the key's time and closes it. A key that was never started is ignored.
    static void EndSample(std::string_view key);

    /// "[PREFIX] sample: KEY, millis: N".
    static void Display(std::string_view prefix, std::string_view key);

    /// The whole milliseconds since the key started, or -1 for a key that is not open.
    static long long ElapsedMilliseconds(std::string_view key);
};

} // namespace Halberd
