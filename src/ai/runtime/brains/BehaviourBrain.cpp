#include "ai/runtime/brains/BehaviourBrain.h"

#include "ai/runtime/trees/BehaviourTree.h"

namespace Quillon {

void BehaviourBrain::Dispose()
{
    for (const BtBehaviour& behaviour : btBehaviours) {
        if (behaviour.tree) {
            behaviour.tree->Dispose();
        }
    }
}

} // namespace Quillon
