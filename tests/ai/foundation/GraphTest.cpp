/*
 * Checks how a graph of positioned nodes behaves as nodes and edges come and go: mirrored edges,
 * emptied slots, nearest-node queries, lock events, splicing and disposal. The fixture builds four
 * fresh nodes for every test, and MakeGraph puts a, b and c into a graph in that order while d
 * stays outside for a test to add. Slot order, the start node and the nearest-node tie below
 * depend on that order.
 */
#include "ai/foundation/graph/Graph.h"

#include "ai/foundation/graph/EdgeConnections.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Quillon {
namespace {

using Node = GraphNode<Vector3>;
using Nodes = std::vector<Ref<Node>>;

// Matches a callable that throws this error with exactly this text, so the calls under test are
// wrapped in lambdas and run by the matcher.
auto FailsWith(const char* message)
{
    return testing::ThrowsMessage<InvalidOperationError>(testing::StrEq(message));
}

class GraphTest : public Testing::EngineTest
{
protected:
    Ref<Graph<Vector3>> MakeGraph(bool oriented)
    {
        const auto graph = New<Graph<Vector3>>(oriented);
        graph->AddNode(a).AddNode(b).AddNode(c);
        return graph;
    }

    // Nodes a and c share a tag, so a tag lookup has to drop one of them and keep the other when a
    // is removed.
    Ref<Node> a = New<Node>(Vector3(0, 0, 0), "door");
    Ref<Node> b = New<Node>(Vector3(2, 0, 0));
    Ref<Node> c = New<Node>(Vector3(4, 0, 0), "door");
    Ref<Node> d = New<Node>(Vector3(6, 0, 0));
};

TEST_F(GraphTest, AnUnorientedBindMakesAMirroredEdge)
{
    const auto graph = MakeGraph(false);
    const auto sides = New<PolygonEdgeConnection>(2, 5);
    graph->BindNodes(a, b, 3, sides).BindNodes(b, c, 1, New<GridEdgeConnection>(Direction::LEFT));

    // The reverse edge has the same weight but a payload seen from the other end: arcs (2, 5) give
    // 5 as its input arc, and LEFT from b to c becomes RIGHT from c to b. The two payloads point
    // at each other.
    const GraphEdge<Vector3>* back = b->GetEdgeTo(a);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->weight, 3);
    EXPECT_EQ(Cast<PolygonEdgeConnection>(back->content)->inputArcId, 5);
    EXPECT_TRUE(sides->mirror == back->content && back->content->mirror == sides);
    EXPECT_EQ(Cast<GridEdgeConnection>(c->GetEdgeTo(b)->content)->direction, Direction::RIGHT);

    // The mirrored edge counts as existing, so binding the same pair the other way round is
    // refused too.
    EXPECT_THAT([&] { graph->BindNodes(b, a); }, FailsWith("This edge already exists."));
    EXPECT_THAT([&] { graph->UnbindNodes(a, c); }, FailsWith("This relation does not exist."));
    EXPECT_THAT([&] { graph->AddNode(a); }, FailsWith("A node can not be added twice."));
    EXPECT_THAT([&] { graph->RemoveNode(d); }, FailsWith("This node does not exist."));
}

TEST_F(GraphTest, ARemovedNodeLeavesNoTraceButItsSlot)
{
    for (const bool oriented : {true, false}) {
        const auto graph = MakeGraph(oriented);
        graph->BindNodes(a, b).BindNodes(c, a).RemoveNode(a).RemoveNode(b);
        EXPECT_TRUE(a->Edges().empty() && b->Edges().empty() && c->Edges().empty());
        EXPECT_EQ(graph->GetNodesByTag("door"), Nodes{c});
        // Removing the start node promotes no other node, although c is still present; the next
        // node added takes the role.
        EXPECT_FALSE(graph->startNode);

        graph->AddNode(d);
        // Removal empties a slot without shifting the rest. From {a, b, c} the slots become {null,
        // null, c}, and d fills the first gap. The count covers present nodes only, hence 2 for
        // three slots.
        EXPECT_EQ(graph->Nodes(), (Nodes{d, nullptr, c}));
        EXPECT_EQ(graph->GetNumNodes(), 2);
        EXPECT_EQ(graph->startNode, d);
    }
}

