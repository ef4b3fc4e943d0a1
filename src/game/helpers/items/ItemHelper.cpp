/*
 * Finds items among the ordinary ones and the gear, and answers questions about caps, payment and
 * order. GetItem feeds the sort, which compares what it finds. CanAffordOfferWithToken is the
 * shared payment test behind both searches, over a list of offers and over the store's gachas.
 */
#include "game/helpers/items/ItemHelper.h"

#include "base/containers/Lists.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/helpers/ids/ItemIdHelper.h"

namespace Halberd::ItemHelper {

Ref<ItemConfig> GetItem(uint32_t itemId, const ItemsConfigModel& items, const GearsConfigModel& gears)
{
    // Ordinary items win if an id is in both maps; gear is only the fallback.
    const Ref<ItemConfig>* item = items.itemsById.Find(itemId);
    return item ? *item : gears.gearItemsById.GetOr(itemId, nullptr);
}

int GetItemCap(const PlayerProgressionModel& player, const ItemsConfigModel& items, uint32_t itemId)
{
    // A cap by level settles the matter, even where the refill rule would give another value.
    if (const std::vector<int>* capsByLevel = player.itemIdToPlayerLevelCap.Find(itemId)) {
        return At(*capsByLevel, player.playerLevel);
    }
    // A rule whose maxValue is UNSET_INT counts as no rule, so the item has no limit.
    const ItemRefreshConfig* rule = items.itemRefreshesById.Find(itemId);
    return rule && rule->maxValue != UNSET_INT ? rule->maxValue : std::numeric_limits<int>::max();
}

bool CanAffordOfferWithToken(const StoreOffer& offer, const PlayerProgressionModel& player)
{
    const bool isMoney = offer.currencyType == ItemIdHelper::CASH || offer.currencyType == ItemIdHelper::GOLD;
    return !isMoney && !offer.isRealMoney && offer.CanPay(player);
}

bool CanAffordAnyOffer(const std::vector<Ref<StoreOffer>>& offers, const PlayerProgressionModel& player)
{
    return std::ranges::any_of(offers,
                               [&](const Ref<StoreOffer>& offer) { return CanAffordOfferWithToken(*offer, player); });
}

bool CanClaimAnyGacha(const StoreModel& store, const PlayerProgressionModel& player, std::string_view category)
{
    return std::ranges::any_of(store.gachas, [&](const Ref<StoreOffer>& gacha) {
        // Only a gacha with a non-empty category that starts differently is passed over. For "2",
        // a gacha of "201" counts and one of "101" does not.
        if (gacha->category && !gacha->category->empty() && !gacha->category->starts_with(category)) {
            return false;
        }
        return CanAffordOfferWithToken(*gacha, player) || gacha->CanClaimFreeGacha() ||
               gacha->CanClaimFreeItemGacha(player);
    });
}

std::weak_ordering SortRewards(uint32_t x, uint32_t y, const ItemsConfigModel& items, const GearsConfigModel& gears)
{
    const Ref<ItemConfig> itemX = GetItem(x, items, gears);
    const Ref<ItemConfig> itemY = GetItem(y, items, gears);
    return std::tie(itemX->type, itemX->referenceId) <=> std::tie(itemY->type, itemY->referenceId);
}

} // namespace Halberd::ItemHelper
