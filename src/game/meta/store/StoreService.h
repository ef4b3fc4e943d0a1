#pragma once

#include "framework/game/Service.h"
#include "game/meta/store/StoreCommands.h"

namespace Halberd {

/// Carries out the purchases of offers priced in game currency, through the server.
class StoreService final : public Service
{
    DECLARE_TYPE(StoreService, Service);

public:
    StoreService() { BindCommand(&StoreService::OnPurchaseUnrealOffer); }

private:
    void OnPurchaseUnrealOffer(const PurchaseUnrealOfferCommand& command);
};

} // namespace Halberd
