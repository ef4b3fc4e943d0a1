/*
 * Forwards analytics events to the attribution SDK and passes the SDK's answers on to the game.
 * Configure sets up the SDK, TrackInstall starts it, and StartTracking opens the gate that
 * SendEvent checks. The TriggerCallback methods hand results to the functions in Shared, which the
 * providers of the process have in common along with the event names. Where no SDK is registered,
 * the flags still advance and only the SDK calls are left out.
 */
#include "game/online/analytics/AttributionAnalyticsProvider.h"

#include "base/text/Strings.h"
#include "engine/online/AttributionSdk.h"
#include "engine/scene/Scenes.h"
#include "game/online/analytics/AttributionLinkGenerator.h"
#include "game/online/analytics/AttributionTrackerCallbacks.h"

namespace Halberd {
namespace {

AttributionSdk* Sdk()
{
    return FindGlobal<AttributionSdk>();
}

bool IsBlank(const std::optional<std::string>& text)
{
    return !text || Strings::Trim(*text).empty();
}

/// A scene object of its own that stays when the scenes change.
template <class T>
Handle<T> MakeLasting(const std::string& name)
{
    SceneObject& object = SceneObject::Create(name);
    object.MoveToScene(Global<Scenes>().Persistent());
    return Handle<T>(&object.AddComponent<T>());
}

} // namespace

AttributionAnalyticsProvider::Shared& AttributionAnalyticsProvider::Process()
{
    return Global<Shared>();
}

Logger& AttributionAnalyticsProvider::Log()
{
    return LoggerOf<AttributionAnalyticsProvider>();
}

AttributionAnalyticsProvider::AttributionAnalyticsProvider(std::string appSdkKey, std::string applicationId)
    : appSdkKey(std::move(appSdkKey)), applicationId(std::move(applicationId))
{
    Shared& shared = Process();
    // Made once per process; a later provider finds the handles filled and uses the same objects.
    if (!shared.callbacks) {
        shared.callbacks = MakeLasting<AttributionTrackerCallbacks>("AttributionTrackerCallbacks");
    }
    if (!shared.generator) {
        shared.generator = MakeLasting<AttributionLinkGenerator>(AttributionLinkGenerator::NAME);
    }
    // The latest provider hears the answers.
    shared.callbacks->Parent = this;
}

void AttributionAnalyticsProvider::Configure(const std::optional<std::string>& playerId,
                                             IAnalyticsGameDataBroker& broker)
{
    Log().Info("Configuring the attribution SDK.");
    AttributionSdk* sdk = Sdk();
    if (sdk) {
        // The settings go in ahead of Init, and a blank player id is left out altogether rather
        // than passed on.
        sdk->SetIsDebug(broker.IsDebugMode());
        if (!IsBlank(playerId)) {
            sdk->SetCustomerUserId(*playerId);
        }
        const Handle<AttributionTrackerCallbacks> receiver = Process().callbacks;
        // The SDK answers to the scene object, not to this provider, because a later provider may
        // take over as its Parent.
        AttributionSdk::Callbacks callbacks{
            .onConversionDataSuccess = {receiver.Get(), &AttributionTrackerCallbacks::onConversionDataSuccess},
            .onConversionDataFail = {receiver.Get(), &AttributionTrackerCallbacks::onConversionDataFail},
            .onAppOpenAttribution = {receiver.Get(), &AttributionTrackerCallbacks::onAppOpenAttribution},
            .onAppOpenAttributionFailure = {receiver.Get(), &AttributionTrackerCallbacks::onAppOpenAttributionFailure},
        };
        sdk->Init(appSdkKey, applicationId, std::move(callbacks));
    }
    // Set without an SDK too, so the flag tells that Configure ran, not that an SDK was reached.
    isConfigured = true;
}

void AttributionAnalyticsProvider::TrackInstall()
{
    Log().Info("StartSDK + Track install");
    if (AttributionSdk* sdk = Sdk()) {
        sdk->Start();
    }
    appLaunchAndInstallTracked = true;
}

void AttributionAnalyticsProvider::StartTracking()
{
    Log().Info("Start tracking called. Ready to send events.");
    // After AnalyticsManager::TrackInstall the flag is already set, so the SDK is not started a
    // second time; a caller that left out that step gets it done here.
    if (!appLaunchAndInstallTracked) {
        TrackInstall();
    }
    trackingStarted = true;
}

bool AttributionAnalyticsProvider::IsTrackingEnabled()
{
    return trackingStarted;
}

void AttributionAnalyticsProvider::SendEvent(const AnalyticsEvent& event)
{
    if (!IsTrackingEnabled()) {
        Log().Warn("Sending event is skipped because StartTracking() call has not been made.");
        return;
    }
    // The map works as a filter: an event without a name in it is dropped silently, before the log
    // line.
    const std::string* name = Process().EventNameMap.Find(event.ID);
    if (!name) {
        return;
    }
    Log().Info("Sending event " + event.ID.Name());
    if (AttributionSdk* sdk = Sdk()) {
        sdk->SendEvent(*name, ToSdkValues(event.Payload.value_or(AnalyticsPayload())));
    }
}

void AttributionAnalyticsProvider::TriggerCallbackConversion(bool success,
                                                             const std::optional<AttributionConversionData>& data)
{
    // Shared starts with functions that do nothing, so an answer that comes before the game sets
    // its own is dropped. An empty std::function assigned there would throw when called here.
    Process().OnConversionDataReceived(success, data);
}

void AttributionAnalyticsProvider::TriggerCallbackDeepLink(bool success,
                                                           const std::optional<AttributionDeepLinkData>& data)
{
    Process().OnDeepLinkDataReceived(success, data);
}

OrderedMap<std::string, std::string> AttributionAnalyticsProvider::ToSdkValues(const AnalyticsPayload& payload)
{
    OrderedMap<std::string, std::string> texts;
    for (const auto& [key, value] : payload) {
        if (value.IsNull()) {
            texts.Add(key, "");
        } else {
            // Texts are taken as they are and other values are written out: 3 becomes "3", while
            // "B" stays "B".
            texts.Add(key, value.IsText() ? value.AsText() : value.ToText());
        }
    }
    return texts;
}

} // namespace Halberd
