#pragma once

#include "framework/tessel/AbstractController.h"

namespace Halberd {

class ManualSetupModel;

// The controllers that edit the QA tool's manual battle set-up, one for each kind of set-up event.

/// Turns to another step of the set-up.
class ManualSetupStateController final : public Tessel::AbstractController
{
    DECLARE_TYPE(ManualSetupStateController, AbstractController);

private:
    void Execute() override;
};

/// Chooses the mission, the battle, the arena or its weather.
class ManualSetupIntegerController final : public Tessel::AbstractController
{
    DECLARE_TYPE(ManualSetupIntegerController, AbstractController);

private:
    void Execute() override;

    /// False when the reference names nothing of the configuration.
    bool ApplyReference(int eventId, uint32_t refId);
};

/// Flips one of the set-up's switches.
class ManualSetupBooleanController final : public Tessel::AbstractController
{
    DECLARE_TYPE(ManualSetupBooleanController, AbstractController);

private:
    void Execute() override;
};

/// Chooses the battle template.
class ManualSetupStringController final : public Tessel::AbstractController
{
    DECLARE_TYPE(ManualSetupStringController, AbstractController);

private:
    void Execute() override;
};

/// Sets the tactics of one of a team's orders.
class ManualSetupTacticController final : public Tessel::AbstractController
{
    DECLARE_TYPE(ManualSetupTacticController, AbstractController);

private:
    void Execute() override;
};

/// Puts an order into a team's slot, unless the team has that order already.
class ManualSetupOrderController final : public Tessel::AbstractController
{
    DECLARE_TYPE(ManualSetupOrderController, AbstractController);

private:
    void Execute() override;
};

/// Sets a soldier or a whole team, or clears a team.
class ManualSetupSoldierProgressionController final : public Tessel::AbstractController
{
    DECLARE_TYPE(ManualSetupSoldierProgressionController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
