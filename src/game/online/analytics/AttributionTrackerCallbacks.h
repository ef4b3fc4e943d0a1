#pragma once

#include "engine/scene/Component.h"
#include "game/online/analytics/AttributionData.h"

namespace Halberd {

class AttributionAnalyticsProvider;

/// Takes the attribution SDK's answers on the install's attribution and on deep links, keeps the last of each, and
/// hands them to its provider. It lives across scene changes.
class AttributionTrackerCallbacks final : public Component
{
    DECLARE_TYPE(AttributionTrackerCallbacks, Component);

public:
    static constexpr char LOGGER_TYPE[] = "Halberd::AttributionTrackerCallbacks";

    void onConversionDataSuccess(const std::string& payload);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& payload);
    void onAppOpenAttributionFailure(const std::string& error);

    /// True while no conversion has been kept.
    bool IsOrganicInstall() const;
    const std::optional<AttributionConversionData>& GetConversionData() const { return ConversionDataObject; }
    const std::optional<AttributionDeepLinkData>& GetDeepLinkData() const { return DeepLinkDataObject; }

    /// Keeps the payload, and the record it reads as; an unreadable one leaves the last record.
    void SetConversionData(const std::string& payload);

    std::string ConversionDataString;
    std::optional<AttributionConversionData> ConversionDataObject;
    std::optional<AttributionDeepLinkData> DeepLinkDataObject;
    Handle<AttributionAnalyticsProvider> Parent;

private:
    void OnCreate() override;
};

} // namespace Halberd
