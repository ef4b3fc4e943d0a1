/*
 * Works out what an offer costs, what it contains and whether the player can see, pay for or claim
 * it. Initialize comes first: it binds the products that the real-money prices are read from,
 * groups a gacha's rewards by rarity and clears old sale terms. The other methods change nothing
 * in the offer. They take the player, the loot tables or the clock as arguments, so their answers
 * follow the state of those models at the moment of the call.
 */
#include "game/data/store/StoreOffer.h"

#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "game/data/SyncMarks.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/helpers/ids/RarityIdHelper.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Halberd {

namespace {

// Gives "id/name", with "null" as the name of an id that the store does not list.
std::string CategoryText(const StoreOffer& offer, const StoreModel& storeModel)
{
    const std::string id = offer.category.value_or("");
    return id + "/" + storeModel.categories.GetOr(id, "null");
}

// Writes the ids, then the names in the same order. An unknown tag adds an empty name, so that the
// two lists still line up.
std::string TagsText(const StoreOffer& offer, const StoreModel& storeModel)
{
    std::vector<std::string> names;
    for (const std::string& tag : offer.tags) {
        names.push_back(storeModel.tags.GetOr(tag, ""));
    }
    return fmt::format("[{}][{}]", fmt::join(offer.tags, ", "), fmt::join(names, ", "));
}

std::string RealMoneyText(const StoreProduct* product)
{
    if (!product) {
        return "??";
    }
    return product->formattedPrice.value_or(Numbers::ToText(product->price) + "€");
}

} // namespace

void StoreSoldierInfoConfig::Describe(TypeBuilder<StoreSoldierInfoConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("position", &StoreSoldierInfoConfig::position);
    type.Field("soldierReference", &StoreSoldierInfoConfig::soldierReference);
    type.Field("showRank", &StoreSoldierInfoConfig::showRank);
    type.Field("rank", &StoreSoldierInfoConfig::rank);
}

void GachaRarityData::Describe(TypeBuilder<GachaRarityData>& type)
{
    type.Mark(SyncProperty());
    type.Field("title", &GachaRarityData::title);
    type.Field("description", &GachaRarityData::description);
}

