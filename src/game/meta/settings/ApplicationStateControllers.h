#pragma once

#include "framework/tessel/AbstractController.h"

namespace Halberd {

/// Tells the screens that the connection has changed.
class NetworkStateController final : public Tessel::AbstractController
{
    DECLARE_TYPE(NetworkStateController, AbstractController);

private:
    void Execute() override;
};

/// Marks a model as loaded for the game.
class SetModelGameReadyController final : public Tessel::AbstractController
{
    DECLARE_TYPE(SetModelGameReadyController, AbstractController);

private:
    void Execute() override;
};

/// Remembers whether the player belongs to a test population.
class SetPopulationController final : public Tessel::AbstractController
{
    DECLARE_TYPE(SetPopulationController, AbstractController);

private:
    void Execute() override;
};

/// Shows a connection error that has not happened, for testing the restarts.
class SimulateConnectionErrorController final : public Tessel::AbstractController
{
    DECLARE_TYPE(SimulateConnectionErrorController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
