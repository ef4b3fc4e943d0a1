/*
 * Registers the fields of three views of the war: the player's own part, a member's line in the
 * war phase and a member's line in enlistment. It also defines how two enlistment lines rank
 * against each other.
 */
#include "game/data/guild/war/GuildPvpPlayerConfig.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void GuildPvpPlayerConfig::Describe(TypeBuilder<GuildPvpPlayerConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("enlistmentAttempts", &GuildPvpPlayerConfig::enlistmentAttempts);
    type.Field("totalDamage", &GuildPvpPlayerConfig::totalDamage);
    type.Field("warBattles", &GuildPvpPlayerConfig::warBattles);
    type.Field("warLost", &GuildPvpPlayerConfig::warLost);
    type.Field("battle", &GuildPvpPlayerConfig::battle);
}

// `score` is not registered, so a line filled from this record keeps it at 0 until the scores are
// put in separately.
void GuildPvpPlayerProgressionConfig::Describe(TypeBuilder<GuildPvpPlayerProgressionConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("id", &GuildPvpPlayerProgressionConfig::id);
    type.Field("name", &GuildPvpPlayerProgressionConfig::name);
    type.Field("warLost", &GuildPvpPlayerProgressionConfig::warLost);
    type.Field("battle", &GuildPvpPlayerProgressionConfig::battle);
    type.Field("totalDamage", &GuildPvpPlayerProgressionConfig::totalDamage);
}

void GuildPvpPlayerEnlistmentProgressionConfig::Describe(TypeBuilder<GuildPvpPlayerEnlistmentProgressionConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("id", &GuildPvpPlayerEnlistmentProgressionConfig::id);
    type.Field("name", &GuildPvpPlayerEnlistmentProgressionConfig::name);
    type.Field("enlistmentAttempts", &GuildPvpPlayerEnlistmentProgressionConfig::enlistmentAttempts);
    type.Field("collectedShards", &GuildPvpPlayerEnlistmentProgressionConfig::collectedShards);
}

// Against 8 shards from 2 attempts, 10 shards from 5 attempts is the greater, as attempts count
// only when shards are equal. Id and name play no part, so two different members can compare as
// equal.
std::strong_ordering
GuildPvpPlayerEnlistmentProgressionConfig::CompareTo(const GuildPvpPlayerEnlistmentProgressionConfig& other) const
{
    if (collectedShards != other.collectedShards) {
        return collectedShards <=> other.collectedShards;
    }
    // The operands are swapped so that fewer attempts rank higher: with equal shards, 3 attempts
    // against 5 compares 5 with 3 and gives greater.
    return other.enlistmentAttempts <=> enlistmentAttempts;
}

} // namespace Halberd
