#pragma once

#include "game/data/ui/ButtonStateEnum.h"

namespace Halberd {

/// How often a mission can still be played or auto-won, and how its button is to look.
struct MissionAvailability
{
    std::string ToText() const
    {
        return "Availability : " + EnumName(availability) + ", " + std::to_string(nbMissionPossible) +
               " missions possible.";
    }

    bool operator==(const MissionAvailability&) const = default;

    ButtonStateEnum availability = ButtonStateEnum::NORMAL;
    int nbMissionPossible = 0;
};

} // namespace Halberd
