#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

class InAppOrders;
struct OfferPurchases;
struct StoreOfferRule;

/// The store's offers from its table, with what the player has left of each, their purchase, and energy for gold.
class StoreRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table, InAppOrders& inAppOrders);

    /// The store as the login and a pull of the offers give it.
    Json ListOffers();

    /// The offer that the hub advertises; none once the player has bought all that its offer allows.
    std::optional<Json> DescribeBanner();

private:
    /// None yet: a player who lacks something is told so where they tapped.
    Json ProposeOffers();
    Json PurchaseOffer();

    /// A real-money offer that the platform's store has sold: its receipt proves it, and it is delivered once.
    Json DeliverInAppOffer(InAppOrders& inAppOrders);

    /// Takes the offer's loot and counts the purchase; the answer tells of both.
    Json Grant(const StoreOfferRule& offer);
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
