#pragma once

#include "ai/runtime/trees/AbstractBTLoader.h"
#include "ai/runtime/trees/BehaviourParser.h"
#include "support/ai/WorldTest.h"

namespace Quillon {

/// A world with a small catalogue of nodes that leave a trace.
///
/// The actions "a" to "c" succeed, "x" and "y" fail, and "w" waits for the agent's blackboard flag "go". Each writes
/// its letter when it starts, and "w" writes its hooks as I, i, T and t, the inherent ones in capitals. "Call" runs
/// the test's `onCall`. The decorator "Flag" interrupts while the blackboard flag "stop" is set.
class TreeTest : public WorldTest
{
public:
    using Callback = std::function<void(ActionBehaviourNode&)>;

protected:
    TreeTest();

    /// What was traced since the last call.
    static std::string TakeTrace();
    static void SetFlag(Agent& agent, std::string_view flag, bool isSet = true);
    static void OnCall(Callback onCall);

    /// Runs one walk, and returns its trace.
    static std::string Walk(BehaviourTree& tree, Agent& agent);

    const Ref<Agent> ada = SpawnAgent("Ada", {}, "Blue");
    const Ref<Agent> bob = SpawnAgent("Bob", {}, "Red");
};

} // namespace Quillon
