/*
 * Defines the requests of solo PvP and of the guild war as events that carry an id and at most one
 * number. The sender passes the id to the constructor, and it decides which request is meant,
 * since one class can serve several ids. The guild base stays open for derivation because the
 * assignment event builds on it.
 */
#pragma once

#include "game/flow/events/NetworkEvent.h"

namespace Halberd {

/// Fetches the solo season, or new opponents.
class PvpEvent final : public NetworkEvent
{
    DECLARE_TYPE(PvpEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId PVP_GET_INFO = "PVP_GET_INFO";
    static constexpr Tessel::EventId RESET_OPPONENTS = "RESET_OPPONENTS";

    explicit PvpEvent(int id) : NetworkEvent(id) {}
};

/// Claims a milestone of the solo season.
class ClaimPvpMilestoneRewardEvent final : public NetworkEvent
{
    DECLARE_TYPE(ClaimPvpMilestoneRewardEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId PVP_MILESTONE_COLLECT = "PVP_MILESTONE_COLLECT";

    // The id isn't tied to the milestone constant here, so the sender must pass both values.
    ClaimPvpMilestoneRewardEvent(int id, uint32_t milestoneId) : NetworkEvent(id), milestoneId(milestoneId) {}

    uint32_t milestoneId;
};

/// A request about the guild war.
class GuildPvpEvent : public NetworkEvent
{
    DECLARE_TYPE(GuildPvpEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId GET_GUILD_PVP_INFO = "GET_GUILD_PVP_INFO";
    static constexpr Tessel::EventId ENLIST = "ENLIST";
    static constexpr Tessel::EventId ASSIGNEMENT_PREPARE = "ASSIGNEMENT_PREPARE";
    static constexpr Tessel::EventId ASSIGNEMENT_PLAY = "ASSIGNEMENT_PLAY";
    static constexpr Tessel::EventId CHECK_MATCHMAKING = "CHECK_MATCHMAKING";
    // The string differs in spelling from the constant. It is part of the soft error text keys, so
    // changing it would break their lookup.
    static constexpr Tessel::EventId CLAIM_GACHA = "CLAIM_GATCHA";

    explicit GuildPvpEvent(int id) : NetworkEvent(id) {}
};

/// Unlocks an assignment of the enlistment.
class GuildPvpAssignmentEvent final : public GuildPvpEvent
{
    DECLARE_TYPE(GuildPvpAssignmentEvent, GuildPvpEvent);

public:
    static constexpr Tessel::EventId UNLOCK_ASSIGNMENT = "UNLOCK_ASSIGNMENT";

    // The inherited guild ids are also reachable through this class, but the assignment belongs
    // with UNLOCK_ASSIGNMENT.
    GuildPvpAssignmentEvent(int id, uint32_t assignmentId) : GuildPvpEvent(id), assignmentId(assignmentId) {}

    uint32_t assignmentId;
};

} // namespace Halberd
