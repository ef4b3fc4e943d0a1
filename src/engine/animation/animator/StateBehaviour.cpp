/*
 * Passes a behaviour's change notices to the run that made its copy, and searches that run's graph
 * for states that name the copy by index. Without a run, the notices do nothing and LiesOn answers
 * yes.
 */
#include "engine/animation/animator/StateBehaviour.h"

#include "base/containers/Lists.h"
#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/animation/animator/AnimatorRun.h"

namespace Engine {

void StateBehaviour::HearingChanged()
{
    if (AnimatorRun* run = _run.Get()) {
        run->NoteHearingChange(_index);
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
    for (const AnimatorLayer& layer : run->context.controller->Graph().layers) {
        for (const AnimatorState& state : layer.states) {
            const bool isNamed = state.fullPathHash == stateHash || state.shortNameHash == stateHash;
            // Several states may share a short name, so a match that lacks this copy does not end
            // the search.
            if (isNamed && Contains(state.behaviours, _index)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Engine
