#pragma once

#include "base/types/Type.h"
#include "game/data/kinds/GameMode.h"

#include <optional>

namespace Halberd {

/// What a battle is fought for: its game mode, and the mission with whatever that belongs to.
class BattleContext : public Object
{
    DECLARE_TYPE(BattleContext, Object);

public:
    using OptionalId = std::optional<uint32_t>;

    BattleContext(GameMode gameMode, uint32_t mission, OptionalId chapter = {}, OptionalId campaign = {},
                  OptionalId event = {})
        : mode(gameMode), missionId(mission), chapterId(chapter), campaignId(campaign), eventId(event)
    {
    }

    bool IsPvp() const { return IsPvpMode(mode); }
    bool IsEvent() const { return mode == GameMode::EVENT; }
    bool IsPve() const { return mode == GameMode::CAMPAIGN; }

    const GameMode mode;
    const uint32_t missionId;
    const OptionalId chapterId;
    const OptionalId campaignId;
    const OptionalId eventId;

    /// The player came here to find an item, and goes back to the context beneath afterwards.
    bool isFindItem = false;
};

/// A mission of a guild assignment. `missionId` holds the assignment's id.
class EnlistmentBattleContext final : public BattleContext
{
    DECLARE_TYPE(EnlistmentBattleContext, BattleContext);

public:
    EnlistmentBattleContext(GameMode gameMode, uint32_t assignmentId, int missionIndex)
        : BattleContext(gameMode, assignmentId), assignmentMissionIndex(missionIndex)
    {
    }

    /// Negative while no mission is chosen.
    int assignmentMissionIndex;
};

/// A request to win a mission again, several times over, without playing it.
class SimulateContext final : public BattleContext
{
    DECLARE_TYPE(SimulateContext, BattleContext);

public:
    SimulateContext(GameMode gameMode, uint32_t mission, int occurences, OptionalId chapter = {},
                    OptionalId campaign = {}, OptionalId event = {})
        : BattleContext(gameMode, mission, chapter, campaign, event), simulatedMissionCount(occurences)
    {
    }

    int simulatedMissionCount;
};

} // namespace Halberd
