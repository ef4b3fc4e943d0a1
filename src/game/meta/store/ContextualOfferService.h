#pragma once

#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

class ContextualOffer;
class ContextualOffersModel;
class StoreModel;
class StoreOffer;

/// Shows the contextual offer that has just been stored: one offer in the currency popup or on its store page,
/// several in the contextual offers popup, none as the screen's floating message.
class ContextualOfferService final : public VantorComplientService
{
    DECLARE_TYPE(ContextualOfferService, VantorComplientService);

private:
    void Start() override;
    void Destroy() override;
    void OnCustomTesselReady() override;

    void OnNewOfferToDisplay(ContextualOffer& offer);
    void ProcessSingleOffer(const Ref<StoreOffer>& offer);

    Handle<ContextualOffersModel> _contextualOffersModel;
    Handle<StoreModel> _storeModel;
};

} // namespace Halberd
