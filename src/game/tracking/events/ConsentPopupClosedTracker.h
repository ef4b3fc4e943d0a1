#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

/// Reports each time the consent popup has closed: how long it was open and the consents that were kept.
class ConsentPopupClosedTracker final : public AttributedTracker
{
    DECLARE_TYPE(ConsentPopupClosedTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "game.consentpopup";

    std::string Name() const override { return EVENT_NAME; }
    void OnPopupChanged(IPopup& popup) override;
    void Dispose() override {}

private:
    void SendConsentPopupClosedTrackingEvent(IPopup& popup);

    /// Game time in seconds.
    double _lastConsentPopupTime = 0;
};

} // namespace Halberd
