#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedSet.h"
#include "base/object/Ref.h"

#include <array>
#include <string_view>

namespace Engine {
class Sprite;
}

namespace Vantor {
class IBundles;
}

/// The asset bundles and fallback assets that the code refers to by name.
namespace Halberd::AssetBundlesHelper {

inline constexpr char MAPPING_FILE_PATH[] = "AssetBundleMapping";
inline constexpr char DEFAULT_FALLBACK_IMAGE_PATH[] = "UI/AbilityIcons/Actives/AbilityIconActiveGeneric";
inline constexpr char DEFAULT_FALLBACK_ARENA_OBJECT_PATH[] = "Templates/Scenery/FallBack/ArenaObjectFallback";
inline constexpr char GAME_INFO[] = "game_info";
inline constexpr char COMMON_FX_ASSETS[] = "common_fx_assets";
inline constexpr char COMMON_SCENE_ASSETS[] = "common_scene_assets";
inline constexpr char COMMON_GAMEDATA_ASSETS[] = "common_gamedata_assets";
inline constexpr char COMMON_ANIMATION_ASSETS[] = "common_animation_assets";
inline constexpr char COMMON_ASSETS[] = "common_assets";
inline constexpr char COMMON_2_ASSETS[] = "common_2_assets";
inline constexpr char COMMON_GACHA_ASSETS[] = "common_gacha_assets";
inline constexpr char COMMON_UI_ASSETS[] = "common_ui_assets";
inline constexpr char EVENTS_UI_ASSETS[] = "events_ui_assets";
inline constexpr char INBOX_UI_ASSETS[] = "inbox_ui_assets";
inline constexpr char LOADING_SCREENS_UI_ASSETS[] = "loading_screens_ui_assets";
inline constexpr char MOTD_UI_ASSETS[] = "motd_ui_assets";
inline constexpr char STORE_UI_ASSETS[] = "store_ui_assets";
inline constexpr char WEAPON_UI_ASSETS[] = "weapon_ui_assets";
inline constexpr char PRIMARY_ARENA_ASSETS[] = "primary_arena_assets";
inline constexpr char PRIMARY_ARENA_COVER_ASSETS[] = "primary_arena_cover_assets";
inline constexpr char PRIMARY_CHARACTER_ASSETS[] = "primary_character_assets";
inline constexpr char PRIMARY_WEAPON_ASSETS[] = "primary_weapon_assets";
inline constexpr char DEPLOYED_AGENT_ASSETS[] = "deployed_agent_assets";
inline constexpr char CINEMATIC_BUNDLE_ASSETS[] = "cinematic_assets";
inline constexpr char AUDIO_MAIN_BANK[] = "audio_main";
inline constexpr char OUTRO_VIDEO_NORMAL_01_ASSETS[] = "outro_video_normal_01_assets";
inline constexpr char COMMON_BT_ASSETS[] = "common_bt_assets";
inline constexpr char FTUE_ARENA_MUSIC_1[] = "sounds_arena_mx_arena_nagoya_assets";
inline constexpr char FTUE_ARENA_MUSIC_2[] = "sounds_arena_mx_nightingale_assets";
inline constexpr char FTUE_ARENA_RDC_ASSETS[] = "arena_rdc_arena_assets";
inline constexpr char FTUE_ARENA_RDC_COVER_ASSETS[] = "arena_rdc_arena_cover_assets";
inline constexpr char WEAPON_BLUEPRINT_PREFIX[] = "WeaponBlueprint_";
inline constexpr char WEAPON_BLUEPRINT_SMALL_PREFIX[] = "WeaponBlueprintSmall_";

/// What sets the name of a weapon's bundle for one morphology apart from that of its base bundle.
inline constexpr std::array<std::string_view, 3> WEAPON_VARIANT_TAGS{"_hvy", "_heavy", "_femstd"};

/// Loaded at start-up, in this order.
inline constexpr std::array<std::string_view, 27> INITIAL_BUNDLES{
    GAME_INFO,
    COMMON_GAMEDATA_ASSETS,
    AUDIO_MAIN_BANK,
    COMMON_ASSETS,
    COMMON_FX_ASSETS,
    COMMON_2_ASSETS,
    COMMON_ANIMATION_ASSETS,
    COMMON_BT_ASSETS,
    COMMON_GACHA_ASSETS,
    COMMON_UI_ASSETS,
    CINEMATIC_BUNDLE_ASSETS,
    PRIMARY_ARENA_ASSETS,
    PRIMARY_ARENA_COVER_ASSETS,
    WEAPON_UI_ASSETS,
    PRIMARY_WEAPON_ASSETS,
    DEPLOYED_AGENT_ASSETS,
    PRIMARY_CHARACTER_ASSETS,
    EVENTS_UI_ASSETS,
    INBOX_UI_ASSETS,
    LOADING_SCREENS_UI_ASSETS,
    MOTD_UI_ASSETS,
    STORE_UI_ASSETS,
    COMMON_SCENE_ASSETS,
    FTUE_ARENA_MUSIC_1,
    FTUE_ARENA_MUSIC_2,
    FTUE_ARENA_RDC_ASSETS,
    FTUE_ARENA_RDC_COVER_ASSETS,
};

/// What to require before showing a weapon: its own bundle and, for a variant, its base bundle if that is still to
/// load.
OrderedSet<std::string> GetBundlesForWeapon(std::string_view weaponBundleName, const IBundles& bundles);

/// The sprite at `path`, or the generic image when the path is empty or holds no sprite.
Ref<Sprite> LoadSpriteOrFallback(std::string_view path);

/// The sprite at `path`, or none when the path is empty.
Ref<Sprite> LoadSpriteOrNone(std::string_view path);

} // namespace Halberd::AssetBundlesHelper
