#pragma once

#include "ai/runtime/trees/BehaviourTree.h"
#include "base/json/Json.h"

/// Reads tree files into Provider<BehaviourTree>, where each tree stands under its path and under its name. A file that
/// cannot be read throws and registers nothing. An unknown action or decorator becomes a placeholder.
namespace Quillon::BehaviourParser {

/// Takes the text from the game's asset library.
Ref<BehaviourTree> Parse(const std::string& path);
Ref<BehaviourTree> Parse(const std::string& path, std::string_view text);

/// Registers the tree under its name only.
Ref<BehaviourTree> ParseBehaviour(const Json& document);

/// The registered tree of that path, which is read first if there is none.
Ref<BehaviourTree> FindOrParse(const std::string& path);

} // namespace Quillon::BehaviourParser
