/*
 * Reads the parameters that a graph declares and turns written conditions into comparisons on
 * them. The constructor fills the list once; after that, names are replaced by their place in it,
 * so the stored parameters must keep this order.
 */
#include "content-tool/animation/GraphParameters.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "content-tool/pipeline/SourceFile.h"

#include <fmt/format.h>

namespace ContentTool {
namespace {

constexpr std::pair<std::string_view, ParameterComparison> OPERATORS[] = {
    {"==", ParameterComparison::EQUAL},  {"!=", ParameterComparison::NOT_EQUAL},
    {"<", ParameterComparison::LESS},    {"<=", ParameterComparison::LESS_OR_EQUAL},
    {">", ParameterComparison::GREATER}, {">=", ParameterComparison::GREATER_OR_EQUAL},
};

AnimatorParameter ReadParameter(const YamlNode& node)
{
    // The word is tested first, as any other text is refused below.
    if (node.Text() == "trigger") {
        return {.name = node.key, .isTrigger = true};
    }
    const Json value = node.ToJson();
    if (!value.IsBool() && !value.IsNumber()) {
        node.Fail("A parameter is 'trigger' or the value that it starts with");
    }
    if (value.IsBool()) {
        return {.name = node.key, .initialValue = static_cast<float>(value.AsBool()), .isBool = true};
    }
    return {.name = node.key, .initialValue = static_cast<float>(value.AsDouble())};
}

} // namespace

GraphParameters::GraphParameters(const YamlNode& graph)
{
    for (const YamlNode& node : graph.MembersOf("parameters")) {
        _parameters.push_back(ReadParameter(node));
    }
}

std::vector<GraphParameters::Conditions> GraphParameters::ReadAlternatives(const YamlNode& expression) const
{
    // "Pace == 1 and not Crouch or Dead" gives two alternatives: the first holds Pace == 1 and
    // Crouch being off, the second Dead alone. So "and" binds more tightly than "or".
    std::vector<Conditions> alternatives(1);
    std::vector<std::string> term;
    for (const std::string& word : Strings::Split(expression.Text(), ' ')) {
        if (word == "and" || word == "or") {
            // The exchange empties the term for the next condition. A joining word with nothing
            // before it passes an empty term, which ReadCondition refuses, as it does an empty
            // end.
            alternatives.back().push_back(ReadCondition(std::exchange(term, {}), expression));
        } else if (!word.empty()) {
            term.push_back(word);
        }
        if (word == "or") {
            alternatives.emplace_back();
        }
    }
    alternatives.back().push_back(ReadCondition(term, expression));
    return alternatives;
}

int GraphParameters::IndexOf(std::string_view name, const YamlNode& user) const
{
    const int index =
        FindIndex(_parameters, [&](const AnimatorParameter& parameter) { return parameter.name == name; });
    // The failure is reported at `user`, the place that mentions the name.
    if (index < 0) {
        user.Fail(fmt::format("There is no parameter '{}'", name));
    }
    return index;
}

AnimatorCondition GraphParameters::ReadCondition(const std::vector<std::string>& words,
                                                 const YamlNode& expression) const
{
    // A bare name means "not equal" and "not Name" means "equal", both against the condition's
    // default threshold.
    if (words.size() == 1) {
        return {IndexOf(words[0], expression), ParameterComparison::NOT_EQUAL};
    }
    if (words.size() == 2 && words[0] == "not") {
        return {IndexOf(words[1], expression), ParameterComparison::EQUAL};
    }
    // The sign must stand between spaces: "Pace>=2" is a single word and is looked up as a
    // parameter's name.
    for (const auto& [sign, comparison] : OPERATORS) {
        if (words.size() == 3 && words[1] == sign) {
            const YamlNode number{.location = expression.location, .text = words[2]};
            return {IndexOf(words[0], expression), comparison, SourceFile::Read<float>(number)};
        }
    }
    expression.Fail("A condition is 'Name', 'not Name' or like 'Name >= 2', and they are joined by 'and' and 'or'");
}

} // namespace ContentTool
