#pragma once

#include "base/json/Json.h"
#include "server/Namespace.h"

namespace GameServer {

/// One offer of the store as its table gives it.
struct StoreOfferRule
{
    uint32_t reference = 0;
    std::string identifier;
    std::string category;

    /// None for an offer sold for real money, as its `product`, at the platform store's price.
    uint32_t currency = 0;
    std::string product;
    std::string oldProduct;
    int price = 0;
    int oldPrice = 0;
    uint32_t lootTable = 0;

    /// Purchases in a period, or 0 for no limit. The period is `refreshHours` long, or lasts for ever when 0.
    int limit = 0;
    int refreshHours = 0;
    int priority = 0;
    bool endsDaily = false;

    std::string nameKey;
    std::string descriptionKey;
    std::string image;
    std::string borderColor;
    std::string tag;
};

/// A product of the platform's store, which the server stands in for.
struct StoreProductRule
{
    std::string id;
    std::string type;
    std::string itemType;
    std::string tier;
    float price = 0;

    /// ISO 4217.
    std::string currency;
    std::string title;
    std::string description;
};

/// What the store proposes to a player who lacks something.
struct ContextualOfferRule
{
    /// Where the store button leads: to the first offer, or to its category.
    enum class Button
    {
        OFFER = 1,
        CATEGORY = 2,
    };

    int trigger = 0;
    /// One or two, in order.
    std::vector<uint32_t> offers;
    std::string descriptionKey;
    Button button = Button::OFFER;
};

/// An advert that follows the first purchase of an offer.
struct StoreAdvertRule
{
    // Where and when an advert shows: in the hub, as soon as the player is there.
    static constexpr uint32_t AT_HUB = 1;
    static constexpr uint32_t AT_ONCE = 0;

    std::string name;
    uint32_t after = 0;
    std::string titleKey;
    std::string descriptionKey;
    /// One or two, in order.
    std::vector<uint32_t> offers;
    std::string background;
    std::string itemImage;
};

/// The offer that the hub advertises.
struct StoreBannerRule
{
    uint32_t offer = 0;
    std::string titleKey;
    std::string icon;
};

/// The store's categories and offers, read from the store's table.
struct StoreCatalog
{
    /// Throws when a row is malformed.
    static StoreCatalog Read(const Json& file);

    const StoreOfferRule* Find(uint32_t reference) const;
    const StoreOfferRule* FindByProduct(std::string_view productId) const;
    const StoreProductRule* FindProduct(std::string_view id) const;
    const ContextualOfferRule* FindContextual(int trigger) const;

    /// Names by category id.
    OrderedMap<std::string, std::string> categories;
    std::vector<StoreOfferRule> offers;
    std::vector<StoreProductRule> products;
    std::vector<ContextualOfferRule> contextualOffers;
    std::vector<StoreAdvertRule> adverts;
    std::optional<StoreBannerRule> banner;
};

} // namespace GameServer
