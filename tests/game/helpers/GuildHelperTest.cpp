/*
 * Checks who may manage a guild, enlist soldiers or hold a war, and what an unlock costs. The
 * helpers take the guild and player models as arguments, and the fixture starts with both
 * unfilled, so a test adds what a rule needs and watches the answer turn. A missing guild, war or
 * price list yields false or 0 instead of a failure.
 */
#include "game/helpers/guild/GuildHelper.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using namespace GuildHelper;

class GuildHelperTest : public Testing::EngineTest
{
protected:
    GuildModel guild;
    PlayerProgressionModel player;
};

TEST_F(GuildHelperTest, AnOfficerManagesButDoesNotLead)
{
    player.id = "me";
    EXPECT_FALSE(IsManagerOfGuild(guild, player));

    guild.ownGuild = New<GuildConfig>();
    guild.ownGuild->members.Add("me", New<GuildMemberConfig>())->rank = GuildRank::OFFICER;
    EXPECT_TRUE(IsManagerOfGuild(guild, player));
    EXPECT_FALSE(IsLeaderOfGuild(guild, player));
}

TEST_F(GuildHelperTest, EnlistingTakesFiveOwnSoldiersOfLevelTwenty)
{
    guild.playerInfo = New<GuildPvpPlayerConfig>();
    player.playerUnlockables = {UnlockableType::GUILD_PVP};
    for (uint32_t id = 0; id < 5; ++id) {
        SoldierProgression& soldier = *player.soldierIdToSoldierProgression.Add(id, New<SoldierProgression>());
        soldier.unlocked = true;
        // Soldier 0 is one level short, so four qualify and the fifth is missing until it reaches
        // 20 below.
        soldier.soldierLevel = id == 0 ? 19 : 20;
    }
    EXPECT_FALSE(IsEligibleForEnlistment(guild, player));

    player.soldierIdToSoldierProgression.At(0)->soldierLevel = 20;
    EXPECT_TRUE(IsEligibleForEnlistment(guild, player));
    EXPECT_FALSE(IsEligibleForWar(guild, player));

    // The same five soldiers no longer qualify once the player's collection is set to the
    // GUILD_PVP mode.
    player.collectionGameMode = GameMode::GUILD_PVP;
    EXPECT_FALSE(IsEligibleForEnlistment(guild, player));
}

TEST_F(GuildHelperTest, AWarTakesFiveWhoEnlisted)
{
    EXPECT_FALSE(HasMinimumWarParticipant(guild));

    guild.ownGuild = New<GuildConfig>();
    guild.ownGuild->war = New<GuildPvpWarConfig>();
    // Makes five entries with one attempt each. An entry alone does not count: with one of them
    // set to 0 attempts below, five entries remain but four participants.
    guild.OwnWar()->enlistmentProgression.resize(5, {.enlistmentAttempts = 1});
    EXPECT_TRUE(HasMinimumWarParticipant(guild));

    guild.OwnWar()->enlistmentProgression[2].enlistmentAttempts = 0;
    EXPECT_FALSE(HasMinimumWarParticipant(guild));
}

TEST_F(GuildHelperTest, AnUnlockCostsTheSeasonsNextPriceThenItsLastOne)
{
    GuildsConfigModel config;
    EXPECT_EQ(GetAssignmentUnlockPrice(guild, config), 0) << "no war";
    guild.ownGuild = New<GuildConfig>();
    guild.ownGuild->war = New<GuildPvpWarConfig>();
    guild.seasonInfo = New<GuildPvpSeasonInfoConfig>();
    guild.seasonInfo->unlockCostRef = 7;
    EXPECT_EQ(GetAssignmentUnlockPrice(guild, config), 0) << "no price list";
    config.unlockCostsById.Set(7, {1, 2, 3});
    // The number of unlocks so far is the index into the prices 1, 2, 3 and stops at the last one:
    // 2 unlocks give 3, and 9 unlocks still give 3.
    for (const auto& [unlocks, price] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 3}, {9, 3}}) {
        guild.ownGuild->war->unlocks = unlocks;
        EXPECT_EQ(GetAssignmentUnlockPrice(guild, config), price) << unlocks;
    }
}

} // namespace
} // namespace Halberd