// The bound products and the rarity groups are not registered, because Initialize derives them on
// the device. The sale terms are registered, but Initialize resets them unless told that a dynamic
// sale is running.
void StoreOffer::Describe(TypeBuilder<StoreOffer>& type)
{
    type.Mark(SyncProperty());
    type.Field("reference", &StoreOffer::reference);
    type.Field("name", &StoreOffer::name);
    type.Field("identifier", &StoreOffer::identifier);
    type.Field("priorityId", &StoreOffer::priorityId);
    type.Field("priorityNumber", &StoreOffer::priorityNumber);
    type.Field("type", &StoreOffer::type);
    type.Field("visibility", &StoreOffer::visibility);
    type.Field("orderPriority", &StoreOffer::orderPriority);
    type.Field("category", &StoreOffer::category);
    type.Field("tags", &StoreOffer::tags);
    type.Field("currencyType", &StoreOffer::currencyType);
    type.Field("price", &StoreOffer::price);
    type.Field("oldPrice", &StoreOffer::oldPrice);
    type.Field("isRealMoney", &StoreOffer::isRealMoney);
    type.Field("packName", &StoreOffer::packName);
    type.Field("oldPackName", &StoreOffer::oldPackName);
    type.Field("rule", &StoreOffer::rule);
    type.Field("amount", &StoreOffer::amount);
    type.Field("totalPrice", &StoreOffer::totalPrice);
    type.Field("dynamicSaleId", &StoreOffer::dynamicSaleId);
    type.Field("lootReferences", &StoreOffer::lootReferences);
    type.Field("lootReference", &StoreOffer::lootReference);
    type.Field("firstBuy", &StoreOffer::firstBuy);
    type.Field("quantity", &StoreOffer::quantity);
    type.Field("stock", &StoreOffer::stock);
    type.Field("refreshValue", &StoreOffer::refreshValue);
    type.Field("stockRefresh", &StoreOffer::stockRefresh);
    type.Field("endDate", &StoreOffer::endDate);
    type.Field("isTimeZoneGlobal", &StoreOffer::isTimeZoneGlobal);
    type.Field("nameKey", &StoreOffer::nameKey);
    type.Field("subtitleKey", &StoreOffer::subtitleKey);
    type.Field("descKey", &StoreOffer::descKey);
    type.Field("dropGuarantee", &StoreOffer::dropGuarantee);
    type.Field("rarityTexts", &StoreOffer::rarityTexts);
    type.Field("visualBgImg", &StoreOffer::visualBgImg);
    type.Field("visualItemImg", &StoreOffer::visualItemImg);
    type.Field("visualItemImgAdditional", &StoreOffer::visualItemImgAdditional);
    type.Field("sizeItemImg", &StoreOffer::sizeItemImg);
    type.Field("borderColor", &StoreOffer::borderColor);
    type.Field("borderEffect", &StoreOffer::borderEffect);
    type.Field("tileEffect", &StoreOffer::tileEffect);
    type.Field("visualExpBgImg", &StoreOffer::visualExpBgImg);
    type.Field("visualExpItemImg", &StoreOffer::visualExpItemImg);
    type.Field("parrallaxImg1", &StoreOffer::parrallaxImg1);
    type.Field("parrallaxImg2", &StoreOffer::parrallaxImg2);
    type.Field("parrallaxImg3", &StoreOffer::parrallaxImg3);
    type.Field("soldiersInfo", &StoreOffer::soldiersInfo);
    type.Field("freeStack", &StoreOffer::freeStack);
    type.Field("freeCurrentStack", &StoreOffer::freeCurrentStack);
    type.Field("freeHours", &StoreOffer::freeHours);
    type.Field("freeNext", &StoreOffer::freeNext);
    type.Field("freeItem", &StoreOffer::freeItem);
    type.Field("freeItemCost", &StoreOffer::freeItemCost);
}

void StoreOffer::Initialize(const IAPModel& iapModel, const StoreModel& storeModel,
                            const LootTablesConfigModel& lootTablesConfig, bool dynamicSale)
{
    if (isRealMoney) {
        product = iapModel.FindProduct(packName);
        // An empty old pack name also drops a product bound earlier, so that HasOldPrice does not
        // report a stale one.
        oldProduct = oldPackName.empty() ? nullptr : iapModel.FindProduct(oldPackName);
        // An unverified product stays bound and still supplies the price; it is just logged.
        if (product && !product->verified) {
            LiveLogger::LogWarning(
                fmt::format("The device's store does not know the product of {}: {}", name, product->ToString()));
        }
    }

    if (IsGacha()) {
        // GroupByRarity merges into what is already there, so without this a second Initialize
        // would keep ranges from the previous contents.
        categoryIndexToSingleRewards.Clear();
        for (const uint32_t tableId : lootReferences) {
            if (const LootTable* table = lootTablesConfig.FindTable(tableId)) {
                GroupByRarity(*table);
            } else {
                // A missing table costs the gacha that table's rewards; the remaining tables are
                // still grouped.
                LiveLogger::LogWarning(
                    fmt::format("Cannot find lootReferences({}) for offer:{}", tableId, LogString(storeModel)));
            }
        }
    }

    // Back to the defaults, which makes IsDynamicSale false. `rule` is kept, so an offer under
    // RULE_DYNAMIC_AMOUNT then has a price of 1 and a quantity of 0 until sale terms are set.
    if (!dynamicSale) {
        dynamicSaleId.clear();
        totalPrice = 1;
        amount = 0;
    }
}

