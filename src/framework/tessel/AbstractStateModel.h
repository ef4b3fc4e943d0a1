#pragma once

#include "base/types/Type.h"
#include "framework/tessel/IModel.h"

namespace Tessel {

/// The base of a context's waitable models. It sets its state to READY once it is filled.
class AbstractStateModel : public Object, public IWaitableModel
{
    DECLARE_TYPE(AbstractStateModel, Object);

public:
    /// Both drop those who wait, and leave the state as it is.
    void Reset() override { stateChanged.Dispose(); }
    void Destroy() override { stateChanged.Dispose(); }
};

} // namespace Tessel
