/*
 * Disposes a brain's state machine graphs and then its trees, passing over entries that hold none.
 */
#include "ai/runtime/brains/BehaviourBrain.h"

#include "ai/runtime/state-machines/FSMGraph.h"
#include "ai/runtime/trees/BehaviourTree.h"

namespace Quillon {

void BehaviourBrain::Dispose()
{
    for (const FsmBehaviour& behaviour : fsmBehaviours) {
        if (behaviour.graph) {
            behaviour.graph->Dispose();
        }
    }
    for (const BtBehaviour& behaviour : btBehaviours) {
        if (behaviour.tree) {
            behaviour.tree->Dispose();
        }
    }
}

} // namespace Quillon
