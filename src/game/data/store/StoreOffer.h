#pragma once

#include "base/types/Type.h"
#include "game/data/items/AttemptRefreshKind.h"
#include "game/data/loot/QuantityRange.h"
#include "game/data/store/StoreProduct.h"

namespace Halberd {

class DateModel;
class IAPModel;
class LootTable;
class LootTablesConfigModel;
class PlayerProgressionModel;
class StoreModel;

enum class StoreOfferTypeEnum : uint32_t
{
    PERMANENT = 1,
    TEMPORARY = 2,
    GACHA = 3,
};
ENUM_NAMES(StoreOfferTypeEnum, PERMANENT, TEMPORARY, GACHA)

/// A soldier who is pictured on an offer.
struct StoreSoldierInfoConfig
{
    static void Describe(TypeBuilder<StoreSoldierInfoConfig>& type);

    int position = 0;
    uint32_t soldierReference = 0;
    bool showRank = false;
    int rank = 0;
};

/// What a gacha says of one of its rarities.
struct GachaRarityData
{
    static void Describe(TypeBuilder<GachaRarityData>& type);

    std::string title;
    std::string description;
};

/// One thing that the store sells: a pack, a deal of limited time or stock, or a gacha.
class StoreOffer final : public Object
{
    DECLARE_TYPE(StoreOffer, Object);

public:
    static constexpr uint32_t RULE_NEXT_HIGHER = 1;
    static constexpr uint32_t RULE_DYNAMIC_AMOUNT = 2;

    /// An offer ends this much early, so that no purchase reaches the server too late.
    static constexpr int TIME_EXPIRATION_SECURITY_IN_SECONDS = 30;

    /// Days.
    static constexpr int LONG_OFFER_DELAY = 100;

    static void Describe(TypeBuilder<StoreOffer>& type);

    /// Prepares an offer that has just arrived: a real-money one is bound to the platform's products of its pack names.
    /// Unless it is a `dynamicSale`, it forgets the terms of one.
    void Initialize(const IAPModel& iapModel, const StoreModel& storeModel,
                    const LootTablesConfigModel& lootTablesConfig, bool dynamicSale);

    bool IsGacha() const { return type == StoreOfferTypeEnum::GACHA; }
    bool IsAttemptRefreshOffer() const { return attemptKind != AttemptRefreshKind::NONE; }
    bool IsDynamicSale() const { return !dynamicSaleId.empty(); }
    bool IsDynamicItem() const { return rule == RULE_DYNAMIC_AMOUNT; }

    /// For real money, the product's price, or 0 without one.
    float GetPrice() const;

    /// For real money, the product's own text, or the price and "€" when the store gave none, or "??" without a
    /// product.
    std::string GetFormattedPrice() const;
    bool HasOldPrice() const { return oldPrice != 0 || oldProduct != nullptr; }
    float GetOldPrice() const;
    std::string GetOldFormattedPrice() const;

    /// Whether the player holds `price` of the currency.
    bool CanPay(const PlayerProgressionModel& player) const;

    /// Of the main item. For all three, a missing loot table counts as an empty one.
    int GetQuantity(const LootTablesConfigModel& lootTablesConfig) const;
    int GetQuantityBonus(const LootTablesConfigModel& lootTablesConfig) const;
    bool HasItem(uint32_t itemId, const LootTablesConfigModel& lootTablesConfig) const;

    bool IsVisible(const PlayerProgressionModel& player) const;
    bool IsOutOfStock() const { return quantity != 0 && stock == 0; }

    /// Seconds. Always 1 for an offer without an end date.
    int TimeLeft(const DateModel& dateModel) const;
    bool IsExpired(const DateModel& dateModel) const { return TimeLeft(dateModel) < 1; }
    bool IsLongTimeOffer(const DateModel& dateModel) const;

    bool IsFreeGacha() const { return IsGacha() && freeStack > 0; }
    bool CanClaimFreeGacha() const { return IsFreeGacha() && freeCurrentStack > 0; }
    bool IsGachaClaimAtMax() const { return IsFreeGacha() && freeCurrentStack == freeStack; }

