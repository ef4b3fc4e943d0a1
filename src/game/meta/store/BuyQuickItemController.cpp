/*
 * Buys campaign energy in one request. Execute fixes item, gain and price, and
 * NetworkActivitySuccess applies those same values once the server has agreed.
 */
#include "game/meta/store/BuyQuickItemController.h"

#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/events/HubEvents.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

void BuyQuickItemController::Execute()
{
    Super::Execute();
    _itemId = ServedEvent<ItemEvent>().itemId;
    if (_itemId != ItemIdHelper::CAMPAIGN_ENERGY) {
        return;
    }
    const ConstantsConfigModel::Table& constants = _constantModel->constantsById;
    _gain = static_cast<int>(constants.At(ConstantsIdHelper::PVE_ENERGY_BUY_AMOUNT));
    // The constant is a price per unit and the cast drops the fraction: 0.5 times 25 units is
    // 12.5, charged as 12.
    const float cost = constants.At(ConstantsIdHelper::PVE_ENERGY_COST) * static_cast<float>(_gain);
    _price = Price(ItemIdHelper::GOLD, static_cast<int>(cost));
    _params.Clear();
    PushActivity(RouteHelper::HARD_ENERGY);
}

void BuyQuickItemController::NetworkActivitySuccess()
{
    PlayerProgressionModel& player = *_playerProgressionModel;
    // Nothing is deducted before the answer, so a failed request needs no refund here.
    player.RemoveItems(_price.itemId, _price.amount);
    player.AddItems(_itemId, _gain);
    Super::NetworkActivitySuccess();
}

} // namespace Halberd
