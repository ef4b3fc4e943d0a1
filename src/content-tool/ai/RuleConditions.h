#pragma once

#include "content-tool/source/YamlNode.h"

namespace ContentTool {

/// The text of a rule's condition. It fails for one that the game would take as always true, and for one that it would
/// read otherwise than it looks, such as two tags without an operator.
std::string ReadCondition(const YamlNode& condition);

} // namespace ContentTool
