/*
 * Lists the profile fields that take part in synchronization, with their names. Both models sync
 * as "player", but the second also names playerId as its identifier and marks its fields one by
 * one, leaving playerId itself unmarked.
 */
#include "game/data/profiles/ProfileModels.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void PlayerProfileModel::Describe(TypeBuilder<PlayerProfileModel>& type)
{
    type.Mark(SyncModel{"player"});
    type.Mark(SyncProperty());
    type.Field("arena", &PlayerProfileModel::arena);
    type.Field("guild", &PlayerProfileModel::guild);
    type.Field("favoriteSoldier", &PlayerProfileModel::favoriteSoldier);
}

void AnotherUserPlayerProfileModel::Describe(TypeBuilder<AnotherUserPlayerProfileModel>& type)
{
    type.Mark(SyncModel{.name = "player", .identifier = "playerId"});
    type.Field("playerId", &Self::playerId);
    type.Field("player", &Self::player).Mark(SyncProperty());
    type.Field("guild", &Self::guild).Mark(SyncProperty());
    type.Field("arena", &Self::arena).Mark(SyncProperty());
    type.Field("soldiers", &Self::soldiers).Mark(SyncProperty());
    type.Field("campaign", &Self::campaign).Mark(SyncProperty());
}

// The playerId and the listeners of requestFailed stay, so the next pull can follow at once.
void AnotherUserPlayerProfileModel::ClearData()
{
    player.reset();
    guild.reset();
    arena.reset();
    soldiers.reset();
    campaign.reset();
}

} // namespace Halberd
