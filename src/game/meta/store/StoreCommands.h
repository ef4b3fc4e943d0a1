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

} // namespace Halberd
