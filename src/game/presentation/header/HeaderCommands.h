#pragma once

#include "framework/commands/Command.h"
#include "game/presentation/header/HeaderButtonStatus.h"

namespace Halberd {

struct ForceHeaderButtonsRefreshCommand : Command
{
    HeaderButtonStatus status = HeaderButtonStatus::DEFAULT;
};

/// Adds currencies to those that the header shows in a state, or with `needResetList` replaces them.
struct AddCurrencyToHeaderCommand : Command
{
    const TypeInfo* state = nullptr;
    std::vector<uint32_t> currencyIds;
    bool needResetList = false;
};

} // namespace Halberd
