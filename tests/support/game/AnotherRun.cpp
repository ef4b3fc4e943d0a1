/*
 * Starts the test program again through a shell, with the seed in an environment variable and a
 * filter for the current test. The child finds the seed there and prints its log with a prefix.
 * The parent picks the prefixed lines out of everything else that the child writes.
 */
#include "support/game/AnotherRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string_view>

namespace Testing {
namespace {

constexpr char SEED_VARIABLE[] = "HALBERD_FIGHT_SEED";
constexpr std::string_view LOG_PREFIX = "fight| ";

} // namespace

std::future<std::vector<std::string>> AnotherRun::LogOfAnotherRun(int seed)
{
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string command = fmt::format("{}={} '{}' --gtest_filter={}.{} 2>&1", SEED_VARIABLE, seed, program,
                                            test.test_suite_name(), test.name());
    FILE* output = popen(command.c_str(), "r");
    EXPECT_TRUE(output) << command;

    // The child's output is read on a thread of its own, which touches nothing of this run's world.
    return std::async(std::launch::async, [output, command] {
        std::vector<std::string> log;
        char buffer[512];
        while (output && fgets(buffer, sizeof(buffer), output)) {
            const std::string_view line = buffer;
            if (line.starts_with(LOG_PREFIX) && line.ends_with('\n')) {
                // Cuts off the prefix and the line's end: "fight| hit" with its newline has 11
                // characters, and 11 - 7 - 1 leaves the 3 of "hit".
                log.emplace_back(line.substr(LOG_PREFIX.size(), line.size() - LOG_PREFIX.size() - 1));
            }
        }
        // pclose waits for the child to end, and a failed child returns a status other than 0.
        EXPECT_EQ(output ? pclose(output) : -1, 0) << command;
        return log;
    });
}

std::optional<int> AnotherRun::SeedOfAnotherRun()
{
    const char* seed = std::getenv(SEED_VARIABLE);
    return seed ? std::optional(std::stoi(seed)) : std::nullopt;
}

void AnotherRun::PrintForAnotherRun(const std::vector<std::string>& log)
{
    for (const std::string& line : log) {
        std::printf("%s%s\n", LOG_PREFIX.data(), line.c_str());
    }
}

} // namespace Testing
