#pragma once

#include <string>
#include <string_view>

/// Where the configuration files lie, and how their columns are named.
namespace Halberd::ConfigHelper {

// Folders and extensions
inline constexpr char ASSETS[] = "Assets/";
inline constexpr char ASSETS_BUNDLED_RES[] = "Assets/Res/";
inline constexpr char ASSETS_RESOURCES_COMPATIBILITY[] = "Assets/Resources/";
inline constexpr char JSON_EXTENSION[] = ".json";
inline constexpr char CSV_EXTENSION[] = ".csv";
inline constexpr char PNG_EXTENSION[] = ".png";
inline constexpr char JSON_PATH[] = "JSON/";
inline constexpr char DATA_PATH[] = "JSON/Data/";
inline constexpr char CONFIG_PATH[] = "JSON/Config/";
inline constexpr char GENERATOR_PATH[] = "JSON/Generator/";
inline constexpr char SCRIPTABLEOBJECT_PATH[] = "ScriptableObject/";
inline constexpr char SCRIPTABLEOBJECT_CONFIG_PATH[] = "ScriptableObject/Config/";
inline constexpr char ARCHETYPES_DIRECTORY_PATH[] = "/Res/Archetype";

inline constexpr char CRC_ID_SUFFIX[] = "_CRC";
inline constexpr char VERSION_B_SUFFIX[] = "_Version_B";

// Configuration files, by resource path
inline constexpr char PORTRAITS_CONFIG_RESOURCES_PATH[] = "JSON/Data/Avatar_Info";
inline constexpr char SOLDIER_CONFIG_RESOURCES_PATH[] = "JSON/Config/SoldiersConfig";
inline constexpr char DUMMY_SOLDIER_CONFIG_RESOURCES_PATH[] = "JSON/Config/DummySoldiersConfig";
inline constexpr char SOLDIER_GENERATOR_RESOURCES_PATH[] = "JSON/Generator/SoldierGenerator";
inline constexpr char DUMMY_GENERATOR_RESOURCES_PATH[] = "JSON/Generator/DummyGenerator";
inline constexpr char PLAYER_CONFIG_DATA_RESOURCES_PATH[] = "JSON/Data/Player_Config";
/// The arena's seasons, ladder and sample commanders, which only the game server reads.
inline constexpr char PVP_INFO_RESOURCES_PATH[] = "JSON/Data/Pvp_Info";
inline constexpr char ARENA_CONFIG_RESOURCES_PATH[] = "JSON/Config/ArenaConfig";
inline constexpr char CAMPAIGN_CONFIG_RESOURCES_PATH[] = "JSON/Data/PvE_Converter";
inline constexpr char ORDERS_CONFIG_RESOURCES_PATH[] = "JSON/Config/OrdersConfig";
inline constexpr char ITEM_CONFIG_RESOURCES_PATH[] = "JSON/Data/Item_Info";
inline constexpr char BATTLE_CONFIG_RESOURCES_PATH[] = "JSON/Config/BattlesConfig";
inline constexpr char GRID_CONFIG_RESOURCES_PATH[] = "JSON/Config/GridConfig";
inline constexpr char BATTLE_DATA_RESOURCES_PATH[] = "JSON/Data/Battle_Format_Converter";
inline constexpr char LOADOUT_DATA_RESOURCES_PATH[] = "JSON/Data/Loadout_Converter";
inline constexpr char LOOT_TABLE_CONFIG_RESOURCES_PATH[] = "JSON/Data/Loot_Table_Info";
inline constexpr char PLAYER_ECO_INFO_RESOURCES_PATH[] = "JSON/Data/Player_Eco_Info";
inline constexpr char SOLDIER_ABILITIES_RESOURCES_PATH[] = "JSON/Data/Soldier_Abilities";
inline constexpr char SOLDIER_ECO_INFO_RESOURCES_PATH[] = "JSON/Data/Soldier_Eco_Info";
inline constexpr char SOLDIER_INFO_RESOURCES_PATH[] = "JSON/Data/Soldier_Info";
inline constexpr char DEBUG_CONFIG_RESOURCES_PATH[] = "JSON/MissionDebug";
inline constexpr char STAT_DEFINE_RESOURCES_PATH[] = "JSON/Data/Combat_Stat";
inline constexpr char STORE_DEFINE_RESOURCES_PATH[] = "JSON/Data/Store_Info";
inline constexpr char BUNDLE_DEFINE_RESOURCES_PATH[] = "JSON/Data/Bundles_Info";
inline constexpr char COVER_TEMPLATE_RESOURCES_PATH[] = "JSON/Config/CoverTemplateConfig";
inline constexpr char CONSTANT_CONFIG_RESOURCES_PATH[] = "JSON/Data/Common_Constant";
inline constexpr char TUTORIAL_CONFIG_RESOURCES_PATH[] = "JSON/Data/Tutorial_Info";
inline constexpr char MACRO_CONFIG_RESOURCES_PATH[] = "JSON/Config/MacroConfig";
inline constexpr char ARENA_DATA_RESOURCES_PATH[] = "JSON/Data/Arena_Info";
inline constexpr char RENDERSETTINGS_CONFIG_RESOURCES_PATH[] = "ScriptableObject/Config/RenderConfigsMaster";
inline constexpr char FONT_STORAGE_CONFIG_RESOURCES_PATH[] = "ScriptableObject/Config/FontStorage";
inline constexpr char WEAPON_FX_CONFIG_RESOURCES_PATH[] = "ScriptableObject/Config/WeaponFx";
inline constexpr char ANIMATOR_INFO_RESOURCES_PATH[] = "JSON/Config/AnimatorConfig";
inline constexpr char NOTIFICATION_CONFIG_RESOURCES_PATH[] = "JSON/Data/Push_Notification_Info";
inline constexpr char ANIMATION_EVENT_ENUM_CONFIG_RESOURCES_PATH[] = "JSON/Config/AnimationEventEnumConfig";
inline constexpr char OBJECTIVE_INFO_RESOURCES_PATH[] = "JSON/Data/Achievement_Info";
inline constexpr char DAILY_REWARD_RESOURCES_PATH[] = "JSON/Data/Daily_Reward_Info";
inline constexpr char GUILD_PVP_RESOURCES_PATH[] = "JSON/Data/Guild_Info";
inline constexpr char CREDITS_TEXT_ASSET_PATH[] = "JSON/Data/Credits";

// Templates
inline constexpr char DEPLOYED_AGENT_TEMPLATE_FOLDER[] = "Templates/Agents/Deployed/";
inline constexpr char ROPE_TEMPLATE_PATH[] = "Templates/Agents/Deployed/Rope";
inline constexpr char BATTLE_UI_TEMPLATE_FOLDER[] = "Templates/UI/Battle/";
inline constexpr char BADGE_NOTIF_PATH[] = "Templates/UI/NotifTemplate";
inline constexpr char ITEM_TOOL_TIP_PATH[] = "Templates/UI/ItemToolTipTemplate";
inline constexpr char ABILITIES_TOOL_TIP_PATH[] = "Templates/UI/AbilitiesToolTipTemplate";
inline constexpr char PORTRAIT_TOOL_TIP_PATH[] = "Templates/UI/PortraitItemTooltipTemplate";
inline constexpr char FORMATION_BONUS_TOOL_TIP_PATH[] = "Templates/UI/TeamBonusToolTipTemplate";
inline constexpr char FLOATING_TEXT_PATH[] = "Templates/UI/FloatingTextTemplate";

// Columns that many sheets have
inline constexpr char DATA_READABLE_KEY[] = "Readable";
inline constexpr char DATA_PLAYABLE_KEY[] = "Playable";
inline constexpr char DATA_BUNDLE_KEY[] = "Primary_Bundle";

/// The column that holds the ids of a column of references.
std::string GetCorrectColumnName(std::string_view name);

/// "SOLDIER_ECO_INFO" gives "Soldier_Eco_Info". Words of one letter are dropped.
std::string GetGameDataKey(std::string_view snakeCaseName);

/// The number that all the key's digits spell. Throws FormatError if they spell no int.
int GetGameDataUniqueID(std::string_view key);

/// The path of a configuration file in the tuning that this player's population is given.
std::string GetCorrectPopulationPath(std::string_view path);

/// The project path of a bundled configuration file, such as "Assets/Res/JSON/Data/Item_Info.json".
std::string GetAssetPath(std::string_view resourcesPath);

/// The bundled file if it exists, and else the built-in one.
std::string GetValidJsonFilePath(std::string_view resourcesPath);

// The player's own folder on the disk, and the one for debug output within it. Both end with a slash.
std::string PersistantDataPath();
std::string DebugPath();

} // namespace Halberd::ConfigHelper
