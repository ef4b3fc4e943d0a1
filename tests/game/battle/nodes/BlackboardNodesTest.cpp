/*
 * Checks the nodes that write to agents' blackboards, the print nodes and the common start of the
 * nodes that query the battle log. The fixture loads the node library and registers a probe node
 * of its own, then places a second Blue soldier and a Red one beside the runner. Blackboard tests
 * compare stored values and change events; log tests add entries and read from the probe what its
 * start collected.
 */
#include "game/battle/nodes/BlackboardNodes.h"
#include "ai/runtime/trees/AbstractBTLoader.h"
#include "game/battle/nodes/AbstractLogActionNode.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/BattleModel.h"
#include "support/game/BattleNodeTest.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;

namespace {

// KillEntry files itself under this classifier and KillLogProbe asks for it, so both must use the
// same value or the probe finds nothing.
constexpr int KILLS = 7;

class KillEntry final : public IEntry
{
    DECLARE_TYPE(KillEntry, IEntry);

public:
    KillEntry() : IEntry({KILLS}) {}
    std::string ToString() const override { return "kill"; }
};

/// A log node of the kind that the query nodes are, which only shows what its start found.
class KillLogProbe final : public AbstractTimedLogActionNode
{
    DECLARE_TYPE(KillLogProbe, AbstractTimedLogActionNode);

public:
    int Classifier() const override { return KILLS; }
    const std::string& TargetedTeamName() const { return _targetedTeamName; }
    int LogCount() const { return Count(_logs); }
    float BattleTime() const { return _currentBattleTime; }
};

} // namespace

class BlackboardNodesTest : public Testing::BattleNodeTest
{
protected:
    BlackboardNodesTest()
    {
        // Nodes are looked up by their path, so the library and the probe have to be registered
        // before a test runs them.
        ProtoBehaviourNodeLibrary().Load();
        Quillon::AbstractBTLoader::LoadBTAction<KillLogProbe>("Test/Kill Log");
    }

    static Quillon::DataContainer& BlackboardOf(Agent& agent)
    {
        return *agent.GetModule<Quillon::BlackboardModule>()->data;
    }

    // Reads the node of the tree built last, and throws if that is not a probe.
    KillLogProbe& Probe() { return CastOrThrow<KillLogProbe>(*node); }

    Ref<Agent> ada = SpawnSoldier({.name = "Adeyemi", .position = {2, 0, 0}});
    Ref<Agent> bran = SpawnSoldier({.name = "Brannock", .team = "Red", .position = {-4, 0, 0}});
};

TEST_F(BlackboardNodesTest, AValueIsWrittenToEveryBlackboardOfASetAndChangesOnlyWhereItDiffers)
{
    // Written before the handlers are bound, so this write is not counted. It gives ada the very
    // value that the node will write.
    BlackboardOf(*ada).Set<int>("Marks", 3);
    std::map<Agent*, int> changes;
    for (const Ref<Agent>& agent : {me, ada, bran}) {
        BlackboardOf(*agent).dataChanged.Bind(
            {agent.Get(), [&changes, agent](std::string_view) { ++changes[agent.Get()]; }});
    }
    EXPECT_EQ(SUCCESS, Run("Symbol/Blackboard/Write int To Agent Blackboard", {SetOf({me, ada, bran}), "Marks", 3}));
    for (const Ref<Agent>& agent : {me, ada, bran}) {
        EXPECT_EQ(3, BlackboardOf(*agent).Get<int>("Marks"));
    }
    // The blackboard of ada already held 3 and reports no change, while me and bran report one
    // each.
    EXPECT_EQ((std::map<Agent*, int>{{me.Get(), 1}, {bran.Get(), 1}}), changes);

    EXPECT_EQ(SUCCESS, Run("Symbol/Blackboard/Write Agent To Agent Blackboard", {ada, "Target", bran}));
    EXPECT_EQ(bran, BlackboardOf(*ada).Get<Agent>("Target"));
}

TEST_F(BlackboardNodesTest, GoneAgentsAreSkippedInASetAndFailTheNodeAlone)
{
    ada->actor->sceneObject->Destroy();
    Tick();
    // In a set the gone agent is skipped, and the node succeeds even though no agent is left to
    // write to. Named alone, the same agent is an invalid parameter and the node fails.
    EXPECT_EQ(SUCCESS, Run("Symbol/Blackboard/Write float To Agent Blackboard", {SetOf({ada}), "Rage", 1.5f}));
    EXPECT_EQ(FAILURE, Run("Symbol/Blackboard/Write float To Agent Blackboard", {ada, "Rage", 1.5f}));
    EXPECT_EQ(1, console.Take("WriteDataToAgentBlackboardActionNode<float> param p"));
}

TEST_F(BlackboardNodesTest, PrintOnlyReadsItsSymbol)
{
    EXPECT_EQ(SUCCESS, Run("Debug/Print/int", {4}));
    // The node succeeds without leaving a line on the console.
    EXPECT_TRUE(console.Lines().empty());
    bran->actor->sceneObject->Destroy();
    Tick();
    EXPECT_EQ(FAILURE, Run("Debug/Print/Agent", {bran}));
}

TEST_F(BlackboardNodesTest, ALogNodeFailsUntilItsClassifierHasEntries)
{
    StartBattleContext();
    EXPECT_EQ(FAILURE, Run("Test/Kill Log"));
    battleLog->data.AddEntry(New<KillEntry>());
    EXPECT_EQ(SUCCESS, Run("Test/Kill Log"));
    EXPECT_EQ(1, Probe().LogCount());
    EXPECT_EQ(0, Probe().BattleTime()) << "no battle is running";
    // The probe takes the battle time when it starts, so it has to run again to see 12.5 instead
    // of the earlier 0.
    battle->timeSpent = 12.5f;
    EXPECT_EQ(SUCCESS, Run("Test/Kill Log"));
    EXPECT_EQ(12.5f, Probe().BattleTime());
}

TEST_F(BlackboardNodesTest, ALogNodeReadsTheOtherTeamOnRequest)
{
    StartBattleContext();
    battleLog->data.AddEntry(New<KillEntry>());
    // The other team is worked out from whoever walks the tree: Red for the Blue runner me, and
    // Blue when bran of Red walks the same tree.
    Run("Test/Kill Log", {true});
    EXPECT_EQ("Red", Probe().TargetedTeamName());
    Join(*bran);
    Walk(*bran);
    EXPECT_EQ("Blue", Probe().TargetedTeamName());
    // With false the runner's own team is read, Blue for me.
    Run("Test/Kill Log", {false});
    EXPECT_EQ("Blue", Probe().TargetedTeamName());
}

} // namespace Halberd
