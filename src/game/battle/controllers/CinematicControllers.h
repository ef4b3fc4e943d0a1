#pragma once

#include "framework/tessel/AbstractController.h"

namespace Halberd {

// The controllers of the battle's cinematic requests.

/// Turns the cinematics on or off, and keeps the choice on the device.
class SetEnableCinematicController final : public Tessel::AbstractController
{
    DECLARE_TYPE(SetEnableCinematicController, AbstractController);

private:
    void Execute() override;
};

/// Hands a cinematic's screen flash to the presentation.
class AddCinematicFlashController final : public Tessel::AbstractController
{
    DECLARE_TYPE(AddCinematicFlashController, AbstractController);

private:
    void Execute() override;
};

/// Keeps how the camera goes back from an order's cinematic.
class BattleCinematicController final : public Tessel::AbstractController
{
    DECLARE_TYPE(BattleCinematicController, AbstractController);

private:
    void Execute() override;
};

/// Fades the battle in or out.
class BattleFadeController final : public Tessel::AbstractController
{
    DECLARE_TYPE(BattleFadeController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
