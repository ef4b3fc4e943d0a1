/*
 * Builds and walks small behaviour trees for tests of single nodes. Build clones a node from the
 * catalogue into a new tree for me, Decorate may then add to it, Walk updates the tree once, and
 * Finish keeps ticking until it ends. tree and node hold the last build, so Build has to come
 * before the others.
 */
#include "ai/nodes/trees/StockNodeTest.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/nodes/trees/BTLibrary.h"
#include "ai/nodes/trees/StructureNodes.h"

namespace Quillon {

// Each argument gets a global symbol with a numbered name of its own, so the values of one node do
// not overwrite another's.
StockNodeTest::Argument::Argument(SymbolType declaredType, DataType box, DataValue value)
    : symbol(New<Symbol>("p" + std::to_string(IdCounter<Argument>::Next()), SymbolSource::GLOBAL, declaredType))
{
    RootSource::GlobalData().Store(box, symbol->name, std::move(value));
}

StockNodeTest::StockNodeTest()
{
    BTLibrary().Load();
}

void StockNodeTest::Build(std::string_view path, const Arguments& arguments)
{
    if (tree) {
        tree->Dispose();
    }
    tree = New<BehaviourTree>();
    tree->SetRoot(New<SequenceBehaviourNode>());
    node = Provider<ActionBehaviourNode>::Instance().Get(path)->Clone();
    tree->Root()->AddChild(node);
    for (const Argument& argument : arguments) {
        node->dataProxy->parameters.push_back(argument.symbol);
    }
    node->dataProxy->outputs = {New<Symbol>("out", SymbolSource::NODE)};
    tree->InitializeAgent(*me);
}

void StockNodeTest::Decorate(std::string_view path, const Arguments& arguments)
{
    const auto decorator = Provider<AbstractBehaviourNodeDecorator>::Instance().Get(path)->Clone();
    node->AddDecorator(decorator);
    for (const Argument& argument : arguments) {
        decorator->dataProxy->parameters.push_back(argument.symbol);
    }
}

// After Run, the sequence has a single child, so the root's state tells how that node fared.
BehaviourState StockNodeTest::Walk()
{
    tree->Update(*me);
    return tree->Root()->State();
}

BehaviourState StockNodeTest::Run(std::string_view path, const Arguments& arguments)
{
    Build(path, arguments);
    return Walk();
}

BehaviourState StockNodeTest::Finish()
{
    // Gives up after ten seconds of ticks, so a node that does not end yields IN_PROGRESS instead
    // of a hang.
    for (float seconds = 0.0f; seconds < 10.0f && tree->Root()->State() == IN_PROGRESS; seconds += TICK) {
        Tick();
        Walk();
    }
    return tree->Root()->State();
}

void StockNodeTest::RunUndoable(std::string_view path, const Arguments& arguments)
{
    Build(path, arguments);
    node->interruptActivated = true;
    // The pause keeps the tree in progress once the node has succeeded, so that StopBehaviourTree
    // has a running tree to stop.
    tree->Root()->AddChild(New<PauseEvaluationActionNode>());
    Walk();
}

Ref<SmartObject> StockNodeTest::PlaceObject(const std::string& layer, Vector3 position)
{
    SceneObject& prop = SceneObject::Create(layer);
    prop.transform.SetPosition(position);
    return New<SmartObject>(layer, layer, 0.5f, &prop);
}

} // namespace Quillon
