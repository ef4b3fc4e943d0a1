/*
 * Checks that another player's profile is filled from one JSON reply, section by section, and that
 * ClearData empties those sections again.
 */
#include "game/data/profiles/ProfileModels.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/net/ObjectSynchronizer.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using ProfileTest = Testing::EngineTest;

TEST_F(ProfileTest, AnotherPlayersProfileIsFilledAndCleared)
{
    AnotherUserPlayerProfileModel model;
    model.playerId = "ann";
    // The reply carries a different playerId, which must not replace the one that was asked for.
    // The lists become lookups by soldierId and missionId, and the number 2 becomes
    // GuildRank::OFFICER.
    ObjectSynchronizer().SyncObject(model, R"({
        "playerId": "other",
        "player": {"username": "Ann", "hashtag": 42},
        "guild": {"playerRank": 2, "winMatch": 9, "rank": {"icon": "Gold"}},
        "soldiers": {"soldierIdToSoldierProgression": [{"soldierId": 5, "rank": 3}]},
        "campaign": {"missionIdToObjectives": [{"missionId": 8, "objectivesCount": 7}]}})");

    EXPECT_EQ(model.playerId, "ann");
    EXPECT_EQ(model.player.value().UniqueName(), "Ann#42");
    EXPECT_EQ(model.guild.value().playerRank, GuildRank::OFFICER);
    EXPECT_EQ(model.guild.value().rank.value().icon, "Gold");
    EXPECT_EQ(model.soldiers.value().Find(5)->rank, 3);
    // An id that is not in the list gives an empty result.
    EXPECT_FALSE(model.soldiers.value().Find(6));
    EXPECT_EQ(model.campaign.value().Find(8)->objectivesCount, 7);

    model.ClearData();
    EXPECT_FALSE(model.player || model.guild || model.soldiers || model.campaign);
}

} // namespace
} // namespace Halberd
