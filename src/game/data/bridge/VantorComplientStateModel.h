#pragma once

#include "framework/data/StateModel.h"
#include "framework/tessel/IModel.h"

namespace Halberd {

/// A model of both frameworks: Game owns it and the data layer fills it, and Tessel's services can wait for it.
class VantorComplientStateModel : public StateModel, public Tessel::IWaitableModel
{
    DECLARE_TYPE(VantorComplientStateModel, StateModel);

public:
    /// Goes back to INITALIZE and tells nobody.
    void Reset() override
    {
        _state = Tessel::ModelState::INITALIZE;
        stateChanged.Dispose();
    }

    void Destroy() override { stateChanged.Dispose(); }
};

} // namespace Halberd
