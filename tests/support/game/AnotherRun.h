#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// Runs the current test again in a child process of the test program, under another seed, and reads back the log
/// that the child prints. A test asks SeedOfAnotherRun first: in the child it fights with that seed, prints its log
/// and stops there.
class AnotherRun
{
protected:
    /// The log of the running test's fight, fought with this seed by another run of the test program. The run starts
    /// at once and fights beside this one, so that a test of several seeds takes as long as its longest fight.
    static std::future<std::vector<std::string>> LogOfAnotherRun(int seed);

    /// In the run that LogOfAnotherRun started, the seed to fight with.
    static std::optional<int> SeedOfAnotherRun();

    /// In that run, gives the log back.
    static void PrintForAnotherRun(const std::vector<std::string>& log);
};

} // namespace Testing
