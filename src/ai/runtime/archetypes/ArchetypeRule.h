#pragma once

#include "ai/runtime/archetypes/AST.h"
#include "ai/runtime/archetypes/TagCloud.h"
#include "base/object/FunctionRef.h"

namespace Quillon {

/// One rule of an archetype: the reason why a tree or a state machine is started. All agents of the archetype share it.
class ArchetypeRule final : public Object
{
public:
    enum class RuleSource
    {
        BT,
        FSM
    };

    struct RuleAction
    {
        std::string key;
        RuleSource source = RuleSource::FSM;
    };

    const int id = static_cast<int>(IdCounter<ArchetypeRule>::Next());
    std::string name;

    /// The name of the archetype that the rule belongs to.
    std::string origineArchetypeName;

    /// Of the main rules that hold, the highest wins, and among equals the earliest.
    int priority = 1;
    std::vector<RuleAction> actionKeys;

    /// Lets the rule start and stop its trees over a lock.
    bool breakLock = false;

    /// The condition that starts the rule.
    std::string rawRule;
    AST ast;

    /// The run condition, which takes over from the first once the rule has started.
    bool useRunRule = false;
    std::string rawRunRule;
    AST astRun;

    /// An empty or a faulty condition always holds.
    bool IsRuleValid(const TagCloud& tags) const;

    /// False for a rule without a run condition.
    bool IsRunningRuleValid(const TagCloud& tags) const;

    /// Calls `read` with each tag that either condition names.
    void ForEachTagRead(FunctionRef<void(const std::string&)> read) const;

    std::string ToString() const;
};

} // namespace Quillon
