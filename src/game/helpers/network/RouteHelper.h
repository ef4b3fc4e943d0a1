/*
 * Holds the texts used in requests to the game server: model paths, written with slashes, activity
 * names, written with dots, and the names of activity parameters. ShowsLoadingOverlay is the one
 * function, and looks an activity name up in a short list built from the constants above it. The
 * constants are plain character pointers, so == between two of them compares addresses; turn one
 * side into a std::string_view to compare the text, as the list does. A mistyped text still
 * compiles, so the compiler is no help when one is changed.
 */
#pragma once

#include "base/Namespaces.h"

#include <algorithm>
#include <array>
#include <string_view>

/// The game server's vocabulary. The texts are what goes on the wire.
namespace Halberd::RouteHelper {

// Paths of models

inline constexpr const char* HUB = "player/hub";
// Differs from PLAYER_SOLDIERS by a single letter, in the name and in the text; swapping them
// compiles.
inline constexpr const char* PLAYER_SOLDIER = "player/soldier";
inline constexpr const char* PLAYER_SOLDIERS = "player/soldiers";
inline constexpr const char* PLAYER_EVENTS = "player/events";
inline constexpr const char* PLAYER_PVP = "player/pvp";
inline constexpr const char* PLAYER_OBJECTIVES = "player/objectives";
inline constexpr const char* PLAYER_FIND_ITEM = "player/item";
inline constexpr const char* LEADERBOARD = "player/leaderboard";
// The box is the plural "messages" and DETAILED_MAIL the singular "message". The wire says message
// where the names here say MAIL, in the activities and in MAIL_ID too.
inline constexpr const char* MAIL_BOX = "player/messages";
inline constexpr const char* DETAILED_MAIL = "player/message";
inline constexpr const char* GUILD_INFO = "player/guild";
inline constexpr const char* GUILD_PVP_INFO = "player/guild/pvp";
// The path sits directly under "player", not under "player/guild" as GUILD_PVP_INFO does.
inline constexpr const char* GUILD_APPLICATIONS = "player/applications";
inline constexpr const char* INVENTORY = "player/inventory";
inline constexpr const char* STORE_OFFERS = "player/offers";
inline constexpr const char* PLAYER_MOTD = "player/motd";
// Keeps a capital P, unlike OBJECTIVE_EVENTS, whose text is all lower case; neither spelling can
// be derived from the constant's name.
inline constexpr const char* GUILD_WAR_PROGRESSION = "player/guild/warProgression";
inline constexpr const char* OBJECTIVE_EVENTS = "player/objectiveevents";
// The bare root of the paths above. As each of them begins with it, a prefix test for "player"
// matches them all, so compare whole texts.
inline constexpr const char* PLAYER = "player";
// This path and the next stand outside "player".
inline constexpr const char* VENNIC_ULR = "assetbundle";
inline constexpr const char* REMOTE_PLAYER = "result";

// Activities

inline constexpr const char* PLAYER_USERNAME = "player.username";
inline constexpr const char* PLAYER_PORTRAIT = "player.portrait";
inline constexpr const char* MISSION_SIMULATE = "mission.simulate";
inline constexpr const char* MISSION_PLAY = "mission.play";
inline constexpr const char* MISSION_PREPARE = "mission.prepare";
inline constexpr const char* MISSION_RESET = "mission.reset";
inline constexpr const char* CHAPTER_COLLECT = "chapter.collect";
inline constexpr const char* PIECE_ASSIGN = "piece.assign";
inline constexpr const char* PIECE_CRAFT = "piece.craft";
inline constexpr const char* INGREDIENT_CRAFT = "ingredient.craft";
inline constexpr const char* WEAPON_CRAFT = "weapon.craft";
inline constexpr const char* WEAPON_ASSIGN = "weapon.assign";
inline constexpr const char* GEARSLOT_LEVELUP = "gearslot.levelup";
// The wire calls this "completion", not "objective", so search for that word when following a
// request.
inline constexpr const char* OBJECTIVE_CLAIM = "completion.collect";
inline constexpr const char* LOGIN_CLAIM = "loginReward.collect";
inline constexpr const char* EVENT_PREPARE = "event.prepare";
inline constexpr const char* EVENT_PLAY = "event.play";
inline constexpr const char* EVENT_SIMULATE = "event.simulate";
inline constexpr const char* EVENT_REWARD = "event.reward";
inline constexpr const char* EVENT_ENERGY = "event.energy";
inline constexpr const char* PVP_ENTER = "pvp.enter";
inline constexpr const char* PVP_SKIP = "pvp.skip";
inline constexpr const char* PVP_PLAY = "pvp.play";
// "pvpGacha" and "pvpMilestone" are single words: cutting at the first dot gives "pvpGacha", not
// "pvp".
inline constexpr const char* PVP_GACHA_COLLECT = "pvpGacha.collect";
inline constexpr const char* PVP_MILESTONE_COLLECT = "pvpMilestone.collect";
inline constexpr const char* MAIL_CLAIM = "message.collect";
// All lower case, and with another verb than MAIL_CLAIM, which uses "collect".
inline constexpr const char* MAIL_CLAIM_ALL = "message.claimall";
inline constexpr const char* SOLDIER_LEVELUP = "soldier.levelup";
inline constexpr const char* SOLDIER_UNLOCK = "soldier.unlock";
inline constexpr const char* SOLDIER_RANKUP = "soldier.rankup";
// The only activity text without a dot, so code that splits a name at the dot would find no second
// half here.
inline constexpr const char* SOLDIER = "soldier";
inline constexpr const char* ORDER_UNLOCK = "order.unlock";
inline constexpr const char* HARD_ENERGY = "hard.energy";
inline constexpr const char* MERIDIAN_REGISTER = "meridian.register";
inline constexpr const char* PLAYER_NOTIFICATION = "player.notification";
inline constexpr const char* RESTORE_PLAYER_STATE = "state.load";
inline constexpr const char* GUILD_CREATE = "guild.create";
inline constexpr const char* GUILD_EDIT = "guild.edit";
inline constexpr const char* GUILD_APPLY = "guild.apply";
// The three application activities begin with "application", so a test for the prefix "guild."
// misses them.
inline constexpr const char* GUILD_APPLICATION_CANCEL = "application.cancel";
inline constexpr const char* GUILD_APPLICATION_ACCEPT = "application.accept";
inline constexpr const char* GUILD_APPLICATION_REFUSE = "application.refuse";
inline constexpr const char* GUILD_LEAVE = "guild.leave";
inline constexpr const char* GUILD_KICK = "guild.kick";
inline constexpr const char* GUILD_PROMOTE = "guild.promote";
inline constexpr const char* GUILD_DEMOTE = "guild.demote";
inline constexpr const char* GUILD_PARTICIPATE = "guild.participate";
inline constexpr const char* GUILD_REQUEST = "guild.request";
inline constexpr const char* GUILD_DONATE = "guild.donate";
inline constexpr const char* GUILD_SEARCH = "guild.search";
inline constexpr const char* GUILD_HUB = "guild.hub";
inline constexpr const char* GUILD_INBOX = "guild.inbox";
inline constexpr const char* GUILD_CHECK_NAME = "guild.checkname";
// The guild's PvP activities have three or four parts. In "guild.pvp.assignment.prepare", cutting
// at the last dot leaves the verb "prepare", while cutting at the first leaves
// "pvp.assignment.prepare".
inline constexpr const char* GUILD_PVP_ENLIST = "guild.pvp.enlist";
inline constexpr const char* GUILD_PVP_UNLOCK = "guild.pvp.unlock";
inline constexpr const char* GUILD_PVP_ASSIGNMENT_PREPARE = "guild.pvp.assignment.prepare";
inline constexpr const char* GUILD_PVP_ASSIGNMENT_PLAY = "guild.pvp.assignment.play";
inline constexpr const char* GUILD_PVP_MATCHMAKING = "guild.pvp.matchmaking";
inline constexpr const char* GUILD_PVP_ENTER = "guild.pvp.enter";
inline constexpr const char* GUILD_PVP_SKIP = "guild.pvp.skip";
inline constexpr const char* GUILD_PVP_PLAY = "guild.pvp.play";
// The middle part is "pvpGacha", so the prefix "guild.pvp." does not match this text while
// "guild.pvp" does.
inline constexpr const char* GUILD_PVP_GACHA_COLLECT = "guild.pvpGacha.collect";
inline constexpr const char* STORE_OFFER_PURCHASE = "offer.purchase";
inline constexpr const char* STORE_OFFER_CONTEXTUAL = "offer.contextual";
/// A purchase for real money, which the platform store's receipt proves.
inline constexpr const char* STORE_OFFER_IN_APP = "offer.inApp";
inline constexpr const char* SOCIAL_CONNECT = "social.connect";
inline constexpr const char* SOCIAL_DISCONNECT = "social.disconnect";
inline constexpr const char* TUTORIAL_COMPLETE = "tutorial.complete";

// Parameters of activities

inline constexpr const char* REFERENCE = "reference";
inline constexpr const char* NUMBER = "number";
inline constexpr const char* SLOT = "slot";
inline constexpr const char* LEVEL = "level";
inline constexpr const char* TYPE = "type";
inline constexpr const char* USERNAME = "username";
inline constexpr const char* PROVIDENAME = "provideName";
inline constexpr const char* EDITNAME = "isEdit";
inline constexpr const char* PORTRAIT = "portrait";
inline constexpr const char* TRAINING_ITEMS = "trainingItems";
inline constexpr const char* SOLDIER_REFERENCE = "soldierReference";
inline constexpr const char* PIECE_REFERENCE = "pieceReference";
inline constexpr const char* GEAR_REFERENCE = "gearReference";
inline constexpr const char* INGREDIENT_REFERENCE = "ingredientReference";
inline constexpr const char* WEAPON_REFERENCE = "weaponReference";
inline constexpr const char* COMPLETED = "completed";
inline constexpr const char* SOLDIER_DEAD = "soldierDead";
inline constexpr const char* SECOND_SPENT = "secondSpent";
inline constexpr const char* KILLED_SOLDIER_IDS = "killedSoldierIds";
inline constexpr const char* SOLDIERS = "soldiers";
inline constexpr const char* ORDERS = "orders";
inline constexpr const char* TACTICS = "tactics";
// Goes out as "skipIndex", so look for that text, not for "opponent", when reading a request.
inline constexpr const char* OPPONENT = "skipIndex";
inline constexpr const char* EVENT_ID = "eventId";
inline constexpr const char* MISSION_ID = "missionId";
inline constexpr const char* REWARD_INDEX = "rewardIndex";
inline constexpr const char* MILESTONE_REWARD = "milestoneReward";
inline constexpr const char* LEADERBOARD_CODE = "leaderboardCode";
inline constexpr const char* PARAMETERS = "parameters";
inline constexpr const char* MAIL_ID = "messageId";
inline constexpr const char* ID = "id";
// Has the same text as CONTEXTUAL_OFFER_ITEM_ID, so parameters keyed by name cannot hold different
// values for the two.
inline constexpr const char* ITEM_ID = "itemId";
// A single character and not a parameter name, unlike its neighbours.
inline constexpr const char* SEPARATOR = "|";
inline constexpr const char* NAME = "name";
inline constexpr const char* DESCRIPTION = "description";
inline constexpr const char* ICON = "icon";
inline constexpr const char* STATE = "state";
inline constexpr const char* MOTD = "motd";
inline constexpr const char* COUNTRY = "country";
inline constexpr const char* PAGE = "page";
inline constexpr const char* QUANTITY = "quantity";
inline constexpr const char* SEARCH = "search";
inline constexpr const char* MEMBER_LIMIT = "memberLimit";
inline constexpr const char* POWER_LIMIT = "powerLimit";
inline constexpr const char* MIN_PVP_SCORE = "minPvpScore";
inline constexpr const char* PLAYER_ID = "playerId";
inline constexpr const char* APPLICATION_ID = "applicationId";
inline constexpr const char* GUILD_ID = "guildId";
inline constexpr const char* RECIPIENTS = "recipients";
inline constexpr const char* TITLE = "title";
inline constexpr const char* SUBTITLE = "subtitle";
inline constexpr const char* BODY = "body";
inline constexpr const char* ASSIGNMENT_REFERENCE = "assignmentReference";
inline constexpr const char* MISSION_SLOT = "missionSlot";
inline constexpr const char* DAMAGE = "damage";
inline constexpr const char* ORDER_REFERENCE = "orderReference";
inline constexpr const char* RANK = "rank";
inline constexpr const char* DUMP = "dump";
inline constexpr const char* OFFER_REFERENCE = "offerReference";
// The store logger's LogPurchaseRequest looks up the request's value by this text, and likewise by
// FREE_OPEN_ITEM, DYNAMIC_SALE_ID and DYNAMIC_ITEM_AMOUNT. A new text here moves that look-up
// along with it, while the labels in the log stay as they are written there.
inline constexpr const char* FREE_OPEN = "freeOpen";
inline constexpr const char* STORE_ORDER_ID = "orderId";
inline constexpr const char* STORE_RECEIPT = "receipt";
inline constexpr const char* FREE_OPEN_ITEM = "freeOpenItem";
inline constexpr const char* SERVICE = "service";
inline constexpr const char* SOCIAL_ID = "socialId";
inline constexpr const char* CHOICE = "choice";
inline constexpr const char* ID_TOKEN = "idToken";
inline constexpr const char* CONTEXTUAL_OFFER_TRIGGER = "trigger";
inline constexpr const char* CONTEXTUAL_OFFER_ITEM_ID = "itemId";
inline constexpr const char* CONTEXTUAL_OFFER_AMOUNT = "amount";
inline constexpr const char* DYNAMIC_SALE_ID = "dynamicSaleId";
// The same text as CONTEXTUAL_OFFER_AMOUNT, though declared apart: changing one leaves the other
// at "amount".
inline constexpr const char* DYNAMIC_ITEM_AMOUNT = "amount";
inline constexpr const char* TUTORIAL_COLLECTED_OFFERS = "collectedOffers";
inline constexpr const char* TUTORIAL_UNLOCKED_SOLDIERS = "unlockedSoldiers";

/// The activities that are sent behind a loading screen of their own.
inline constexpr std::array<std::string_view, 4> IGNORED_INGAME_LOADING_SCENE_NAME = {MISSION_PREPARE, EVENT_PREPARE,
                                                                                      MISSION_PLAY, EVENT_PLAY};

// Compares the whole name, case included: "mission.play" gives false, while "mission.simulate",
// "pvp.play" and an empty or unknown name give true.
inline bool ShowsLoadingOverlay(std::string_view activityName)
{
    // The elements are string views, so characters are compared and not pointers. The list has a
    // fixed size of 4: a fifth name without a larger size does not compile, and a size larger than
    // the number of names leaves empty views, which would make an empty name count as listed.
    return std::ranges::count(IGNORED_INGAME_LOADING_SCENE_NAME, activityName) == 0;
}

} // namespace Halberd::RouteHelper
