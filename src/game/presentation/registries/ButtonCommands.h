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

/// Lets one button take clicks, or stops it. Without a target it is for every registered button.
struct UpdateButtonStateCommand : Command
{
    bool isInteractable = true;
    Handle<AbstractButton> target;
};

} // namespace Halberd
