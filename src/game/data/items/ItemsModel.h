#pragma once

#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

/// READY once ItemsConfigModel is loaded, so that a context's services can wait for the catalogue.
class ItemsModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(ItemsModel, AbstractStateModel);
};

} // namespace Halberd
