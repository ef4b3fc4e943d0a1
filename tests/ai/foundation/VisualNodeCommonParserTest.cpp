/*
 * Parses editor containers and a node's visual data from JSON, then ties the containers' ports to
 * the nodes of a graph.
 */
#include "ai/foundation/editor/VisualNodeCommonParser.h"

#include "support/engine/EngineTest.h"

namespace Quillon {

using VisualNodeCommonParserTest = Testing::EngineTest;

TEST_F(VisualNodeCommonParserTest, GroupsFindTheirNodes)
{
    const auto groups = VisualNodeCommonParser::ParseContainerData(Json::Parse(R"({"containers": [
        {"groupId": 7, "title": "Fight", "comments": "", "rect": [1, 2, 3, 4], "inputs": [0, 5, 9], "outputs": []}]})"));
    EXPECT_EQ(NodableContainer().title, "Group [8]");

    Graph<Nodable> graph(true);
    // The input triple begins with node index 0, which an empty graph cannot resolve. Once a node
    // fills that slot, the port holds the node's id in place of the index, with 5 kept.
    EXPECT_THROW(VisualNodeCommonParser::MapContainerOnNode(groups, graph), IndexError);
    const auto node = New<GraphNode<Nodable>>(New<Nodable>());
    graph.AddNode(node);
    VisualNodeCommonParser::ParseVisualData(*node, Json::Parse(R"({"rect": [5, 6, 7, 8], "groupId": 7})"), groups);
    VisualNodeCommonParser::MapContainerOnNode(groups, graph);

    EXPECT_EQ(node->content->rect, (Rect{5, 6, 7, 8}));
    EXPECT_EQ(node->content->container->inputs, std::vector{NodableContainer::Port(node->id, 5)});
}

} // namespace Quillon
