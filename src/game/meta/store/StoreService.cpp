/*
 * Builds and compares the commands for purchases in game currency, and sends each one that has an
 * offer to the server as a request.
 */
#include "game/meta/store/StoreService.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/store/StoreOffer.h"
#include "game/net/requests/OfferRequests.h"
#include "game/net/router/Network.h"

namespace Halberd {

PurchaseUnrealOfferCommand::PurchaseUnrealOfferCommand(Ref<StoreOffer> offer) : Offer(std::move(offer))
{
    // Tests the member, as the parameter has been moved from.
    if (!Offer) {
        LiveLogger::LogError("Cannot purchase null offer.");
    }
}

bool PurchaseUnrealOfferCommand::operator==(const PurchaseUnrealOfferCommand& other) const
{
    // Two empty commands are equal, an empty and a filled one are not; neither case reaches the
    // dereference below.
    if (!Offer || !other.Offer) {
        return !Offer && !other.Offer;
    }
    return Offer->reference == other.Offer->reference;
}

void StoreService::OnPurchaseUnrealOffer(const PurchaseUnrealOfferCommand& command)
{
    if (command.Offer) {
        Network::Instance().Send(New<PurchaseUnrealOfferRequest>(command.Offer));
    }
}

} // namespace Halberd
