#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "framework/tessel/IModel.h"
#include "game/data/application/ApplicationMode.h"
#include "game/data/application/EnvironmentSwitcherConfig.h"
#include "game/data/connection/NetworkConnectionErrorEnum.h"
#include "game/data/tracking/AppTrackingTransparencyStatus.h"

namespace Halberd {

/// What the application knows about itself. The static members serve code that runs before there is a context, and
/// keep their values across a soft restart.
class ApplicationModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(ApplicationModel, Object);

public:
    static constexpr char BUILD_ID_PREFIX[] = "vantor_";
    static constexpr char PLAYER_PREF_PREFIX[] = "RA1_";

    // What the online services are told as they start.
    static constexpr char SUB_VERSION[] = "WorldLaunch";
    static constexpr char DEFAULT_AUTH[] = "SilentLogin";
    static constexpr char GAME_SKU[] = "WW";
    static constexpr uint32_t SAVE_MAX_SIZE = 1024;

    static ApplicationMode Mode();
    static void SetMode(ApplicationMode mode);

    static const std::string& BuildVersion();

    /// Such as "vantor_1.0.0_FULL".
    static std::string BuildId();

    /// Settles the environment. Until then its texts are empty.
    static void SetEnvironmentSwitcherConfig(const EnvironmentSwitcherConfig& config);

    static bool IsEnvironmentProduction();
    static RuntimePlatform Platform();
    static const std::string& BundlesCategory();
    /// For the rest of the run, and so for the bundles that start-up is about to look for.
    static void SetBundlesCategory(std::string category);
    static const std::string& ServerUrl();
    static const std::string& QorvservicesUrl();
    static const std::string& QorvservicesGameVersion();

    /// Away from a device, false unless IS_FIRST_SESSION_FLOW_ENABLED_IN_EDITOR is set.
    /// Outside a device, never while a run started from a screen's own scene (ContextLoaderDebugComponent).
    static bool IsFirstSession();
    /// For a run that a developer started from a screen's own scene, which no first session should take over.
    static void SetFirstSceneLaunch(bool firstSceneLaunch);
    static void CompleteFirstSession();

    /// Every external link goes through here.
    static void OpenURL(const std::string& url);

    /// Raised just before the browser is asked.
    static Signal<const std::string&>& UrlOpened();

    /// Milliseconds since 1970 on an Android device, and 0 elsewhere.
    static int64_t GetInstallDate();
    static int AndroidSDKLevel();

    /// Empty where the platform has no identifier to give.
    Task<std::string> GetAdvertisingIdAsync();

    void Reset() override {}
    void Destroy() override {}

    /// Comes with the advertising identifier.
    bool trackingEnabled = false;
    AppTrackingTransparencyStatus iOSAttStatus = AppTrackingTransparencyStatus::NotDetermined;
    NetworkConnectionErrorEnum networkState = NetworkConnectionErrorEnum::CONNECTION_OK;

    Signal<const std::string&> advertisingIdChanged;

    /// With the name of the server action concerned.
    Signal<NetworkConnectionErrorEnum, const std::string&> networkStateChanged;
    Signal<> supportContacted;
    Signal<> applicationQuit;

private:
    void OnAdvertisingId(const std::string& advertisingId, bool isTrackingEnabled);

    std::string _advertisingId;
    bool _isAwaitingAdvertisingId = false;
};

} // namespace Halberd
