#pragma once

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/trees/ActionBehaviourNode.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "support/ai/WalkerTest.h"

namespace Quillon {

/// Runs one stock node at a time alone in a sequence, for the agent `me`.
class StockNodeTest : public WalkerTest
{
protected:
    using enum BehaviourState;

    /// The value of a parameter. It is stored in the global data, under a symbol of its own type.
    struct Argument
    {
        Argument(bool value) : Argument(SymbolType::BOOL, DataTypeOf<bool>(), value) {}
        Argument(int value) : Argument(SymbolType::INT, DataTypeOf<int>(), value) {}
        Argument(float value) : Argument(SymbolType::FLOAT, DataTypeOf<float>(), value) {}
        Argument(const char* value) : Argument(SymbolType::STRING, DataTypeOf<std::string>(), std::string(value)) {}
        Argument(Vector3 value) : Argument(SymbolType::VECTOR3, DataTypeOf<Vector3>(), value) {}
        Argument(Ref<Agent> value) : Argument(SymbolType::AGENT, DataTypeOf<Agent>(), DataTraits<Agent>::Pack(value)) {}
        Argument(Ref<AgentSet> value)
            : Argument(SymbolType::AGENT_SET, DataTypeOf<AgentSet>(), DataTraits<AgentSet>::Pack(value))
        {
        }
        Argument(Ref<SmartObject> value)
            : Argument(SymbolType::SMART_OBJECT, DataTypeOf<SmartObject>(), DataTraits<SmartObject>::Pack(value))
        {
        }
        Argument(SymbolType declaredType, DataType box, DataValue value);

        Ref<Symbol> symbol;
    };

    using Arguments = std::vector<Argument>;

    StockNodeTest();

    /// Makes `node` and `tree`, without running them.
    void Build(std::string_view path, const Arguments& arguments = {});
    void Decorate(std::string_view path, const Arguments& arguments);

    /// Walks the tree once, and gives the state that the sequence has taken from the node.
    BehaviourState Walk();
    BehaviourState Run(std::string_view path, const Arguments& arguments = {});

    /// Walks after every tick until the node has ended, for at most ten seconds.
    BehaviourState Finish();

    /// Runs the node in a sequence that never ends, flagged to be undone when the tree is interrupted.
    void RunUndoable(std::string_view path, const Arguments& arguments);

    template <class T>
    Data<T> Output()
    {
        return node->dataProxy->internalData.Get<T>("out");
    }

    Ref<SmartObject> PlaceObject(const std::string& layer, Vector3 position = {});

    Ref<Agent> me = SpawnAgent("Me", {}, "Blue");
    Ref<BehaviourTree> tree;
    Ref<AbstractBehaviourNode> node;
};

} // namespace Quillon
