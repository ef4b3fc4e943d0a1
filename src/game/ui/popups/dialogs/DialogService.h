#pragma once

#include "framework/game/Service.h"
#include "game/flow/commands/ShowYesPopupCommand.h"

namespace Halberd {

/// Opens the generic dialogs that the rules ask for through the flow's commands.
class DialogService final : public Service
{
    DECLARE_TYPE(DialogService, Service);

public:
    DialogService();

private:
    void ShowYesPopupCommandHandler(const ShowYesPopupCommand& command);
};

} // namespace Halberd
