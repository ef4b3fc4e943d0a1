/*
 * Describes the records that make up the profiles, field by field, for synchronization, and looks
 * up entries in two of them. The records nest: a game mode record holds a rank, the soldiers'
 * record a list of progressions and the most used soldier, the campaign record a list of missions.
 * Both lists are plain vectors, so the Find methods search them from the front by id.
 */
#include "game/data/profiles/ProfileRecords.h"

#include "base/containers/Lists.h"
#include "game/data/SyncMarks.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/text/PlayerNames.h"

namespace Halberd {

void AnotherUserGameModeRankConfig::Describe(TypeBuilder<AnotherUserGameModeRankConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("name", &AnotherUserGameModeRankConfig::name);
    type.Field("icon", &AnotherUserGameModeRankConfig::icon);
    type.Field("points", &AnotherUserGameModeRankConfig::points);
}

// The rank may be absent, while the numbers start at 0, so a 0 cannot be told from a value that
// was not filled in.
void PlayerProfileGameModeConfig::Describe(TypeBuilder<PlayerProfileGameModeConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("rank", &PlayerProfileGameModeConfig::rank);
    type.Field("totalMatch", &PlayerProfileGameModeConfig::totalMatch);
    type.Field("winMatch", &PlayerProfileGameModeConfig::winMatch);
    type.Field("leaderboardPlace", &PlayerProfileGameModeConfig::leaderboardPlace);
    type.Field("bestLeaderboardPlace", &PlayerProfileGameModeConfig::bestLeaderboardPlace);
}

// Lists just the fields that this record adds. The inherited ones are listed by
// PlayerProfileGameModeConfig::Describe.
void PlayerProfileGuildConfig::Describe(TypeBuilder<PlayerProfileGuildConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("playerRank", &PlayerProfileGuildConfig::playerRank);
    type.Field("icon", &PlayerProfileGuildConfig::icon);
    type.Field("name", &PlayerProfileGuildConfig::name);
}

void AnotherUserPlayerProfileGeneralConfig::Describe(TypeBuilder<AnotherUserPlayerProfileGeneralConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("username", &AnotherUserPlayerProfileGeneralConfig::username);
    type.Field("hashtag", &AnotherUserPlayerProfileGeneralConfig::hashtag);
    type.Field("portrait", &AnotherUserPlayerProfileGeneralConfig::portrait);
    type.Field("level", &AnotherUserPlayerProfileGeneralConfig::level);
    type.Field("pvpPoints", &AnotherUserPlayerProfileGeneralConfig::pvpPoints);
    type.Field("power", &AnotherUserPlayerProfileGeneralConfig::power);
    type.Field("connectedAt", &AnotherUserPlayerProfileGeneralConfig::connectedAt);
    type.Field("guildname", &AnotherUserPlayerProfileGeneralConfig::guildname);
}

std::string AnotherUserPlayerProfileGeneralConfig::UniqueName() const
{
    return PlayerNames::Plain(username, hashtag, PlayerNames::Spelling::JOINED);
}

void AnotherUserFavoriteSoldierConfig::Describe(TypeBuilder<AnotherUserFavoriteSoldierConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("soldierRef", &AnotherUserFavoriteSoldierConfig::soldierRef);
    type.Field("soldierPower", &AnotherUserFavoriteSoldierConfig::soldierPower);
}

void AnotherUserSoldiersConfig::Describe(TypeBuilder<AnotherUserSoldiersConfig>& type)
{
    type.Mark(SyncProperty());
    // In spite of its name this is a list, not a map: each progression carries its own soldier id.
    type.Field("soldierIdToSoldierProgression", &AnotherUserSoldiersConfig::soldierIdToSoldierProgression);
    type.Field("mostUsed", &AnotherUserSoldiersConfig::mostUsed);
}

// Null means that no progression has this id. With duplicates the first one wins. Each entry is
// read to compare its id, so none may be null.
Ref<SoldierProgression> AnotherUserSoldiersConfig::Find(uint32_t soldierId) const
{
    const auto found = std::ranges::find(soldierIdToSoldierProgression, soldierId, &SoldierProgression::soldierId);
    return found == soldierIdToSoldierProgression.end() ? nullptr : *found;
}

void AnotherUserMissionProgressionConfig::Describe(TypeBuilder<AnotherUserMissionProgressionConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("missionId", &AnotherUserMissionProgressionConfig::missionId);
    // As a set of bits, 5 is binary 101 and means the bits with the values 1 and 4, not five
    // objectives.
    type.Field("objectivesCount", &AnotherUserMissionProgressionConfig::objectivesCount);
}

void AnotherUserCampainConfig::Describe(TypeBuilder<AnotherUserCampainConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("missionIdToObjectives", &AnotherUserCampainConfig::missionIdToObjectives);
}

// The pointer leads into missionIdToObjectives, so it must not be kept once that list changes or
// the record is gone. Null means that the mission is not listed.
const AnotherUserMissionProgressionConfig* AnotherUserCampainConfig::Find(uint32_t missionId) const
{
    return FindFirst(missionIdToObjectives, [&](const auto& mission) { return mission.missionId == missionId; });
}

} // namespace Halberd
