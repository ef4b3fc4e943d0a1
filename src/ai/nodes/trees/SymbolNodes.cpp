/*
 * Checks that symbols hold usable values, and compares two agents. The existence checks ignore the
 * value they read, because the read itself fails the node when there is nothing usable.
 */
#include "ai/nodes/trees/SymbolNodes.h"

#include "ai/nodes/trees/TreeOperands.h"

#include <fmt/format.h>

namespace Quillon {

void CheckAgentSymbolExistActionNode::Step()
{
    SceneParameter<Agent>(*this, 0);
}

void CheckAgentSetSymbolExistActionNode::Step()
{
    SetParameter(*this, 0);
}

void CheckSmartObjectSymbolExistActionNode::Step()
{
    SceneParameter<SmartObject>(*this, 0);
}

void CompareAgentActionNode::Step()
{
    const Ref<Agent> first = SceneParameter<Agent>(*this, 0);
    const Ref<Agent> second = SceneParameter<Agent>(*this, 1);
    // Both symbols are read before this test, so one message names the pair whichever is bad. Two
    // valid but different agents fail without a message.
    if (HasFailed()) {
        FailAsInvalid(fmt::format("{} param {} or param {}", TypeName(), GetParametersSymbol(0).name,
                                  GetParametersSymbol(1).name),
                      WarnOn::CONSOLE);
    } else if (first != second) {
        Fail();
    }
}

} // namespace Quillon
