/*
 * Logs agents' debug lines, prints them to files in a temporary folder, and checks the cleaning of
 * names and stack text.
 */
#include "ai/runtime/debug/DebugStackByAgent.h"
#include "base/files/Files.h"
#include "support/TestPaths.h"
#include "support/ai/WorldTest.h"

#include <gmock/gmock.h>

namespace Quillon {

namespace {

using DebugStackByAgentTest = WorldTest;

TEST_F(DebugStackByAgentTest, PrintsEachAgentsLinesOnce)
{
    const Testing::TemporaryFolder folder;
    DebugStackByAgent::LogAnimation(*SpawnAgent("Ada"), "Run", "entered");

    DebugStackByAgent::Print(folder.Path().string());
    EXPECT_THAT(Files::Read(folder.Path() / "0.log"),
                testing::MatchesRegex("[0-9]{8}\t Id: 0 Name: Ada\tRun\t:entered\n"));
    EXPECT_GT(std::ranges::count(Files::Read(folder.Path() / "0Stack.log"), '\n'), 4);

    // Printing uses up the pending lines, so a second print with nothing new leaves an empty file.
    DebugStackByAgent::Print(folder.Path().string());
    EXPECT_EQ(Files::Read(folder.Path() / "0.log"), "");
}

TEST_F(DebugStackByAgentTest, CleansNamesAndStacks)
{
    EXPECT_EQ(DebugStackByAgent::CleanName("Soldier (Clone) 2"), "Soldier_Clone2");
    // The get_StackTrace line goes, the folder path before "Run" is cut, bracketed parts are
    // dropped, and the last line gains a line break.
    EXPECT_EQ(DebugStackByAgent::CleanStack("get_StackTrace\nin a\\b\\Run:line 4\nSignal.Signal[x][y].Execute\nmain"),
              "Run:line 4\nSignal.Signal.Execute\nmain\n");
}

} // namespace

} // namespace Quillon
