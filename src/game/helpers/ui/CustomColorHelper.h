/*
 * Holds the UI palette as compile-time constants: material property names, alpha levels, "#RRGGBB"
 * strings, Color values and arrays with one colour per tier. Callers read the constants directly,
 * while the functions at the end turn a colour into hex text or a tier number into a colour. The
 * constants need no setting up, so they can be read at any time. Several names hold the same
 * value, and each can be changed without touching the others. Where FromHex takes a second
 * argument it is the alpha, from 0 for invisible to 1 for opaque.
 */
#pragma once

#include "base/Namespaces.h"
#include "base/math/Color.h"

#include <array>

/// The colours that the screens set from code.
namespace Halberd::CustomColorHelper {

// Material properties
inline constexpr char MASK_COLOR_PARAMETER[] = "_MaskColor";
// Property names are matched as text, so the string has to equal the material's own name exactly.
// The compiler cannot catch a mismatch.
inline constexpr char TINT_COLOR_PARAMETER[] = "_TintColor";
// The property is "_GradientColor"; the DESATURATE in the constant's name is not part of it.
inline constexpr char GRADIENT_DESATURATE_COLOR_PARAMETER[] = "_GradientColor";

// These alphas stand apart from the colours, so changing one leaves the alphas written into the
// Color constants below as they are.
inline constexpr float NORMAL_ALPHA = 1.0f;
inline constexpr float DISABLED_ALPHA = 0.5f;
// Half of DISABLED_ALPHA. In ordinary blending 0.25 lets three quarters of the background through,
// against one half for 0.5. The 02 is a variant number, not an amount.
inline constexpr float DISABLED_ALPHA_02 = 0.25f;

// These are strings with a leading "#", unlike the Color constants below and the "RRGGBB" that
// GetHexString returns, so the forms are not interchangeable.
inline constexpr char STORE_YELLOW_HEX[] = "#FFED33";
inline constexpr char STORE_PURPLE_HEX[] = "#B07CFB";
inline constexpr char EVENT_DESATURATE[] = "#704693";
inline constexpr char TILE_DEFAULT_HEXA_COLOR[] = "#0D7CB3";
inline constexpr char TILE_FREE_HEXA_COLOR[] = "#22A100";

inline constexpr Color PUR_WHITE = Color::FromHex(0xFFFFFF);
inline constexpr Color PUR_WHITE_ALPHA = Color::FromHex(0xFFFFFF, 0.5f);
// Equal channels, 201 of 255 each, make a neutral grey one step from LIGHT_GREY at 200. The two
// look alike on screen, so check which name a screen uses before changing either.
inline constexpr Color WARM_GREY = Color::FromHex(0xC9C9C9);
inline constexpr Color DARK_GREY = Color::FromHex(0x8D9397);
inline constexpr Color DISABLE_GREY = Color::FromHex(0x808080);
inline constexpr Color LIGHT_GREY = Color::FromHex(0xC8C8C8);
inline constexpr Color DISABLE_GREY_ALPHA = Color::FromHex(0x808080, 0.4f);
inline constexpr Color DISABLE_TAB = Color::FromHex(0x031724, 0.5f);
inline constexpr Color PUR_BLACK_ALPHA = Color::FromHex(0x000000, 0.4f);
inline constexpr Color PUR_BLACK_ALPHA_02 = Color::FromHex(0x000000, 0.2f);
// The suffix numbers the variant and does not give the alpha: _02 happens to be 0.2, but _03 is
// 0.7.
inline constexpr Color PUR_BLACK_ALPHA_03 = Color::FromHex(0x000000, 0.7f);
// Equal to ALPHA_ZERO and TRANSPARENT. The black is invisible here but still counts in a fade that
// interpolates every channel: halfway to opaque white it gives 0.5 grey at alpha 0.5.
inline constexpr Color PUR_BLACK_TRANSPARENT = Color::FromHex(0x000000, 0.0f);
inline constexpr Color PUR_BLACK = Color::FromHex(0x000000);
inline constexpr Color ALPHA_ZERO = Color::FromHex(0x000000, 0.0f);
inline constexpr Color SUN_YELLOW = Color::FromHex(0xF3D502);
inline constexpr Color ORANGE_YELLOW = Color::FromHex(0xFFB03F);
inline constexpr Color LIGHT_YELLOW = Color::FromHex(0xFFED8D);
inline constexpr Color LIGHT_YELLOW_02 = Color::FromHex(0xFFE05D);
// Given as channel fractions. Red is 115.6/255, which no two-digit hex value expresses exactly;
// green and blue are 93/255 and 6/255.
inline constexpr Color FADING_YELLOW{0.45333335f, 0.3647059f, 0.023529412f};
inline constexpr Color ALERT_RED = Color::FromHex(0xFF8D89);
inline constexpr Color PUR_RED = Color::FromHex(0xFF0000);
inline constexpr Color DARK_RED = Color::FromHex(0x7F1B13);
// The alpha is 150/255, the same as in BUFF_GREEN, so both tints cover what lies behind them
// equally.
inline constexpr Color DEBUFF_RED = Color::FromHex(0xF7192A, 0.5882353f);
// A dark grey with the same value as BUFF_PERMANENT_GREEN, so this colour alone does not tell a
// permanent debuff from a permanent buff.
inline constexpr Color DEBUFF_PERMANENT_RED = Color::FromHex(0x333333, 0.6f);
inline constexpr Color ORDER_RED = Color::FromHex(0xFFB6AA);
inline constexpr Color CLEAR_BLUE = Color::FromHex(0xCEEDF5);
inline constexpr Color DARK_BLUE = Color::FromHex(0x017789);
inline constexpr Color ACTIVE_BLUE = Color::FromHex(0xADE4E6);
inline constexpr Color ELECTRIC_BLUE = Color::FromHex(0x32FFFF);
// The half-transparent form of CYAN, 0x9BFDFF, and not of ACTIVE_BLUE, which is 0xADE4E6.
inline constexpr Color ACTIVE_BLUE_ALPHA_50 = Color::FromHex(0x9BFDFF, 0.5f);
inline constexpr Color MARIN_BLUE = Color::FromHex(0x42525F);
inline constexpr Color TURQUOISE = Color::FromHex(0x0D5363);
inline constexpr Color FIND_ITEM_BLUE = Color::FromHex(0x008EFF);
inline constexpr Color AZUR = Color::FromHex(0x2AEDE7);
inline constexpr Color CYAN = Color::FromHex(0x9BFDFF);
inline constexpr Color LIGHT_SKY_BLUE = Color::FromHex(0xC4FFFF);
inline constexpr Color DISABLE_LIGHT_SKY_BLUE = Color::FromHex(0x72A2AF);
inline constexpr Color LOCKED_BLUE_01 = Color::FromHex(0x366691);
inline constexpr Color LOCKED_BLUE_02 = Color::FromHex(0x587A9B);
inline constexpr Color LOCKED_BLUE_03 = Color::FromHex(0x0A1A29);
// The locked icon keeps this hue and drops the alpha from 0.12 to 0.08, while the new one keeps
// the alpha and turns white.
inline constexpr Color COLLECTION_FACTION_ICON = Color::FromHex(0x1BD7FF, 0.12f);
inline constexpr Color COLLECTION_FACTION_ICON_LOCKED = Color::FromHex(0x1BD7FF, 0.08f);
inline constexpr Color COLLECTION_FACTION_ICON_NEW = Color::FromHex(0xFFFFFF, 0.12f);
inline constexpr Color LOCKED_BLUE_PORTRAIT = Color::FromHex(0xCAFFFF);
inline constexpr Color STAR_BLUE_FX = Color::FromHex(0x83D7FF);
inline constexpr Color BLUE_ONOFF_BG = Color::FromHex(0x75E4F2, 0.4f);
inline constexpr Color LOCKED_PORTRAIT_BLUE = Color::FromHex(0x86AECC);
inline constexpr Color VALID_GREEN = Color::FromHex(0x69D53B);
inline constexpr Color POWER_GREEN = Color::FromHex(0x3AFFAF);
inline constexpr Color BUFF_GREEN = Color::FromHex(0x00FF7C, 0.5882353f);
inline constexpr Color BUFF_PERMANENT_GREEN = Color::FromHex(0x333333, 0.6f);
inline constexpr Color GATING_GREEN = Color::FromHex(0x98D90F);
inline constexpr Color VALID_GREEN_02 = Color::FromHex(0x00FF7C);
inline constexpr Color LOCKED_GREEN_01 = Color::FromHex(0x598681);
inline constexpr Color EVENT_PURPLE = Color::FromHex(0x71528E);
inline constexpr Color EVENT_PURPLE_02 = Color::FromHex(0xD3A0FF);
inline constexpr Color LOCKED_PURPLE = Color::FromHex(0x47578C, 0.6f);
inline constexpr Color TRANSPARENT = Color::FromHex(0x000000, 0.0f);
inline constexpr Color SEMI_TRANSPARENT = Color::FromHex(0xFFFFFF, 0.5f);
// Differs from SELECTED_BLUE in alpha alone, so a change of hue has to be made in both to keep the
// pair matched.
inline constexpr Color NORMAL_BLUE = Color::FromHex(0x4292A1, 0.5f);
inline constexpr Color SELECTED_BLUE = Color::FromHex(0x4292A1);
inline constexpr Color LOCKED_GREY = Color::FromHex(0x000000, 0.2f);
inline constexpr Color TILE_YELLOW_TEXT_COLOR = Color::FromHex(0xFDDC00);
// Black overlays graded by alpha: 0.4 here, 0.3 in TILE_LIGHTER and 0.2 in TILE_COMING_SOON. In
// ordinary blending a background channel of 200 becomes 200 × 0.6 = 120 under this one and 200 ×
// 0.8 = 160 under TILE_COMING_SOON.
inline constexpr Color TILE_NORMAL = Color::FromHex(0x000000, 0.4f);
inline constexpr Color TILE_COMING_SOON = Color::FromHex(0x000000, 0.2f);
inline constexpr Color TILE_LIGHTER = Color::FromHex(0x000000, 0.3f);
inline constexpr Color TILE_ACTIVATE = Color::FromHex(0x00BFFF, 0.4f);
inline constexpr Color TILE_CLEAR_BLUE = Color::FromHex(0xCEEDF5, 0.1f);
inline constexpr Color TILE_BLUE = Color::FromHex(0x9BFDFF, 0.3f);
inline constexpr Color TILE_TURQUOISE = Color::FromHex(0x00B8FF, 0.9f);
inline constexpr Color TILE_SMOKE_EFFECT = Color::FromHex(0x14BDDB);
inline constexpr Color TILE_GREEN = Color::FromHex(0x2DF219, 0.1f);
inline constexpr Color TILE_APPLE_GREEN = Color::FromHex(0x98D90F, 0.8f);
inline constexpr Color DETAILED_TILE_ACTIVATE = Color::FromHex(0x20727C, 0.4f);
inline constexpr Color TILE_LOCK = Color::FromHex(0x767676, 0.3f);
inline constexpr Color TILE_LOCK_MISSION = Color::FromHex(0x000000, 0.3f);
inline constexpr Color TILE_RED = Color::FromHex(0xFF0000, 0.3f);
inline constexpr Color DETAILED_TILE_RED = Color::FromHex(0xFF0000, 0.2f);
inline constexpr Color TILE_WHITE = Color::FromHex(0xFFFFFF, 0.1f);
inline constexpr Color TILE_YELLOW = Color::FromHex(0xFACC20, 0.2f);
inline constexpr Color TILE_ORANGE = Color::FromHex(0xFF8D22, 0.7f);
// The same hue as TILE_BLUE, which has an alpha of 0.3 and so tints a surface rather than covering
// it.
inline constexpr Color TILE_TITLE_BLUE = Color::FromHex(0x9BFDFF);
inline constexpr Color POWER_PANEL = Color::FromHex(0x139DFF, 0.6f);
inline constexpr Color POWER_PANEL_NEW = Color::FromHex(0x875930, 0.9f);
inline constexpr Color POWER_PANEL_LOCKED = Color::FromHex(0x51759B, 0.7f);
inline constexpr Color SOLDIER_SHEET_BONUS_PANEL_LOCKED = Color::FromHex(0x000000, 0.3f);
inline constexpr Color SOLDIER_SHEET_BONUS_PANEL = Color::FromHex(0x467698, 0.3f);
// The calendar colours come as COLLECTED, BLUE and GOLD, once each for the plain set, the texture
// and the corners. The outline has BLUE alone.
inline constexpr Color CALENDAR_COLLECTED = Color::FromHex(0x487C89, 0.23f);
inline constexpr Color CALENDAR_BLUE = Color::FromHex(0x4E9AAE, 0.6f);
inline constexpr Color CALENDAR_GOLD = Color::FromHex(0xE5AF10);
inline constexpr Color CALENDAR_TEXTURE_COLLECTED = Color::FromHex(0x7D7D7D, 0.16f);
inline constexpr Color CALENDAR_TEXTURE_BLUE = Color::FromHex(0xFFFFFF, 0.12f);
inline constexpr Color CALENDAR_TEXTURE_GOLD = Color::FromHex(0x003528, 0.16f);
inline constexpr Color CALENDAR_CORNERS_COLLECTED = Color::FromHex(0x06B2BA, 0.28f);
inline constexpr Color CALENDAR_CORNERS_BLUE = Color::FromHex(0x00C5FF);
inline constexpr Color CALENDAR_CORNERS_GOLD = Color::FromHex(0xFFF000);
inline constexpr Color CALENDAR_OUTLINE_BLUE = Color::FromHex(0xA3F5F3);
inline constexpr Color NAV_BLUE_ACTIVATE = Color::FromHex(0x49CCFF);
inline constexpr Color NAV_BLUE_SELECTED = Color::FromHex(0x53CFFF);
inline constexpr Color REQUEST_TILE_NORMAL = Color::FromHex(0x122022);
inline constexpr Color REQUEST_TILE_LOCKED = Color::FromHex(0x3A444C);
inline constexpr Color MISSION_CHOICE_ENNEMY_BACKGROUND = Color::FromHex(0x186E7F, 0.5f);
inline constexpr Color MISSION_CHOICE_ENNEMY_BACKGROUND_HARD = Color::FromHex(0x9E0000, 0.5f);
inline constexpr Color CHAT_MESSAGE_NEGATIVE_BACKGROUND = Color::FromHex(0xFF0000, 0.2f);
inline constexpr Color CHAT_MESSAGE_POSITIVE_BACKGROUND = Color::FromHex(0x3AFFAF, 0.2f);
inline constexpr Color CHAT_MESSAGE_NORMAL_BACKGROUND = Color::FromHex(0x000000, 0.2f);
// Shares its hue with CHAT_MESSAGE_POSITIVE_BACKGROUND; only the alpha, 0.8 against 0.2, separates
// them.
inline constexpr Color CHAT_MESSAGE_BACKGROUND_MINE = Color::FromHex(0x3AFFAF, 0.8f);
inline constexpr Color CHAT_MESSAGE_BACKGROUND_OTHER = Color::FromHex(0x00C5FF, 0.8f);
inline constexpr Color LIST_SELECTED = Color::FromHex(0x2FBBCE, 0.4f);
// The alpha is 38/255, a little over a third of the 0.4 in LIST_SELECTED, with the same hue.
inline constexpr Color LIST_NOTSELECTED = Color::FromHex(0x2FBBCE, 0.14901961f);
// Fractions like these show the truncation in GetHexString: 0.941 × 255 = 239.955 becomes EF,
// where rounding would give F0.
inline constexpr Color COLOR_OFFENSIVE{0.941f, 0.196f, 0.196f};
inline constexpr Color COLOR_DEFENSIVE{0.0f, 0.937f, 0.953f};
inline constexpr Color COLOR_HEAL{0.204f, 0.957f, 0.62f};
inline constexpr Color STORE_TAG_MOST_POPULAR = Color::FromHex(0x00FFAB);
inline constexpr Color SOLDIER_UPGRADE_HALO = Color::FromHex(0x3FFFFF);
inline constexpr Color SOLDIER_DAMAGE = Color::FromHex(0xF7232A);
inline constexpr Color SOLDIER_TANKINESS = Color::FromHex(0x00D9DD);
inline constexpr Color SOLDIER_SUPPORT = Color::FromHex(0x3EDC89);
inline constexpr Color SOLDIER_CC = Color::FromHex(0xFFD700);
// Deeper shades of three of the roles above. SOLDIER_CC has no second shade, so code that goes
// through the roles cannot count on a pair for each.
inline constexpr Color SOLDIER_DAMAGE_02 = Color::FromHex(0xBA2F29);
inline constexpr Color SOLDIER_TANKINESS_02 = Color::FromHex(0x21B0B6);
inline constexpr Color SOLDIER_SUPPORT_02 = Color::FromHex(0x07B765);
inline constexpr Color BUNDLE_HALO_PURPLE = Color::FromHex(0x9B58FB);

// The length and element type are deduced from the entries, so each must be a Color. Arrays count
// from 0 and tiers from 1: tier 3 corresponds to index 2, 0xAF87EC.
inline constexpr std::array RARITY_TIER{
    Color::FromHex(0xFFFFFF),
    Color::FromHex(0x48E18B),
    Color::FromHex(0xAF87EC),
    Color::FromHex(0xFFB045),
};
// Lines up by index with RARITY_TIER, so index 1 pairs 0x48E18B with 0x00FFAF. Add or reorder
// entries in both arrays together, or the pairs come apart.
inline constexpr std::array RARITY_TIER_SECONDARY{
    Color::FromHex(0x6F6F6F),
    Color::FromHex(0x00FFAF),
    Color::FromHex(0x7F35EC),
    Color::FromHex(0xFF8F46),
};
inline constexpr std::array FORMATION_BONUS_TIER{
    Color::FromHex(0x9F8171),
    Color::FromHex(0x95ACB4),
    Color::FromHex(0xA88B38),
};
// Follows the order of FORMATION_BONUS_TIER. The last pair is nearly equal, 0xA88B38 and 0xA88D34,
// so a contrast between the two barely shows at the top tier.
inline constexpr std::array FORMATION_BONUS_TIER_SECONDARY{
    Color::FromHex(0x855446),
    Color::FromHex(0x2C5C71),
    Color::FromHex(0xA88D34),
};

/// "RRGGBB". Unlike Color::ToHtmlRgb it truncates each channel.
std::string GetHexString(Color color);

// Tiers count from 1. One that does not exist is magenta.
Color GetRarityColor(int rarity);
Color GetRaritySecondaryColor(int rarity);
Color GetTeamBonusTierColor(int tier);
Color GetTeamBonusTierSecondaryColor(int tier);

/// The tier whose colour a reached tier of a team bonus shows: a bonus with fewer tiers uses the upper colours.
int GetTeamBonusColorIndex(int t2Threshold, int t3Threshold, int reachedTier);

} // namespace Halberd::CustomColorHelper
