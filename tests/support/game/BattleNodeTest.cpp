/*
 * Runs a single behaviour node by its published path, outside any authored tree. Arguments become
 * symbols whose values lie in the global data. Build puts a clone of the node under a sequence,
 * hands it the symbols and initializes the tree for the test's agent, and Walk updates the tree
 * once and reads the node's state. Nodes that use the battle's models need StartBattleContext
 * first.
 */
#include "support/game/BattleNodeTest.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/foundation/registries/Provider.h"
#include "ai/nodes/trees/StructureNodes.h"
#include "ai/runtime/trees/CompositeNodes.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/pools/DeployedAgentModel.h"

namespace Testing {

namespace {

using Quillon::DataTraits;
using Quillon::DataTypeOf;
using Quillon::SymbolType;

// Makes a symbol and stores its value under the same name and the given type. The counter gives a
// fresh name, such as "p7", so two arguments in the shared global data do not overwrite each
// other.
Ref<Quillon::Symbol> GlobalSymbol(SymbolType declaredType, Quillon::DataType box, Quillon::DataValue value)
{
    auto symbol = New<Quillon::Symbol>("p" + std::to_string(Quillon::IdCounter<BattleNodeTest>::Next()),
                                       Quillon::SymbolSource::GLOBAL, declaredType);
    Quillon::RootSource::GlobalData().Store(box, symbol->name, std::move(value));
    return symbol;
}

} // namespace

void BattleNodeContext::Bind()
{
    BindModel<BattleModel>();
    BindModel<GameLoggerModel>();
    BindModel<DeployedAgentModel>();
    BindModel<TacticalDeployModel>();
    BindModel<BattleCinematicModel>();
}

void BattleNodeTest::StartBattleContext()
{
    context = New<BattleNodeContext>();
    // The models are looked up after the context is set up and complete, because Bind is what
    // provides them.
    context->Setup();
    context->ContextInitializationComplete();
    battle = GetTesselModel<BattleModel>(nullptr);
    battleLog = GetTesselModel<GameLoggerModel>(nullptr);
}

BattleNodeTest::~BattleNodeTest()
{
    // A test that never called StartBattleContext has no context to destroy.
    if (context) {
        context->Destroy();
    }
}

BattleNodeTest::Argument::Argument(bool value) : symbol(GlobalSymbol(SymbolType::BOOL, DataTypeOf<bool>(), value)) {}

BattleNodeTest::Argument::Argument(int value) : symbol(GlobalSymbol(SymbolType::INT, DataTypeOf<int>(), value)) {}

BattleNodeTest::Argument::Argument(float value) : symbol(GlobalSymbol(SymbolType::FLOAT, DataTypeOf<float>(), value)) {}

// Without this overload a string literal would convert to bool and arrive as true.
BattleNodeTest::Argument::Argument(const char* value)
    : symbol(GlobalSymbol(SymbolType::STRING, DataTypeOf<std::string>(), std::string(value)))
{
}

BattleNodeTest::Argument::Argument(Vector3 value)
    : symbol(GlobalSymbol(SymbolType::VECTOR3, DataTypeOf<Vector3>(), value))
{
}

// An object goes through its DataTraits to become a data value, where the plain values above are
// passed as they are.
BattleNodeTest::Argument::Argument(Ref<Quillon::Agent> value)
    : symbol(GlobalSymbol(SymbolType::AGENT, DataTypeOf<Quillon::Agent>(), DataTraits<Quillon::Agent>::Pack(value)))
{
}

BattleNodeTest::Argument::Argument(Ref<Quillon::AgentSet> value)
    : symbol(GlobalSymbol(SymbolType::AGENT_SET, DataTypeOf<Quillon::AgentSet>(),
                          DataTraits<Quillon::AgentSet>::Pack(value)))
{
}

BattleNodeTest::Argument::Argument(Ref<Quillon::SmartObject> value)
    : symbol(GlobalSymbol(SymbolType::SMART_OBJECT, DataTypeOf<Quillon::SmartObject>(),
                          DataTraits<Quillon::SmartObject>::Pack(value)))
{
}

BattleNodeTest::Argument::Argument(Ref<Quillon::AbstractEnumSymbol> value)
    : symbol(GlobalSymbol(SymbolType::ENUM, DataTypeOf<Quillon::AbstractEnumSymbol>(),
                          DataTraits<Quillon::AbstractEnumSymbol>::Pack(value)))
{
}

BattleNodeTest::Argument::Argument(Curve value)
    : symbol(GlobalSymbol(SymbolType::CURVE, DataTypeOf<Curve>(), std::move(value)))
{
}

// Declares a type but stores no value, for trying a node with an argument that cannot be found.
BattleNodeTest::Argument BattleNodeTest::Missing(SymbolType declaredType)
{
    return Argument(New<Quillon::Symbol>("missing", Quillon::SymbolSource::NODE, declaredType));
}

void BattleNodeTest::Build(std::string_view path, const Arguments& arguments)
{
    // A test may build several times, and the tree before is disposed of first.
    if (tree) {
        tree->Dispose();
    }
    tree = New<Quillon::BehaviourTree>();
    tree->SetRoot(New<Quillon::SequenceBehaviourNode>());
    const Ref<Quillon::ActionBehaviourNode> prototype =
        Quillon::Provider<Quillon::ActionBehaviourNode>::Instance().Get(path);
    if (!prototype) {
        throw KeyNotFoundError("No node is published as " + std::string(path));
    }
    // The tree gets a clone, and the prototype stays with the provider for later builds.
    node = prototype->Clone();
    tree->Root()->AddChild(node);
    // The node receives its parameters by position, so the arguments must be in the order that it
    // reads them.
    for (const Argument& argument : arguments) {
        node->dataProxy->parameters.push_back(argument.symbol);
    }
    node->dataProxy->outputs = {New<Quillon::Symbol>("out0", Quillon::SymbolSource::NODE),
                                New<Quillon::Symbol>("out1", Quillon::SymbolSource::NODE)};
    tree->InitializeAgent(*me);
}

// Call it after Build, which makes the node and names its outputs. A count of 2 puts an empty
// agent set under "out0" and "out1", which are the two that Build declares.
void BattleNodeTest::BindSetOutputs(int count)
{
    for (int index = 0; index < count; ++index) {
        node->dataProxy->internalData.Set<Quillon::AgentSet>("out" + std::to_string(index), New<Quillon::AgentSet>());
    }
}

BattleNodeTest::BehaviourState BattleNodeTest::Walk(Quillon::Agent& agent)
{
    tree->Update(agent);
    // State takes no agent, so the node is told first whose state is meant.
    node->SetCurrentAgent(&agent);
    return node->State();
}

BattleNodeTest::BehaviourState BattleNodeTest::Run(std::string_view path, const Arguments& arguments)
{
    Build(path, arguments);
    return Walk();
}

BattleNodeTest::BehaviourState BattleNodeTest::RunUndoable(std::string_view path, const Arguments& arguments)
{
    Build(path, arguments);
    node->interruptActivated = true;
    // The pause follows the node in the sequence, so the tree still has a step left once the node
    // is done.
    tree->Root()->AddChild(New<Quillon::PauseEvaluationActionNode>());
    return Walk();
}

} // namespace Testing
