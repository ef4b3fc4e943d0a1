#pragma once

#include "base/object/Delegate.h"
#include "game/tracking/attribution/AppTrackingTransparency.h"

#include <optional>

namespace Halberd {

/// The attribution service's way to the tracking permission. Only an iOS build has a permission to ask for; elsewhere
/// every operation takes its branch for a missing one.
class IosAttFrameworkProvider final : public Object
{
    DECLARE_TYPE(IosAttFrameworkProvider, Object);

public:
    using StatusCallback = Delegate<void(AppTrackingTransparencyStatus)>;

    IosAttFrameworkProvider();

    bool IsAttFrameworkInitialized() const { return _attFramework != nullptr; }

    /// Whether the player has yet to answer.
    bool IsAttPopupRequired() const;

    /// Calls back once the player has answered; without a permission to ask for, logs an error and never calls back.
    void ShowNativeAttRequestPopup(StatusCallback callback);

    /// NotDetermined, with an error, without a permission.
    AppTrackingTransparencyStatus GetCurrentATTStatus() const;

private:
    void AttRequestFinishedHandler(AppTrackingTransparencyStatus status);
    void LogStatus() const;

    Ref<AppTrackingTransparency> _attFramework;
    std::optional<StatusCallback> _externalAttCallback;
};

} // namespace Halberd
