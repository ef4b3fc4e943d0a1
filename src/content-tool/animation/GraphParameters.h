#pragma once

#include "content-tool/source/YamlNode.h"
#include "engine/animation/animator/AnimatorParameters.h"

namespace ContentTool {

/// The parameters that a graph's source declares, and the conditions written on them.
class GraphParameters
{
public:
    using Conditions = std::vector<AnimatorCondition>;

    explicit GraphParameters(const YamlNode& graph);

    const std::vector<AnimatorParameter>& All() const { return _parameters; }

    /// Fails for a name that is not declared.
    int IndexOf(const YamlNode& name) const { return IndexOf(name.Text(), name); }

    /// Reads "Pace == 1 and not Crouch or Dead" as its alternatives, each of which must hold as a whole.
    std::vector<Conditions> ReadAlternatives(const YamlNode& expression) const;

private:
    int IndexOf(std::string_view name, const YamlNode& user) const;
    AnimatorCondition ReadCondition(const std::vector<std::string>& words, const YamlNode& expression) const;

    std::vector<AnimatorParameter> _parameters;
};

} // namespace ContentTool
