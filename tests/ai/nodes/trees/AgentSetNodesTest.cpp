/*
 * Checks the nodes that fill, filter, order and trim agent sets, then the grid that orders
 * soldiers in battle. Check runs its cases one by one and compares the names in the resulting set,
 * joined in order, so that order and duplicates show. Four agents stand around me and share one
 * set that most cases take as input. Ordering and removing change that very set, so later steps of
 * such a test start from the changed one.
 */
#include "ai/nodes/trees/BattleGridHelper.h"
#include "ai/nodes/trees/StockNodeTest.h"
#include "ai/runtime/perception/VisionModule.h"

namespace Quillon {
namespace {

class AgentSetNodesTest : public StockNodeTest
{
protected:
    struct Case
    {
        std::string path;
        Arguments arguments;
        /// The names in the set that is written, or "fails".
        std::string result;
    };

    static std::string NamesOf(const AgentList& agents)
    {
        std::string names;
        for (const Ref<Agent>& agent : agents) {
            names += agent->actor->sceneObject->Name();
        }
        return names;
    }

    void Check(const std::vector<Case>& cases)
    {
        for (const auto& [path, arguments, result] : cases) {
            const bool hasSucceeded = Run("AgentSet/" + path, arguments) == SUCCESS;
            EXPECT_EQ(hasSucceeded ? NamesOf(Output<AgentSet>()->Matches()) : "fails", result) << path;
        }
    }

