/*
 * Runs a flavour's Evaluate once per visit and afterwards only reports the agent's stored
 * progress, until the next OnInitialize.
 */
#include "ai/runtime/state-machines/AbstractFSMFlavour.h"

#include "ai/runtime/state-machines/AbstractFSMAction.h"

namespace Quillon {

Agent* AbstractFSMFlavour::FindCurrentAgent() const
{
    return node ? node->FindCurrentAgent() : nullptr;
}

void AbstractFSMFlavour::OnInitialize()
{
    Initialize();
    // Set after Initialize, so progress that Initialize has changed is overwritten and Evaluate
    // still gets its turn.
    _progress.Current() = {.state = FSMStateEnum::INITIALIZED};
}

AbstractFSMFlavour::Progress AbstractFSMFlavour::OnEvaluate()
{
    if (_progress.Current().state == FSMStateEnum::INITIALIZED) {
        // Set before Evaluate, so that a Terminate or a lock called inside it is kept.
        _progress.Current() = {.state = FSMStateEnum::POST_UPDATE};
        Evaluate();
    }
    return _progress.Current();
}

} // namespace Quillon
