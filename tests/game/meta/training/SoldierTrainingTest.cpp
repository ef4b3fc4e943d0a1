/*
 * Tests how training materials are chosen for a soldier and how far they carry it.
 * GetMaterialListNeeded is first tested alone, with an amount of experience, a wallet and the
 * materials held. The fixture then runs the same choice through the commands, which store a plan
 * and a trainable flag for each soldier in SoldierTrainingModel. Plans are kept until they are
 * marked as outdated, so a test that changes the stock has to mark them before it updates.
 */
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/meta/training/SoldierTrainingService.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Listing = SoldierTrainingService::TrainingMaterialListing;

constexpr uint32_t SMALL = ItemIdHelper::TRAINING_TOKEN_01;
constexpr uint32_t MEDIUM = ItemIdHelper::TRAINING_TOKEN_02;
constexpr uint32_t LARGE = ItemIdHelper::TRAINING_TOKEN_03;

Ref<TrainingMaterialItemConfig> Material(uint32_t itemId, int xp, int cost)
{
    auto material = New<TrainingMaterialItemConfig>();
    material->itemIdCRC = itemId;
    material->xpValue = xp;
    material->scCost = cost;
    return material;
}

TEST(TrainingMaterials, TheStrongestComeFirstAndOnlyTheTopUpOvershoots)
{
    struct Case
    {
        int xp;
        std::vector<int> held; // large, medium, small
        OrderedMap<uint32_t, int> used;
        int modulo;
    };
    // For 760, one large leaves 260, two mediums leave 60 and three smalls end it exactly; the
    // third medium stays unused as it would overshoot. For 750 the smalls leave 10 open, so one
    // more is added and 10 is wasted. For 300 with only large ones, a single one tops up and
    // wastes 200.
    const std::vector<Case> cases{
        {760, {1, 3, 10}, {{LARGE, 1}, {MEDIUM, 2}, {SMALL, 3}, {ItemIdHelper::CASH, 0}}, 0},
        {750, {1, 3, 10}, {{LARGE, 1}, {MEDIUM, 2}, {SMALL, 3}, {ItemIdHelper::CASH, 0}}, 10},
        {300, {2, 0, 0}, {{LARGE, 1}, {ItemIdHelper::CASH, 0}}, 200},
    };
    for (const Case& test : cases) {
        // The materials are handed over strongest first, matching the order of the numbers in
        // held.
        const std::vector<SoldierTrainingService::HeldMaterial> materials{
            {Material(LARGE, 500, 0), test.held[0]},
            {Material(MEDIUM, 100, 0), test.held[1]},
            {Material(SMALL, 20, 0), test.held[2]},
        };
        const std::optional<Listing> listing =
            SoldierTrainingService::GetMaterialListNeeded(test.xp, 0, false, materials);
        ASSERT_TRUE(listing) << test.xp;
        EXPECT_EQ(listing->list, test.used) << test.xp;
        EXPECT_EQ(listing->modulo, test.modulo) << test.xp;
    }
}

TEST(TrainingMaterials, TheCurrencyCheckRefusesWhatTheWalletDoesNotCover)
{
    const std::vector<SoldierTrainingService::HeldMaterial> materials{{Material(MEDIUM, 100, 30), 5}};
    // Three pieces at 30 cost 90, more than the 80 in the wallet.
    EXPECT_FALSE(SoldierTrainingService::GetMaterialListNeeded(300, 80, true, materials));
    // Money is no obstacle here: 600 experience would take six pieces and only five are held, so
    // there is no listing.
    EXPECT_FALSE(SoldierTrainingService::GetMaterialListNeeded(600, 1000, true, materials));

    // With the check off the same shortfall is accepted, and the listing still states the full
    // cost under CASH.
    const std::optional<Listing> unchecked = SoldierTrainingService::GetMaterialListNeeded(300, 80, false, materials);
    ASSERT_TRUE(unchecked);
    EXPECT_EQ(unchecked->list.At(ItemIdHelper::CASH), 90);
}

