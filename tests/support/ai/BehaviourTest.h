#pragma once

#include "ai/runtime/state-machines/FsmModule.h"
#include "support/ai/SensorTest.h"
#include "support/engine/TestContent.h"

namespace Quillon {

class Archetype;
class DataContainer;

/// A world with the stock catalogues, whose behaviours the test writes as short sources.
class BehaviourTest : public SensorTest
{
protected:
    BehaviourTest();

    /// Compiles and reads a state machine, whose name is its key.
    Ref<FSMGraph> CompileMachine(const std::string& source);

    /// Starts the machine for the agent. Its first state is entered at the next tick.
    static FsmModule& RunMachine(Agent& agent, const Ref<FSMGraph>& machine);
    FsmModule& RunMachine(Agent& agent, const std::string& source) { return RunMachine(agent, CompileMachine(source)); }

    /// The place in its source of the state that the agent's first running machine is in, or -1.
    static int StateOf(const Agent& agent);
    static DataContainer& Blackboard(Agent& agent);

    Ref<Agent> SpawnArchetype(const Ref<Archetype>& archetype);

    Testing::ScratchContent content;

private:
    int _machineCount = 0;
};

} // namespace Quillon
