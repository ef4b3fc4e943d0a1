#pragma once

#include "game/helpers/network/RouteHelper.h"
#include "game/net/mocks/TesselMocks.h"
#include "game/net/requests/OfferRequests.h"

namespace Halberd {

/// Draws nothing: a purchase in the tutorial gives every row of the offer's loot tables.
class OfferPurchaseMock final : public LocalTutoPushActivityMock<PurchaseUnrealOfferRequest>
{
    DECLARE_TYPE(OfferPurchaseMock, LocalTutoPushActivityMock<PurchaseUnrealOfferRequest>);

    std::string_view ActivityName() const override { return RouteHelper::STORE_OFFER_PURCHASE; }
    void HandleActivity(PurchaseUnrealOfferRequest& request) override;
};

} // namespace Halberd
