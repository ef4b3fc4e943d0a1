/*
 * Hands the transition rules of a layer out to its states. Each rule's key is split at the arrow:
 * the right side gives one target, the left side a comma-separated list of sources, and the rule's
 * value gives conditions, exit time and fade. A state is known by its index in the list of paths,
 * which also indexes the layer's states, so both must be filled and in the same order beforehand.
 */
#include "content-tool/animation/LayerTransitions.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "content-tool/pipeline/SourceFile.h"

#include <fmt/format.h>

namespace ContentTool {
namespace {

constexpr std::string_view ARROW = "->";
constexpr std::string_view ANY_STATE = "any";

/// What a name in a transition stands for.
struct StateGroup
{
    std::vector<int> states;

    /// True for a machine and for "any", whose transitions spare the state that they lead to.
    bool isMachine = false;
};

/// A name is the path of a state or a machine, or else the end of just one such path.
StateGroup FindStates(std::string_view name, const std::vector<std::string>& paths, const YamlNode& user)
{
    // The dots at both ends make a name match whole steps of a path: "Run" is found in
    // ".Move.Run." but not in ".Move.RunFast.".
    const std::string step = fmt::format(".{}.", name);
    OrderedMap<std::string, StateGroup> groupsByPath;
    for (int state = 0; state < Count(paths); ++state) {
        const std::string path = fmt::format(".{}.", paths[state]);
        const size_t start = path.find(step);
        if (start == std::string::npos && name != ANY_STATE) {
            continue;
        }
        // The match is cut off behind the name, so the states of one machine share a key. For
        // "Move", both ".Move.Walk." and ".Move.Run." give ".Move.", one group of two states,
        // while "Run" gives the full ".Move.Run.", which is a state and no machine.
        const std::string matched = name == ANY_STATE ? step : path.substr(0, start + step.size());
        StateGroup& group = groupsByPath.GetOrAdd(matched);
        group.states.push_back(state);
        group.isMachine = matched != path;
    }

    // A path written in full from the layer's root wins over longer paths with the same end, so
    // "Idle" means ".Idle." even beside ".Move.Idle.". Without such a match, the name must lead to
    // exactly one group.
    if (const StateGroup* exact = groupsByPath.Find(step)) {
        return *exact;
    }
    if (groupsByPath.Size() != 1) {
        user.Fail(
            fmt::format("There is {} state '{}' in this layer", groupsByPath.IsEmpty() ? "no" : "more than one", name));
    }
    return groupsByPath.Values().front();
}

/// One transition for each alternative of the condition. Without a condition it is taken at the end of the state.
std::vector<AnimatorTransition> ReadRule(const YamlNode& rule, const GraphParameters& parameters,
                                         AnimatorTransition transition)
{
    // A rule is empty, a condition by itself, or a map whose condition, if it has one, is under
    // "if".
    const YamlNode* condition = rule.IsNull() ? nullptr : &rule;
    if (rule.IsMap()) {
        rule.AllowOnly({"if", "at", "fade", "name"});
        condition = rule.Find("if");
        transition.name = SourceFile::ReadMember(rule, "name", transition.name);
        transition.exitTime = SourceFile::ReadMember(rule, "at", transition.exitTime);
        transition.fade = SourceFile::ReadMember(rule, "fade", transition.fade);
    }
    if (!condition) {
        // An "at" without an "if" keeps its own time; 1 is only the default. With a condition, the
        // exit time stays unset unless "at" gives it.
        transition.exitTime = transition.exitTime.value_or(1.0f);
        return {transition};
    }

    std::vector<AnimatorTransition> transitions;
    for (const GraphParameters::Conditions& conditions : parameters.ReadAlternatives(*condition)) {
        transitions.emplace_back(transition).conditions = conditions;
    }
    return transitions;
}

} // namespace

void ReadTransitions(const YamlNode& source, const GraphParameters& parameters,
                     const std::vector<std::string>& statePaths, AnimatorLayer& layer)
{
    // The layer's fade, which a rule's own "fade" replaces.
    const float fade = SourceFile::ReadMember(source, "fade", 0.0f);
    for (const YamlNode& rule : source.MembersOf("transitions")) {
        const size_t arrow = rule.key.find(ARROW);
        if (arrow == std::string::npos) {
            rule.Fail("A transition is written 'From -> To'");
        }
        // A machine as target means the first of its states in the order of the paths.
        const int target =
            FindStates(Strings::Trim(rule.key.substr(arrow + ARROW.size())), statePaths, rule).states.front();
        const std::vector<AnimatorTransition> transitions =
            ReadRule(rule, parameters, {.target = target, .fade = fade});

        for (const std::string& name : Strings::Split(rule.key.substr(0, arrow), ',')) {
            const StateGroup group = FindStates(Strings::Trim(name), statePaths, rule);
            for (const int state : group.states) {
                // "Move -> Run" gives the transition to Walk but not to Run itself, whereas "Run
                // -> Run" names the state outright and is kept.
                if (state != target || !group.isMachine) {
                    AddRange(layer.states[state].transitions, transitions);
                }
            }
        }
    }
}

} // namespace ContentTool
