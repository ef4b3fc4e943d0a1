#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"

namespace Halberd {

/// Asks whether a new guild may take a name.
class CheckGuildNameController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(CheckGuildNameController, NetworkAbstractCommonController);

    void Execute() override;
    void NetworkActivitySuccess() override;
};

/// Changes how the player's guild presents itself.
class EditGuildController : public NetworkAbstractCommonController
{
    DECLARE_TYPE(EditGuildController, NetworkAbstractCommonController);

protected:
    void Execute() override;
    void NetworkActivitySuccess() override;

    /// The guild's looks, from the served event.
    virtual void FillParams();
};

/// Founds a guild, for the price in hard currency that the constants give.
class CreateGuildController final : public EditGuildController
{
    DECLARE_TYPE(CreateGuildController, EditGuildController);

    void Execute() override;
    void NetworkActivitySuccess() override;
    void SoftErrorCatched(int code) override;
    void FillParams() override;
};

} // namespace Halberd
