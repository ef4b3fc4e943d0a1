#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

/// The end of the forced tutorial, which the device plays on its own and reports once it is over.
class TutorialRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table);

private:
    /// Brings the player to where the device has them. A repeat, after a lost answer or from a later launch, changes
    /// nothing and answers as the first did.
    Json Complete();

    /// As the device's stand-in for the store grants it: the price, and the most of every row of its loot.
    void CollectOffer(uint32_t reference);
};

} // namespace GameServer
