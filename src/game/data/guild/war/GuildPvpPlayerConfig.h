#pragma once

#include "base/types/Type.h"

#include <compare>

namespace Halberd {

/// The player's own part in the current war.
class GuildPvpPlayerConfig final : public Object
{
    DECLARE_TYPE(GuildPvpPlayerConfig, Object);

public:
    static void Describe(TypeBuilder<GuildPvpPlayerConfig>& type);

    int enlistmentAttempts = 0;
    int totalDamage = 0;

    /// Battles started, and lost.
    int warBattles = 0;
    int warLost = 0;

    /// The index of the next among the war's battles.
    int battle = 0;
};

/// A member's line in the war phase.
struct GuildPvpPlayerProgressionConfig
{
    static void Describe(TypeBuilder<GuildPvpPlayerProgressionConfig>& type);

    std::string id;
    std::string name;
    int warLost = 0;
    int battle = 0;
    int totalDamage = 0;

    /// Comes in an answer of its own.
    int score = 0;
};

/// A member's line in the enlistment phase.
struct GuildPvpPlayerEnlistmentProgressionConfig
{
    static void Describe(TypeBuilder<GuildPvpPlayerEnlistmentProgressionConfig>& type);

    /// The greater line has more shards, or as many from fewer attempts.
    std::strong_ordering CompareTo(const GuildPvpPlayerEnlistmentProgressionConfig& other) const;

    std::string id;
    std::string name;
    uint32_t enlistmentAttempts = 0;
    uint32_t collectedShards = 0;
};

} // namespace Halberd
