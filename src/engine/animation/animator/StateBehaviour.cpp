#include "engine/animation/animator/StateBehaviour.h"

#include "base/containers/Lists.h"
#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/animation/animator/AnimatorRun.h"

namespace Engine {

void StateBehaviour::HearingChanged()
{
    if (AnimatorRun* run = _run.Get()) {
        ++run->context.hearingRevision;
        ++run->context.actingRevision;
    }
}

void StateBehaviour::ActingChanged()
{
    if (AnimatorRun* run = _run.Get()) {
        ++run->context.actingRevision;
    }
}

bool StateBehaviour::LiesOn(int stateHash) const
{
    const AnimatorRun* run = _run.Get();
    if (!run) {
        return true;
    }
    // The run's copies are in the order of the graph's originals, which the states name by index.
    const int index =
        FindIndex(run->context.behaviours, [this](const Ref<StateBehaviour>& copy) { return copy.Get() == this; });
    for (const AnimatorLayer& layer : run->context.controller->Graph().layers) {
        for (const AnimatorState& state : layer.states) {
            const bool isNamed = state.fullPathHash == stateHash || state.shortNameHash == stateHash;
            if (isNamed && Contains(state.behaviours, index)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Engine
