/*
 * Removes agents from the world and opens or closes lock scopes. Destroying spans two calls:
 * Evaluate requests the removal and freezes the asker's state, then OnRemoved destroys the body
 * and lets the state update again.
 */
#include "ai/nodes/state-machines/ControlFSMNodes.h"

#include "ai/runtime/world/Environment.h"
#include "engine/scene/SceneObject.h"

namespace Quillon {

void DestroyAgentFSMAction::Evaluate()
{
    const Ref<Agent> victim = Victim();
    if (!victim || !victim->GetEnvironment()) {
        return;
    }
    // Captured for OnRemoved, which must unfreeze this agent's progress whichever agent is current
    // by then.
    const Ref<Agent> asker = &CurrentAgent();
    victim->GetEnvironment()->RemoveAgent(*victim);
    victim->removed.Bind({this, [this, asker](Agent& removed) { OnRemoved(removed, *asker); }});
    ProgressOf(*asker).evaluateMethod = FSMEvaluationEnum::FREEZE;
}

void DestroyAgentFSMAction::OnRemoved(Agent& victim, const Agent& asker)
{
    if (victim.HasBody()) {
        victim.actor->sceneObject->Destroy();
    }
    ProgressOf(asker).evaluateMethod = FSMEvaluationEnum::UPDATE;
}

void StartLockScopeFSMFlavour::Evaluate()
{
    OpenLockScope();
    Terminate();
}

void EndLockScopeFSMFlavour::Evaluate()
{
    CloseLockScope();
    Terminate();
}

} // namespace Quillon
