#pragma once

#include "game/battle/deployment/strategy/BaseTeamDeploymentStrategy.h"

namespace Halberd {

class AOpponentsModule;
class GuildModel;
class NetworkEvent;
class OrdersModel;
class PVPTeamPowerModule;
class PvpMatch;
class PvpModel;

/// The modes that fight another player's team. The tactics step asks the server for opponents; the deploy goes
/// straight to the battle against the one shown.
class PvpTeamDeploymentStrategy : public BaseTeamDeploymentStrategy
{
    DECLARE_TYPE(PvpTeamDeploymentStrategy, BaseTeamDeploymentStrategy);

public:
    void Deploy() override;
    void Tactics() override;
    void NewOpponent() override;

protected:
    const ITeamPowerModule& TeamPowerModule() const override;
    void RequireTesselModels() override;
    void InitEnemyGrid() override;
    void ApplyEnemyPositions() override;

    /// The power module, and a new opponents module, with no gatings and no battle techs.
    void PreparePvp(Ref<AOpponentsModule> opponentsModule);

    /// The request that fetches the opponents, without its callbacks.
    virtual Ref<NetworkEvent> CreateEnterEvent() const = 0;

    /// Makes the match of that index the one to fight.
    virtual void SelectMatch(int index) = 0;
    virtual const std::vector<Ref<PvpMatch>>& Matches() const = 0;

    /// The answer with opponents has come: they are listed and placed, and the screen is unblocked.
    void ReceiveOpponents();

    Ref<PVPTeamPowerModule> _teamPowerModule;
    Ref<AOpponentsModule> _opponentsModule;
    Handle<OrdersModel> _ordersModel;

private:
    void OnEnterAnswered();
    void OnEnterFailed() { Unblock(); }
};

/// The solo PvP season, whose battles cost arena energy.
class PVPTeamDeploymentStrategy final : public PvpTeamDeploymentStrategy
{
    DECLARE_TYPE(PVPTeamDeploymentStrategy, PvpTeamDeploymentStrategy);

public:
    GameMode GetGameMode() const override { return GameMode::PVP; }

private:
    void OnSoloPvPEntered() { ReceiveOpponents(); }
    void RequireTesselModels() override;
    void Prepare() override;
    void PrepareDeployButtonData() override;

    /// Only a full team may fight.
    bool ValidateTeam() const override;
    const char* LockErrorKey() const override;
    Ref<NetworkEvent> CreateEnterEvent() const override;
    void SelectMatch(int index) override;
    const std::vector<Ref<PvpMatch>>& Matches() const override;

    Handle<PvpModel> _pvpModel;
};

/// A battle of a guild war, with the war battle's own orders.
class GuildPVPTeamDeploymentStrategy final : public PvpTeamDeploymentStrategy
{
    DECLARE_TYPE(GuildPVPTeamDeploymentStrategy, PvpTeamDeploymentStrategy);

public:
    GameMode GetGameMode() const override { return GameMode::GUILD_PVP; }

private:
    void OnGuildPvPEntered() { ReceiveOpponents(); }
    void RequireTesselModels() override;
    void Prepare() override;
    void PrepareDeployButtonData() override;
    void ApplyOrderSelectionOverride() override;
    Ref<NetworkEvent> CreateEnterEvent() const override;
    void SelectMatch(int index) override;
    const std::vector<Ref<PvpMatch>>& Matches() const override;

    Handle<GuildModel> _guildModel;
};

} // namespace Halberd
