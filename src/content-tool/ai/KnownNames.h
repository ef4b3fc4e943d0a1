#pragma once

#include "content-tool/source/YamlNode.h"

namespace ContentTool {

/// "There is no action 'Wiat'", followed by the known name that comes nearest, if one is near enough.
std::string DescribeUnknown(std::string_view kind, std::string_view name, const std::vector<std::string>& knownNames);

/// Fails at the node unless the name is known.
void RequireKnown(const YamlNode& node, std::string_view kind, std::string_view name,
                  const std::vector<std::string>& knownNames);

} // namespace ContentTool
