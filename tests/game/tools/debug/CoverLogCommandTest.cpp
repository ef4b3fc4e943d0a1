#include "game/tools/debug/CoverLogCommand.h"
#include "base/text/Strings.h"
#include "game/tools/console/History.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Pellam::History;
using Pellam::HistoryRecord;

class CoverLogCommandTest : public GameTest
{
protected:
    /// Every line of the answer, oldest first.
    std::vector<std::string> Answer(const std::string& parameters)
    {
        const Ref<History> history = New<History>();
        New<CoverLogCommand>()->Run(parameters, *history);
        std::vector<std::string> lines;
        for (int index = history->EarliestIndex(); index <= History::LatestIndex; ++index) {
            HistoryRecord record;
            history->TryGetRecord(index, record);
            lines.push_back(Base::Strings::Join(record.text, "\n"));
        }
        return lines;
    }
};

/// The first answer comes from a logger that it has just made, which has not started yet.
TEST_F(CoverLogCommandTest, TheFirstListOfDeploysHasTheArenasSpawnPointsAndTheirMirrors)
{
    ASSERT_TRUE(LoadConfiguration());
    const std::vector<std::string> lines = Answer("deploys");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("Blue spawns: (18, 0, 0) (18, 0, -3.5)")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("Red spawns: (-18, 0, 0) (-18, 0, -3.5)")) << lines[1];
    EXPECT_EQ(Answer("what"), std::vector<std::string>{CoverLogCommand::DESCRIPTION});
}

} // namespace
} // namespace Testing
