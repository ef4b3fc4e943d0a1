#pragma once

#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

/// Holds nothing. It becomes READY once the unlock rules are loaded.
class UnlockableModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(UnlockableModel, AbstractStateModel);
};

} // namespace Halberd
