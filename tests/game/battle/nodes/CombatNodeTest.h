#pragma once

#include "ai/runtime/trees/BehaviourTree.h"
#include "game/data/symbols/EnumSymbols.h"
#include "support/ai/NodeArgument.h"
#include "support/game/BattleAgentTest.h"

namespace Halberd {

/// Runs one of the game's combat nodes at a time, by its path, alone in a sequence, for the soldier `me`. Every
/// soldier that the tests spawn has stats of its own: no armour, no reduction, no bonus, only its hit points.
class CombatNodeTest : public Testing::BattleAgentTest
{
protected:
    using enum Quillon::BehaviourState;
    using Argument = Quillon::NodeArgument;
    using Arguments = Quillon::NodeArguments;

    CombatNodeTest();

    /// A soldier of the sample game with cleared stats.
    Ref<Quillon::Agent> Soldier(std::string_view name, std::string_view team, Vector3 position = {});

    /// Makes `node` and `tree` for the agent, without running them.
    void Build(std::string_view path, const Arguments& arguments = {}, Quillon::Agent* runner = nullptr);

    /// Walks the tree once for the agent that it was built for, and gives the state that the sequence took.
    Quillon::BehaviourState Walk();
    Quillon::BehaviourState Run(std::string_view path, const Arguments& arguments = {});

    /// Runs the node in a sequence that never ends, flagged to be undone when the tree is interrupted.
    void RunUndoable(std::string_view path, const Arguments& arguments);

    /// Of the first output, "out", or of the second, "out1".
    template <class T>
    Quillon::Data<T> Output(int index = 0)
    {
        return node->dataProxy->internalData.Get<T>(index == 0 ? "out" : "out1");
    }

    template <class E>
    static Ref<Quillon::AbstractEnumSymbol> Enum(E value)
    {
        return New<EnumSymbol<E>>(value);
    }

    static Ref<Quillon::AgentSet> Set(Quillon::AgentList agents) { return New<Quillon::AgentSet>(std::move(agents)); }

    static Stat& StatOf(const Quillon::Agent& agent);

    Ref<Quillon::Agent> me;
    Ref<Quillon::BehaviourTree> tree;
    Ref<Quillon::AbstractBehaviourNode> node;

private:
    Ref<Quillon::Agent> _runner;
};

} // namespace Halberd
