#pragma once

#include "base/object/Ref.h"

#include <string>

namespace Quillon {

class Archetype;
class BehaviourTree;
class FSMGraph;

/// Reads each file once, until a world is next disposed. A file that cannot be read throws the first time, and gives
/// nothing after that. A tree and a state machine cannot have the same path.
namespace BrainFiles {

Ref<BehaviourTree> LoadTree(const std::string& path);
Ref<FSMGraph> LoadStateMachine(const std::string& path);
Ref<Archetype> LoadArchetype(const std::string& path);

} // namespace BrainFiles

} // namespace Quillon