TEST_F(GraphTest, TheNearestNodeFollowsEveryChange)
{
    Graph<Vector3> graph(true);
    graph.SetContainsFunction(
        [](const Node& node, Vector3 position) { return Math::Distance(node.content, position); });
    const Vector3 position(3, 0, 0);

    EXPECT_FALSE(graph.GetNearestNodeFrom(position));
    EXPECT_EQ(graph.AddNode(a).GetNearestNodeFrom(position), a);
    // From x = 3, b at 2 and c at 4 are equally near; b wins the tie, and c takes over once b is
    // gone.
    EXPECT_EQ(graph.AddNode(b).AddNode(c).GetNearestNodeFrom(position), b);
    EXPECT_EQ(graph.RemoveNode(b).GetNearestNodeFrom(position), c);
    EXPECT_FALSE(graph.Clear().GetNearestNodeFrom(position));
}

TEST_F(GraphTest, LocksAndChangesAreAnnouncedOnce)
{
    std::vector<int> heard;
    const auto graph = MakeGraph(true);
    graph->graphNodeLocked.Bind({graph.Get(), [&](int nodeId) { heard.push_back(nodeId); }});
    // The temporary graph that takes in these nodes dies at the end of this statement. Locks must
    // still reach the listener on the first graph afterwards.
    Graph<Vector3>(true).MergeGraph(*graph);

    b->SetLocked(true);
    b->SetLocked(true);
    graph->RemoveNode(c);
    // The lock comes after c has left the graph, so it goes unheard, just like the second lock on
    // b, which changes nothing.
    c->SetLocked(true);
    EXPECT_EQ(heard, std::vector{b->id});
    EXPECT_TRUE(graph->CheckForUpdates());
    EXPECT_FALSE(graph->CheckForUpdates());
}

TEST_F(GraphTest, ASubGraphIsSplicedInAndOutOfAChain)
{
    const auto graph = MakeGraph(true);
    // The chain is b, a, c. Pushing with d as both entry and exit after a reroutes a to c through
    // d.
    graph->BindNodes(b, a).BindNodes(a, c).AddNode(d).PushGraph(d, d, a);
    EXPECT_EQ(graph->ExtractList(), (Nodes{b, a, d, c}));

    graph->PopGraph();
    // Popping joins a to c again but leaves d in the graph without links, so the graph is a list
    // only after d is removed. Closing c back to b leaves no head, and the extracted list is
    // empty.
    EXPECT_FALSE(graph->IsList());
    EXPECT_EQ(graph->RemoveNode(d).ExtractList(), (Nodes{b, a, c}));
    EXPECT_TRUE(graph->BindNodes(c, b).ExtractList().empty());
}

TEST_F(GraphTest, ConnectedPartsKeepTheirEdges)
{
    const auto graph = MakeGraph(false);
    graph->BindNodes(a, c);
    ASSERT_EQ(graph->SearchSubGraph(), 3);
    EXPECT_EQ(graph->SubGraphs()[0]->ToString(),
              "1\n(0.0, 0.0, 0.0)\nConnect to  3\n3\n(4.0, 0.0, 0.0)\nConnect to  1\n");
    EXPECT_EQ(GraphNodeExtension::LogGraph(graph->SubGraphs()[1]), "Path(id 2) : Final Destination : (2.0, 0.0, 0.0)");
    EXPECT_EQ(GraphNodeExtension::LogGraph(graph), "Path(id 0) : No Nodes");
}

struct Disposable : Object, IEdgeConnection
{
    void Dispose() override { ++disposals; }

    int disposals = 0;
};

TEST_F(GraphTest, DisposingReachesEachPayloadOnceAndLeavesTheGraphWhole)
{
    const auto state = New<Disposable>();
    const auto link = New<Disposable>();
    Graph<Disposable> graph(true);
    // Filling from the list has already linked the first node to the second, so this edge closes a
    // cycle. Disposal must get round it without reaching a payload twice, and must leave the edges
    // in place.
    graph.FillFromList({state, New<Disposable>()}, false).BindNodes(graph.Nodes()[1], graph.startNode, 1, link);

    graph.Dispose();
    EXPECT_EQ(state->disposals, 1);
    EXPECT_EQ(link->disposals, 1);
    EXPECT_TRUE(graph.startNode->GetEdgeTo(graph.Nodes()[1]));
}

} // namespace
} // namespace Quillon
