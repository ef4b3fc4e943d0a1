#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

class AbstractButton;

/// Lists a button in ButtonsModel.
struct RegisterButtonCommand : Command
{
    /// Logs an error when there is no button.
    explicit RegisterButtonCommand(Handle<AbstractButton> button);

    Handle<AbstractButton> toRegister;
};

} // namespace Halberd