    bool IsFreeItemGacha() const { return freeItem != 0; }
    bool CanClaimFreeItemGacha(const PlayerProgressionModel& player) const;

    /// How many openings the player's keys pay for.
    int GetFreeItemCurrentStack(const PlayerProgressionModel& player) const;

    bool HasBorder() const { return !borderColor.empty(); }
    bool HasBorderEffect() const { return !borderEffect.empty(); }
    bool HasTileEffect() const { return !tileEffect.empty(); }
    bool UseSmallImage() const { return sizeItemImg != LARGE_IMAGE; }

    /// By this, analytics tie the views of an offer to its purchase.
    std::string GetOfferEcoTransactionId() const;
    std::string LogString(const StoreModel& storeModel) const;

    /// Unique in the store.
    uint32_t reference = 0;

    /// For logs and analytics. Messages of the day name an offer by its `identifier`.
    std::string name;
    std::string identifier;
    std::string priorityId;
    uint32_t priorityNumber = 0;

    StoreOfferTypeEnum type{};
    bool visibility = false;

    /// The highest comes first.
    int orderPriority = 0;

    /// Keys of the store's `categories` and `tags`.
    std::optional<std::string> category;
    std::vector<std::string> tags;

    /// The item that is paid.
    uint32_t currencyType = 0;
    uint32_t price = 0;
    uint32_t oldPrice = 0;
    bool isRealMoney = false;

    /// Of a real-money offer: the platform store's product that it sells, and the one of the price it replaces.
    std::string packName;
    std::string oldPackName;

    /// Under RULE_DYNAMIC_AMOUNT the offer sells `amount` for `totalPrice`.
    uint32_t rule = 0;
    uint32_t amount = 0;
    float totalPrice = 1;
    std::string dynamicSaleId;

    /// The loot tables of the contents, the main one first.
    std::vector<uint32_t> lootReferences;
    uint32_t lootReference = 0;

    /// The first-purchase bonus still applies.
    bool firstBuy = false;

    /// The purchase limit, or 0, and what is left of it. It refills every `refreshValue` hours, next at `stockRefresh`.
    uint32_t quantity = 0;
    uint32_t stock = 0;
    uint32_t refreshValue = 0;
    std::string stockRefresh;

    /// In server time if it is global, else in the player's time zone.
    std::string endDate;
    bool isTimeZoneGlobal = false;

    std::string nameKey;
    std::string subtitleKey;
    std::string descKey;
    std::string dropGuarantee;
    std::vector<GachaRarityData> rarityTexts;

    /// The tile's pictures and decoration.
    std::string visualBgImg;
    std::string visualItemImg;
    std::string visualItemImgAdditional;
    int sizeItemImg = 0;
    std::string borderColor;
    std::string borderEffect;
    std::string tileEffect;

    /// The expanded view's.
    std::string visualExpBgImg;
    std::string visualExpItemImg;
    std::string parrallaxImg1;
    std::string parrallaxImg2;
    std::string parrallaxImg3;
    std::vector<StoreSoldierInfoConfig> soldiersInfo;

    /// A free opening is banked every `freeHours`, next at `freeNext`, up to `freeStack` of them.
    int freeStack = 0;
    int freeCurrentStack = 0;
    int freeHours = 0;
    std::string freeNext;

    /// The key that pays for an opening in place of the currency, or 0.
    uint32_t freeItem = 0;
    int freeItemCost = 0;

    // The rest is set on the device.
    bool isContextualOffer = false;
    float softCurrencyToHCModifier = 1;
    AttemptRefreshKind attemptKind = AttemptRefreshKind::NONE;
    uint32_t attemptRefreshMissionId = 0;

    /// The platform store's records of `packName` and `oldPackName`, once it has listed them.
    Ref<StoreProduct> product;
    Ref<StoreProduct> oldProduct;

    /// A gacha's contents, by rarity index and item.
    OrderedMap<int, OrderedMap<uint32_t, QuantityRange>> categoryIndexToSingleRewards;

private:
    static constexpr int LARGE_IMAGE = 2;

    const LootTable* FindMainTable(const LootTablesConfigModel& lootTablesConfig) const;
    void GroupByRarity(const LootTable& table);
};

} // namespace Halberd
