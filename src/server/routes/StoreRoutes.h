#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

/// The store, which has no offers, and the purchase of energy.
class StoreRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table);

    Json ListOffers();

private:
    Json ProposeOffers();
    void BuyEnergy();
    Json CountItem();
};

} // namespace GameServer
