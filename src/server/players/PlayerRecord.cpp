/*
 * Lists, for each stored type of a player's data, the JSON key that goes with each field, and
 * turns a whole record into JSON and back by those lists. JsonWriter and JsonReader start from the
 * PlayerRecord list and reach the nested types through their own. PlayerStore keeps the text of
 * ToJson in its record column, and gives what it finds there to FromJson. The keys are thus a
 * storage format: under a changed key, the values already stored are no longer found.
 */
#include "server/players/PlayerRecord.h"

#include "base/containers/Lists.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "base/types/TimeCodecs.h"

namespace GameServer {
namespace {

// The keys of a soldier that survive ToJson, spelled as the soldier's JSON has them. A new soldier
// member that must be stored needs its key here as well, or each save drops it.
constexpr std::array KEPT_SOLDIER_MEMBERS = {"soldierId",    "soldierLevel",     "rank",    "gearLevel", "xp",
                                             "slotEquipped", "selectedWeaponId", "unlocked"};

} // namespace

void LastActivity::Describe(TypeBuilder<LastActivity>& type)
{
    type.Field("requestHash", &LastActivity::requestHash);
    type.Field("tokenHash", &LastActivity::tokenHash);
    type.Field("answer", &LastActivity::answer);
    type.Field("tokenKey", &LastActivity::tokenKey);
    type.Field("recentRequests", &LastActivity::recentRequests);
    // Reads as 0 from a record without the key, which is 1970, so no present request counts as
    // sent before it.
    type.Field("forgottenSentAt", &LastActivity::forgottenSentAt);
}

void InboxMail::Describe(TypeBuilder<InboxMail>& type)
{
    type.Field("id", &InboxMail::id);
    type.Field("title", &InboxMail::title);
    type.Field("subtitle", &InboxMail::subtitle);
    type.Field("body", &InboxMail::body);
    type.Field("banner", &InboxMail::banner);
    type.Field("expiry", &InboxMail::expiry);
    type.Field("important", &InboxMail::important);
    type.Field("gift", &InboxMail::gift);
}

// An InboxMail has no time of its own, so its expiry counts from sentAt here: sent on 1 March with
// an expiry of 7, it is gone on 8 March.
void MailState::Describe(TypeBuilder<MailState>& type)
{
    type.Field("sentAt", &MailState::sentAt);
    type.Field("read", &MailState::read);
    type.Field("collected", &MailState::collected);
}

void PvpStanding::Describe(TypeBuilder<PvpStanding>& type)
{
    type.Field("seasonIndex", &PvpStanding::seasonIndex);
    type.Field("rankingPoints", &PvpStanding::rankingPoints);
    type.Field("isRanked", &PvpStanding::isRanked);
    type.Field("milestonesCollected", &PvpStanding::milestonesCollected);
    type.Field("matchesPlayed", &PvpStanding::matchesPlayed);
    type.Field("cycleWins", &PvpStanding::cycleWins);
    type.Field("lifetimeWins", &PvpStanding::lifetimeWins);
    type.Field("winsInARow", &PvpStanding::winsInARow);
    type.Field("firstWinDay", &PvpStanding::firstWinDay);
    type.Field("challengeDay", &PvpStanding::challengeDay);
    type.Field("challengeProgress", &PvpStanding::challengeProgress);
    type.Field("opponentIds", &PvpStanding::opponentIds);
}

void OfferPurchases::Describe(TypeBuilder<OfferPurchases>& type)
{
    // Means nothing without periodStart, so the two are stored together.
    type.Field("count", &OfferPurchases::count);
    type.Field("periodStart", &OfferPurchases::periodStart);
    type.Field("lifetimeCount", &OfferPurchases::lifetimeCount);
}

// A field left out here is lost between requests without any error, since the next one reads the
// record from its stored text.
void PlayerRecord::Describe(TypeBuilder<PlayerRecord>& type)
{
    // The store has the id in a column too, and Save finds the row by this value, so a changed id
    // would miss the row it was read from.
    type.Field("id", &PlayerRecord::id);
    type.Field("createdAt", &PlayerRecord::createdAt);
    type.Field("username", &PlayerRecord::username);
    type.Field("hashtag", &PlayerRecord::hashtag);
    type.Field("portrait", &PlayerRecord::portrait);
    type.Field("sessionsCount", &PlayerRecord::sessionsCount);
    type.Field("connectedAt", &PlayerRecord::connectedAt);
    type.Field("notificationMask", &PlayerRecord::notificationMask);
    type.Field("pushToken", &PlayerRecord::pushToken);
    type.Field("lastActivity", &PlayerRecord::lastActivity);
    type.Field("keptAnswers", &PlayerRecord::keptAnswers);
    type.Field("playerLevel", &PlayerRecord::playerLevel);
    type.Field("playerXp", &PlayerRecord::playerXp);
    type.Field("itemIdToQuantity", &PlayerRecord::itemIdToQuantity);
    type.Field("itemIdToNextRefill", &PlayerRecord::itemIdToNextRefill);
    // ToJson looks this key up by name, so the two must change together.
    type.Field("soldierIdToSoldierProgression", &PlayerRecord::soldierIdToSoldierProgression);
    type.Field("soldierLoadouts", &PlayerRecord::soldierLoadouts);
    type.Field("orderLoadout", &PlayerRecord::orderLoadout);
    type.Field("missionIdToObjectives", &PlayerRecord::missionIdToObjectives);
    type.Field("missionIdToDailyCompletion", &PlayerRecord::missionIdToDailyCompletion);
    type.Field("chapterIdRewarded", &PlayerRecord::chapterIdRewarded);
    type.Field("paidMissionId", &PlayerRecord::paidMissionId);
    type.Field("benchScore", &PlayerRecord::benchScore);
    type.Field("objectives", &PlayerRecord::objectives);
    type.Field("objectiveGroupIdToReset", &PlayerRecord::objectiveGroupIdToReset);
    type.Field("mails", &PlayerRecord::mails);
    type.Field("personalMails", &PlayerRecord::personalMails);
    type.Field("lastActiveDay", &PlayerRecord::lastActiveDay);
    type.Field("lastLoginDay", &PlayerRecord::lastLoginDay);
    type.Field("uniqueDailyLoginsMonth", &PlayerRecord::uniqueDailyLoginsMonth);
    type.Field("uniqueDailyLoginsLifetime", &PlayerRecord::uniqueDailyLoginsLifetime);
    type.Field("availableDailyLogins", &PlayerRecord::availableDailyLogins);
    // Were this lost, the count would start at 0 again and the player's draws would repeat from
    // the first.
    type.Field("gachaOpenings", &PlayerRecord::gachaOpenings);
    type.Field("gachaIdToLastFreeOpening", &PlayerRecord::gachaIdToLastFreeOpening);
    type.Field("pvp", &PlayerRecord::pvp);
    type.Field("events", &PlayerRecord::events);
    type.Field("offerPurchases", &PlayerRecord::offerPurchases);
    type.Field("forcedTutorialComplete", &PlayerRecord::forcedTutorialComplete);
}

PlayerRecord PlayerRecord::FromJson(const Json& json)
{
    return JsonReader().Read<PlayerRecord>(json);
}

// Writes everything, then prunes the JSON; the record in memory keeps its members.
Json PlayerRecord::ToJson() const
{
    Json json = JsonWriter().Write(*this);
    for (auto& [soldierId, soldier] : json.At("soldierIdToSoldierProgression").AsObject()) {
        // This relies on Keys giving a list apart from the object, since the body removes members
        // while the loop runs.
        for (const std::string& member : soldier.AsObject().Keys()) {
            if (!Contains(KEPT_SOLDIER_MEMBERS, member)) {
                soldier.AsObject().Remove(member);
            }
        }
    }
    return json;
}

} // namespace GameServer
