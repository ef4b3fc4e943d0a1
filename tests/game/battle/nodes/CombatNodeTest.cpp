#include "game/battle/nodes/CombatNodeTest.h"

#include "ai/foundation/registries/Provider.h"
#include "ai/nodes/trees/StructureNodes.h"
#include "ai/runtime/trees/CompositeNodes.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/nodes/CombatBTLoader.h"

namespace Halberd {

CombatNodeTest::CombatNodeTest()
{
    CombatBTLoader().Load();
    me = Soldier("Okoro", "Blue", {5, 0, 0});
}

Ref<Quillon::Agent> CombatNodeTest::Soldier(std::string_view name, std::string_view team, Vector3 position)
{
    const Ref<Quillon::Agent> soldier = SpawnSoldier({.name = name, .team = team, .position = position});
    Stat& stat = StatOf(*soldier);
    const float health = stat.bsHp;
    stat = Stat();
    stat.bsHp = health;
    return soldier;
}

Stat& CombatNodeTest::StatOf(const Quillon::Agent& agent)
{
    return agent.GetModule<StatModule>()->Stat();
}

void CombatNodeTest::Build(std::string_view path, const Arguments& arguments, Quillon::Agent* runner)
{
    if (tree) {
        tree->Dispose();
    }
    _runner = runner ? Ref(runner) : me;
    tree = New<Quillon::BehaviourTree>();
    tree->SetRoot(New<Quillon::SequenceBehaviourNode>());
    node = Quillon::Provider<Quillon::ActionBehaviourNode>::Instance().Get(path)->Clone();
    tree->Root()->AddChild(node);
    for (const Argument& argument : arguments) {
        node->dataProxy->parameters.push_back(argument.symbol);
    }
    node->dataProxy->outputs = {New<Quillon::Symbol>("out", Quillon::SymbolSource::NODE),
                                New<Quillon::Symbol>("out1", Quillon::SymbolSource::NODE)};
    tree->InitializeAgent(*_runner);
}

Quillon::BehaviourState CombatNodeTest::Walk()
{
    tree->Update(*_runner);
    return tree->Root()->State();
}

Quillon::BehaviourState CombatNodeTest::Run(std::string_view path, const Arguments& arguments)
{
    Build(path, arguments);
    return Walk();
}

void CombatNodeTest::RunUndoable(std::string_view path, const Arguments& arguments)
{
    Build(path, arguments);
    node->interruptActivated = true;
    tree->Root()->AddChild(New<Quillon::PauseEvaluationActionNode>());
    Walk();
}

} // namespace Halberd
