/*
 * Gathers picture paths as compile-time text, plus one lookup from item id to path. Nothing here
 * checks that a picture exists, so a wrong path shows up only when something loads it. The
 * constants are character arrays, which cannot be joined with a plus sign unless one side is made
 * a string first.
 */
#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"

/// The resource paths of the screens' pictures. Many are stems, to be completed with an icon's name from the
/// configuration.
namespace Halberd::PathHelper {

// Events and backdrops
inline constexpr char HUB_EVENT_PREVIEW_PORTRAIT_PATH[] =
    "UI/EventMissionBackgrounds/HUBPreview/EventMissionBackgrounds_HUBPreview_";
// The closing underscore is part of the stem, so a name is added without a separator.
inline constexpr char EVENT_LIST_PORTRAIT_PATH[] =
    "UI/EventMissionBackgrounds/EventListPortrait/EventMissionBackgrounds_EventListPortrait_";
// A complete path, not a stem.
inline constexpr char PIXEL_TRANSPARENT_FULL_PATH[] = "UI/pixel_Transparent";

// Ranks
inline constexpr char PVP_OUTLINE_PATH[] = "UI/PlayerIcons/HexaOutlines/HexaOutline";
// Equals the outline stem above with "Unranked" added.
inline constexpr char PVP_OUTLINE_PATH_DEFAULT[] = "UI/PlayerIcons/HexaOutlines/HexaOutlineUnranked";
inline constexpr char PVP_RANK_ICON_PATH[] = "UI/PlayerIcons/PvpIcons/PvpIcons";
// The three rank icon stems end in the same "PvpIcons" and differ in their folder alone, so the
// folder decides which style is loaded.
inline constexpr char PVP_RANK_BIG_ICON_PATH[] = "UI/PlayerIcons/PvpIconsFull/PvpIcons";
inline constexpr char PVP_RANK_3D_ICON_PATH[] = "UI/PlayerIcons/PvpIcons3D/PvpIcons";
// Equals the stem below with "Unranked" added, so the two must move together if the folder
// changes.
inline constexpr char GUILD_RANK_DEFAULT_PATH[] = "UI/GuildIcons/GuildPVPIconsPortrait/GuildPvpIconsUnranked";
inline constexpr char GUILD_RANK_ICON_PATH[] = "UI/GuildIcons/GuildPVPIconsPortrait/GuildPvpIcons";
// The full-size pair follows the same pattern as the portrait pair, in a folder of its own.
inline constexpr char GUILD_RANK_FULL_DEFAULT_PATH[] = "UI/GuildIcons/GuildPVPIconsFull/GuildPvpIconsUnranked";
inline constexpr char GUILD_RANK_FULL_ICON_PATH[] = "UI/GuildIcons/GuildPVPIconsFull/GuildPvpIcons";

// Inbox and message of the day
inline constexpr char INBOX_BANNER_PATH[] = "UI/Inbox/Banners/";
// A complete path inside the banner folder above, whereas that constant ends in a slash and needs
// a file name.
inline constexpr char INBOX_BANNER_GENERIC_PATH[] = "UI/Inbox/Banners/BannerMailBox_Generic1";
inline constexpr char INBOX_ICON_PATH[] = "UI/Inbox/Icons/";
inline constexpr char INBOX_ICON_GENERIC_PATH[] = "UI/Inbox/Icons/HubIconInbox";
// A format pattern rather than a stem: the name replaces {0}, so "05" gives "UI/MOTD/MOTD_05".
// Appending to it would leave the braces in the path.
inline constexpr char MOTD_CHARACTERS_PICTURE_PATH_FORMAT[] = "UI/MOTD/MOTD_{0}";
// Lies in the banner folder too, but is a complete path.
inline constexpr char BANNER_BACKGROUND_PATH[] = "UI/Inbox/Banners/MailboxBannerBackground";

// Currencies
inline constexpr char PVE_ENERGY_ICON_PATH[] = "UI/CurrencyIcons/EnergyIcons/EnergyIconPvE";
inline constexpr char EVENT_ENERGY_ICON_PATH[] = "UI/CurrencyIcons/EnergyIcons/EnergyIconEvents";
inline constexpr char PVP_ENERGY_ICON_PATH[] = "UI/CurrencyIcons/EnergyIcons/EnergyIconPvP";
inline constexpr char PLAYER_EXP_ICON_PATH[] = "UI/CurrencyIcons/CurrencyIconXp";
inline constexpr char GUILD_WAR_TRIES_ICON_PATH[] = "UI/CurrencyIcons/CurrencyIconGuildWarAttempts";
inline constexpr char GUILD_ENLISTMENT_ICON_PATH[] = "UI/CurrencyIcons/CurrencyIconGuildEnlistmentAttempts";
inline constexpr char POINTS_ICON_PATH[] = "UI/CurrencyIcons/CurrencyIconPoints";
inline constexpr char GUILD_PVP_POINTS_ICON_PATH[] = "UI/CurrencyIcons/GuildTrophyIcon";
// The table behind NonItemIconPathByItemId uses this for the event attempt refresh. It is a
// different picture from EVENT_ENERGY_ICON_PATH.
inline constexpr char EVENT_ENERGY_FULL_ICON_PATH[] = "UI/CurrencyIcons/CurrencyIconEventAttempts";
inline constexpr char CAMPAIGN_ATTEMPT_REFRESH_ICON_PATH[] = "UI/CurrencyIcons/CurrencyIconCampainAttempts";
// The same picture as EVENT_ENERGY_FULL_ICON_PATH under a second constant, so changing one leaves
// the other as it was.
inline constexpr char CYCLIC_SHOP_REFRESH_ICON_PATH[] = "UI/CurrencyIcons/CurrencyIconEventAttempts";

/// The icons of the attempt counters, which are no items of the catalogue.
const OrderedMap<uint32_t, std::string>& NonItemIconPathByItemId();

// Suffixes that name the variants of an icon
inline constexpr char ENERGY_FILL_BACKGROUND_SUFFIX[] = "FillBackground";
// Also the ending of "FillBackground", so a test for this ending matches those names as well.
inline constexpr char BACKGROUND_SUFFIX[] = "Background";
inline constexpr char FILL_BACKGROUND_LIGHT_SUFFIX[] = "FXFull";
inline constexpr char LIGHT_BACK_SUFFIX[] = "FXCharge";

// Players and guilds
inline constexpr char PLAYER_PROFILE_ICON_PATH[] = "UI/PlayerProfileIcons/PlayerProfileIcon";
inline constexpr char PLAYER_ICON_PATH[] = "UI/PlayerIcons/Avatars/GenericPlayerIcon";
inline constexpr char UNKNOWN_PLAYER_ICON_PATH[] = "UI/PlayerIcons/Avatars/UnknownPlayerIcon";
inline constexpr char GUILD_ICON_PATH[] = "UI/GuildIcons/Avatars/GuildIcon";
// A bare name without a folder, so it cannot be loaded as a path by itself.
inline constexpr char GUILD_ICON_DEFAULT_NAME[] = "GP_05";
inline constexpr char GUILD_WAR_COLLECTION_ICON_PATH[] = "UI/MotdIcons/GenericIconCharacter";

// Where to find an item
inline constexpr char BACKGROUNDS_ROOT_PATH[] = "UI/FindItemBackgrounds/";
// The tile paths below spell out the folder of BACKGROUNDS_ROOT_PATH instead of building on it, so
// moving the folder means changing each of them.
inline constexpr char MILESTONE_TILE_BACKGROUND_ARENA[] = "UI/FindItemBackgrounds/FindItemBackground_Arena";
inline constexpr char MILESTONE_TILE_BACKGROUND_GUILD_WARS[] = "UI/FindItemBackgrounds/FindItemBackground_Guild";
inline constexpr char MILESTONE_TILE_BACKGROUND_DAILY_OBJECTIVES[] =
    "UI/FindItemBackgrounds/FindItemBackground_DailyObjectives";
inline constexpr char MILESTONE_TILE_BACKGROUND_ACHIEVEMENTS[] =
    "UI/FindItemBackgrounds/FindItemBackground_Achievements";
inline constexpr char MILESTONE_TILE_BACKGROUND_DAILY_LOGIN[] = "UI/FindItemBackgrounds/FindItemBackground_DailyLogin";

// Store
inline constexpr char STORE_BACKGROUNDS_ROOT_PATH[] = "UI/Store/StoreBackgrounds/";
// The flares lie directly in "UI/Store/", outside the folder of STORE_BACKGROUNDS_ROOT_PATH.
inline constexpr char STORE_RARITY_FLARE_BLUE[] = "UI/Store/StoreRarityFlares_Blue";
inline constexpr char STORE_RARITY_FLARE_MAGENTA[] = "UI/Store/StoreRarityFlares_Magenta";
inline constexpr char STORE_RARITY_FLARE_YELLOW[] = "UI/Store/StoreRarityFlares_Yellow";
// This and the title background are complete paths inside the store backgrounds folder.
inline constexpr char STORE_TILE_STANDARD_BAND[] = "UI/Store/StoreBackgrounds/Background_SquareBrackets_Store";
inline constexpr char STORE_TILE_TITLE_BACKGROUND[] = "UI/Store/StoreBackgrounds/StoreTile_TitleBackground";

} // namespace Halberd::PathHelper
