#pragma once

#include "framework/tessel/AbstractController.h"

namespace Halberd {

/// Notes that the player has seen a newly unlockable soldier. Soldier 0 stands for all of them, and raises nothing.
class MarkNewAvailableSoldierPopupAsReadController final : public Tessel::AbstractController
{
    DECLARE_TYPE(MarkNewAvailableSoldierPopupAsReadController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
