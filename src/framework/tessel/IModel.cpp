/*
 * Announces a change of state once, then unbinds the listeners.
 */
#include "framework/tessel/IModel.h"

namespace Tessel {

void IWaitableModel::SetState(ModelState state)
{
    if (state == _state) {
        return;
    }
    // A listener may destroy the model, after which its signal must not be touched.
    const Handle<IWaitableModel> self = this;
    _state = state;
    stateChanged.Execute(state);
    if (self) {
        stateChanged.Dispose();
    }
}

} // namespace Tessel
