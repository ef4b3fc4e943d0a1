#pragma once

#include "framework/core/GameAccessor.h"
#include "game/data/deployment/MatchupData.h"

namespace Halberd {

class GuildModel;
class PvpMatch;
class PvpModel;

/// The players proposed by a PvP matchmaking, as the tactical screen lists them.
class AOpponentsModule : public VantorBase
{
    DECLARE_TYPE(AOpponentsModule, VantorBase);

public:
    /// A new list, one opponent per match in the matchmaking's order.
    OpponentsData PrepareOpponentsData() const;

    OpponentData GetOpponentData(const PvpMatch& match) const;

protected:
    AOpponentsModule();

    /// Takes the models at once, or as soon as Tessel is ready.
    void InitTesselModels();

    virtual void TakeTesselModels();
    virtual const std::vector<Ref<PvpMatch>>& Matches() const = 0;

    Handle<PvpModel> _pvpModel;
};

/// The opponents of the solo PvP season.
class TDPvPOpponentsModule final : public AOpponentsModule
{
    DECLARE_TYPE(TDPvPOpponentsModule, AOpponentsModule);

public:
    TDPvPOpponentsModule() { InitTesselModels(); }

private:
    const std::vector<Ref<PvpMatch>>& Matches() const override;
};

/// The opponents of a guild war battle. Their ranks are told by the solo season's ranks.
class TDGuildPvPOpponentsModule final : public AOpponentsModule
{
    DECLARE_TYPE(TDGuildPvPOpponentsModule, AOpponentsModule);

public:
    TDGuildPvPOpponentsModule() { InitTesselModels(); }

private:
    void TakeTesselModels() override;
    const std::vector<Ref<PvpMatch>>& Matches() const override;

    Handle<GuildModel> _guildModel;
};

} // namespace Halberd