// Merges a table's single rewards into the groups, with one range for an item within a rarity. If
// two tables give the same item as 1 to 3 and as 2 to 5, the entry becomes 1 to 5. A reward whose
// rarity has no index is skipped.
void StoreOffer::GroupByRarity(const LootTable& table)
{
    for (const Ref<LootReward>& reward : table.singleLootRewards) {
        if (const int* rarityIndex = RarityIdHelper::RarityIdToIndex().Find(reward->rarity)) {
            auto& ranges = categoryIndexToSingleRewards.GetOrAdd(*rarityIndex);
            const QuantityRange range{reward->minQuantity, reward->maxQuantity};
            // For an item seen for the first time, GetOr hands back `range` itself, and the union
            // leaves it unchanged.
            ranges.Set(reward->itemId, range.Union(ranges.GetOr(reward->itemId, range)));
        }
    }
}

// Real money is tested first, so `rule` has no effect on such an offer. Otherwise a dynamic item
// costs `totalPrice` and the rest cost `price`.
float StoreOffer::GetPrice() const
{
    if (isRealMoney) {
        return product ? product->price : 0;
    }
    return IsDynamicItem() ? totalPrice : static_cast<float>(price);
}

// Chooses its source in the same order as GetPrice, so the text and the number describe the same
// price.
std::string StoreOffer::GetFormattedPrice() const
{
    if (isRealMoney) {
        return RealMoneyText(product.Get());
    }
    return IsDynamicItem() ? Numbers::ToText(totalPrice) : std::to_string(price);
}

// A dynamic item has no case of its own here: outside real money the old price is the `oldPrice`
// field. For real money that field is ignored, and 0 means that no old product is bound.
float StoreOffer::GetOldPrice() const
{
    if (isRealMoney) {
        return oldProduct ? oldProduct->price : 0;
    }
    return static_cast<float>(oldPrice);
}

std::string StoreOffer::GetOldFormattedPrice() const
{
    return isRealMoney ? RealMoneyText(oldProduct.Get()) : std::to_string(oldPrice);
}

bool StoreOffer::CanPay(const PlayerProgressionModel& player) const
{
    // Compares by value even if one side is signed and the other is not, so a negative quantity
    // could not pass as a huge one.
    return std::cmp_greater_equal(player.GetItemQuantity(currencyType), price);
}

// Null both for an offer without loot tables and for a main table that cannot be found, so callers
// must test the result.
const LootTable* StoreOffer::FindMainTable(const LootTablesConfigModel& lootTablesConfig) const
{
    return lootReferences.empty() ? nullptr : lootTablesConfig.FindTable(lootReferences.front());
}

// A dynamic item gives its `amount`. Otherwise it is the upper end of the first single reward in
// the main table: a reward of 5 to 10 counts as 10. Without such a reward it is 0.
int StoreOffer::GetQuantity(const LootTablesConfigModel& lootTablesConfig) const
{
    if (IsDynamicItem()) {
        return static_cast<int>(amount);
    }
    const LootTable* table = FindMainTable(lootTablesConfig);
    return table && !table->singleLootRewards.empty() ? table->singleLootRewards.front()->maxQuantity : 0;
}

int StoreOffer::GetQuantityBonus(const LootTablesConfigModel& lootTablesConfig) const
{
    // The bonus is given for an offer with exactly one table, and below for a table with exactly
    // one single reward, so that the number can belong to one item.
    if (IsDynamicItem() || !firstBuy || lootReferences.size() != 1) {
        return 0;
    }
    const LootTable* table = FindMainTable(lootTablesConfig);
    return table && table->singleLootRewards.size() == 1 ? table->singleLootRewards.front()->firstDropQuantity : 0;
}

bool StoreOffer::HasItem(uint32_t itemId, const LootTablesConfigModel& lootTablesConfig) const
{
    // Id 0 stands for no item and is not searched for. The search covers the whole list of tables,
    // not just the main one.
    return itemId != 0 && std::ranges::any_of(lootReferences, [&](uint32_t tableId) {
               const LootTable* table = lootTablesConfig.FindTable(tableId);
               return table && table->HasItem(itemId);
           });
}

bool StoreOffer::IsVisible(const PlayerProgressionModel& player) const
{
    // An offer in the intel exchange also needs a player who can pay. An offer without a category
    // compares as different from that id, so `visibility` alone decides.
    return visibility && (category != StoreCategoryIdHelper::INTEL_EXCHANGE_ID || CanPay(player));
}

