/*
 * Turns the JSON layout of the node editor into containers and fills in the view data of single
 * nodes. ParseContainerData comes first, because ParseVisualData looks up a node's container in
 * its result. MapContainerOnNode comes last, once the graph holds its nodes in file order, and
 * must run only once: it overwrites `v0` in place, so a second run would take ids for places.
 */
#include "ai/foundation/editor/VisualNodeCommonParser.h"

#include "base/json/JsonConversions.h"

namespace Quillon::VisualNodeCommonParser {

namespace {

constexpr int NO_GROUP = -1;

Rect ReadRect(const Json& owner)
{
    const auto number = [&owner](int index) { return ConvertTo<float>(At(owner.At("rect").AsArray(), index)); };
    return {number(0), number(1), number(2), number(3)};
}

std::vector<NodableContainer::Port> ReadPorts(const Json& list)
{
    const Json::Array& numbers = list.AsArray();
    std::vector<NodableContainer::Port> ports;
    // The list is flat, two numbers to a port. An odd number at the end is dropped: 4, 0, 7 gives
    // the single port (4, 0).
    for (size_t index = 0; index + 1 < numbers.size(); index += 2) {
        ports.emplace_back(ConvertTo<int>(numbers[index]), ConvertTo<int>(numbers[index + 1]));
    }
    return ports;
}

} // namespace

Containers ParseContainerData(const Json& rawData)
{
    Containers containers;
    for (const Json& entry : rawData.At("containers").AsArray()) {
        const auto container =
            New<NodableContainer>(ConvertTo<std::string>(entry.At("title")), ConvertTo<int>(entry.At("groupId")));
        container->rect = ReadRect(entry);
        container->comments = ConvertTo<std::string>(entry.At("comments"));
        container->inputs = ReadPorts(entry.At("inputs"));
        container->outputs = ReadPorts(entry.At("outputs"));
        containers.Set(container->groupId, container);
    }
    return containers;
}

void ParseVisualData(GraphNode<Nodable>& node, const Json& rawData, const Containers& containers)
{
    Nodable& view = *node.content;
    view.rect = ReadRect(rawData);
    const Json* comments = rawData.Find("comments");
    view.comments = comments ? std::optional(ConvertTo<std::string>(*comments)) : std::nullopt;

    const Json* group = rawData.Find("groupId");
    // A missing group id and -1 both mean that the node belongs to no group.
    if (const int groupId = group ? ConvertTo<int>(*group) : NO_GROUP; groupId != NO_GROUP) {
        // A group id without a container leaves the view's container as it was.
        view.container = containers.GetOr(groupId, view.container);
    }
}

void MapContainerOnNode(const Containers& containers, const Graph<Nodable>& graph)
{
    for (const auto& [id, container] : containers) {
        for (auto* ports : {&container->inputs, &container->outputs}) {
            for (NodableContainer::Port& port : *ports) {
                port.v0 = At(graph.Nodes(), port.v0)->id;
            }
        }
    }
}

} // namespace Quillon::VisualNodeCommonParser
