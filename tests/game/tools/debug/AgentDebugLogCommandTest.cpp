/*
 * Runs the console command for agent debug logs and reads its answers back from a console history.
 * One command object and one battle serve the whole test, so order matters: a refusal while no log
 * component exists, then the component and a spawned soldier, a watch on its id, a tag change that
 * has to be merged before it can be printed, and last the end of the watch.
 */
#include "game/tools/debug/AgentDebugLogCommand.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "base/text/Strings.h"
#include "engine/scene/SceneObject.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/tools/console/History.h"
#include "game/tools/debug/AgentDebugLog.h"
#include "support/game/BattleServicesTest.h"

namespace Testing {
namespace {

using Pellam::History;
using Pellam::HistoryRecord;

class AgentDebugLogCommandTest : public BattleServicesTest
{
protected:
    std::string AgentLog(const std::string& parameters)
    {
        // A new history for each call makes the latest record the answer to this run and not to an
        // earlier one.
        const Ref<History> history = New<History>();
        command->Run(parameters, *history);
        HistoryRecord record;
        history->TryGetRecord(History::LatestIndex, record);
        return Base::Strings::Join(record.text, "\n");
    }

    Ref<AgentDebugLogCommand> command = New<AgentDebugLogCommand>();
};

TEST_F(AgentDebugLogCommandTest, CollectsTheTagsOfAWatchedSoldierAndItsAnimator)
{
    EXPECT_EQ(AgentLog("watch 1"), "There is no AgentDebugLog here: it is in the battle's scene.");
    SceneObject::Create("DebugLog").AddComponent<AgentDebugLog>();
    Pick("Okoro");
    ASSERT_TRUE(SpawnWave());
    console.Take("Game mode not handled in battle soldier service");
    Quillon::Agent& okoro = *Get<BattleSoldiersModel>().BlueTeam()[0]->quilAgent;
    const std::string id = std::to_string(okoro.id);

    EXPECT_EQ(AgentLog("watch " + id), "Watching " + okoro.Name() + " (" + id + ").");
    okoro.GetModule<Quillon::ArchetypeModule>()->AddTag("LOOKOUT");
    // Merging happens on a thread in real time, so frames alone do not bring the text: each pass
    // also sleeps one flush period. After 50 passes the loop gives up, and the checks below fail
    // instead of the test hanging.
    for (int frame = 0; frame < 50 && AgentDebugLog::MergedText(okoro.id).empty(); ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(AgentDebugLog::FLUSH_PERIOD);
    }
    const std::string printed = AgentLog("print " + id);
    EXPECT_NE(printed.find("+LOOKOUT\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Layer 0 : Current State"), std::string::npos) << printed;
    console.Take("+LOOKOUT");

    EXPECT_EQ(AgentLog("watch 999999"), "The battle has no agent 999999.");
    EXPECT_NE(AgentLog("stop " + id).find("is no longer watched"), std::string::npos);
}

} // namespace
} // namespace Testing
