#pragma once

#include <optional>
#include <string>

namespace Halberd {

/// How the attribution service attributed the install.
struct AttributionConversionData
{
    /// Note the order of the two costs.
    AttributionConversionData(bool isOrganic, std::optional<std::string> campaign,
                              std::optional<std::string> mediaSource, float costOriginal, float costCentsUSD);

    /// "IsOrganicInstall: true, Campaign: spring, MediaSource: ads, CostCentsUSD: 120, CostOriginal: 1.2"
    std::string ToText() const;

    bool IsOrganicInstall = false;
    std::optional<std::string> Campaign;
    std::optional<std::string> MediaSource;
    float CostCentsUSD = 0;
    float CostOriginal = 0;
};

/// A deep link that the attribution service reported.
struct AttributionDeepLinkData
{
    AttributionDeepLinkData(std::optional<std::string> fullDeepLink, std::optional<std::string> fallbackUrl,
                            std::optional<std::string> deepLinkValue, std::optional<std::string> shortUrl);

    /// "FullLink: ..., FallbackUrl: ..., DeepLinkValue: ..., ShortURL: ..."
    std::string ToText() const;

    std::optional<std::string> FullDeepLink;
    std::optional<std::string> FallbackUrl;
    std::optional<std::string> DeepLinkValue;
    std::optional<std::string> ShortUrl;
};

} // namespace Halberd
