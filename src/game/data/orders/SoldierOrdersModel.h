#pragma once

#include "base/types/Type.h"
#include "framework/tessel/IModel.h"

#include <array>

namespace Halberd {

/// How the player used the order bar's automatic mode in a battle, and what a tutorial forbids there.
class SoldierOrdersModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(SoldierOrdersModel, Object);

public:
    /// One count for each place of the squad.
    using SquadCounts = std::array<uint32_t, 5>;

    void SetAutoMode() { setAutoMode.Execute(true); }

    void Reset() override {}
    void Destroy() override {}

    // The order bar's report, which the battle's analytics send.
    bool fullAuto = false;
    uint32_t modeSwitches = 0;
    SquadCounts autoSoldier{};
    SquadCounts abilityTrigger{};

    bool disableIndividualAuto = false;
    bool disableSwitchModeButton = false;

    Signal<bool> setAutoMode;
};

} // namespace Halberd
