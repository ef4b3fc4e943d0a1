/*
 * Keeps the facts of the run in one global record that the static methods read and write, so they
 * need no model instance. SetEnvironmentSwitcherConfig fills the environment part and has to run
 * before the URLs and the game version are read. Only the advertising identifier and its tracking
 * flag belong to an instance, which requests them asynchronously.
 */
#include "game/data/application/ApplicationModel.h"

#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {
namespace {

// The state behind the static methods. The first-session flag is read from the preferences when
// the record is built and not again, so a later change to the preference alone goes unnoticed.
struct ApplicationRun
{
    ApplicationMode mode = ApplicationMode::GAME;
    bool firstSession = Global<Preferences>().GetInt(PrefHelper::FIRST_SESSION) == 0;
    bool firstSceneLaunch = false;
    EnvironmentSwitcherConfig environment;
    std::string qorvservicesUrl;
    std::string qorvservicesGameVersion;
    Signal<const std::string&> urlOpened;
};

} // namespace

ApplicationMode ApplicationModel::Mode()
{
    return Global<ApplicationRun>().mode;
}

void ApplicationModel::SetMode(ApplicationMode mode)
{
    Global<ApplicationRun>().mode = mode;
}

const std::string& ApplicationModel::BuildVersion()
{
    return Global<Application>().version;
}

std::string ApplicationModel::BuildId()
{
    // With version 1.0.0 outside production this gives "vantor_1.0.0_UAT". Before the environment
    // is settled, nothing follows the last underscore.
    return BUILD_ID_PREFIX + BuildVersion() + "_" + QorvservicesGameVersion();
}

void ApplicationModel::SetEnvironmentSwitcherConfig(const EnvironmentSwitcherConfig& config)
{
    ApplicationRun& run = Global<ApplicationRun>();
    // Stored first, because IsEnvironmentProduction reads the environment back from this record.
    // Asked earlier, it would answer for the previous configuration, and the URL and version below
    // would follow that.
    run.environment = config;

    const bool isProduction = IsEnvironmentProduction();
    const DeploymentSettings& settings = Global<DeploymentSettings>();
    LiveLogger::SetLive(isProduction);
    run.qorvservicesUrl = isProduction ? settings.qorvservicesProductionUrl : settings.qorvservicesTestUrl;
    run.qorvservicesGameVersion = isProduction ? "FULL" : "UAT";
}

bool ApplicationModel::IsEnvironmentProduction()
{
    // Any environment other than the production one counts as a test environment, with the test
    // URL and "UAT".
    return Global<ApplicationRun>().environment.environment == EnvironmentSwitcherConfig::ENVIRONMENT_PRODUCTION;
}

RuntimePlatform ApplicationModel::Platform()
{
    return Global<ApplicationRun>().environment.platform;
}

const std::string& ApplicationModel::BundlesCategory()
{
    return Global<ApplicationRun>().environment.bundlesCategory;
}

void ApplicationModel::SetBundlesCategory(std::string category)
{
    // Replaces the category alone. The service URL and game version derived from the configuration
    // stay as they are.
    Global<ApplicationRun>().environment.bundlesCategory = std::move(category);
}

const std::string& ApplicationModel::ServerUrl()
{
    return Global<ApplicationRun>().environment.serverUrl;
}

const std::string& ApplicationModel::QorvservicesUrl()
{
    return Global<ApplicationRun>().qorvservicesUrl;
}

const std::string& ApplicationModel::QorvservicesGameVersion()
{
    return Global<ApplicationRun>().qorvservicesGameVersion;
}

bool ApplicationModel::IsFirstSession()
{
    const SharedSymbols& symbols = Global<SharedSymbols>();
    const ApplicationRun& run = Global<ApplicationRun>();
    // Off a device, a scene launch wins even when the editor symbol enables the first-session
    // flow. On a device the scene flag has no effect.
    if (!symbols.IS_ON_DEVICE && run.firstSceneLaunch) {
        return false;
    }
    const bool hasFirstSessionFlow = symbols.IS_ON_DEVICE || symbols.IS_FIRST_SESSION_FLOW_ENABLED_IN_EDITOR;
    return hasFirstSessionFlow && run.firstSession;
}

void ApplicationModel::SetFirstSceneLaunch(bool firstSceneLaunch)
{
    Global<ApplicationRun>().firstSceneLaunch = firstSceneLaunch;
}

void ApplicationModel::CompleteFirstSession()
{
    // Clears the copy in memory as well as the preference below, so that IsFirstSession turns
    // false at once in this run.
    Global<ApplicationRun>().firstSession = false;

    Preferences& preferences = Global<Preferences>();
    preferences.SetInt(PrefHelper::FIRST_SESSION, 1);
    // The date is written only once, so calling this again keeps the first one.
    if (!preferences.HasKey(PrefHelper::FIRST_SESSION_DATE)) {
        preferences.SetString(PrefHelper::FIRST_SESSION_DATE, Time::LocalNow().Format("MM/dd/yyyy"));
    }
}

void ApplicationModel::OpenURL(const std::string& url)
{
    UrlOpened().Execute(url);
    Global<Application>().OpenUrl(url);
}

Signal<const std::string&>& ApplicationModel::UrlOpened()
{
    return Global<ApplicationRun>().urlOpened;
}

int64_t ApplicationModel::GetInstallDate()
{
    return Global<SharedSymbols>().IS_ON_ANDROID_DEVICE ? Global<DeviceInfo>().firstInstallTime : 0;
}

int ApplicationModel::AndroidSDKLevel()
{
    return Global<DeviceInfo>().androidSdkLevel;
}

Task<std::string> ApplicationModel::GetAdvertisingIdAsync()
{
    // Only a non-empty identifier is reused. After an empty answer, the next call asks the
    // platform again.
    if (!_advertisingId.empty()) {
        co_return _advertisingId;
    }

    // The waiting task belongs to the caller, who may outlive this model's context.
    const Ref<ApplicationModel> keepAlive = this;
    // Raised before the request, so that an answer arriving during the call itself is not
    // overwritten. Set afterwards, the flag would then stay true and the wait below would not end.
    _isAwaitingAdvertisingId = true;
    // When the request is refused there is no answer to wait for, and the identifier is returned
    // as it stands.
    if (Global<Application>().RequestAdvertisingId({this, &ApplicationModel::OnAdvertisingId})) {
        co_await WaitUntil([this] { return !_isAwaitingAdvertisingId; }, "the advertising identifier");
    }
    co_return _advertisingId;
}

void ApplicationModel::OnAdvertisingId(const std::string& advertisingId, bool isTrackingEnabled)
{
    _advertisingId = advertisingId;
    _isAwaitingAdvertisingId = false;
    trackingEnabled = isTrackingEnabled;
    // Raised last, so that listeners who read trackingEnabled find the value that came with this
    // identifier.
    advertisingIdChanged.Execute(advertisingId);
}

} // namespace Halberd
