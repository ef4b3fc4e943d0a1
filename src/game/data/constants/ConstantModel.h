#pragma once

#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

/// Holds nothing. It becomes READY once the constants are loaded.
class ConstantModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(ConstantModel, AbstractStateModel);
};

} // namespace Halberd
