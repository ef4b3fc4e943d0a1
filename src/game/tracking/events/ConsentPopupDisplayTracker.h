#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

/// Reports each time the consent popup is shown, and whether it was opened from the settings.
class ConsentPopupDisplayTracker final : public AttributedTracker
{
    DECLARE_TYPE(ConsentPopupDisplayTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "game.consentpopup_display";

    std::string Name() const override { return EVENT_NAME; }
    void OnPopupChanged(IPopup& popup) override;
    void Dispose() override {}
};

} // namespace Halberd
