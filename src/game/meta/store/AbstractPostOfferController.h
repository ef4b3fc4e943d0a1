#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"

namespace Halberd {

class KPITrackingService;
class StoreOffer;
class TutorialModel;

/// The base of the controllers that buy a store offer. The answer's loot goes into the stock, whole soldiers already
/// owned become tokens, and the store shows what was won.
class AbstractPostOfferController : public NetworkAbstractCommonController
{
    DECLARE_TYPE(AbstractPostOfferController, NetworkAbstractCommonController);

protected:
    void CreationComplete() override;
    void Reset() override;
    void NetworkActivitySuccess() override;
    Ref<NetworkCommonResponseModel> InitializeResponseModel() const override;

    /// The offer of the request under way.
    Ref<StoreOffer> _offer;
    Handle<KPITrackingService> _trackingService;
    Handle<TutorialModel> _tutorialModel;
};

} // namespace Halberd
