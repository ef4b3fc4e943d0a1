#pragma once

#include "framework/tessel/AbstractController.h"

namespace Halberd {

/// Moves a daily reset that has passed on by one day.
class ModifyLocalResetDateController final : public Tessel::AbstractController
{
    DECLARE_TYPE(ModifyLocalResetDateController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
