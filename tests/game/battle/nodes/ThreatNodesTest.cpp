/*
 * Runs the threat, target and threat-weighted picking nodes by their library path for the agent
 * `me` and three Red soldiers, then checks threat tables, target modules, node outputs and console
 * messages. Threat entries and grid places are written by hand, so a test decides the numbers that
 * the nodes read. Run executes a node once, while RunUndoable followed by StopBehaviourTree shows
 * what a node takes back when its tree ends. The fixture's constructor loads the node library and
 * the constants, which has to happen before a node runs.
 */
#include "game/battle/nodes/combat/ThreatNodes.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "base/math/Random.h"
#include "framework/game/Game.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/nodes/combat/TargetNodes.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/data/threat/Threat.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "support/game/BattleNodeTest.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;
using Quillon::AgentList;

class ThreatNodesTest : public Testing::BattleNodeTest
{
protected:
    ThreatNodesTest()
    {
        ProtoBehaviourNodeLibrary().Load();
        // The weighted pick computes its expected share from `config.constants`, so the same table
        // goes into the game's model and both sides work from equal numbers.
        Vantor::Game::Instance().models.CreateModel<ConstantsConfigModel>().constantsById =
            config.constants->constantsById;
    }

    /// What the owner thinks of the subject, in a table that the game itself never fills.
    static Ref<Threat> AddThreat(Agent& owner, Agent& subject, float total)
    {
        // The entry sits in the owner's table under the subject's id, so the argument order
        // matters: AddThreat(*vance, *me, 1) is what vance holds against `me`. The returned Ref
        // lets a test watch the entry while nodes change it.
        const auto threat = New<Threat>(&subject);
        threat->SetBaseThreat(total);
        owner.GetModule<ThreatModule>()->threats.Add(subject.id, threat);
        return threat;
    }

    static void PlaceOnGrid(Agent& agent, int row, int line)
    {
        // A grid place is just two integers on the agent's blackboard; the agent's position in the
        // scene stays as it was.
        const Ref<Quillon::DataContainer> data = agent.GetModule<Quillon::BlackboardModule>()->data;
        data->Set<int>(BlackboardHelper::GRID_ROW, row);
        data->Set<int>(BlackboardHelper::GRID_LINE, line);
    }

    Ref<Agent> Enemy(std::string_view name, float x)
    {
        return SpawnSoldier({.name = name, .team = "Red", .position = {x, 0, 0}});
    }

    // These initialisers run before the constructor's body, so the three soldiers are spawned
    // before the node library and the constants are loaded.
    Ref<Agent> vance = Enemy("Adeyemi", -4);
    Ref<Agent> ibarra = Enemy("Brannock", -6);
    Ref<Agent> sorel = Enemy("Okoro", -8);
};

TEST_F(ThreatNodesTest, GeneratedThreatLastsWhileTheTreeRunsAndSkipsTablesWithoutAnEntry)
{
    const Ref<Threat> onVance = AddThreat(*vance, *me, 1);
    const Ref<Threat> onIbarra = AddThreat(*ibarra, *me, 2);
    // The node adds 5 to the entries about `me`: 1 + 5 = 6 and 2 + 5 = 7. Sorel's table has no
    // such entry and must stay empty, so the node may not create one.
    EXPECT_EQ(SUCCESS, RunUndoable("Combat/Threat/Generate Threat", {SetOf({vance, ibarra, sorel}), 5.0f}));
    EXPECT_EQ(6, onVance->Total());
    EXPECT_EQ(7, onIbarra->Total());
    EXPECT_TRUE(sorel->GetModule<ThreatModule>()->threats.IsEmpty());

    // Stopping the tree takes back the 5 that was added and leaves the starting values of 1 and 2.
    tree->StopBehaviourTree(*me);
    EXPECT_EQ(1, onVance->Total());
    EXPECT_EQ(2, onIbarra->Total());
}

TEST_F(ThreatNodesTest, RemoveAndSetChangeTheBaseThreat)
{
    const Ref<Threat> threat = AddThreat(*vance, *me, 10);
    // Remove subtracts, 10 - 4 = 6, whereas Set replaces whatever is there, so the 6 plays no part
    // in the 2.5 that follows.
    Run("Combat/Threat/Remove Threat", {vance, 4});
    EXPECT_EQ(6, threat->Total());
    Run("Combat/Threat/Set Threat", {vance, 2.5f});
    EXPECT_EQ(2.5f, threat->Total());
}

TEST_F(ThreatNodesTest, ATargetThatIsGoneFailsTheNode)
{
    // `vance` still holds the agent object after this, so the node is handed an agent whose scene
    // object is gone, not an empty parameter.
    vance->actor->sceneObject->Destroy();
    Tick();
    EXPECT_EQ(FAILURE, Run("Combat/Threat/Generate Threat", {vance, 5.0f}));
    EXPECT_EQ(1, console.Take("GenerateThreatActionNode param p"));
}

