#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"
#include "game/data/store/StoreProduct.h"

namespace Halberd {

class StoreOffer;

/// One real-money purchase that the game server has acknowledged.
struct IAPPurchase
{
    Ref<StoreOffer> Offer;

    /// The platform store's.
    std::string OrderId;

    /// The game server's.
    std::string QorvtransactionId;
};

/// The platform store's products that the real-money offers sell, and the notice of each purchase of one that the
/// game server has acknowledged.
class IAPModel final : public StateModel
{
    DECLARE_TYPE(IAPModel, StateModel);

public:
    /// None for a product that the platform's store did not list.
    Ref<StoreProduct> FindProduct(const std::string& id) const { return products.GetOr(id, nullptr); }

    /// Counts the purchase on this device, then raises PlayerIAPSucceeded with the player's level: the count reads 0
    /// while the first purchase is told, and 1 while the second is.
    void NotifyPurchaseSucceeded(const IAPPurchase& purchase, int playerLevel);

    /// The products stay: they are the platform's, not the player's.
    void Reset() override { isPurchaseInProgress = false; }

    /// By product id.
    OrderedMap<std::string, Ref<StoreProduct>> products;

    /// The culture ("de-DE") in which the platform's store wrote the products' prices.
    std::string productsCulture;

    /// From the tap on a buy button to the game server's answer, or the store's refusal: the buy buttons stay locked.
    bool isPurchaseInProgress = false;

    Signal<const IAPPurchase&, int> PlayerIAPSucceeded;
};

} // namespace Halberd
