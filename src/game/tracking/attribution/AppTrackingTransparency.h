#pragma once

#include "base/object/Delegate.h"
#include "base/object/Event.h"
#include "base/types/Type.h"
#include "game/data/tracking/AppTrackingTransparencyStatus.h"

namespace Halberd {

/// iOS's own tracking permission, as Global<IosTrackingPermission>(), which an iOS build gives. It calls back on the
/// main thread once the player has answered the system's request.
class IosTrackingPermission
{
public:
    virtual ~IosTrackingPermission() = default;

    virtual AppTrackingTransparencyStatus GetStatus() const = 0;
    virtual bool PermissionNeverRequested() const = 0;
    virtual void RequestAuthorization(Delegate<void(AppTrackingTransparencyStatus)> answered) = 0;
};

/// The listeners of every AppTrackingTransparency, as Global<AppTrackingTransparencyListeners>().
struct AppTrackingTransparencyListeners
{
    Event<AppTrackingTransparencyStatus> requestFinishedInternal;
};

/// The permission to track the player across other makers' apps. Only iOS asks the player: elsewhere tracking is
/// authorised, was never to be asked, and a request is answered before it returns.
class AppTrackingTransparency final : public Object
{
    DECLARE_TYPE(AppTrackingTransparency, Object);

public:
    AppTrackingTransparencyStatus GetStatus() const;
    bool PermissionNeverRequested() const;

    /// Tells every listener of every instance the answer.
    void RequestAuthorization();

    /// Shared by every instance.
    static Event<AppTrackingTransparencyStatus>& RequestFinished();

private:
    void OnAnswered(AppTrackingTransparencyStatus status);
};

} // namespace Halberd