TEST_F(ThreatNodesTest, BothIgnoreNodesEndWithTheMarkCleared)
{
    const Ref<Threat> threat = AddThreat(*vance, *me, 1);
    // The mark lasts as long as the tree: set by the run, cleared by the stop.
    RunUndoable("Combat/Threat/Set As Ignored Threat", {vance});
    EXPECT_TRUE(threat->Ignored());
    tree->StopBehaviourTree(*me);
    EXPECT_FALSE(threat->Ignored());

    const Ref<Threat> onIbarra = AddThreat(*vance, *ibarra, 1);
    // This entry is vance's opinion of ibarra, marked by hand. The node's first parameter names
    // the owners of the tables and the second the subject, in place of the running agent.
    onIbarra->Ignore(true);
    RunUndoable("Combat/Threat/Unset As Ignored Threat", {SetOf({vance}), ibarra});
    EXPECT_FALSE(onIbarra->Ignored());

    // A number is neither an agent nor a set, so the node fails and reports the parameter once.
    EXPECT_EQ(FAILURE, Run("Combat/Threat/Set As Ignored Threat", {3}));
    EXPECT_EQ(1, console.Take("SetAsIgnoredThreatActionNode param p"));
}

TEST_F(ThreatNodesTest, UnsetAsHighestThreatClearsTheForcedMark)
{
    // The table is the runner's own this time, with vance as its subject, the reverse of the
    // generate and ignore cases.
    const Ref<Threat> threat = AddThreat(*me, *vance, 1);
    threat->Force(true);
    EXPECT_EQ(SUCCESS, Run("Combat/Threat/Unset Target As Highest Threat", {vance}));
    EXPECT_FALSE(threat->Forced());
    // `me` holds no entry about ibarra; a missing entry is passed over and does not fail the node.
    EXPECT_EQ(SUCCESS, Run("Combat/Threat/Set Target As Highest Threat", {ibarra}));
}

TEST_F(ThreatNodesTest, DefineThreatTargetFindsNoneEvenWithoutAThreatModule)
{
    me->RemoveModule<ThreatModule>();
    // SUCCESS does not mean that a target was found. A tree has to look at the output, which is
    // empty here.
    EXPECT_EQ(SUCCESS, Run("Combat/Target/Define Threat Target"));
    EXPECT_FALSE(Output<Agent>());
}

TEST_F(ThreatNodesTest, OrderByThreatPutsAgentsWithoutAnEntryFirstAndThenTheLowest)
{
    AddThreat(*me, *vance, 3);
    AddThreat(*me, *ibarra, 1);
    // The twin shares its name with vance but has its own id, so vance's threat of 3 must not be
    // found for it.
    const Ref<Agent> sorelTwin = Enemy("Adeyemi", -10);
    AddThreat(*me, *sorel, 2);
    const Ref<Quillon::AgentSet> set = SetOf({vance, ibarra, sorelTwin, sorel});
    EXPECT_EQ(SUCCESS, Run("AgentSet/Order/[Threat]", {set}));
    // The set is sorted in place, with no entry first and then rising threat: the twin, ibarra
    // with 1, sorel with 2, vance with 3.
    EXPECT_EQ((AgentList{sorelTwin, ibarra, sorel, vance}), set->Matches());
}

TEST_F(ThreatNodesTest, ASingleAgentIsPickedWithoutAGridAndAnEmptySetFails)
{
    EXPECT_EQ(SUCCESS, Run("Agent/Find/Pick In AgentSet [Threat]", {SetOf({vance})}));
    EXPECT_EQ(vance, Output<Agent>());

    // Two candidates call for weights, and weights need the picker's grid place, which was never
    // written in this test.
    EXPECT_EQ(FAILURE, Run("Agent/Find/Pick In AgentSet [Threat]", {SetOf({vance, ibarra})}))
        << "several agents need the picker's row";
    EXPECT_EQ(FAILURE, Run("Agent/Find/Pick In AgentSet [Threat]", {SetOf({})}));
    EXPECT_FALSE(Output<Agent>());
}

