#pragma once

#include "framework/core/GameAccessor.h"
#include "game/data/deployment/MatchupData.h"

namespace Halberd {

class TeamDeploymentStateContext;

/// Compares the power of the picked team with the enemy's, above the grid.
class ITeamPowerModule
{
public:
    virtual ~ITeamPowerModule() = default;

    virtual TeamPowersData PrepareTeamPowersData(const TeamDeploymentStateContext& stateContext) const = 0;
};

/// Against the configured waves of a mission, whose power the battle configuration states.
class PVETeamPowerModule final : public VantorBase, public ITeamPowerModule
{
    DECLARE_TYPE(PVETeamPowerModule, VantorBase);

public:
    explicit PVETeamPowerModule(int battleId);

    /// -1 for an unknown battle.
    int GetEnemyPower() const;

    /// Warns when the team is the weaker.
    TeamPowersData PrepareTeamPowersData(const TeamDeploymentStateContext& stateContext) const override;

    const int battleId;

    /// Read once: a later change of the battle configuration is not seen.
    const int enemyPower;
};

/// Against another player's team, whose power is known once the matchmaking has answered.
class PVPTeamPowerModule final : public VantorBase, public ITeamPowerModule
{
    DECLARE_TYPE(PVPTeamPowerModule, VantorBase);

public:
    TeamPowersData PrepareTeamPowersData(const TeamDeploymentStateContext& stateContext) const override;
};

} // namespace Halberd
