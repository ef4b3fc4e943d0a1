/*
 * Tests when a soldier counts as upgradable by tokens, training or gear, and when it becomes
 * recruitable. The fixture loads the sample configuration and places one locked soldier in the
 * player's and the session's data. Each test then changes tokens, level or gear and asks
 * CheckSoldierUpgradeService again, without running frames in between. The upgrade kinds are bit
 * flags, so one question can cover several kinds.
 */
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/meta/upgrades/CheckSoldierUpgradeService.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

namespace Testing {
namespace {

using Upgrade = CheckSoldierUpgradeService;

/// Brannock, locked, with no tokens, beside a player of level 10.
class SoldierUpgrades : public GameTest
{
protected:
    SoldierUpgrades()
    {
        // The configuration has to be loaded first, as the item ids, token id and base stats read
        // below come from it.
        EXPECT_TRUE(LoadConfiguration());
        LogIn();
        player.itemStock.UpdateAfterSync(Get<ItemsConfigModel>().itemIds, Get<ItemsConfigModel>().itemIdsByType);
        player.playerLevel = 10;
        tokenId = Get<ItemsConfigModel>().tokenIdsBySoldierId.At(soldierId);
        soldier->soldierId = soldierId;
        player.soldierIdToSoldierProgression.Set(soldierId, soldier);
        player.soldierIdToCalculatedStat.Set(soldierId, Get<SoldiersConfigModel>().soldiersById.At(soldierId)->rawStat);
        // The session shares the soldier object with the player's progression, so what a test
        // changes on it is seen through both.
        session.allSoldiers = {soldier};
        // This comes last, so that start-up finishes with the soldier and the stock already in
        // place.
        FinishStartup();
    }

