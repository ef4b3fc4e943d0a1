#pragma once

#include "base/object/Ref.h"

#include <cstdint>

namespace Halberd {

class TeamDeploymentStateContext;

/// What TeamDeploymentService may ask of the strategy of any game mode.
class ITeamDeploymentStrategy
{
public:
    virtual ~ITeamDeploymentStrategy() = default;

    virtual const Ref<TeamDeploymentStateContext>& StateContext() const = 0;

    /// Once, when Tessel is ready.
    virtual void Initialize() = 0;

    /// The mode's screen opens: the context is rebuilt from the saved loadout and the state is entered.
    virtual void SetCurrent() = 0;

    virtual void AddSoldierToTeam(uint32_t soldierId) = 0;
    virtual void RemoveSoldierFromTeam(uint32_t soldierId) = 0;
    virtual void Deploy() = 0;
    virtual void Tactics() = 0;

    /// Writes the placements into the player's loadout of the mode.
    virtual void SaveCurrentConfig() = 0;
};

} // namespace Halberd
