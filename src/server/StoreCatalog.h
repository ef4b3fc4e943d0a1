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
    uint32_t currency = 0;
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

    /// Names by category id.
    OrderedMap<std::string, std::string> categories;
    std::vector<StoreOfferRule> offers;
    std::optional<StoreBannerRule> banner;
};

} // namespace GameServer
