/*
 * Tests the training and rank-up popups on a soldier whose player is stocked by Equip with chosen
 * cash, materials, level and tokens. The tests then open a popup, read its texts and button states
 * by path, and after a confirmed or refused tap check the saved soldier as well. Equip sets totals
 * and does not add to them, so a test can call it again to change the stock.
 */
#include "UpgradePopupTest.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/ui/collection/GearWidgets.h"
#include "game/ui/upgrades/SoldierRankUpPopup.h"
#include "game/ui/upgrades/SoldierTrainingPopup.h"

namespace Halberd {
namespace {

using TrainingPopupsTest = UpgradePopupTest;

constexpr const char* CONTENT = "Root/Content";
constexpr const char* CONFIRM = "Root/Content/Confirm";
constexpr const char* MORE = "Root/Content/Level/Stepper/More";
constexpr const char* LESS = "Root/Content/Level/Stepper/Less";

TEST_F(TrainingPopupsTest, TrainingProposesTheHighestLevelThatThePlanReachesAndTrainsTheSoldierThere)
{
    Equip(100000, 500);
    SoldierTrainingPopup& popup = Open<SoldierTrainingPopup>();
    ASSERT_TRUE(In(popup, CONTENT).IsActiveSelf());

    EXPECT_EQ(popup.NewLevel(), popup.MaxLevel());
    // With just one level in reach, LESS would be disabled and the step down below could not be
    // made.
    EXPECT_GT(popup.MaxLevel(), Soldier().soldierLevel + 1);
    // The maximum shown is the player's level, here "/6", whatever level the plan reaches.
    EXPECT_EQ(Text(popup, "Root/Content/Level/Stepper/Value/Max"), "/" + std::to_string(PLAYER_LEVEL));
    EXPECT_EQ(Text(popup, "Root/Content/Level/Stepper/Value/New"), std::to_string(popup.NewLevel()));
    EXPECT_EQ(StateOf(popup, CONFIRM), ButtonStateEnum::CALL_TO_ACTION);
    EXPECT_EQ(StateOf(popup, MORE), ButtonStateEnum::DISABLED);
    EXPECT_EQ(StateOf(popup, LESS), ButtonStateEnum::NORMAL);

    Shoot(popup, "training");

    Testing::Tap(In(popup, LESS));
    RunFrames(2);
    // Kept in a local because the popup closes on confirm and must not be read after that.
    const int chosen = popup.NewLevel();
    EXPECT_EQ(chosen, popup.MaxLevel() - 1);
    EXPECT_EQ(StateOf(popup, MORE), ButtonStateEnum::NORMAL);

    Testing::Tap(In(popup, CONFIRM));
    ASSERT_TRUE(RunUntil([] { return !Shown<SoldierTrainingPopup>(); }));
    EXPECT_EQ(Soldier().soldierLevel, chosen);
    EXPECT_EQ(Saved().soldierIdToSoldierProgression.At(soldierId)->soldierLevel, chosen);
}

TEST_F(TrainingPopupsTest, StepsStayBetweenTheNextLevelAndTheLastOneThePlanReaches)
{
    Equip(100000, 500);
    SoldierTrainingPopup& popup = Open<SoldierTrainingPopup>();
    // A step of 50 overshoots either end, so the value has to be clamped. For a soldier at level 1
    // the lowest choice is 2, since training to the current level would change nothing.
    popup.LevelButtonHeld(50);
    EXPECT_EQ(popup.NewLevel(), popup.MaxLevel());
    popup.LevelButtonHeld(-50);
    EXPECT_EQ(popup.NewLevel(), Soldier().soldierLevel + 1);
    EXPECT_EQ(StateOf(popup, LESS), ButtonStateEnum::DISABLED);
}

TEST_F(TrainingPopupsTest, HoldingAStepButtonRepeatsTheStepAfterAPause)
{
    Equip(100000, 500);
    SoldierTrainingPopup& popup = Open<SoldierTrainingPopup>();
    const int top = popup.NewLevel();
    // Three levels above the soldier leave two steps down before the lower limit: from 4 to 3 to 2
    // for a soldier at level 1.
    ASSERT_GE(top - Soldier().soldierLevel, 3);
    Testing::PressAt(Testing::ScreenCenterOf(In(popup, LESS)));
    RunSeconds(0.25);
    EXPECT_EQ(popup.NewLevel(), top) << "no repeat before 0.3 s";
    // That makes 0.85 s held in all. The check asks for a lower level, not for an exact number of
    // repeats.
    RunSeconds(0.6);
    EXPECT_LT(popup.NewLevel(), top);
    Testing::ReleasePointer();
    const int afterRelease = popup.NewLevel();
    RunSeconds(1);
    EXPECT_EQ(popup.NewLevel(), afterRelease);
}

TEST_F(TrainingPopupsTest, WithoutTheMaterialsOrTheCashForOneLevelTheConfirmIsLocked)
{
    Equip(0, 500);
    SoldierTrainingPopup& poor = Open<SoldierTrainingPopup>();
    // The next level is still proposed when it cannot be paid for; the confirm button carries the
    // refusal.
    EXPECT_EQ(poor.NewLevel(), Soldier().soldierLevel + 1);
    EXPECT_EQ(StateOf(poor, CONFIRM), ButtonStateEnum::LOCK);
    poor.Close();
    // The first popup must be gone before the second opens, as Open() would otherwise accept the
    // old one as shown.
    ASSERT_TRUE(RunUntil([] { return !Shown<SoldierTrainingPopup>(); }));

    Equip(100000, 0);
    SoldierTrainingPopup& bare = Open<SoldierTrainingPopup>();
    EXPECT_EQ(StateOf(bare, CONFIRM), ButtonStateEnum::LOCK);
    EXPECT_TRUE(In(bare, "Root/Content/Stats/Error").IsActiveSelf());
    EXPECT_FALSE(In(bare, "Root/Content/Stats/Changes").IsActiveSelf());
    EXPECT_EQ(Text(bare, "Root/Content/Materials/Label"), "FLOATING_NOT_ENOUGH_ITEMS"_key.ToUpper());
}

TEST_F(TrainingPopupsTest, ASoldierAtThePlayersLevelReadsThatTheLevelIsReached)
{
    // A player level of 1 meets the soldier's own level, which leaves nothing to train.
    Equip(100000, 500, 1);
    SoldierTrainingPopup& popup = Open<SoldierTrainingPopup>();
    EXPECT_EQ(Text(popup, "Root/Content/Level/Label"), "LEVEL_MAX_REACHED"_key.ToUpper());
    EXPECT_EQ(Text(popup, "Root/Content/Stats/Error"), "PLAYER_LEVEL_TOO_LOW"_key.ToUpper());
    EXPECT_FALSE(In(popup, "Root/Content/Stats/Changes").IsActiveSelf());
    EXPECT_EQ(Text(popup, "Root/Content/Level/Stepper/Value/New"), std::to_string(Soldier().soldierLevel))
        << "no level beyond the player's is offered";
    // No material is needed, so every tile stands faded, whatever it holds.
    const std::vector<CraftItemTileWidget*> tiles = popup.Owner().GetComponentsInChildren<CraftItemTileWidget>();
    // Without this check an empty list would let the loop pass with nothing compared.
    ASSERT_FALSE(tiles.empty());
    for (const CraftItemTileWidget* tile : tiles) {
        EXPECT_FLOAT_EQ(tile->Owner().GetComponent<CanvasGroup>()->Alpha(), CraftItemTileWidget::DISABLED_ALPHA);
    }
    Shoot(popup, "training-top-level");
}

TEST_F(TrainingPopupsTest, RankUpSpendsTheTokensAndCashOfTheNextRank)
{
    const SoldiersConfigModel& soldiers = Get<SoldiersConfigModel>();
    Equip(100000, 0);
    const uint32_t tokenId = Get<ItemsConfigModel>().tokenIdsBySoldierId.At(soldierId);
    // The price is read once the first Equip has filled the models behind Soldier(). The second
    // Equip then gives exactly that many tokens, so a price of 10 leaves 0 at the end.
    const int tokens = SoldierConfigHelper::GetNextRankTokenCost(soldiers, Soldier(), GameMode::CAMPAIGN);
    Equip(100000, 0, PLAYER_LEVEL, tokens);
    const int rank = Soldier().rank;

    SoldierRankUpPopup& popup = Open<SoldierRankUpPopup>();
    EXPECT_EQ(Text(popup, "Root/Subtitle"), "RANK " + std::to_string(rank));
    EXPECT_TRUE(In(popup, "Root/Stats/Changes").IsActiveSelf());
    EXPECT_EQ(StateOf(popup, "Root/Confirm"), ButtonStateEnum::CALL_TO_ACTION);
    Shoot(popup, "rank-up");

    Testing::Tap(In(popup, "Root/Confirm"));
    ASSERT_TRUE(RunUntil([&] { return Soldier().rank == rank + 1; }));
    EXPECT_EQ(Saved().soldierIdToSoldierProgression.At(soldierId)->rank, rank + 1);
    EXPECT_EQ(Get<PlayerProgressionModel>().GetItemQuantity(tokenId), 0);
}

TEST_F(TrainingPopupsTest, RankUpWithoutCashIsLockedAndStaysOpenOnItsTap)
{
    Equip(0, 0);
    const int tokens =
        SoldierConfigHelper::GetNextRankTokenCost(Get<SoldiersConfigModel>(), Soldier(), GameMode::CAMPAIGN);
    // The tokens are exactly enough, so cash is the one thing short.
    Equip(0, 0, PLAYER_LEVEL, tokens);
    SoldierRankUpPopup& popup = Open<SoldierRankUpPopup>();
    EXPECT_EQ(StateOf(popup, "Root/Confirm"), ButtonStateEnum::LOCK);
    Testing::Tap(In(popup, "Root/Confirm"));
    RunSeconds(1);
    // When the tap puts another popup in front, Shown() gives null for this one, so either case is
    // accepted.
    EXPECT_TRUE(Shown<SoldierRankUpPopup>() || GameAccessor::Popup().IsShowingPopup());
    EXPECT_EQ(Saved().soldierIdToSoldierProgression.At(soldierId)->rank, Soldier().rank);
}

TEST_F(TrainingPopupsTest, RankUpWithTooFewTokensIsLockedWhateverTheCashAndSaysSoOnItsTap)
{
    Equip(100000, 0);
    const int rank = Soldier().rank;

    SoldierRankUpPopup& popup = Open<SoldierRankUpPopup>();
    EXPECT_EQ(StateOf(popup, "Root/Confirm"), ButtonStateEnum::LOCK);
    Testing::Tap(In(popup, "Root/Confirm"));
    RunSeconds(0.5);
    // The message may stand outside the popup, so the search goes through the scenes, and the text
    // is matched in its own case, without ToUpper.
    const std::vector<Engine::Text*> texts = Global<Scenes>().FindComponents<Engine::Text>();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const Engine::Text* text) {
        return text->GetText() == "FLOATING_NOT_ENOUGH_ITEMS"_key.Get();
    })) << "the player is told that the tokens are short";
    EXPECT_TRUE(Shown<SoldierRankUpPopup>());
    EXPECT_EQ(Saved().soldierIdToSoldierProgression.At(soldierId)->rank, rank);
}

} // namespace
} // namespace Halberd
