/*
 * Settles a tutorial purchase on the device by opening the loot tables that the offer refers to.
 * HandleActivity builds one response, OpenTable adds a reward list to it for each table and
 * gathers bonus tokens across them, and the answers are then dispatched, bonus first. Both
 * commands point to the same request.
 */
#include "game/net/mocks/OfferPurchaseMock.h"

#include "game/data/answers/CommonResponses.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/network/Desync.h"
#include "game/net/answers/CommonResponseCommands.h"

namespace Halberd {

namespace {

void AddQuantity(OrderedMap<uint32_t, int>& quantities, uint32_t itemId, int quantity)
{
    quantities.Set(itemId, quantities.GetOr(itemId, 0) + quantity);
}

/// A whole soldier comes with the tokens that unlock that soldier.
void AddTokensOfWholeSoldier(uint32_t itemId, OrderedMap<uint32_t, int>& bonusItems)
{
    const ItemsConfigModel& items = *GameAccessor::GetModel<ItemsConfigModel>();
    const SoldiersConfigModel& soldiers = *GameAccessor::GetModel<SoldiersConfigModel>();
    // The map leads from soldier to item, so the way back takes a scan. An item that is no whole
    // soldier matches nothing and adds no tokens.
    for (const auto& [soldierId, fullTokenId] : items.fulltokenIdsBySoldierId) {
        if (fullTokenId == itemId) {
            const uint32_t tierId = GetValueOrDesync(soldiers.soldiersById, soldierId)->tierId;
            const TierConfig& tier = GetValueOrDesync(soldiers.tiersById, tierId);
            AddQuantity(bonusItems, GetValueOrDesync(items.tokenIdsBySoldierId, soldierId),
                        GetValueOrDesync(tier.tokens, tier.startRank));
            return;
        }
    }
}

/// A nested table gives its rows, one level deep.
void OpenTable(uint32_t tableId, NetworkOfferPurchaseResponse& response)
{
    const auto& rowsByTable = GameAccessor::GetModel<LootTablesConfigModel>()->tableIdCrcToLootTableItemList;
    RewardList loot;
    for (const LootTableItemListLite& row : GetValueOrDesync(rowsByTable, tableId)) {
        // The first rarity other than 0, across all the offer's tables, becomes the sequence: rows
        // of 0, 3 and 5 give 3.
        if (response.sequence == 0) {
            response.sequence = row.rarity;
        }
        // When the row's item id is itself a table id, that table's rows are granted in place of
        // the row. Otherwise the fallback list holds just the row, so both cases share one loop.
        for (const LootTableItemListLite& granted : rowsByTable.GetOr(row.itemId, {row})) {
            AddTokensOfWholeSoldier(granted.itemId, response.bonusItems);
            // Quantities add up within one table: rows of 2 and 3 of an item give 5. The next
            // table starts a new list.
            AddQuantity(loot.rewards, granted.itemId, granted.maxQuantity);
        }
    }
    response.loots.push_back(std::move(loot));
}

} // namespace

void OfferPurchaseMock::HandleActivity(PurchaseUnrealOfferRequest& request)
{
    const auto response = New<NetworkOfferPurchaseResponse>();
    response->updatedPrice = request.purchasedOffer->price;
    for (const uint32_t tableId : request.purchasedOffer->lootReferences) {
        OpenTable(tableId, *response);
    }

    // The bonus items go out in an answer of their own and also remain in the common response.
    if (!response->bonusItems.IsEmpty()) {
        const auto bonus = New<NetworkBonusItemsResponse>();
        bonus->bonusItems = response->bonusItems;
        Dispatch(TriggerNetworkBonusItemsResponseCommand{.response = bonus, .request = &request});
    }
    Dispatch(TriggerNetworkCommonResponseCommand{.response = response, .request = &request});
}

} // namespace Halberd
