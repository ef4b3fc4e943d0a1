/*
 * Builds the Json of a state machine, with states as "nodes" and transitions as "bounds". All
 * state names are gathered before anything is expanded, because ids are places in that list and a
 * transition may lead to a state further down. Each state and each transition is expanded in a Try
 * of its own, so one mistake is reported and the rest still gets checked.
 */
#include "content-tool/ai/MachineSource.h"

#include "base/containers/Lists.h"
#include "content-tool/ai/BehaviourSource.h"
#include "content-tool/ai/KnownNames.h"

namespace ContentTool {

namespace {

constexpr std::string_view IDLE_ACTION = "Wait/Wait [Edge]";
constexpr std::string_view ALWAYS_CONNECTION = "Math/Logic/true";
const BehaviourSource::Options STATE_OPTIONS = {"before", "to"};

/// With their types.
constexpr std::pair<const char*, const char*> AGENT_SYMBOLS[] = {
    {"ME.position", "vector3"}, {"ME.direction", "vector3"}, {"ME.orientation", "quaternion"},
    {"ME.speed", "float"},      {"ME.maxSpeed", "float"},    {"ME.angularSpeed", "float"},
};

// Serves for one expansion, since the names, nodes and flavours pile up in its fields.
class MachineExpander
{
public:
    MachineExpander(SourceFile& file, const YamlNode& document, const AiCatalogue& catalogue)
        : _source(file, document, catalogue), _machine(_source.Head())
    {
        // The head has been written by now, which loses nothing, as provided symbols are not part
        // of it. A source's own declaration of such a name is kept.
        for (const auto& [name, type] : AGENT_SYMBOLS) {
            _source.Provide(name, type);
        }
        _machine.Set("layer", SourceFile::ReadMember(document, "layer", 0));
        for (const char* list : {"nodes", "bounds", "flavour"}) {
            _machine.Set(list, Json::Array());
        }
    }

    Json Expand(const YamlNode& states)
    {
        for (const YamlNode& state : states.Members()) {
            _stateNames.push_back(state.key);
        }
        if (_stateNames.empty()) {
            states.Fail("A state machine needs a state");
        }
        for (const YamlNode& state : states.Members()) {
            _source.Try([&] { AddState(state); });
            for (const YamlNode& transition : state.MembersOf("to")) {
                _source.Try([&] { AddTransition(state, transition); });
            }
        }
        return _machine;
    }

private:
    // A state without a value, or with nothing but options such as `to`, gets the idle action.
    // That node holds no lists of parameters, outputs or symbols.
    void AddState(const YamlNode& state)
    {
        const bool hasAction =
            state.IsScalar() ? !state.IsNull() : BehaviourSource::FindCall(state, STATE_OPTIONS) != nullptr;
        const std::vector<std::string>& actions = _source.catalogue.stateActions;
        Json node = hasAction ? _source.ExpandCall(state, STATE_OPTIONS, actions, "action", "action")
                              : Json::Members{{"action", IDLE_ACTION}};
        node.Set("id", IndexOf(_stateNames, state.key));
        node.Set("flavour", Json::Array());

        const std::vector<std::string>& flavours = _source.catalogue.flavours;
        for (const YamlNode& call : OneOrMany(state.Find("before"))) {
            Json flavour = _source.ExpandCall(call, {}, flavours, "flavour", "name");
            // Flavour ids run on through the whole machine, while a node lists just the ids of its
            // own. If the first state has two, they are 0 and 1, and the next state's begin at 2.
            // The id is set before the flavour is moved away.
            node.At("flavour").Add(flavour.Set("id", Count(_machine.At("flavour").AsArray())));
            _machine.At("flavour").Add(std::move(flavour));
        }
        _machine.At("nodes").Add(std::move(node));
    }

    // The key names the target state and the value is the connection. A transition without a value
    // is linked by the connection that is always true.
    void AddTransition(const YamlNode& state, const YamlNode& transition)
    {
        RequireKnown(transition, "state", transition.key, _stateNames);
        const std::vector<std::string>& connections = _source.catalogue.connections;
        Json link = transition.IsNull() ? Json::Members{{"link", ALWAYS_CONNECTION}}
                                        : _source.ExpandCall(transition, {}, connections, "connection", "link");
        link.Set("from", IndexOf(_stateNames, state.key));
        link.Set("to", IndexOf(_stateNames, transition.key));
        _machine.At("bounds").Add(std::move(link));
    }

    // Must be declared ahead of _machine, whose initialiser calls Head() on it.
    BehaviourSource _source;
    Json _machine;
    /// A state's place is its id.
    std::vector<std::string> _stateNames;
};

} // namespace

Json ExpandMachine(SourceFile& file, const AiCatalogue& catalogue)
{
    // Has to live until Expand returns, because the expander's source keeps a reference to it.
    const YamlNode document = file.Yaml();
    document.AllowOnly({"name", "tags", "symbols", "blackboard", "shared", "global", "layer", "states"});
    return MachineExpander(file, document, catalogue).Expand(document.At("states"));
}

} // namespace ContentTool
