/*
 * Holds the plain values from which the season's progress line is drawn: segments, and the nodes
 * between them. Nodes are built through the three factories, which set only the members that suit
 * their kind and leave the rest at their defaults. State() then derives the kind from the rank and
 * the reached flag, so no separate kind is stored.
 */
#pragma once

#include "base/object/Delegate.h"
#include "game/data/pvp/PvpRank.h"

namespace Halberd {

/// One segment of the season's progress line.
struct PvpHubProgressLineData
{
    static constexpr PvpHubProgressLineData FullActive() { return {true, 1}; }
    static constexpr PvpHubProgressLineData FullInactive() { return {false, 1}; }

    bool active = false;

    /// From 0 to 1.
    float normalizedProgress = 0;
};

/// One node of the season's progress line: a rank, or the player's own place between two.
struct PvpHubProgressNodeData
{
    enum class StateType : uint8_t
    {
        Reached = 1,
        Current = 2,
        Unreached = 3,
    };

    using ClaimCallback = Delegate<void(PvpRank&)>;

    static PvpHubProgressNodeData CreateUnreached(Ref<PvpRank> rank, int index, std::string rewardIcon)
    {
        return {.rank = std::move(rank), .index = index, .rewardIcon = std::move(rewardIcon)};
    }

    // A node made here carries the callback for claiming but no reward icon; an unreached one is
    // the other way round.
    static PvpHubProgressNodeData CreateReached(Ref<PvpRank> rank, int index, bool claimed, bool lastReached,
                                                ClaimCallback claimCallback)
    {
        return {
            .rank = std::move(rank),
            .reached = true,
            .claimed = claimed,
            .index = index,
            .lastReached = lastReached,
            .claimCallback = std::move(claimCallback),
        };
    }

    static PvpHubProgressNodeData CreateCurrentPosition(int points)
    {
        // The missing rank marks this node as the player's place, and -1 keeps its index apart
        // from those of the ranks.
        return {.reached = true, .points = points, .index = -1};
    }

    StateType State() const
    {
        // This test has to come first: the player's own node also has `reached` set and would
        // otherwise count as Reached.
        if (!rank) {
            return StateType::Current;
        }
        return reached ? StateType::Reached : StateType::Unreached;
    }

    Ref<PvpRank> rank;
    bool reached = false;
    bool claimed = false;
    int points = 0;
    int index = 0;
    bool lastReached = false;

    /// Claims the rank's milestone reward.
    ClaimCallback claimCallback;
    std::string rewardIcon;
};

} // namespace Halberd
