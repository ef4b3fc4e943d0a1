/*
 * Turns the matches of a PvP matchmaking into the opponent entries shown to the player. The base
 * class builds the entries and asks its subclass for the matches, which come from the PvP model or
 * the guild model. Those models are taken once Tessel is ready, so no list may be prepared before
 * then.
 */
#include "game/battle/deployment/modules/OpponentsModules.h"

#include "engine/render/textures/Sprite.h"
#include "framework/core/GameParts.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/orders/OrderConfig.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"

namespace Halberd {

AOpponentsModule::AOpponentsModule() = default;

// Called from the subclasses' constructors, not the base's: during base construction the virtual
// TakeTesselModels would resolve to the base version, and the guild model would not be taken.
void AOpponentsModule::InitTesselModels()
{
    TesselStateModel& tessel = *GetModel<TesselStateModel>();
    if (tessel.IsTesselReady()) {
        TakeTesselModels();
    } else {
        tessel.tesselReady.Bind({this, &AOpponentsModule::TakeTesselModels});
    }
}

void AOpponentsModule::TakeTesselModels()
{
    // Drops the binding made while waiting, so that a later signal does not take the models again.
    GetModel<TesselStateModel>()->tesselReady.UnbindAll(this);
    _pvpModel = GetModel<PvpModel>();
}

OpponentsData AOpponentsModule::PrepareOpponentsData() const
{
    OpponentsData data;
    for (const Ref<PvpMatch>& match : Matches()) {
        data.opponents.push_back(GetOpponentData(*match));
    }
    return data;
}

OpponentData AOpponentsModule::GetOpponentData(const PvpMatch& match) const
{
    const std::vector<Ref<PvpRank>>& ranks = _pvpModel->ranks;
    const OrdersConfigModel& orders = *GetModel<OrdersConfigModel>();
    const auto orderSprite = [&orders](uint32_t orderId) -> Ref<Sprite> {
        const Ref<OrderConfig>* order = orders.ordersById.Find(orderId);
        // An unknown order id gives an empty sprite, and the opponent is still listed.
        return order ? (*order)->sprite : nullptr;
    };
    return {
        .name = match.username,
        .level = match.level,
        .leaderboardPlace = match.leaderboardPlace,
        .teamPower = match.teamPower,
        .portrait = PortraitHelper::LoadPortrait(match.portrait),
        .rankBorder =
            Assets().Load<Sprite>(PvpHelper::GetRankBorderPathFromRankingPoints(match.pvpPoints, ranks, GameMode::PVP)),
        .rankIcon = Assets().Load<Sprite>(
            PvpHelper::GetRankIconPathFromRankingPoints(match.pvpPoints, ranks, GameMode::PVP, false)),
        .order1 = orderSprite(match.selectedOrderIds[0]),
        .order2 = orderSprite(match.selectedOrderIds[1]),
        .soldierProgressionsById = match.soldiers,
    };
}

const std::vector<Ref<PvpMatch>>& TDPvPOpponentsModule::Matches() const
{
    return _pvpModel->opponentMatchs;
}

void TDGuildPvPOpponentsModule::TakeTesselModels()
{
    _guildModel = GetModel<GuildModel>();
    // The base call is needed for guild matches too, because GetOpponentData reads the ranks from
    // the PvP model.
    AOpponentsModule::TakeTesselModels();
}

const std::vector<Ref<PvpMatch>>& TDGuildPvPOpponentsModule::Matches() const
{
    return _guildModel->pvpMatchs;
}

} // namespace Halberd
