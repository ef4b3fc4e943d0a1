/*
 * Builds an FSMGraph from a JSON document in a fixed order: the machine's own symbols and layer,
 * then the states, then the transitions, then the start state and tags. States come before
 * transitions because a transition names its two ends by the ids under which the states were
 * added. The two Parse functions put registration around ParseFSM, which itself touches no
 * registry. Members read through Find or ItemsOf may be absent, while name, nodes and bounds are
 * read as mandatory.
 */
#include "ai/runtime/state-machines/FSMParser.h"

#include "ai/foundation/registries/AssetsHelper.h"
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/symbols/SymbolParser.h"
#include "base/json/JsonConversions.h"
#include "base/json/JsonView.h"

namespace Quillon::FSMParser {

namespace {

constexpr std::string_view NAME = "name";
constexpr std::string_view NODES = "nodes";
constexpr std::string_view BOUNDS = "bounds";
constexpr std::string_view LINK = "link";
constexpr std::string_view FROM = "from";
constexpr std::string_view TO = "to";
constexpr std::string_view TAGS = "tags";
constexpr std::string_view ACTION = "action";
constexpr std::string_view PARAM = "parameters";
constexpr std::string_view ID = "id";
constexpr std::string_view OUTPUTS = "outputs";
constexpr std::string_view FLAVOUR = "flavour";
constexpr std::string_view LAYER = "layer";
constexpr std::string_view STARTNODE = "startNode";

/// None when the owner has no such member.
std::span<const Json> ItemsOf(const Json& owner, std::string_view key)
{
    const Json* list = owner.Find(key);
    return list ? std::span(list->AsArray()) : std::span<const Json>();
}

// Works in two steps, because the parameters and outputs are parsed against the data proxy of the
// state's content, which is at hand only once the state has been added. Flavours keep the order of
// the node's own list, and an id that the document does not define is skipped.
void ParseNode(FSMGraph& machine, const Json& node, const OrderedMap<int, const Json*>& idToFlavour)
{
    Json::Array flavours;
    for (const Json& id : ItemsOf(node, FLAVOUR)) {
        if (const Json* flavour = idToFlavour.GetOr(ConvertTo<int>(id), nullptr)) {
            flavours.push_back(*flavour);
        }
    }

    const Ref<FSMGraph::State> state = machine.AddNodeWithoutParams(
        ConvertTo<int>(node.At(ID)), ConvertTo<std::string>(node.At(ACTION)), SymbolParser::ParseOwnSymbols(node));
    const auto symbolsAt = [&](std::string_view key) {
        return SymbolParser::TryParseFromJSONSymbols(key, node, *state->content->dataProxy,
                                                     SymbolParser::UnknownName::BLANK);
    };
    machine.SetNodeParametersAndOutputs(*state, symbolsAt(PARAM), symbolsAt(OUTPUTS), flavours);
}

void ParseLink(FSMGraph& machine, const Json& link)
{
    const auto symbolsAt = [&link](std::string_view key) {
        return link.Contains(key) ? SymbolParser::ParseSymbols(link.At(key)) : SymbolList();
    };
    machine.BindNode(ConvertTo<int>(link.At(FROM)), ConvertTo<int>(link.At(TO)), ConvertTo<std::string>(link.At(LINK)),
                     symbolsAt(PARAM), symbolsAt(OUTPUTS), SymbolParser::ParseOwnSymbols(link));
}

} // namespace

Ref<FSMGraph> Parse(const std::string& path)
{
    return Parse(path, AssetsHelper::LoadTextAsset(path, ".json").value_or(""));
}

Ref<FSMGraph> Parse(const std::string& path, std::string_view text)
{
    // The whole machine is built before the first Register, so an exception while parsing leaves
    // the provider as it was. Both keys then lead to the same object.
    const Ref<FSMGraph> machine = ParseFSM(JSON::CreateFromText(text).Value());
    Provider<FSMGraph>::Instance().Register(path, machine);
    Provider<FSMGraph>::Instance().Register(machine->graph->name, machine);
    return machine;
}

Ref<FSMGraph> ParseFSM(const Json& document)
{
    const auto machine = New<FSMGraph>(ConvertTo<std::string>(document.At(NAME)));
    const Json::Array& nodes = document.At(NODES).AsArray();
    const Json::Array& links = document.At(BOUNDS).AsArray();
    machine->rootSource->SetSymbols(SymbolParser::ParseOwnSymbols(document));
    if (const Json* layer = document.Find(LAYER)) {
        machine->layer = ConvertTo<int>(*layer);
    }

    // Holds pointers into the document instead of copies, so it must not outlive this call.
    // ParseNode copies the entries it needs.
    OrderedMap<int, const Json*> idToFlavour;
    for (const Json& flavour : ItemsOf(document, FLAVOUR)) {
        idToFlavour.Set(ConvertTo<int>(flavour.At(ID)), &flavour);
    }
    for (const Json& node : nodes) {
        ParseNode(*machine, node, idToFlavour);
    }
    for (const Json& link : links) {
        ParseLink(*machine, link);
    }

    if (const Json* position = document.Find(STARTNODE)) {
        // The value is an index into Nodes(), not a node id as in "from" and "to": 0 means the
        // first node, whatever its id.
        machine->graph->startNode = At(machine->graph->Nodes(), ConvertTo<int>(*position));
    }
    for (const Json& tag : ItemsOf(document, TAGS)) {
        machine->tags.Add(ConvertTo<std::string>(tag));
    }
    return machine;
}

} // namespace Quillon::FSMParser
