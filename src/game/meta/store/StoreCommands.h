#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

class StoreOffer;

/// Buys a store offer that is priced in the game's own currency. A second purchase of the same offer that waits in
/// the queue is dropped.
struct PurchaseUnrealOfferCommand : Command
{
    /// Logs an error for an empty offer, which the handler then ignores.
    explicit PurchaseUnrealOfferCommand(Ref<StoreOffer> offer);

    /// Equal when both have no offer, or offers of the same reference.
    bool operator==(const PurchaseUnrealOfferCommand& other) const;

    Ref<StoreOffer> Offer;
};

/// Buys a store offer for real money: the platform's store takes the payment, then the game server delivers the offer
/// on the store's receipt. The sender marks the purchase under way in IAPModel, and sends no other meanwhile.
struct PurchaseRealMoneyOfferCommand : Command
{
    Ref<StoreOffer> Offer;
};

/// Delivers what the platform's store sold and the game did not deliver, as when the game was closed in between.
struct RestoreRealMoneyPurchasesCommand : Command
{
};

} // namespace Halberd
