#pragma once

#include "base/containers/OrderedMap.h"
#include "base/time/DateTime.h"
#include "base/types/Type.h"
#include "game/data/guild/war/GuildPvpState.h"
#include "server/Namespace.h"

namespace GameServer {

/// An opponent whom a war battle's entry proposed, as the battle's end checks it.
struct GuildWarOpponentRecord
{
    static void Describe(TypeBuilder<GuildWarOpponentRecord>& type);

    std::string id;
    int teamPower = 0;
};

/// One member's part in a war.
struct GuildWarMemberRecord
{
    static void Describe(TypeBuilder<GuildWarMemberRecord>& type);

    // Enlistment
    int enlistmentAttempts = 0;
    int collectedShards = 0;

    /// The assignment mission that was prepared and not yet played, 0 for none.
    uint32_t preparedAssignment = 0;
    int preparedSlot = 0;

    // War
    int totalDamage = 0;

    /// Battles entered, and lost. An entry counts as lost until its win is reported.
    int warBattles = 0;
    int warLost = 0;

    /// The index of the next of the war's battles.
    int battle = 0;
    int score = 0;

    /// Those whom the last entry proposed, until its battle is reported.
    std::vector<GuildWarOpponentRecord> opponents;
};

/// An assignment of the enlistment, by the content's ids.
struct GuildWarAssignmentRecord
{
    static void Describe(TypeBuilder<GuildWarAssignmentRecord>& type);

    uint32_t tableRef = 0;
    uint32_t assignmentRef = 0;
    bool unlocked = false;
};

/// One guild's war, from its enlistment to its end. Its phase follows from its dates (GuildWarClock); a play may hold a
/// phase past its date or force the matchmaking's outcome.
struct GuildWarRecord
{
    static void Describe(TypeBuilder<GuildWarRecord>& type);

    bool IsAtWar() const { return state != Halberd::GuildPvpState::NONE; }

    std::string id;
    Halberd::GuildPvpState state = Halberd::GuildPvpState::NONE;
    DateTime enlistmentDate;
    DateTime matchmakingDate;
    DateTime battleDate;
    DateTime endDate;

    /// No new enlistment before this, after a failed one.
    DateTime lockedUntil;

    /// The phase does not change before this, whatever the dates say.
    DateTime heldUntil;

    /// A failed state that the matchmaking ends in whatever the participants; NONE for the rule's own outcome.
    Halberd::GuildPvpState forcedOutcome = Halberd::GuildPvpState::NONE;

    std::vector<GuildWarAssignmentRecord> assignments;
    int unlocks = 0;

    /// Guild tokens collected toward each soldier's next guild rank, and each soldier's guild rank, by soldier id.
    OrderedMap<uint32_t, int> shards;
    OrderedMap<uint32_t, int> unlockedSoldiers;

    /// By player id, in the order in which they joined the war.
    OrderedMap<std::string, GuildWarMemberRecord> members;
};

/// A guild's standing in the current guild season.
struct GuildSeasonRecord
{
    static void Describe(TypeBuilder<GuildSeasonRecord>& type);

    std::string seasonId;
    int trophies = 0;
    int victories = 0;
};

} // namespace GameServer
