#pragma once

#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

/// Holds nothing but a state. The roll itself is in CreditsConfigModel.
class CreditsModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(CreditsModel, AbstractStateModel);
};

} // namespace Halberd
