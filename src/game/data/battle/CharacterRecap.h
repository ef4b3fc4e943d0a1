#pragma once

#include "base/types/Type.h"
#include "game/helpers/battle/TeamHelper.h"

#include <string>

namespace Halberd {

class SoldierConfig;

/// One soldier's line in the recap of a battle.
class CharacterRecap final : public Object
{
    DECLARE_TYPE(CharacterRecap, Object);

public:
    Ref<SoldierConfig> soldierConfig;

    /// The id that the soldier's agent had.
    uint32_t sourceId = 0;
    std::string teamName = TeamHelper::BLUE;

    /// The battle imposed the soldier on the player's squad.
    bool isGuest = false;
    bool isDead = false;
    bool isMvp = false;
    int mvpPoints = 0;

    int kill = 0;
    float damage = 0;
    float heal = 0;
    float damageTaken = 0;

    /// Seconds of crowd control that the soldier applied to others.
    float ccAppliedDuration = 0;

    float damagePerSecond = 0;
    float healPerSecond = 0;
    float damageTakenPerSecond = 0;
};

} // namespace Halberd
