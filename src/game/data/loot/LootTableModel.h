#pragma once

#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

/// READY once LootTablesConfigModel is loaded, so that a context's services can wait for the tables.
class LootTableModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(LootTableModel, AbstractStateModel);
};

} // namespace Halberd
