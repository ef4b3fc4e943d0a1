#pragma once

#include "framework/commands/Command.h"

#include <optional>

namespace Halberd {

class AbstractButton;

/// Lists a button in ButtonsModel.
struct RegisterButtonCommand : Command
{
    /// Logs an error when there is no button.
    explicit RegisterButtonCommand(Handle<AbstractButton> button);

    Handle<AbstractButton> toRegister;
};

/// Lets one registered button take clicks, or stops it; without a target, every registered button.
struct UpdateButtonStateCommand : Command
{
    bool isInteractable = true;

    /// A target that is gone by the time the command runs is reported, and no other button changes.
    std::optional<Handle<AbstractButton>> target;
};

} // namespace Halberd