    int RecruitTokens() const
    {
        // The token table is indexed by rank. The entry at the tier's starting rank is the price
        // of recruiting a soldier that is still locked.
        const TierConfig& tier = Get<SoldiersConfigModel>().GetSoldierTier(soldierId);
        return tier.tokens.at(static_cast<std::size_t>(tier.startRank));
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    Upgrade& upgrades = Get<Upgrade>();
    const uint32_t soldierId = SampleConfig().Soldier("Brannock").id;
    uint32_t tokenId = 0;
    const Ref<SoldierProgression> soldier = New<SoldierProgression>();
};

TEST_F(SoldierUpgrades, ARankUpNeedsTheTokensOutsideGuildWarsAndBelowTheMaximum)
{
    // One token short of the threshold, so the single token added below decides the outcome.
    player.AddItems(tokenId, RecruitTokens() - 1);
    EXPECT_FALSE(upgrades.IsSoldierUpgradable(soldierId, Upgrade::RANK_UP, GameMode::CAMPAIGN));
    EXPECT_TRUE(upgrades.GetUnlockableSoldierIds().empty());

    player.AddItems(tokenId, 1);
    EXPECT_TRUE(upgrades.IsSoldierUpgradable(soldierId, Upgrade::RANK_UP, GameMode::CAMPAIGN));
    // The tokens suffice, but guild wars refuse the rank-up on account of the mode alone.
    EXPECT_FALSE(upgrades.IsSoldierUpgradable(soldierId, Upgrade::RANK_UP, GameMode::GUILD_PVP));
    EXPECT_EQ(upgrades.GetUnlockableSoldierIds(), std::vector<uint32_t>{soldierId});
    EXPECT_TRUE(upgrades.AreSoldiersUpgradable(Upgrade::RANK_UP));

    soldier->unlocked = true;
    soldier->rank = Get<SoldiersConfigModel>().soldierRankMax;
    player.AddItems(tokenId, 100000);
    // Gear is masked out, so the answer depends on rank and training alone. At the highest rank
    // even a large surplus of tokens opens nothing, and no training plan has been set.
    EXPECT_FALSE(upgrades.IsSoldierUpgradable(soldierId, Upgrade::ALL_UPGRADES & ~Upgrade::GEAR, GameMode::CAMPAIGN));
}

TEST_F(SoldierUpgrades, TrainingNeedsAPlanAndALevelBelowThePlayers)
{
    soldier->unlocked = true;
    soldier->soldierLevel = 9;
    // Level 9 is below the player's 10, but without a trainable flag in the training model that is
    // not enough.
    EXPECT_FALSE(upgrades.IsSoldierUpgradable(soldierId, Upgrade::TRAINING, GameMode::CAMPAIGN));

    Get<SoldierTrainingModel>().soldierTrainableStateById.Set(soldierId, true);
    EXPECT_TRUE(upgrades.IsSoldierUpgradable(soldierId, Upgrade::TRAINING, GameMode::CAMPAIGN));

    // The trainable flag is still set here. The level is checked separately, and a soldier level
    // with the player is refused despite the flag.
    soldier->soldierLevel = 10;
    EXPECT_FALSE(upgrades.IsSoldierUpgradable(soldierId, Upgrade::TRAINING, GameMode::CAMPAIGN));
    // No soldier has the id 0. An unknown id gets a plain false, whichever upgrades are asked for.
    EXPECT_FALSE(upgrades.IsSoldierUpgradable(0, Upgrade::ALL_UPGRADES, GameMode::CAMPAIGN));
}

TEST_F(SoldierUpgrades, AHeldPieceForAnOpenSlotIsAGearUpgrade)
{
    soldier->unlocked = true;
    soldier->soldierLevel = 10;
    const SoldierConfig& config = *Get<SoldiersConfigModel>().soldiersById.At(soldierId);
    // The first slot of gear level 0, the level at which a new soldier's gear starts.
    const GearSlotConfig& slot = config.soldierGearLevelToSoldierGearSlotConfig.At(0).at(0);
    EXPECT_FALSE(upgrades.IsSoldierUpgradable(soldierId, Upgrade::GEAR, GameMode::CAMPAIGN));

    player.AddItems(slot.gearItemId, 1);
    EXPECT_TRUE(upgrades.IsSoldierUpgradable(soldierId, Upgrade::GEAR, GameMode::CAMPAIGN));

    // Equipped slots are kept as a bit mask with one bit for each slot id, so slot 2 would give 4.
    // The piece also leaves the stock, as it would when it is put on.
    soldier->slotEquipped = 1 << slot.slotId;
    player.RemoveItems(slot.gearItemId, 1);
    EXPECT_FALSE(upgrades.IsSoldierUpgradable(soldierId, Upgrade::GEAR, GameMode::CAMPAIGN));
}

TEST_F(SoldierUpgrades, ASoldierBecomesRecruitableOnceWhenItsTokensReachTheThreshold)
{
    // An id of 0 means that no soldier can be recruited yet.
    EXPECT_EQ(upgrades.GetFirstUnlockableSoldierId(), 0u);
    int available = 0;
    player.soldierAvailable.Bind({&player, [&](uint32_t) { ++available; }});

    // With T as the threshold, the stock goes to T-1, T, T+3, T-1 and T+3. It rises across T
    // twice, at the second and the last step, so the signal fires twice. Adding 3 while already
    // above T announces nothing.
    player.AddItems(tokenId, RecruitTokens() - 1);
    player.AddItems(tokenId, 1);
    player.AddItems(tokenId, 3);
    player.RemoveItems(tokenId, 4);
    player.AddItems(tokenId, 4);

    EXPECT_EQ(available, 2);
    // The soldier was announced twice but is listed once, so a repeated crossing must not add its
    // id again.
    EXPECT_EQ(session.newUnlockableSoldierIds, std::vector<uint32_t>{soldierId});
    EXPECT_EQ(upgrades.GetFirstUnlockableSoldierId(), soldierId);
}

} // namespace
} // namespace Testing
