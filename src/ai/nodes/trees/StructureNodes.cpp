/*
 * Steers the run of a tree by breaking it off, delaying it or printing a text. The wait starts a
 * timer in Start and polls it in Complete, with one timer kept per agent.
 */
#include "ai/nodes/trees/StructureNodes.h"

#include "base/log/Console.h"

namespace Quillon {

bool BreakActionNode::Complete()
{
    // Begins with this node and climbs to the root. The agent is set before the state, so that
    // each ancestor takes the failure with this agent as its current one.
    for (AbstractBehaviourNode* node = this; node; node = node->Parent()) {
        node->SetCurrentAgent(&CurrentAgent());
        node->SetState(BehaviourState::FAILURE);
    }
    return true;
}

void WaitActionNode::Start()
{
    if (!RequireValidAgent()) {
        return;
    }
    BindTreeInherentInteruption();
    const auto timer = New<Timer>(TIMER_NAME, Parameter<float>(0), /*loop=*/false, CurrentAgent().GetEnvironment());
    _agentToTimer.Current() = timer;
    timer->Start();
}

bool WaitActionNode::Complete()
{
    // The agent is checked first because Start stores no timer for an invalid one.
    return RequireValidAgent() && !_agentToTimer.Current()->IsRunning();
}

void WaitActionNode::InherentInterrupt()
{
    // The null fallback covers an agent for which no timer was stored.
    if (const Ref<Timer> timer = _agentToTimer.GetOr(CurrentAgent().id, nullptr)) {
        timer->Stop();
    }
}

void WaitActionNode::OnDispose()
{
    for (const Ref<Timer>& timer : _agentToTimer.Values()) {
        timer->Dispose();
    }
}

void PrintActionNode::Start()
{
    if (RequireValidAgent(WarnOn::CONSOLE)) {
        BindTreeInteruption();
        BindTreeTerminate();
    }
}

void PrintActionNode::Step()
{
    Console::Log(Parameter<std::string>(0));
}

} // namespace Quillon
