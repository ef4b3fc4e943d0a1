#pragma once

#include "framework/tessel/AbstractController.h"

namespace Halberd {

// The controllers of the QA tool's battle command panel, which pauses the battle while the tester builds commands.

/// Opens the panel, pausing the battle, or closes it, resuming the battle and forgetting the command being built.
class CommandSystemDisplayChangedController final : public Tessel::AbstractController
{
    DECLARE_TYPE(CommandSystemDisplayChangedController, AbstractController);

private:
    void Execute() override;
};

/// Starts building the chosen command.
class CommandSelectionChangedController final : public Tessel::AbstractController
{
    DECLARE_TYPE(CommandSelectionChangedController, AbstractController);

private:
    void Execute() override;
};

/// Gives the command being built its next parameter.
class CommandParameterValidatedController final : public Tessel::AbstractController
{
    DECLARE_TYPE(CommandParameterValidatedController, AbstractController);

private:
    void Execute() override;
};

/// Runs the commands that are ready.
class CommandSelectionCompleteController final : public Tessel::AbstractController
{
    DECLARE_TYPE(CommandSelectionCompleteController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
