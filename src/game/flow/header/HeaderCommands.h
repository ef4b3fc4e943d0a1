#pragma once

#include "framework/commands/Command.h"
#include "game/flow/header/IHeaderView.h"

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

/// Makes this the one view, and shows the current state in it.
struct RegisterHeaderViewCommand : Command
{
    Handle<IHeaderView> view;
};

struct UnregisterHeaderViewCommand : Command
{
};

} // namespace Halberd
