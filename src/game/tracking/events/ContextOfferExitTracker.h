#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class ContextualOffersModel;
class PlayerProgressionModel;
class StoreModel;

/// Reports the end of each contextual offer, the popup of offers shown when the player lacks a currency: closed, or
/// followed at once by a purchase.
class ContextOfferExitTracker final : public AttributedTracker
{
    DECLARE_TYPE(ContextOfferExitTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "CONTEXT_OFFER_EXIT";

    ContextOfferExitTracker();

    std::string Name() const override { return EVENT_NAME; }
    void OnPopupChanged(IPopup& popup) override;
    void Dispose() override;

private:
    void ContextualOfferClosedHandler() { SendContextualOfferExitEvent("exit"); }
    void SendContextualOfferExitEvent(const char* exit);

    Handle<StoreModel> _storeModel;
    Handle<ContextualOffersModel> _contextualOffersModel;
    Handle<PlayerProgressionModel> _progressionModel;
    bool _previousPopupWasContextualOffer = false;

    /// Game seconds.
    double _currentContextualOfferTime = 0;
};

} // namespace Halberd