TEST_F(ThreatNodesTest, ThePickIsWeightedByLineAndRowDistance)
{
    PlaceOnGrid(*me, 1, 1);
    PlaceOnGrid(*vance, 4, 1);  // three rows away: weight 0
    PlaceOnGrid(*ibarra, 2, 2); // near row, second line
    PlaceOnGrid(*sorel, 1, 1);  // same row, first line
    const float near = config.constants->constantsById.At(ConstantsIdHelper::GRID_THREAT_ROW_NEAR) *
                       config.constants->constantsById.At(ConstantsIdHelper::GRID_THREAT_LINE_2);
    const float same = config.constants->constantsById.At(ConstantsIdHelper::GRID_THREAT_ROW_SAME) *
                       config.constants->constantsById.At(ConstantsIdHelper::GRID_THREAT_LINE_1);

    // The fixed seed makes the 400 draws repeatable. The standard error of a share over 400 draws
    // is at most 0.025, so the tolerance of 0.06 below leaves more than two of them.
    Global<Random>().Seed(7);
    std::map<Agent*, int> picks;
    constexpr int DRAWS = 400;
    for (int draw = 0; draw < DRAWS; ++draw) {
        ASSERT_EQ(SUCCESS, Run("Agent/Find/Pick In AgentSet [Threat]", {SetOf({vance, ibarra, sorel})}));
        ++picks[Output<Agent>().Get()];
    }
    // Indexing the map inserts a 0 for an agent that was never drawn, so the comparison also works
    // without an entry.
    EXPECT_EQ(0, picks[vance.Get()]);
    EXPECT_NEAR(near / (near + same), picks[ibarra.Get()] / float(DRAWS), 0.06f);
}

TEST_F(ThreatNodesTest, ADrawAmongWeightlessAgentsWaitsForTheNextStep)
{
    PlaceOnGrid(*me, 1, 1);
    PlaceOnGrid(*vance, 1, 4);
    // The other one holds a cover spot whose data places it on the grid.
    const auto cover = New<Quillon::SmartObject>("Cover", "Cover", 0.5f, &SceneObject::Create("Cover"));
    cover->data->Set<int>(BlackboardHelper::GRID_ROW, 1);
    cover->data->Set<int>(BlackboardHelper::GRID_LINE, 5);
    ibarra->GetModule<Quillon::BlackboardModule>()->data->Set<Quillon::SmartObject>(BlackboardHelper::COVER, cover);
    // Checked first because ibarra has no row or line of its own: without a place taken from the
    // cover, the run below would not be testing weights.
    ASSERT_TRUE(PickAgentByThreatInAgentSetActionNode::GetAgentGridPointOrNull(*ibarra));

    EXPECT_EQ(IN_PROGRESS, Run("Agent/Find/Pick In AgentSet [Threat]", {SetOf({vance, ibarra})}));
    EXPECT_EQ(IN_PROGRESS, Walk());
}

TEST_F(ThreatNodesTest, SetTargetGivesEveryMemberOfASetTheSameTarget)
{
    const Ref<Agent> ally = SpawnSoldier({.name = "Brannock", .position = {4, 0, 0}});
    // The first parameter holds those who receive the target, the second the target itself.
    EXPECT_EQ(SUCCESS, Run("Combat/Target/Set Target", {SetOf({me, ally}), vance}));
    EXPECT_EQ(vance.Get(), me->GetModule<TargetModule>()->TargetAgent().Get());
    EXPECT_EQ(vance.Get(), ally->GetModule<TargetModule>()->TargetAgent().Get());

    EXPECT_EQ(SUCCESS, Run("Combat/Target/Get Target", {ally}));
    EXPECT_EQ(vance, Output<Agent>());
    // An absent receiver falls back to the running agent, but an absent target, tried further
    // down, fails the node with a message.
    EXPECT_EQ(SUCCESS, Run("Combat/Target/Set Target", {Missing(Quillon::SymbolType::AGENT), ibarra}));
    EXPECT_EQ(ibarra.Get(), me->GetModule<TargetModule>()->TargetAgent().Get()) << "the running agent by default";

    EXPECT_EQ(FAILURE, Run("Combat/Target/Set Target", {me, Missing(Quillon::SymbolType::AGENT)}));
    EXPECT_EQ(1, console.Take("SetTargetActionNode param missing was deemed invalid therefore the bt has failed."));
}

TEST_F(ThreatNodesTest, TheOwnersTargetNeedsAParentInTheScene)
{
    EXPECT_EQ(FAILURE, Run("Combat/Target/Get Owner's Target"));
    // Having no parent is an ordinary answer: the node fails without writing to the console.
    EXPECT_TRUE(console.Lines().empty());

    const Ref<Agent> turret = SpawnSoldier({.name = "Adeyemi", .position = {2, 0, 0}});
    turret->GetModule<FamilyModule>()->SetParent(*me);
    me->GetModule<TargetModule>()->SetTargetAgent(vance.Get());
    // The turret joins the tree that Run built above, so the same node now runs for an agent whose
    // parent, `me`, has a target.
    Join(*turret);
    EXPECT_EQ(SUCCESS, Walk(*turret));
    EXPECT_EQ(vance, Output<Agent>());
}

} // namespace Halberd
