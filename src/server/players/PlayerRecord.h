#pragma once

#include "base/json/Json.h"
#include "base/time/DateTime.h"
#include "game/data/objectives/ObjectiveResponse.h"
#include "game/data/orders/OrderLoadout.h"
#include "game/data/soldiers/SoldierLoadout.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "server/Namespace.h"
#include "server/players/EventStanding.h"

namespace GameServer {

/// The last activity that was carried out, by which one that is sent again is known and answered as before, and what
/// the session's tokens are checked with.
struct LastActivity
{
    static void Describe(TypeBuilder<LastActivity>& type);

    std::string requestHash;

    /// The hash of the number of the token that it came with. A resend comes under its own token, as it went: the same
    /// request under another token reads the same, but is a new one, such as the client's next after a refusal that
    /// gave no new token.
    std::string tokenHash;

    std::string answer;

    /// Hexadecimal, made as the session begins and known to the server alone: each token carries a proof made with it,
    /// so that nobody can make a token that the server did not give.
    std::string tokenKey;

    /// The activities carried out of late, each as its hash, with the time it was sent at: one sent again is a copy,
    /// which carries out nothing. Those older than the window in which the server takes a request's time are dropped,
    /// as their copies are refused anyway.
    OrderedMap<std::string, int64_t> recentRequests;

    /// The latest time, in seconds since 1970, at which one of the activities dropped for their number was sent: a
    /// request sent no later, and not known, may be one of them.
    int64_t forgottenSentAt = 0;
};

/// What became of one of the player's mails.
struct MailState
{
    static void Describe(TypeBuilder<MailState>& type);

    DateTime sentAt;
    bool read = false;
    /// Its gift has been claimed.
    bool collected = false;
};

/// A mail of the inbox: one of the game's own, which every new player finds, or one sent to this player alone, such
/// as a war's rewards. Its texts are keys; it is gone `expiry` days after it was sent.
struct InboxMail
{
    static void Describe(TypeBuilder<InboxMail>& type);

    std::string id;
    std::string title;
    std::string subtitle;
    std::string body;
    std::string banner;
    int expiry = 0;
    bool important = false;

    /// Quantities by item.
    OrderedMap<uint32_t, int> gift;
};

/// The player's standing in the arena's current season, and over all of them.
struct PvpStanding
{
    static void Describe(TypeBuilder<PvpStanding>& type);

    /// The season that the points and milestones are of; a new one starts them again.
    int seasonIndex = 0;
    int rankingPoints = 0;

    /// Only a player who has fought in the season has a place on its boards.
    bool isRanked = false;
    std::vector<uint32_t> milestonesCollected;
    int matchesPlayed = 0;
    int cycleWins = 0;
    int lifetimeWins = 0;
    int winsInARow = 0;

    /// The day of the last first win of a day, and of the daily challenge's progress.
    DateTime firstWinDay;
    DateTime challengeDay;
    int challengeProgress = 0;

    /// The commanders proposed by the last matchmaking, whom a fight's index names.
    std::vector<std::string> opponentIds;
};

/// What a player has bought of one offer.
struct OfferPurchases
{
    static void Describe(TypeBuilder<OfferPurchases>& type);

    /// In the period that began at `periodStart`.
    int count = 0;
    DateTime periodStart;
    int lifetimeCount = 0;
};

/// All that the server keeps of one player. It is stored by its descriptor, so a field that is added has its default in
/// older records. Times are UTC.
struct PlayerRecord
{
    static void Describe(TypeBuilder<PlayerRecord>& type);

    static PlayerRecord FromJson(const Json& json);

    /// Without the members of soldiers that the client works out for itself.
    Json ToJson() const;

    // The account
    std::string id;
    DateTime createdAt;
    std::string username;
    int hashtag = 0;
    uint32_t portrait = 0;
    int sessionsCount = 0;
    /// The start of the latest session: the last connection that the player's guild shows.
    DateTime connectedAt;
    int notificationMask = 0;
    /// The push service's token of the player's last installation, by which the push service reaches them.
    std::string pushToken;
    LastActivity lastActivity;

    /// The answers to the last activities that the device keeps until they are answered, by the id each carries: one
    /// sent again, after a new login too, is answered as before and carried out once.
    OrderedMap<std::string, std::string> keptAnswers;

    // Possessions. Only soldiers who have been recruited are listed.
    int playerLevel = 1;
    int playerXp = 0;
    OrderedMap<uint32_t, int> itemIdToQuantity;
    OrderedMap<uint32_t, DateTime> itemIdToNextRefill;
    OrderedMap<uint32_t, Ref<SoldierProgression>> soldierIdToSoldierProgression;

    // The squad. An order has a tactic for each rank that is unlocked.
    std::vector<SoldierLoadout> soldierLoadouts;
    OrderLoadout orderLoadout;

    // The campaigns
    OrderedMap<uint32_t, int> missionIdToObjectives;
    OrderedMap<uint32_t, int> missionIdToDailyCompletion;
    std::vector<uint32_t> chapterIdRewarded;

    /// The mission whose entry has been paid and which has not been played yet, or 0.
    uint32_t paidMissionId = 0;
    /// The score that the device's benchmark earned; -1 until it has run.
    int benchScore = -1;

    // Objectives
    OrderedMap<uint32_t, ObjectiveResponse> objectives;
    OrderedMap<uint32_t, DateTime> objectiveGroupIdToReset;

    // Days
    DateTime lastActiveDay;
    DateTime lastLoginDay;
    int uniqueDailyLoginsMonth = 0;
    int uniqueDailyLoginsLifetime = 0;
    std::vector<int> availableDailyLogins;

    // The inbox, by the id of the game's mail
    OrderedMap<std::string, MailState> mails;

    /// Mails sent to this player alone, which `mails` also holds.
    std::vector<InboxMail> personalMails;

    // Gachas. The openings count seeds each draw, so that a player's draws follow one another and repeat.
    int gachaOpenings = 0;
    OrderedMap<uint32_t, DateTime> gachaIdToLastFreeOpening;
    PvpStanding pvp;

    // Events, by event id
    OrderedMap<uint32_t, EventStanding> events;

    /// Set once the device has reported the end of its forced tutorial, so that a repeated report grants nothing.
    bool forcedTutorialComplete = false;

    // The store, by offer reference
    OrderedMap<uint32_t, OfferPurchases> offerPurchases;
};

} // namespace GameServer
