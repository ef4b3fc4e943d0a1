#pragma once

#include "content-tool/source/YamlNode.h"

namespace ContentTool {

/// What `$name` stands for in a source: a value of the theme, or one that was given here, such as a parameter.
class Variables
{
public:
    /// `theme` must outlive this.
    explicit Variables(const YamlNode& theme) : _theme(theme) {}

    /// `value` has been resolved already, where it was written.
    void Set(std::string name, YamlNode value);

    /// A copy in which every unquoted `$name` is replaced and every `<<` member is merged into its map.
    YamlNode Resolve(const YamlNode& node) const { return Resolve(node, 0); }

private:
    YamlNode Resolve(const YamlNode& node, int depth) const;
    YamlNode ResolveMap(const YamlNode& map, int depth) const;
    YamlNode ResolveScalar(const YamlNode& scalar, int depth) const;
    YamlNode ValueOf(std::string_view name, const YamlNode& user, int depth) const;

    const YamlNode& _theme;
    OrderedMap<std::string, YamlNode> _values;
};

} // namespace ContentTool
