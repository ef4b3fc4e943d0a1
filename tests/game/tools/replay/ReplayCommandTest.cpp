/*
 * Drives the replay console command over a battle with a recorded soldier. The replay has to be
 * loaded before the soldiers are recorded and its timeline set running; from then on frames extend
 * the recording, and the command can hold it at a frame, print tracks there or follow the battle
 * again. The loaded replay lives in a shared instance outside the fixture, which the destructor
 * disposes of.
 */
#include "base/text/Strings.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/replay/ReplayApplication.h"
#include "game/battle/services/observers/ObserverService.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/stats/StatType.h"
#include "game/tools/console/History.h"
#include "game/tools/replay/ReplayConsoleViewer.h"
#include "support/game/BattleServicesTest.h"

namespace Testing {
namespace {

using Pellam::History;
using Pellam::HistoryRecord;

/// The console's replay viewer over a battle whose soldiers are recorded, as a build with the replay switch records
/// them.
class ReplayCommandTest : public BattleServicesTest
{
protected:
    ReplayCommandTest()
    {
        Pick("Okoro");
        // An EXPECT and not an ASSERT, because ASSERT returns from its function and cannot be used
        // in a constructor.
        EXPECT_TRUE(SpawnWave());
        console.Take("Game mode not handled in battle soldier service");
    }

    // Without this a replay loaded by one test would still be there for the next.
    ~ReplayCommandTest() override { ReplayApplication::Dispose(); }

    /// The answer's lines, joined by "|".
    std::string Replay(std::string_view parameters)
    {
        const Ref<History> history = New<History>();
        command->Run(parameters, *history);
        std::vector<std::string> lines;
        HistoryRecord record;
        // Counts up from the earliest record until the history has none at that index, so an
        // answer of several records keeps its order.
        for (int index = history->EarliestIndex(); history->TryGetRecord(index, record); ++index) {
            lines.push_back(Strings::Join(record.text, "|"));
        }
        return Strings::Join(lines, "|");
    }

    void RecordSoldiers()
    {
        // Tells the observer service of the soldiers that the constructor has already spawned,
        // since they were there before any replay was loaded.
        for (const Ref<SoldierAgent>& soldier : Get<BattleSoldiersModel>().BlueTeam()) {
            Get<ObserverService>().RecordAgent(*soldier->quilAgent);
        }
    }

    // The first of the blue team, which is the soldier picked in the constructor. The reference
    // fails if the team is empty.
    Quillon::Agent& Okoro() const { return *Get<BattleSoldiersModel>().BlueTeam()[0]->quilAgent; }

    Ref<ReplayCommand> command = New<ReplayCommand>();
};

TEST_F(ReplayCommandTest, HoldsTheReplayAtAFrameAndPrintsAnAgentsTracksThere)
{
    EXPECT_EQ(Replay("list"), "No replay is loaded: type \"replay load\" before the battle.");
    EXPECT_NE(Replay("load").find("IS_REPLAY_ENABLED off"), std::string::npos);
    RecordSoldiers();
    ReplayApplication::instance().replay()->timeline()->isRunning(true);

    const std::string name = Okoro().actor->sceneObject->Name();
    // The soldier stands here for the first 40 frames and at (-2, 0, 3) for the next 40, so a
    // position tells which half it was read from.
    Okoro().actor->sceneObject->transform.SetPosition({4, 0, 1});
    RunFrames(40);
    Okoro().actor->sceneObject->transform.SetPosition({-2, 0, 3});
    RunFrames(40);
    // A track per stat, the position, the tags and five of the weapon.
    const size_t tracks = EnumValues<StatType>().size() + 7;
    EXPECT_EQ(Replay("list"),
              fmt::format("1 recorded. Frame 80 of 80, following the battle.|{} ({} tracks)", name, tracks));

    // The timeline follows the frames by itself until it is held.
    EXPECT_EQ(Replay("frame 30"), "Frame 30 of 80, held.");
    // Frame 30 lies in the first half, so the track gives the old position although the soldier
    // has since moved.
    EXPECT_EQ(Replay("show " + name + " position"), name + ", Frame 30 of 80, held.|position = (4.0, 0.0, 1.0)");
    EXPECT_EQ(console.Take("[Replay] " + name + ": position = (4.0, 0.0, 1.0)"), 1);
    RunFrames(10);
    // Ten frames ran while the replay was held at 30. Recording went on meanwhile, so going live
    // lands on 90, not on 80.
    EXPECT_EQ(Replay("live"), "Frame 90 of 90, following the battle.");
    EXPECT_NE(Replay("show " + name + " position").find("position = (-2.0, 0.0, 3.0)"), std::string::npos);
    console.Take("[Replay]");

    EXPECT_EQ(Replay("frame soon"), "\"soon\" is not a frame.");
    EXPECT_EQ(Replay("show Nobody"), "No recorded agent is named like \"Nobody\".");
    EXPECT_EQ(Replay("unload"), "The replay is dropped.");
    // Dropping the replay leaves the instance in place with no replay in it.
    EXPECT_EQ(ReplayApplication::instance().replay(), nullptr);
}

} // namespace
} // namespace Testing
