/*
 * Picks colours for rarities and team bonus tiers from fixed palettes and writes colours as hex
 * text. The tier lookups share GetTierColor, so they treat an unknown tier alike.
 */
#include "game/helpers/ui/CustomColorHelper.h"

#include "base/containers/Lists.h"

#include <fmt/format.h>
#include <span>

namespace Halberd::CustomColorHelper {
namespace {

Color GetTierColor(std::span<const Color> colors, int tier)
{
    // Tiers count from 1 and the palette from 0; anything outside, 0 included, shows as magenta.
    return tier >= 1 && tier <= Count(colors) ? colors[tier - 1] : Color::MAGENTA;
}

} // namespace

std::string GetHexString(Color color)
{
    // Clamping keeps each channel to two hex digits; 0.5 gives 127.5, truncated to "7F".
    const auto toByte = [](float channel) { return Math::TruncateToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", toByte(color.r), toByte(color.g), toByte(color.b));
}

Color GetRarityColor(int rarity)
{
    return GetTierColor(RARITY_TIER, rarity);
}

Color GetRaritySecondaryColor(int rarity)
{
    return GetTierColor(RARITY_TIER_SECONDARY, rarity);
}

Color GetTeamBonusTierColor(int tier)
{
    return GetTierColor(FORMATION_BONUS_TIER, tier);
}

Color GetTeamBonusTierSecondaryColor(int tier)
{
    return GetTierColor(FORMATION_BONUS_TIER_SECONDARY, tier);
}

int GetTeamBonusColorIndex(int t2Threshold, int t3Threshold, int reachedTier)
{
    // Each threshold of 0 moves the index up by one: with only t3Threshold at 0, tier 2 gives 3.
    const int missingTiers = (t2Threshold == 0 ? 1 : 0) + (t3Threshold == 0 ? 1 : 0);
    return reachedTier < 1 ? reachedTier : reachedTier + missingTiers;
}

} // namespace Halberd::CustomColorHelper
