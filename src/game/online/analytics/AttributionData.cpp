/*
 * Fills the two records of attribution results, one for an install's origin and one for a deep
 * link, and writes each as a single line of text.
 */
#include "game/online/analytics/AttributionData.h"

#include "base/text/Numbers.h"

#include <fmt/format.h>

namespace Halberd {

// The costs come in as original, then US cents, the reverse of the order in which ToText prints
// them. Both are floats, so swapped arguments compile without complaint.
AttributionConversionData::AttributionConversionData(bool isOrganic, std::optional<std::string> campaign,
                                                     std::optional<std::string> mediaSource, float costOriginal,
                                                     float costCentsUSD)
    : IsOrganicInstall(isOrganic),
      Campaign(std::move(campaign)),
      MediaSource(std::move(mediaSource)),
      CostCentsUSD(costCentsUSD),
      CostOriginal(costOriginal)
{
}

std::string AttributionConversionData::ToText() const
{
    // Missing and empty texts look alike: without a campaign or a media source this part reads
    // "Campaign: , MediaSource: , ".
    return fmt::format("IsOrganicInstall: {}, ", IsOrganicInstall) + "Campaign: " + Campaign.value_or("") +
           ", MediaSource: " + MediaSource.value_or("") + ", " +
           fmt::format("CostCentsUSD: {}, ", Numbers::ToText(CostCentsUSD)) +
           fmt::format("CostOriginal: {}", Numbers::ToText(CostOriginal));
}

AttributionDeepLinkData::AttributionDeepLinkData(std::optional<std::string> fullDeepLink,
                                                 std::optional<std::string> fallbackUrl,
                                                 std::optional<std::string> deepLinkValue,
                                                 std::optional<std::string> shortUrl)
    : FullDeepLink(std::move(fullDeepLink)),
      FallbackUrl(std::move(fallbackUrl)),
      DeepLinkValue(std::move(deepLinkValue)),
      ShortUrl(std::move(shortUrl))
{
}

std::string AttributionDeepLinkData::ToText() const
{
    // Here too a missing part leaves its label with nothing after it, so the line has all four
    // labels.
    return "FullLink: " + FullDeepLink.value_or("") + ", FallbackUrl: " + FallbackUrl.value_or("") +
           ", DeepLinkValue: " + DeepLinkValue.value_or("") + ", ShortURL: " + ShortUrl.value_or("");
}

} // namespace Halberd
