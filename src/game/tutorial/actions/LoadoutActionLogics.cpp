/*
 * Writes soldiers and orders into the campaign loadout that the tutorial uses. Both actions first
 * make sure that the loadout exists, then build a complete new value and hand it to the
 * progression model in one call.
 */
#include "game/tutorial/actions/LoadoutActionLogics.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/orders/OrderType.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"

#include <algorithm>

namespace Halberd {

PlayerProgressionModel& LoadoutLogicBase::Progression()
{
    if (!_playerProgressionModel) {
        _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    }
    return *_playerProgressionModel;
}

Ref<PlayerLoadout> LoadoutLogicBase::GetOrCreateTutorialLoadout()
{
    PlayerProgressionModel& progression = Progression();
    if (progression.HasPlayerLoadout(GameMode::CAMPAIGN, CAMPAIGN_ID)) {
        return progression.RetrievePlayerLoadout(GameMode::CAMPAIGN, CAMPAIGN_ID);
    }
    const Ref<PlayerLoadout> loadout = progression.GetPlayerLoadout(GameMode::CAMPAIGN, CAMPAIGN_ID, 0);
    // Tactics are set up just for a loadout made here; one that already existed was returned above
    // and keeps its own.
    loadout->InitTactics(progression.orderRankUnlocked, GameAccessor::GetModel<OrdersConfigModel>()->ordersById);
    return loadout;
}

void AddSoldierToLoadoutLogic::Proceed()
{
    const Ref<PlayerLoadout> loadout = GetOrCreateTutorialLoadout();
    // Edited as a copy and handed back through SetLoadoutSoldiersData, so the model makes the
    // change itself.
    OrderedMap<int, uint32_t> soldiers = loadout->selectedSoldierByGridIndex;
    const uint32_t soldierId = Config().value;
    const std::vector<uint32_t> placed = soldiers.Values();
    // An empty map is treated apart because max below needs at least one slot.
    if (soldiers.IsEmpty()) {
        soldiers.Set(0, soldierId);
    } else if (std::ranges::find(placed, soldierId) == placed.end()) {
        const std::vector<int> slots = soldiers.Keys();
        // Goes behind the highest slot and does not fill gaps: with slots 0 and 2 taken, the
        // soldier gets slot 3.
        soldiers.Set(std::ranges::max(slots) + 1, soldierId);
    }
    Progression().SetLoadoutSoldiersData(GameMode::CAMPAIGN, CAMPAIGN_ID, std::move(soldiers));
}

void SetOrdersInLoadoutLogic::Proceed()
{
    // The result is not needed; the call creates a missing loadout, with its tactics, before order
    // ids are written to it.
    GetOrCreateTutorialLoadout();
    PlayerProgressionModel::Ids orderIds;
    for (const std::string& piece : Strings::Split(Config().valueString, ',')) {
        const std::string name = Unicode::ToUpper(Strings::Trim(piece));
        const std::optional<OrderType> order = TryParseEnum<OrderType>(name);
        if (!order) {
            // The loadout stays as it was; the action still reports, so that the chain is not held for good.
            LiveLogger::LogError("Tutorial action of " + Config().chainReference + " names no order " + name);
            return;
        }
        // Ids are gathered first and written after the loop, so one unknown name leaves the
        // earlier ones unwritten too.
        orderIds.push_back(static_cast<uint32_t>(*order));
    }
    Progression().SetLoadoutOrderIds(GameMode::CAMPAIGN, CAMPAIGN_ID, std::move(orderIds), 0);
}

} // namespace Halberd
