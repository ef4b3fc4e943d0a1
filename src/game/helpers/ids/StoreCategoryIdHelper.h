#pragma once

/// The ids of the store's categories. Those of the gachas begin with GACHA_CATEGORY_ID.
namespace Halberd::StoreCategoryIdHelper {

inline constexpr char STORE_CATEGORY_ID[] = "1";
inline constexpr char GACHA_CATEGORY_ID[] = "2";

/// The store opens on this one.
inline constexpr char BUNDLES_ID[] = "101";
inline constexpr char CURRENCY_ID[] = "102";
inline constexpr char RESOURCES_ID[] = "103";
inline constexpr char PRESTIGE_ID[] = "104";

inline constexpr char SOLDIER_ORBS_ID[] = "200";
inline constexpr char ITEM_ORBS_ID[] = "201";
inline constexpr char GUILD_ID[] = "202";
inline constexpr char ARENA_ID[] = "203";
inline constexpr char RAID_ID[] = "204";
inline constexpr char INTEL_EXCHANGE_ID[] = "299";

inline constexpr char TAMBERLIN_ID[] = "999";

} // namespace Halberd::StoreCategoryIdHelper
