#pragma once

#include "framework/tessel/AbstractController.h"

namespace Halberd {

/// Offers a soldier's extra life to its team, in the battle model.
class RegisterExtraLifeController final : public Tessel::AbstractController
{
    DECLARE_TYPE(RegisterExtraLifeController, AbstractController);

private:
    void Execute() override;
};

/// Withdraws an extra life that has been used.
class RemoveExtraLifeController final : public Tessel::AbstractController
{
    DECLARE_TYPE(RemoveExtraLifeController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
