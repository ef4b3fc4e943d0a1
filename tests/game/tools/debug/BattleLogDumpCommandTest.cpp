/*
 * Runs the battle log dump in a battle with nothing logged and follows the path in its answer to
 * the file on disk.
 */
#include "game/tools/debug/BattleLogDumpCommand.h"
#include "base/files/Files.h"
#include "engine/device/Application.h"
#include "game/tools/console/History.h"
#include "support/TestPaths.h"
#include "support/game/BattleServicesTest.h"

namespace Testing {
namespace {

using Pellam::History;
using Pellam::HistoryRecord;

class BattleLogDumpCommandTest : public BattleServicesTest
{
protected:
    // The member folder exists before the constructor's body runs, so the profile already points
    // to it when the test body starts.
    BattleLogDumpCommandTest() { Global<Engine::Application>().profileFolder = profile.Path(); }

    TemporaryFolder profile;
};

TEST_F(BattleLogDumpCommandTest, WritesTheBattleLogAndSaysWhere)
{
    const Ref<History> history = New<History>();
    New<BattleLogDumpCommand>()->Run("", *history);
    HistoryRecord record;
    ASSERT_TRUE(history->TryGetRecord(History::LatestIndex, record));
    const std::string answer = record.text.at(0);
    const std::string prefix = "The battle log is in ";
    ASSERT_TRUE(answer.starts_with(prefix)) << answer;
    EXPECT_NE(answer.find("_manual_"), std::string::npos);
    // All that follows the prefix is taken as the path, so the answer may not end in a full stop.
    // An empty log still writes a "logs" list.
    EXPECT_EQ(Files::ReadText(answer.substr(prefix.size())), "{\n\"logs\" : [\n]}\n");
}

} // namespace
} // namespace Testing
