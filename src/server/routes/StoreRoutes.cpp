#include "server/routes/StoreRoutes.h"

#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "server/routes/GachaRoutes.h"

namespace GameServer {

void StoreRoutes::Register(RouteTable& table)
{
    table.Pull(RouteHelper::STORE_OFFERS, &StoreRoutes::ListOffers);
    table.Pull(std::string(RouteHelper::INVENTORY) + "/", &StoreRoutes::CountItem);
    table.Activity(RouteHelper::STORE_OFFER_CONTEXTUAL, &StoreRoutes::ProposeOffers);
    table.Activity(RouteHelper::HARD_ENERGY, &StoreRoutes::BuyEnergy);
}

Json StoreRoutes::ListOffers()
{
    return Json::Members{{"offers", GachaRoutes(_player, _form).ListGachas()},
                         {"totalStoreVisits", 0},
                         {"totalPurchases", _record.gachaOpenings}};
}

Json StoreRoutes::ProposeOffers()
{
    return Json::Members{{"offers", Json::Array()}, {"description", ""}};
}

void StoreRoutes::BuyEnergy()
{
    const int gain = _rules.IntConstant(ConstantsIdHelper::PVE_ENERGY_BUY_AMOUNT);
    const float unitPrice = _rules.constants.At(ConstantsIdHelper::PVE_ENERGY_COST);
    _player.Spend(ItemIdHelper::GOLD, static_cast<int>(unitPrice * static_cast<float>(gain)));
    _player.Give(ItemIdHelper::CAMPAIGN_ENERGY, gain);
}

Json StoreRoutes::CountItem()
{
    const auto itemId = _form.Get<uint32_t>(RouteTable::IDENTIFIER);
    return Json::Members{{"itemId", itemId}, {"value", _player.Quantity(itemId)}};
}

} // namespace GameServer