int StoreOffer::TimeLeft(const DateModel& dateModel) const
{
    const std::optional<DateTime> end = DateTime::TryParse(endDate);
    // A text that does not parse ends here too. The 1 is the smallest value that IsExpired does
    // not treat as expired.
    if (!end) {
        return 1;
    }

    // The clock is read in the zone that `endDate` is written in; mixing the two would shift the
    // result by the player's offset.
    const int seconds = (*end - dateModel.GetCurrentDateTime(isTimeZoneGlobal)).WholeSeconds();
    constexpr int LOWEST = std::numeric_limits<int>::min() + TIME_EXPIRATION_SECURITY_IN_SECONDS;
    // The margin makes 90 seconds left count as 60, 31 as 1 and 30 as 0, which is expired. Raising
    // the value to LOWEST first keeps the subtraction from overflowing for an end far in the past.
    return std::max(seconds, LOWEST) - TIME_EXPIRATION_SECURITY_IN_SECONDS;
}

bool StoreOffer::IsLongTimeOffer(const DateModel& dateModel) const
{
    // Exactly 100 days is not enough. An offer without an end date has 1 second by TimeLeft, so it
    // is not a long one.
    return TimeSpan::FromSeconds(TimeLeft(dateModel)).Days() > LONG_OFFER_DELAY;
}

bool StoreOffer::CanClaimFreeItemGacha(const PlayerProgressionModel& player) const
{
    return IsFreeItemGacha() && player.GetItemQuantity(freeItem) >= freeItemCost;
}

int StoreOffer::GetFreeItemCurrentStack(const PlayerProgressionModel& player) const
{
    // Integer division drops the keys left over: 7 keys at a cost of 3 give 2 openings. The test
    // for a zero cost prevents a division by zero.
    return IsFreeItemGacha() && freeItemCost != 0 ? player.GetItemQuantity(freeItem) / freeItemCost : 0;
}

// The time is part of the id, so a later call for the same offer can give another one. StoreModel
// keeps the result in `currentTransactionId` for that reason: reuse it there rather than asking
// again.
std::string StoreOffer::GetOfferEcoTransactionId() const
{
    return fmt::format("{}_{}", reference, Numbers::ToText(Time::Now()));
}

std::string StoreOffer::LogString(const StoreModel& storeModel) const
{
    std::vector<std::string> lines;
    // The label brings the opening bracket and this adds the closing one, as in "[type:3/GACHA]".
    const auto add = [&](std::string_view label, const auto& value) {
        lines.push_back(fmt::format("{}{}]", label, value));
    };

    add("[name:", name);
    add("[type:", fmt::format("{}/{}", static_cast<uint32_t>(type), EnumName(type)));
    add("[identifier:", identifier);
    add("[currencyType:", currencyType);
    add("[price:", price);
    if (HasOldPrice()) {
        add("[oldPrice: ", oldPrice);
    }
    add("[lootReferences:", fmt::format("[{}]", fmt::join(lootReferences, ",")));
    if (IsGacha()) {
        // A gacha gets an empty line in place of its category.
        lines.emplace_back();
    } else {
        add("[category:", CategoryText(*this, storeModel));
    }
    add("[image:", visualItemImg);
    add("[expandedImage:", visualExpItemImg);
    add("[nameKey:", nameKey);
    add("[subtitleKey:", subtitleKey);
    add("[descKey:", descKey);
    add("[stock:", stock);
    add("[quantity:", quantity);
    add("[stockRefresh:", stockRefresh);
    add("[reference:", reference);
    add("[dropGuarantee:", dropGuarantee);
    add("[priorityId:", priorityId);
    add("[prioripriorityNumbertyId:", priorityNumber);
    add("[tags:", TagsText(*this, storeModel));
    if (isRealMoney) {
        add("[packName:", packName);
        // "null" here means that Initialize found no product for the pack name or has not run yet.
        add("[product:", product ? product->ToString() : "null");
    }
    return Strings::Join(lines, "\n");
}

} // namespace Halberd
