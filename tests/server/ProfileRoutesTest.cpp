#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/profiles/ProfileModels.h"
#include "server/Rules.h"
#include "support/game/ServedGameTest.h"

namespace GameServer {
namespace {

/// Another player's profile, for every id that a board or a guild list hands out.
class ProfileRoutesTest : public Testing::ServedGameTest
{
protected:
    ProfileRoutesTest() { Connect(); }

    int Open(std::string playerId)
    {
        profile->ClearData();
        profile->playerId = std::move(playerId);
        return Pull(profile, true);
    }

    const Ref<Halberd::AnotherUserPlayerProfileModel> profile = New<Halberd::AnotherUserPlayerProfileModel>();
};

TEST_F(ProfileRoutesTest, ACommanderShowsTheirSquadWithItsPowerAndTheirGuild)
{
    const PvpOpponentRule commander = ServerRules().pvp.opponents.Values().front();
    ASSERT_EQ(Open(commander.id), NO_CODE);
    ASSERT_TRUE(profile->player && profile->soldiers && profile->arena);
    EXPECT_EQ(profile->player->username, commander.name);
    EXPECT_EQ(profile->player->pvpPoints, commander.points);
    EXPECT_EQ(profile->soldiers->soldierIdToSoldierProgression.size(), commander.squad.size());

    int power = 0;
    for (const Ref<SoldierProgression>& soldier : profile->soldiers->soldierIdToSoldierProgression) {
        EXPECT_GT(soldier->power, 0);
        power += soldier->power;
    }
    EXPECT_EQ(profile->player->power, power);
    ASSERT_TRUE(profile->soldiers->mostUsed);
    EXPECT_GT(profile->soldiers->mostUsed->soldierPower, 0u);
    EXPECT_EQ(profile->guild.has_value(), !commander.guildName.empty());
}

TEST_F(ProfileRoutesTest, AGuildMemberShowsTheirGuildAndAPlayerTheirOwnRecordOnly)
{
    ASSERT_EQ(Open("sample-IRON_TIDE-1"), NO_CODE);
    ASSERT_TRUE(profile->guild);
    EXPECT_EQ(profile->guild->name, "Iron Tide");
    EXPECT_GT(profile->player->power, 0);

    ASSERT_EQ(Open(Get<Halberd::PlayerProgressionModel>().id), NO_CODE);
    EXPECT_EQ(profile->player->username, Saved().username);
    EXPECT_GT(profile->player->power, 0);
    EXPECT_EQ(profile->soldiers->soldierIdToSoldierProgression.size(),
              static_cast<size_t>(Saved().soldierIdToSoldierProgression.Size()));

    EXPECT_EQ(Open("nobody"), FAILED);
    console.Take("resulted in");
}

} // namespace
} // namespace GameServer