/// A soldier of level 2 beside a player of level 5, with 100 experience to each level.
class SoldierTraining : public GameTest
{
protected:
    SoldierTraining()
    {
        LogIn();
        Get<SoldiersConfigModel>().levelThresholds = {100, 100, 100, 100, 100, 100};
        // The order of this list fixes the places in materialQuantities: index 0 counts the small
        // ones, index 1 the medium ones.
        Get<SoldierTrainingModel>().trainingMaterials = {Material(SMALL, 20, 10), Material(MEDIUM, 100, 40)};
        // Five smalls and one medium are worth 200 experience, exactly two levels. The materials
        // therefore stop the plan at level 4, below the player's 5.
        player.itemStock.itemIdToQuantity = {{SMALL, 5}, {MEDIUM, 1}, {ItemIdHelper::CASH, 1000}};
        player.playerLevel = 5;
        soldier->soldierId = SOLDIER;
        soldier->soldierLevel = 2;
        soldier->unlocked = true;
        player.soldierIdToSoldierProgression.Set(SOLDIER, soldier);
        // Both models hold the same soldier object, so a test that changes its level changes it
        // for both.
        Get<PlayerSessionModel>().unlockedSoldiers = {soldier};
    }

    void Update()
    {
        // The command is followed by frames before the results are read, so tests should come
        // through here rather than dispatch it on their own.
        GameAccessor::Dispatch(UpdateSoldiersTrainableStateCommand());
        RunFrames();
    }

    static constexpr uint32_t SOLDIER = 42;
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    SoldierTrainingModel& training = Get<SoldierTrainingModel>();
    const Ref<SoldierProgression> soldier = New<SoldierProgression>();
};

TEST_F(SoldierTraining, EachLevelCostsTheWholeWayFromTheSoldiersOwn)
{
    Update();
    TrainingSolution& solution = *training.soldierTrainingSolutionById.At(SOLDIER);
    // A plan starts at the first level to be gained, one above the soldier's own level of 2.
    EXPECT_EQ(solution.startLevel, 3);
    EXPECT_EQ(solution.stopLevel, 4);
    EXPECT_TRUE(training.soldierTrainableStateById.At(SOLDIER));

    // One level needs 100 experience, and a single medium covers it for 40.
    const TrainingExpense& toThree = solution.GetTrainingExpenseAtLevel(3);
    EXPECT_EQ(toThree.materialQuantities, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(toThree.softCurrencyCost, 40);
    // The expense for level 4 counts from level 2, not from 3: 200 experience take the medium and
    // all five smalls, costing 40 plus 50. Adding the expenses of both levels together would count
    // the first one twice.
    const TrainingExpense& toFour = solution.GetTrainingExpenseAtLevel(4);
    EXPECT_EQ(toFour.materialQuantities, (std::array<int, 6>{5, 1, 0, 0, 0, 0}));
    EXPECT_EQ(toFour.softCurrencyCost, 90);
    EXPECT_EQ(toFour.modulo, 0);
}

TEST_F(SoldierTraining, PlansAreWorkedOutAgainOnlyOnceTheyAreOutdated)
{
    Update();
    // Ten smalls and the medium are worth 300, enough for level 5. The old plan still ends at 4,
    // as changing the stock directly does not mark it as outdated.
    player.itemStock.itemIdToQuantity.Set(SMALL, 10);
    Update();
    EXPECT_EQ(training.soldierTrainingSolutionById.At(SOLDIER)->stopLevel, 4);

    training.TrainingSolutionsOutdated();
    Update();
    EXPECT_EQ(training.soldierTrainingSolutionById.At(SOLDIER)->stopLevel, 5);

    // Level with the player, the soldier has nothing left to train. The flag follows at once,
    // without the plans being marked as outdated again.
    soldier->soldierLevel = 5;
    Update();
    EXPECT_FALSE(training.soldierTrainableStateById.At(SOLDIER));
}

TEST_F(SoldierTraining, TheSelectedSoldierIsToldEvenWithoutANewPlan)
{
    std::vector<uint32_t> told;
    // Everything told from here on is collected, the update below included, so the final
    // comparison also rules out a second call for the same soldier.
    training.onTrainingInfoUpdated.Bind({&player, [&](uint32_t soldierId) { told.push_back(soldierId); }});
    auto config = New<SoldierConfig>();
    config->id = SOLDIER;
    Get<PlayerSessionModel>().SetSelectedSoldierConfig(config);
    Update();

    GameAccessor::Dispatch(UpdateSoldierTrainingInfoCommand{.SoldierId = SOLDIER, .UpdateSelectedSoldier = true});
    // The neighbouring id is not the selected soldier and must not be told, although the command
    // asks for the same thing.
    GameAccessor::Dispatch(UpdateSoldierTrainingInfoCommand{.SoldierId = SOLDIER + 1, .UpdateSelectedSoldier = true});
    RunFrames();
    EXPECT_EQ(told, std::vector<uint32_t>{SOLDIER});
}

} // namespace
} // namespace Testing
