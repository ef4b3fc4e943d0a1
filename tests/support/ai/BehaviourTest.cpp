/*
 * Lets tests write state machines as short sources and run them on agents in a test world. The
 * constructor loads the node libraries and registers the compilers, which has to precede the first
 * compilation; a source is then mounted as a file, loaded by name and handed to an agent's
 * FsmModule.
 */
#include "support/ai/BehaviourTest.h"

#include "ai/nodes/state-machines/FSMLibrary.h"
#include "ai/nodes/trees/BTLibrary.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/state-machines/FSMGraph.h"
#include "content-tool/ai/AiCompilers.h"

namespace Quillon {

BehaviourTest::BehaviourTest()
{
    BTLibrary().Load();
    FSMLibrary().Load();
    ContentTool::RegisterAiCompilers(Testing::TestCompilers());
    content.seesEngineContent = false;
}

Ref<FSMGraph> BehaviourTest::CompileMachine(const std::string& source)
{
    // The counter gives each source a file of its own, Machine1, then Machine2, so one test can
    // hold several machines.
    const std::string name = "Machine" + std::to_string(++_machineCount);
    content.Mount({{name + ".machine.yaml", source}});
    return BrainFiles::LoadStateMachine(name);
}

FsmModule& BehaviourTest::RunMachine(Agent& agent, const Ref<FSMGraph>& machine)
{
    return agent.GetOrAddModule<FsmModule>()->AddFSM({machine->graph->name, machine, true});
}

int BehaviourTest::StateOf(const Agent& agent)
{
    const auto module = agent.GetModule<FsmModule>();
    const std::vector<std::string> keys = module->GetRunningFSMNames();
    // Only the first running machine is looked at; its current node's id is turned into a slot by
    // the graph.
    return keys.empty() ? -1 : module->GetFSM(keys[0])->graph->SlotOf(module->GetCurrentFSMNodes(keys[0])->id);
}

DataContainer& BehaviourTest::Blackboard(Agent& agent)
{
    return *agent.GetOrAddModule<BlackboardModule>()->data;
}

// The agent has all three modules before it joins the world.
Ref<Agent> BehaviourTest::SpawnArchetype(const Ref<Archetype>& archetype)
{
    const Ref<Agent> agent = MakeAgent();
    agent->AddModule(New<FsmModule>());
    agent->AddModule(New<BehaviourModule>());
    agent->AddModule(New<ArchetypeModule>(archetype));
    world->AddAgent(agent);
    return agent;
}

} // namespace Quillon