    const Ref<Agent> a = SpawnAgent("A", {0, 0, 4}, "Red");
    const Ref<Agent> b = SpawnAgent("B", {1, 5, 2}, "Blue");
    const Ref<Agent> c = SpawnAgent("C", {9, 0, 0}, "Red");
    const Ref<Agent> d = SpawnAgent("D", {0, 0, -1});
    // Must stay below the four agents it takes.
    const Ref<AgentSet> all = New<AgentSet>(AgentList{a, b, c, d});
};

TEST_F(AgentSetNodesTest, FillsLeaveOutTheBodiless)
{
    SpawnAgent("Ghost", {}, "Red")->actor->sceneObject->DestroyNow();
    const Ref<Job> medic = world->AddJob(New<Job>("Medic"));
    medic->Apply(*me);
    medic->Apply(*c);
    me->AddModule(New<VisionModule>(New<Vision>()));
    me->GetModule<VisionModule>()->nearAgentsId = {d->id, 9999, a->id};
    me->GetModule<VisionModule>()->nearAgentsDistance = {1, 2, 4};
    // me comes first when the flag is true and is left out when it is false. D has no team and is
    // no enemy. The unknown id 9999 is skipped, and joining two sets keeps duplicates. A team that
    // does not exist makes the fill fail.
    Check({{"Find/Fill AgentSet [All]", {false}, "ABCD"},
           {"Find/Fill AgentSet [Enemies]", {}, "AC"},
           {"Find/Fill AgentSet [Allies]", {true}, "MeB"},
           {"Find/Fill AgentSet [Team]", {"Blue", false}, "B"},
           {"Find/Fill AgentSet [Team]", {"Green", false}, "fails"},
           {"Find/Fill AgentSet [Job]", {"Medic", true}, "MeC"},
           {"Find/Fill AgentSet [Visible]", {}, "DA"},
           {"Find/Fill AgentSet [Agent]", {c}, "C"},
           {"Find/Fill AgentSet [Two AgentSet]", {all, all}, "ABCDABCD"},
           {"Filter/[Job]", {all, "Medic"}, "C"}});
}

TEST_F(AgentSetNodesTest, FiltersTreatTheirRimsAndHeightsDifferently)
{
    // Circle and cone leave out their rim: A, exactly 4 away, is missing at 4 and present in the
    // cone at 5. The rectangle keeps its rim, with A at depth 4 and B at half the width, 1. The
    // circle counts height, so B is 5.48 away; the cone ignores it, so B is 2.24 away. B lies
    // about 26.6 degrees off A's direction: inside half of 60, outside half of 50. Filtering by an
    // unknown team keeps D, which has none.
    Check({{"Filter/[Shape]/[Circle Shape]", {all, 4.0f}, "D"},
           {"Filter/[Shape]/[Circle Shape]", {all, -1.0f, c}, "C"},
           {"Filter/[Shape]/[Circle Shape]", {Ref<AgentSet>(), 4.0f}, "fails"},
           {"Filter/[Shape]/[Cone Shape]", {all, a, 60.0f, 4.0f}, "B"},
           {"Filter/[Shape]/[Cone Shape]", {all, a, 50.0f, 5.0f}, "A"},
           {"Filter/[Shape]/[Cone Shape]", {all, c, 10.0f, 50.0f, Vector3(-5, 0, 0)}, "C"},
           {"Filter/[Shape]/[Rectangle Shape]", {all, Math::FORWARD, 2.0f, 4.0f}, "AB"},
           {"Filter/[Shape]/[Rectangle Shape]", {all, Math::FORWARD, 1.9f, 3.9f, d}, "D"},
           {"Filter/[Team]", {all, "Red"}, "AC"},
           {"Filter/[Team]", {all, "Green"}, "D"}});
}

TEST_F(AgentSetNodesTest, PicksAndRemovals)
{
    Run("Agent/Find/Pick In AgentSet [First]", {all});
    EXPECT_EQ(Output<Agent>(), a);
    Run("Agent/Find/Pick In AgentSet [Last]", {all});
    EXPECT_EQ(Output<Agent>(), d);
    Run("Agent/Find/Pick In AgentSet [Random]", {New<AgentSet>(AgentList{c})});
    EXPECT_EQ(Output<Agent>(), c);
    EXPECT_EQ(Run("Agent/Find/Pick In AgentSet [Random]", {New<AgentSet>()}), FAILURE);

    // Asking for the last 9 of 4 gives all four, last first. The removals change the input set
    // itself, so the second one starts from BCD.
    Check({{"Find/Pick In AgentSet [Firsts Range]", {all, 2}, "AB"},
           {"Find/Pick In AgentSet [Firsts Range]", {all, 0}, "fails"},
           {"Find/Pick In AgentSet [Lasts Range]", {all, 9}, "DCBA"},
           {"Manage/Remove Agent in AgentSet [First]", {all}, "BCD"},
           {"Manage/Remove Agent in AgentSet [Last]", {all}, "BC"}});
    EXPECT_EQ(&Output<AgentSet>()->Agents(), &all->Agents());
}

TEST_F(AgentSetNodesTest, OrdersInPlace)
{
    Run("AgentSet/Order/[Distance]", {all});
    // Height counts here: from me, B is 5.48 away and comes after A at 4. From C the distances are
    // about 9.06 for D, 9.64 for B and 9.85 for A.
    EXPECT_EQ(NamesOf(all->Matches()), "DABC");
    Run("AgentSet/Order/[Distance]", {all, c});
    EXPECT_EQ(NamesOf(all->Matches()), "CDBA");
    Run("AgentSet/Order/[Grid Logic]", {all});
    EXPECT_EQ(NamesOf(all->Matches()), "DCAB");
}

TEST_F(AgentSetNodesTest, TheGridSettlesNearTiesOfTheNeighbouringRowsByZ)
{
    const AgentList agents = {SpawnAgent("E", {0, 0, 6}),  SpawnAgent("F", {0, 0, 2}),  SpawnAgent("G", {2, 0, -2}),
                              SpawnAgent("H", {30, 0, 0}), SpawnAgent("I", {9, 0, -3}), me};
    // me is in the list but not in the result. Below, a given object enters the order in its place
    // and comes first.
    EXPECT_EQ(NamesOf(BattleGridHelper::GetTargetAgentsForPosition(agents, {}, me.Get())), "HGFIE");

    SceneObject& cover = SceneObject::Create("Cover");
    EXPECT_EQ(BattleGridHelper::GetTargetAgentsTupleForPosition(agents, {}, me.Get(), &cover)[0].sceneObject, &cover);
}

TEST_F(AgentSetNodesTest, TheMoveControlsTargetLinesNeedTheSoldierThatMoves)
{
    const AgentList agents = {SpawnAgent("E", {0, 0, 2}), me};
    SceneObject& spot = SceneObject::Create("Spot");
    spot.transform.SetPosition({0, 0, 6});
    // spot stands in for me at z = 6, behind E at 2. Without the soldier that moves, the result is
    // empty.
    const std::vector<Handle<SceneObject>> ordered =
        BattleGridHelper::GetTargetAgentsObjectForPosition(agents, {}, me.Get(), &spot);
    ASSERT_EQ(ordered.size(), 2u);
    EXPECT_EQ(ordered[0]->Name(), "E");
    EXPECT_EQ(ordered[1].Get(), &spot);
    EXPECT_TRUE(BattleGridHelper::GetTargetAgentsObjectForPosition(agents, {}, nullptr, &spot).empty());
}

} // namespace
} // namespace Quillon
