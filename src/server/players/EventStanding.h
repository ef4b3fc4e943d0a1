#pragma once

#include "base/time/DateTime.h"
#include "base/types/Type.h"
#include "server/Namespace.h"

namespace GameServer {

/// The player's progress in one run of an event. A new run starts it again.
struct EventStanding
{
    static void Describe(TypeBuilder<EventStanding>& type);

    /// The start of the run that the standing is of.
    DateTime runStart;

    /// The event's own attempts, as they were counted at `energyCountedAt`.
    int energy = 0;
    DateTime energyCountedAt;
    int refillsBought = 0;

    OrderedMap<uint32_t, int> missionIdToObjectives;
    /// By index, from 0.
    std::vector<int> stepsCollected;

    /// Entered and not played yet, or 0.
    uint32_t preparedMissionId = 0;

    /// Of `day` only.
    DateTime day;
    OrderedMap<uint32_t, int> missionIdToDailyTry;
    OrderedMap<uint32_t, int> missionIdToDailyCompletion;
};

} // namespace GameServer
