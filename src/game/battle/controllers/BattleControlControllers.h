#pragma once

#include "framework/tessel/AbstractController.h"

namespace Halberd {

// The controllers of the battle itself: giving up, and the covers that the arena offers for deployment.

/// Gives up the battle at the player's request.
class GiveUpBattleController final : public Tessel::AbstractController
{
    DECLARE_TYPE(GiveUpBattleController, AbstractController);

private:
    void Execute() override;
};

/// Files each cover of the arena under its index, and tells the deployment once the template's covers are all there.
class RegisterCoverDeploymentController final : public Tessel::AbstractController
{
    DECLARE_TYPE(RegisterCoverDeploymentController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
