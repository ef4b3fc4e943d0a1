#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

struct OfferPurchases;
struct StoreOfferRule;

/// The store's offers from its table, with what the player has left of each, their purchase, and energy for gold.
class StoreRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table);

    /// The store as the login and a pull of the offers give it.
    Json ListOffers();

    /// The offer that the hub advertises; none once the player has bought all that its offer allows.
    std::optional<Json> DescribeBanner();

private:
    /// None yet: a player who lacks something is told so where they tapped.
    Json ProposeOffers();
    Json PurchaseOffer();
    void BuyEnergy();
    Json CountItem();

    Json DescribeOffer(const StoreOfferRule& offer);
    /// What the hub advertises after the first purchase of the offer.
    Json::Array AdvertsAfter(const StoreOfferRule& bought);

    /// What the player has bought of the offer in its current period: an earlier period is forgotten.
    OfferPurchases& PurchasesOf(const StoreOfferRule& offer);
    DateTime PeriodEnd(const StoreOfferRule& offer, const OfferPurchases& purchases) const;
};

} // namespace GameServer
