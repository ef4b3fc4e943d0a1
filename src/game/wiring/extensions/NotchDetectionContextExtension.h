#pragma once

#include "framework/tessel/AbstractContextExtension.h"

namespace Halberd {

/// Keeps the interface inside the safe area of the screen: the safe-area model that the views follow and the service
/// that measures the area.
class NotchDetectionContextExtension final : public Tessel::AbstractContextExtension
{
    DECLARE_TYPE(NotchDetectionContextExtension, AbstractContextExtension);

public:
    /// Insets every safe-area view as a notched screen would, to try the layout on a screen without a notch. A
    /// developer switch, set before the game starts (--simulate-notch, or "simulated notch" in a scripted play).
    static inline bool IS_NOTCH_SIMULATION_ENABLED = false;

private:
    void BindExtensionModels() override;
    void BindExtensionServices() override;
};

} // namespace Halberd
