#pragma once

#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

/// Holds nothing. It becomes READY once the soldiers' configuration is loaded.
class SoldiersModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(SoldiersModel, AbstractStateModel);

public:
    void Clear() { SetState(Tessel::ModelState::INITALIZE); }
};

} // namespace Halberd
