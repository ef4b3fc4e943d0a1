#pragma once

#include "framework/commands/Command.h"
#include "game/presentation/header/HeaderButtonStatus.h"

namespace Halberd {

struct ForceHeaderButtonsRefreshCommand : Command
{
    HeaderButtonStatus status = HeaderButtonStatus::DEFAULT;
};

} // namespace Halberd
