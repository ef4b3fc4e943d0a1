#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class IAPModel;
class StoreModel;
struct IAPPurchase;

/// Reports each real-money purchase once the game server has delivered it: the store's and the server's ids, the
/// product and its price, the reduction it was sold at, and the player's totals.
class CustomIapTracker final : public AttributedTracker
{
    DECLARE_TYPE(CustomIapTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "player.iap";

    /// What the promotion of an offer that has no former price is worked out from.
    static constexpr float NO_OLD_PRICE = 100;

    CustomIapTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnIAPPurchasedFinished(const IAPPurchase& purchase, int playerLevel);

    Handle<StoreModel> _storeModel;
    Handle<IAPModel> _iapModel;
};

} // namespace Halberd
