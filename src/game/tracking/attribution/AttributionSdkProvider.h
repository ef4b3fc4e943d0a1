#pragma once

#include "base/containers/OrderedMap.h"
#include "base/json/Json.h"
#include "base/tasks/Task.h"
#include "base/types/Type.h"

namespace Halberd {

class AttributionPurchaseEvent;
class StoreOffer;
class TrackingModel;

/// Holds the attribution SDK's settings and makes every call into Global<AttributionSdk>(); without an SDK, as in
/// tests that need none, the calls go nowhere.
class AttributionSdkProvider final : public Object
{
    DECLARE_TYPE(AttributionSdkProvider, Object);

public:
    /// Seconds.
    static constexpr int MIN_TIME_BETWEEN_SESSIONS = 500;

    AttributionSdkProvider();

    bool IsSdkInitialized() const { return _isSdkInitialized; }

    /// How long, in seconds, the SDK waits for iOS's tracking permission. Nothing on Android.
    void PreInitSDK(int iosAttResponseTimeoutSeconds);

    /// Starts the SDK, once; with the platform's services, it is also told whom it counts.
    void FinishSDKSetup();

    /// Stops the SDK while either consent is refused, and lets it run otherwise. Nothing before it has started.
    void UpdatePrivacySetup();

    void SendEvent(const std::string& name, const OrderedMap<std::string, Json>& attributes);

    /// The purchase of the offer's product; the store's order id and the game server's transaction id.
    static Ref<AttributionPurchaseEvent> CreatePurchaseEvent(const StoreOffer& offer, const std::string& orderId,
                                                             const std::string& qorvanaTransactionId);

    /// The same keys, with each value as text: a number in its digits, an absent value as empty text.
    static OrderedMap<std::string, std::string>
    ConvertToAttributionAttributes(const OrderedMap<std::string, Json>& attributes);

private:
    Task<> SetupAndSendKelvaInfo();
    void SendAttributionInfoTrackingEvent(const std::string& kelvaProfileId);

    bool _isSdkInitialized = false;
    Handle<TrackingModel> _trackingModel;
};

} // namespace Halberd
