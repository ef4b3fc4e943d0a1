#pragma once

#include "framework/tessel/AbstractController.h"

namespace Halberd {

// The controllers of the sandbox, which runs scripted scenarios on a battle template of its own.

/// Runs the scenario of a behaviour tree.
class StartScenarioController final : public Tessel::AbstractController
{
    DECLARE_TYPE(StartScenarioController, AbstractController);

private:
    void Execute() override;
};

/// The scenario's tree has ended.
class StopScenarioController final : public Tessel::AbstractController
{
    DECLARE_TYPE(StopScenarioController, AbstractController);

private:
    void Execute() override;
};

/// Makes an empty battle of one wave on the template scene.
class SelectSandboxTemplateController final : public Tessel::AbstractController
{
    DECLARE_TYPE(SelectSandboxTemplateController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
