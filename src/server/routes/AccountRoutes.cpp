/*
 * Builds the login answer and serves the requests that change a player's name, portrait,
 * notification mask and social links. Handlers read the request from `_form` and change `_record`
 * in place; those that check a request do so before they write. Login updates the record first and
 * describes it afterwards, so the answer holds the new state. DescribePlayer serves both the login
 * and the social connection, and joins values worked out here with members copied from the
 * record's own JSON.
 */
#include "server/routes/AccountRoutes.h"

#include "server/guilds/GuildWarAnswers.h"
#include "server/http/UtcText.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "base/text/Utf8.h"
#include "base/types/JsonWriter.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "server/events/EventProgress.h"
#include "server/platform/PlatformAccounts.h"
#include "server/players/Arena.h"
#include "server/players/Objectives.h"
#include "server/players/PlayerStore.h"
#include "server/routes/HubRoutes.h"
#include "server/routes/PvpRoutes.h"
#include "server/routes/RewardRoutes.h"
#include "server/routes/StoreRoutes.h"

namespace GameServer {
namespace {

/// The user-assigned code for a place that is not known.
constexpr const char* UNKNOWN_COUNTRY = "ZZ";

/// The members of a record that the client reads as they are stored.
constexpr std::array PUBLIC_MEMBERS = {
    "username",
    "hashtag",
    "portrait",
    "sessionsCount",
    "playerLevel",
    "playerXp",
    "itemIdToQuantity",
    "soldierIdToSoldierProgression",
    "soldierLoadouts",
    "missionIdToObjectives",
    "missionIdToDailyCompletion",
    "chapterIdRewarded",
    "uniqueDailyLoginsMonth",
    "uniqueDailyLoginsLifetime",
    "availableDailyLogins",
};

/// The names by which the client's social services call themselves.
constexpr std::array<std::string_view, 2> SOCIAL_SERVICES = {"GooglePlay", "GameCenter"};

// Which of two players linked to one social account the client keeps.
constexpr std::string_view MINE = "mine";
// Sent without a final "s", unlike the constant's name.
constexpr std::string_view THEIRS = "their";

} // namespace

void AccountRoutes::Register(RouteTable& table, PlayerStore& store, PlatformAccounts& platform)
{
    table.Activity(RouteHelper::PLAYER_USERNAME, &AccountRoutes::Rename);
    table.Activity(RouteHelper::PLAYER_NOTIFICATION, &AccountRoutes::ChooseNotifications);
    table.Activity(RouteHelper::PLAYER_PORTRAIT, &AccountRoutes::ChoosePortrait);
    table.Pull(RouteHelper::PLAYER, &AccountRoutes::DescribeProfile);
    // The social routes need the store or the platform beside the player and the form, so lambdas
    // hand them over. They capture by reference: both objects must live as long as the table can
    // call these routes.
    table.Activity(RouteHelper::SOCIAL_CONNECT, [&store, &platform](Player& player, const Form& form) {
        return AccountRoutes(player, form).ConnectSocial(store, platform);
    });
    table.Activity(RouteHelper::SOCIAL_DISCONNECT, [&platform](Player& player, const Form& form) {
        return AccountRoutes(player, form).DisconnectSocial(platform);
    });
}

Json AccountRoutes::Login(bool offersLoginRewards, const GuildStore& guilds)
{
    ++_record.sessionsCount;
    _record.connectedAt = _player.now;
    RewardRoutes(_player, _form).CountLogin(offersLoginRewards);
    // Comes before the answer is built, as DescribePlayer sends the refill dates from the record.
    _player.ScheduleRefills();
    // Each order of the rules gets an entry, empty when the player had none.
    // CountUnlockedOrderRanks walks these entries and not the rules, so an order without one would
    // be missing from the answer instead of counting nothing.
    for (const auto& [reference, order] : _rules.ordersByReference) {
        _record.orderLoadout.orderToTactics.TryAdd(reference, {});
    }

    HubRoutes hub(_player, _form);
    return Json::Members{
        {"player", DescribePlayer()},
        {"assetBundle", Json::Members{{"assetBundleRefs", Json::Members()}}},
        {"events", EventProgress(_player, guilds).DescribeEvents()},
        {"date", DescribeDate()},
        {"store", StoreRoutes(_player, _form).ListOffers()},
        {"motd", hub.ListMessagesOfTheDay()},
        {"populations", Json::Members()},
        {"findItemPvp",
         Json::Members{{"soloPvp", Arena(_player).DescribeRewardCycles()},
                       {"guildPvp", GuildWarAnswers(_player.rules, guilds, _player.now).RewardCycles()}}},
        {"objectiveEvents", hub.ListObjectiveEvents()},
        {"segmentations", Json::Members()},
    };
}

// When PROVIDENAME is set, the default name is taken and USERNAME is not read. The hashtag stays
// as it was and is sent back beside the new name.
Json AccountRoutes::Rename()
{
    const bool isProvided = _form.Get<bool>(RouteHelper::PROVIDENAME);
    const std::string name = isProvided ? Player::DEFAULT_NAME : _form.Name(RouteHelper::USERNAME);
    const int maxLength = _rules.IntConstant(ConstantsIdHelper::GHUB_GUILD_PLAYER_NAME_CHAR_MAX);
    // Holds for the default name too. The length is that of Utf8::Length and not of bytes, and a
    // name exactly as long as the limit passes.
    Require(!name.empty() && Utf8::Length(name) <= maxLength, RuleCode::INVALID_CHOICE, "The name is unfit");

    _record.username = name;
    return Json::Members{{"username", name}, {"hashtag", _record.hashtag}};
}

void AccountRoutes::ChooseNotifications()
{
    // The new mask replaces the old one whole, so a request has to carry all the choices and not
    // just the changed one.
    _record.notificationMask = _form.Get<int>("mask");
}

void AccountRoutes::ChoosePortrait()
{
    const uint32_t portrait = _form.Get<uint32_t>(RouteHelper::PORTRAIT);
    // Asked before ownership, so that an id which is no portrait gets UNKNOWN_REFERENCE even if
    // the player owns an item of that id. A real portrait that the player lacks gets LOCKED below.
    Require(_rules.items.portraitItemsById.Contains(portrait), RuleCode::UNKNOWN_REFERENCE,
            "There is no such portrait");
    Require(_player.Quantity(portrait) > 0, RuleCode::LOCKED, "The player does not own the portrait");
    _record.portrait = portrait;
}

/// No one plays the arena or is in a guild here, so the profile has no record of either. The favourite soldier is the
/// strongest, since battles are not counted by soldier.
Json AccountRoutes::DescribeProfile()
{
    uint32_t favoriteSoldier = 0;
    int bestPower = 0;
    for (const auto& [soldierId, soldier] : _record.soldierIdToSoldierProgression) {
        const int power = _rules.WorkOutPower(*soldier);
        // A favourite of 0 means that none is chosen yet, so the first unlocked soldier is taken
        // whatever its power, and 0 is sent only when none is unlocked. On a tie the one met first
        // stays: of a locked soldier of power 90 and two unlocked ones of 40, the first of the two
        // is chosen.
        if (soldier->unlocked && (favoriteSoldier == 0 || power > bestPower)) {
            favoriteSoldier = soldierId;
            bestPower = power;
        }
    }
    return Json::Members{{"favoriteSoldier", favoriteSoldier}};
}

/// Links the platform's account to the player, or, when another player has it already, answers that player so that
/// the client can choose: "mine" moves the link to the caller, "their" moves the caller's device to the other player,
/// whom the client becomes at its next login. Only a sign-in that the platform's ID token proves is linked.
Json AccountRoutes::ConnectSocial(PlayerStore& store, PlatformAccounts& platform)
{
    const std::string& service = _form.Line(RouteHelper::SERVICE);
    const std::string& account = _form.Line(RouteHelper::SOCIAL_ID);
    const std::string& choice = _form.Text(RouteHelper::CHOICE);
    Require(Contains(SOCIAL_SERVICES, service), RuleCode::INVALID_CHOICE, "No known social service is named");
    Require(!account.empty(), RuleCode::INVALID_CHOICE, "No social account is named");
    // Has to come before a link is read or moved: without it, naming someone else's account with
    // the choice "mine" would be enough to take over the link.
    Require(platform.IsTokenOf(_form.Text(RouteHelper::ID_TOKEN), account), RuleCode::INVALID_CHOICE,
            "The sign-in of the social account is not proven");
    Require(choice.empty() || choice == MINE || choice == THEIRS, RuleCode::INVALID_CHOICE, "The choice is unknown");

    const std::optional<std::string> linked = platform.LinkedPlayer(service, account);
    // Links at once when the account is free, is the caller's already, or is claimed with "mine".
    // `linked` is tested before it is dereferenced, so the order of the conditions matters.
    if (!linked || *linked == _record.id || choice == MINE) {
        platform.Link(service, account, _record.id);
        return Json::Members{{"result", DescribePlayer()}};
    }
    // A link may name a player whom the store does not find. The account then counts as free, even
    // if the choice was "their".
    std::optional<PlayerRecord> other = store.FindById(*linked);
    if (!other) {
        platform.Link(service, account, _record.id);
        return Json::Members{{"result", DescribePlayer()}};
    }
    // With an empty choice nothing is moved. The answer describes the other player, whose "_id"
    // differs from the caller's, and the client can ask again with a choice.
    if (choice == THEIRS) {
        store.MoveDevice(_record.id, other->id);
    }
    // `other` is a local value that nothing here saves, so describing it cannot alter the stored
    // player. It must outlive `owner`.
    Player owner(*other, _rules, _player.now);
    return Json::Members{{"result", AccountRoutes(owner, _form).DescribePlayer()}};
}

Json AccountRoutes::DisconnectSocial(PlatformAccounts& platform)
{
    const std::string& service = _form.Text(RouteHelper::SERVICE);
    Require(Contains(SOCIAL_SERVICES, service), RuleCode::INVALID_CHOICE, "No known social service is named");
    // The service and the player are enough to find the link, so this needs neither the account
    // nor a token, unlike ConnectSocial.
    platform.Unlink(service, _record.id);
    return Json::Members{{"result", true}};
}

Json AccountRoutes::DescribePlayer()
{
    const Objectives objectives(_player);
    // Members that the client reads in another form than the record's, such as dates as UTC text,
    // and fixed values for what is not tracked here, such as the rank.
    Json player = Json::Members{
        {"_id", _record.id},
        {"createdAt", ToUtcText(_record.createdAt)},
        {"country", UNKNOWN_COUNTRY},
        {"itemIdToRefillDate", ToUtcTexts(_record.itemIdToNextRefill)},
        {"completedObjectiveIds", JsonWriter().Write(objectives.ClaimableIds())},
        {"objectiveGroupIdToResetDate", ToUtcTexts(_record.objectiveGroupIdToReset)},
        {"dailyLoginMonthReference", RewardRoutes(_player, _form).CalendarId()},
        {"orderLoadouts", Json::Array{JsonWriter().Write(_record.orderLoadout)}},
        {"orderRankUnlocked", CountUnlockedOrderRanks()},
        {"guildSummary", Json::Array()},
        {"pvpRank", 0},
        {"pvpMatchesPlayed", 0},
        {"SPVP", PvpRoutes(_player, _form).DescribeSeason()},
    };

    // Only what PUBLIC_MEMBERS names is copied, so `notificationMask`, for one, is not sent. A
    // name added to that list must be one that ToJson writes.
    const Json saved = _record.ToJson();
    for (const char* member : PUBLIC_MEMBERS) {
        player.Set(member, saved.At(member));
    }
    return player;
}

Json AccountRoutes::CountUnlockedOrderRanks() const
{
    Json::Members unlockedRanks;
    for (const auto& [reference, chosen] : _record.orderLoadout.orderToTactics) {
        // JSON keys are text, so the reference is turned into a string.
        unlockedRanks.Add(std::to_string(reference), Count(chosen.tactics));
    }
    return unlockedRanks;
}

/// Every player's days are those of UTC.
Json AccountRoutes::DescribeDate() const
{
    const std::string now = ToUtcText(_player.now);
    // Both resets are the coming midnight: at 18:00 they are six hours off, and at 00:00 exactly a
    // whole day.
    const std::string midnight = ToUtcText(_player.now.Date().AddDays(1));
    return Json::Members{{"server", now}, {"serverUTC", now}, {"localReset", midnight}, {"globalReset", midnight}};
}

} // namespace GameServer
