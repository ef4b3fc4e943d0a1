#pragma once

#include "game/data/Unset.h"
#include "game/data/items/Price.h"

namespace Halberd {

/// What every kind of mission has: a battle, an arena, time limits and prices.
class AMissionConfig : public Object
{
    DECLARE_TYPE(AMissionConfig, Object);

public:
    static void Describe(TypeBuilder<AMissionConfig>& type);

    virtual bool HasReward() const { return true; }
    virtual bool ShowIntro() const { return true; }
    virtual bool ShowOutro() const { return true; }

    uint32_t missionId = 0;
    std::string name;
    int battleId = UNSET_INT;

    /// The value of an ArenaType.
    int arenaId = UNSET_INT;
    std::string arenaPreset;

    /// Seconds until the battle is lost, and until the star for speed is.
    float timeOut = 500;
    float objectiveTimeOut = UNSET_FLOAT;

    Price entryPrice;
    Price simulationPrice;
    std::string referenceId;

protected:
    AMissionConfig() = default;
};

} // namespace Halberd
