/*
 * Opens the session of the online services during start-up and then sets up crash reporting
 * according to how that opening ended. InitQorvServicesJob builds two JSON texts in PrepareData,
 * hands them to QorvservicesManager in Run, and ties the manager to the application's pause,
 * resume and quit. InitCrashReporterJob reads the same manager's status, the state the two jobs
 * share, and either starts the reporter or logs why it stays off. The first job has to be in the
 * sequence for the second to do its work.
 */
#include "game/startup/jobs/OnlineServicesJobs.h"

#include "base/json/Json.h"
#include "base/tasks/Waits.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "framework/core/Lifecycle.h"
#include "framework/core/Routiner.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/tracking/PopulationsModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/tracking/TrackingHelper.h"
#include "game/online/services/QorvservicesManager.h"
#include "game/startup/JobSequence.h"
#include "game/startup/jobs/DeviceJobs.h"
#include "game/startup/jobs/FirstSessionJobs.h"

namespace Halberd {
namespace {

constexpr char NOT_DEFINED[] = "NOT_DEFINED";
constexpr char LOCAL_TIME_LOGIN_FORMAT[] = "yyyy-MM-dd HH:mm:ss";

} // namespace

void InitQorvServicesJob::Describe(TypeBuilder<InitQorvServicesJob>& type)
{
    type.Mark(DependsOn::Of<ShowGdprAndAttPopupJob, InitDeviceParamsJob>());
    type.Mark(AvailableOnAttribute{.targetPlatform = ~PlatformMask::Editor, .targetMode = ModeMask::Game});
}

std::string InitQorvServicesJob::GetBundleVersion()
{
    // Only a device has an installed package to ask.
    return {};
}

// Reads only global state, so it can be static and called without a job. Keys whose value is not
// known here carry the NOT_DEFINED text instead of being left out.
std::string InitQorvServicesJob::BuildGameStartAttributes()
{
    const DeviceInfo& device = Global<DeviceInfo>();
    const SharedSymbols& symbols = Global<SharedSymbols>();
    Json attributes = Json::Members{
        {"osVersion", device.operatingSystem},
        {"hardware", device.model},
        {"providerAuth", ApplicationModel::DEFAULT_AUTH},
        {"subVersion", ApplicationModel::SUB_VERSION},
        {"playerID", NOT_DEFINED},
        {"gameAccountID", Global<Preferences>().GetString(PrefHelper::GUID)},
        {"commercial_hardware_name", device.model},
        {"bundle_version", GetBundleVersion()},
    };
    // The two platforms take installDate from different places: Android from the application
    // model, as a number turned into text, iOS from the stored date of the first session. Anywhere
    // else the key is absent.
    if (symbols.IS_ON_ANDROID_DEVICE) {
        attributes.Set("installDate", std::to_string(ApplicationModel::GetInstallDate()));
        attributes.Set("pushNotif", NOT_DEFINED);
        attributes.Set("typeNotif", NOT_DEFINED);
    } else if (symbols.IS_ON_IOS_DEVICE) {
        attributes.Set("installDate", Global<Preferences>().GetString(PrefHelper::FIRST_SESSION_DATE));
        attributes.Set("appsflyer_id", Global<DeploymentSettings>().appStoreId);
        // A static method has no job to name as the one asking for the model, hence the null
        // argument.
        attributes.Set("att_status", EnumName(GetTesselModel<ApplicationModel>(nullptr)->iOSAttStatus));
    }
    return attributes.ToIndentedText();
}

std::string InitQorvServicesJob::BuildPlayerStartAttributes(const std::string& formattedPopulations)
{
    const Json attributes = Json::Members{
        {"populations", formattedPopulations},
        {"local_time_login", Time::LocalNow().Format(LOCAL_TIME_LOGIN_FORMAT)},
        {"concurrentProfileId", ""},
        {"bundle_version", GetBundleVersion()},
    };
    return attributes.ToIndentedText();
}

// Both texts must be ready before Run, which only passes them on. The populations are looked up
// here because the static builder has no job to ask the model with.
void InitQorvServicesJob::PrepareData()
{
    _gameStartAttributes = BuildGameStartAttributes();
    _playerStartAttributes =
        BuildPlayerStartAttributes(GetTesselModel<PopulationsModel>(this)->GetFormattedPopulations());
}

Task<> InitQorvServicesJob::Run()
{
    QorvservicesManager& services = QorvservicesManager::Instance();
    co_await services.Init(Global<DeploymentSettings>().appId, ApplicationModel::BuildId(),
                           ApplicationModel::QorvservicesGameVersion(), _gameStartAttributes, _playerStartAttributes,
                           TrackingHelper::GetEventTypesForSaveGame(), ApplicationModel::GAME_SKU,
                           ApplicationModel::SAVE_MAX_SIZE);
    // Initialized and a failed start both end this wait, so the start-up is not held up by a
    // failure. The outcome is looked at only below, where the quit handler is chosen.
    co_await WaitUntil([&] { return services.Status() != QorvservicesStatus::NotInitialized; },
                       "the start of the online services");
    // The lifecycle outlives a soft restart, which runs this job again.
    Vantor::Lifecycle& lifecycle = Lifecycle();
    // Removing the manager's handlers before adding them keeps one of each after a soft restart;
    // otherwise a single pause would reach the manager twice.
    lifecycle.onPause.RemoveAll(&services);
    lifecycle.onResume.RemoveAll(&services);
    lifecycle.onPause.Add({&services, &QorvservicesManager::OnApplicationPaused});
    lifecycle.onResume.Add({&services, &QorvservicesManager::OnApplicationResumed});
    // Pause and resume are forwarded whatever the outcome, but the quit handler disposes of the
    // facade and is added only when a started session has one.
    if (services.Status() == QorvservicesStatus::Initialized && services.GetFacade()) {
        lifecycle.onQuit.RemoveAll(&services);
        lifecycle.onQuit.Add({&services, &QorvservicesManager::DisposeFacade});
    }
}

void InitQorvServicesJob::FinalizeData()
{
    // The new session has taken the events that the last run left.
    QorvservicesManager::CleanUp();
}

void InitCrashReporterJob::Describe(TypeBuilder<InitCrashReporterJob>& type)
{
    type.Mark(DependsOn::Of<InitQorvServicesJob>());
}

// Ends early in the editor and where the sequence lacks the online services job. Otherwise it
// waits for the status to settle and picks one of three ways: connected starts the reporter, a
// failure in production logs an error and starts nothing, and a failure elsewhere warns and starts
// it anyway.
Task<> InitCrashReporterJob::Run()
{
    if (Global<SharedSymbols>().IS_IN_EDITOR) {
        co_return;
    }
    // Without that job nothing would ever settle the status.
    if (!Sequence().Contains(TypeOf<InitQorvServicesJob>())) {
        LiveLogger::Log("[InitCrashReporterJob] The online services do not start here: no crash reporter");
        co_return;
    }

    const QorvservicesManager& services = QorvservicesManager::Instance();
    co_await WaitUntil([&] { return services.Status() != QorvservicesStatus::NotInitialized; },
                       "the start of the online services");
    if (services.Status() == QorvservicesStatus::Initialized) {
        // Started on the routiner and not awaited, so fetching the analytics id does not lengthen
        // the start-up.
        Routiner().Start(SetupCrashReporter());
    } else if (ApplicationModel::IsEnvironmentProduction()) {
        LiveLogger::LogError("[InitCrashReporterJob] The crash reporter cannot be initialised without a connection to "
                             "the online services");
    } else {
        LiveLogger::LogWarning("[InitCrashReporterJob] No connection to the online services, perhaps for want of a "
                               "VPN: the crash reporter starts with a placeholder analytics id");
        Routiner().Start(SetupCrashReporter());
    }
}

// Static, so it uses no member of the job that started it and can run on after that job has ended.
Task<> InitCrashReporterJob::SetupCrashReporter()
{
    CrashReporter* reporter = FindGlobal<CrashReporter>();
    if (!reporter) {
        LiveLogger::Log("[InitCrashReporterJob] This platform has no crash reporter");
        co_return;
    }
    LiveLogger::Log("[InitCrashReporterJob] Initialising the crash reporter");
    const std::string userId = co_await TrackingModel::KelvaProfileID();
    // The id is set before collection is switched on, so that reports collected from then on
    // already carry it.
    reporter->SetUserId(userId);
    reporter->SetCollectionEnabled(GetModel<TrackingModel>()->IsMarketingEnabled());
    LiveLogger::Log("[InitCrashReporterJob] The crash reporter is initialised");
}

} // namespace Halberd
