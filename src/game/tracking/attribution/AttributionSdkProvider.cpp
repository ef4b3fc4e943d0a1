/*
 * Starts the attribution SDK, tells it who the player is, and passes events and privacy choices on
 * to it. FinishSDKSetup starts the SDK once, then launches a coroutine that waits for the profile
 * id, sets it as the customer id and reports it as an event. UpdatePrivacySetup has no effect
 * until that setup has run. The SDK is looked up afresh for each use, and the step is skipped when
 * there is none.
 */
#include "game/tracking/attribution/AttributionSdkProvider.h"

#include "base/object/Global.h"
#include "base/tasks/Routine.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/online/AttributionSdk.h"
#include "framework/core/GameAccessor.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/online/analytics/AttributionAnalyticsProvider.h"
#include "game/online/services/QorvservicesManager.h"
#include "game/tracking/attribution/AttributionEvents.h"

namespace Halberd {
namespace {

constexpr char KELVA_INFO_EVENT[] = "af_kelva_info";
constexpr char KELVA_ID[] = "kelva_id";

AttributionSdk* Sdk()
{
    return FindGlobal<AttributionSdk>();
}

} // namespace

AttributionSdkProvider::AttributionSdkProvider() : _trackingModel(GameAccessor::GetModel<TrackingModel>()) {}

Ref<AttributionPurchaseEvent> AttributionSdkProvider::CreatePurchaseEvent(const StoreOffer& offer,
                                                                          const std::string& orderId,
                                                                          const std::string& qorvanaTransactionId)
{
    // The offer must carry a product, as all the facts but the two ids and the quantity are read
    // from it.
    const StoreProduct& product = *offer.product;
    auto event = New<AttributionPurchaseEvent>();
    // Revenue equals the unit price because the quantity is fixed at one: a product priced at 4.99
    // reports 4.99 for both.
    event->revenue = product.price;
    event->contentType = product.type;
    event->contentId = product.id;
    event->content = product.itemtype;
    event->price = product.price;
    event->quantity = 1;
    event->currency = product.currency_iso;
    event->orderId = orderId;
    event->qorvanaTransactionId = qorvanaTransactionId;
    return event;
}

void AttributionSdkProvider::PreInitSDK(int)
{
    // Only iOS's SDK waits for the tracking permission; this build speaks to the Android one.
}

void AttributionSdkProvider::FinishSDKSetup()
{
    if (_isSdkInitialized) {
        return;
    }
    const DeploymentSettings& settings = Global<DeploymentSettings>();
    if (AttributionSdk* sdk = Sdk()) {
        sdk->SetMinTimeBetweenSessions(MIN_TIME_BETWEEN_SESSIONS);
        sdk->Init(settings.attributionDeveloperKey, settings.appStoreId);
        sdk->Start();
    }
    // Set even when there is no SDK, and before the returns below, so a later call does nothing
    // whichever way this one ends.
    _isSdkInitialized = true;
    if (!Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED) {
        return;
    }
    // Without the connection, production stops here, with the SDK started but no customer id set.
    // Other environments log a warning and carry on to the coroutine.
    if (QorvservicesManager::Instance().Status() != QorvservicesStatus::Initialized) {
        if (ApplicationModel::IsEnvironmentProduction()) {
            LiveLogger::LogError("The attribution SDK cannot be set up without the online services' connection");
            return;
        }
        LiveLogger::LogWarning("There is no connection to the online services (a VPN may be missing): the attribution "
                               "SDK is given a substitute analytics id");
    }
    StartRoutine(*this, SetupAndSendKelvaInfo());
}

void AttributionSdkProvider::UpdatePrivacySetup()
{
    if (!_isSdkInitialized) {
        return;
    }
    if (AttributionSdk* sdk = Sdk()) {
        // The flag works both ways: true stops the SDK and false lets it run, so this must be
        // called again after a consent changes.
        sdk->Stop(_trackingModel->IsAnyOptOut());
    }
}

void AttributionSdkProvider::SendEvent(const std::string& name, const OrderedMap<std::string, Json>& attributes)
{
    if (AttributionSdk* sdk = Sdk()) {
        // The SDK takes only text values, so a quantity of 1 is sent as "1".
        sdk->SendEvent(name, ConvertToAttributionAttributes(attributes));
    }
}

OrderedMap<std::string, std::string>
AttributionSdkProvider::ConvertToAttributionAttributes(const OrderedMap<std::string, Json>& attributes)
{
    return AttributionAnalyticsProvider::ToSdkValues(attributes);
}

Task<> AttributionSdkProvider::SetupAndSendKelvaInfo()
{
    const std::string kelvaProfileId = co_await TrackingModel::KelvaProfileID();
    // The SDK is looked up after the wait, so no pointer to it is held while the coroutine is
    // suspended. The customer id is set before the info event below is sent.
    if (AttributionSdk* sdk = Sdk()) {
        sdk->SetCustomerUserId(kelvaProfileId);
    }
    SendAttributionInfoTrackingEvent(kelvaProfileId);
}

void AttributionSdkProvider::SendAttributionInfoTrackingEvent(const std::string& kelvaProfileId)
{
    if (AttributionSdk* sdk = Sdk()) {
        sdk->SendEvent(KELVA_INFO_EVENT, {{KELVA_ID, kelvaProfileId}});
    }
}

} // namespace Halberd
