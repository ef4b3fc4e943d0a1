#pragma once

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/symbols/AbstractEnumSymbol.h"
#include "ai/runtime/trees/ActionBehaviourNode.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "base/math/Curve.h"
#include "framework/tessel/AbstractContext.h"
#include "support/game/BattleAgentTest.h"

namespace Halberd {
class BattleModel;
class GameLoggerModel;
} // namespace Halberd

namespace Testing {

/// The part of a battle's context that the nodes use: the battle model, the battle's log, the pool of deployed
/// agents, the places on the deployment grids and the cinematics.
class BattleNodeContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(BattleNodeContext, AbstractContext);

    void Bind() override;
};

/// Runs one of the game's nodes, taken by its path, alone in a sequence for a soldier of the sample game. The
/// fixture publishes the nodes that it names first.
class BattleNodeTest : public BattleAgentTest
{
protected:
    using BehaviourState = Quillon::BehaviourState;
    using enum Quillon::BehaviourState;

    /// The value of a parameter. It is stored in the global data, under a symbol of its own type.
    struct Argument
    {
        Argument(bool value);
        Argument(int value);
        Argument(float value);
        Argument(const char* value);
        Argument(Vector3 value);
        Argument(Ref<Quillon::Agent> value);
        Argument(Ref<Quillon::AgentSet> value);
        Argument(Ref<Quillon::SmartObject> value);
        Argument(Ref<Quillon::AbstractEnumSymbol> value);
        Argument(Curve value);
        Argument(Ref<Quillon::Symbol> parameter) : symbol(std::move(parameter)) {}

        Ref<Quillon::Symbol> symbol;
    };

    using Arguments = std::vector<Argument>;

    /// A parameter that names nothing the tree holds.
    static Argument Missing(Quillon::SymbolType declaredType);

    /// Makes `node` and `tree` for `me`, without running them. The node's outputs are "out0" and "out1".
    void Build(std::string_view path, const Arguments& arguments = {});

    /// Gives the first outputs empty sets, as a tree gives its agent-set symbols, for the nodes that write only sets
    /// that are there.
    void BindSetOutputs(int count);

    /// Walks the tree once for that agent, and gives the node's state.
    BehaviourState Walk(Quillon::Agent& agent);
    BehaviourState Walk() { return Walk(*me); }
    BehaviourState Run(std::string_view path, const Arguments& arguments = {});

    /// Runs the node in a sequence that never ends, flagged to be undone when the tree is interrupted.
    BehaviourState RunUndoable(std::string_view path, const Arguments& arguments = {});

    /// Registers another agent in the tree.
    void Join(Quillon::Agent& agent) { tree->InitializeAgent(agent); }

    template <class T>
    Quillon::Data<T> Output(int index = 0)
    {
        return node->dataProxy->internalData.Get<T>("out" + std::to_string(index));
    }

    template <class T>
    bool HasOutput(int index = 0)
    {
        return node->dataProxy->internalData.ContainKey<T>("out" + std::to_string(index));
    }

    static Ref<Quillon::AgentSet> SetOf(Quillon::AgentList agents) { return New<Quillon::AgentSet>(std::move(agents)); }

    /// Sets up the context, whose models the fixture then holds until it ends.
    void StartBattleContext();

    ~BattleNodeTest() override;

    Ref<BattleNodeContext> context;
    Handle<BattleModel> battle;
    Handle<GameLoggerModel> battleLog;

    Ref<Quillon::Agent> me = SpawnSoldier({.name = "Okoro"});
    Ref<Quillon::BehaviourTree> tree;
    Ref<Quillon::AbstractBehaviourNode> node;
};

} // namespace Testing
