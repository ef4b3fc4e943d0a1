/*
 * Drives the gear crafting and grade-up popups with taps and commands, then checks the popup's
 * objects, the client's models and the saved progression. Prepare edits the player's record and
 * reselects the soldier; OpenSlot then dispatches the chosen slot and opens the popup on it. That
 * order matters, because the pieces of the slots depend on the gear grade that Prepare sets.
 * Changes to the soldier are awaited with RunUntil before they are checked.
 */
#include "UpgradePopupTest.h"
#include "game/data/gear/GearCraftingModel.h"
#include "game/data/gear/GearSlotConfig.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemRecipeConfig.h"
#include "game/meta/crafting/GearCraftingCommands.h"
#include "game/ui/collection/GearWidgets.h"
#include "game/ui/upgrades/GearCraftingPopup.h"
#include "game/ui/upgrades/GearGradeUpPopup.h"

namespace Halberd {
namespace {

/// The sample game's last level, which opens every gear slot.
constexpr int MAX_LEVEL = 20;

/// The gear crafting popup with its history, and the grade-up popup, on the first slots of a starting soldier.
class GearPopupsTest : public UpgradePopupTest
{
protected:
    // The list depends on the soldier's current gear level, so a reference taken before a grade
    // change names the former grade's slots.
    const std::vector<GearSlotConfig>& Slots() const
    {
        const SoldierConfig& soldier = *Get<SoldiersConfigModel>().soldiersById.At(soldierId);
        return soldier.soldierGearLevelToSoldierGearSlotConfig.At(Soldier().gearLevel);
    }

    /// The soldier at the level that opens every slot and at a gear grade, holding the pieces of the slots listed.
    void Prepare(std::vector<int> heldSlots, int gearLevel = 0)
    {
        // Levels and grade go in with an edit of their own, since the pieces given below are
        // looked up by the grade set here.
        Arrange([&](GameServer::Player& edited) {
            SoldierProgression& soldier = *edited.record.soldierIdToSoldierProgression.At(soldierId);
            edited.record.playerLevel = MAX_LEVEL;
            soldier.soldierLevel = MAX_LEVEL;
            soldier.gearLevel = gearLevel;
            // Give adds to what is held, so the difference makes the total exactly 100000: with
            // 250 in hand it adds 99750.
            edited.Give(CASH, 100000 - edited.Quantity(CASH));
        });
        const std::vector<GearSlotConfig> slots = Slots();
        Arrange([&](GameServer::Player& edited) {
            for (const int slot : heldSlots) {
                // The at() call throws on an index outside the slot list, so a wrong number in
                // heldSlots stops the test here.
                edited.Give(slots.at(slot).gearItemId, 1);
            }
        });
        SelectSoldier();
    }

    GearCraftingPopup& OpenSlot(int slot)
    {
        // The slot is selected before the popup opens, with two frames between, so that the popup
        // opens on this slot.
        GameAccessor::Dispatch(SelectGearSlotCommand{{.SoldierId = soldierId, .SlotId = static_cast<uint32_t>(slot)}});
        RunFrames(2);
        return Open<GearCraftingPopup>();
    }

    const GearCraftingModel& Crafting() const { return Get<GearCraftingModel>(); }
};

TEST_F(GearPopupsTest, AnOwnedPieceIsEquippedAndThePopupMovesToTheNextSlotToFill)
{
    Prepare({0, 1});
    GearCraftingPopup& popup = OpenSlot(0);
    EXPECT_TRUE(In(popup, "Root/Equip").IsActiveSelf());
    EXPECT_FALSE(In(popup, "Root/Craft").IsActiveSelf());
    EXPECT_EQ(StateOf(popup, "Root/Equip"), ButtonStateEnum::CALL_TO_ACTION);
    EXPECT_TRUE(In(popup, "Root/Tree/Stats").IsActiveSelf());
    Shoot(popup, "gear-crafting");

    Testing::Tap(In(popup, "Root/Equip"));
    ASSERT_TRUE(RunUntil([&] { return Soldier().IsSlotEquipped(0); }));
    RunFrames(3);
    EXPECT_EQ(Crafting().CurrentGearSlot(), 1) << "the next owned piece comes first";
    EXPECT_TRUE(Saved().soldierIdToSoldierProgression.At(soldierId)->IsSlotEquipped(0));
}

TEST_F(GearPopupsTest, HistorySlotsShowTheirStateAndATapSelectsTheSlot)
{
    Prepare({1});
    GearCraftingPopup& popup = OpenSlot(0);
    RunFrames(3);
    EXPECT_EQ(Text(popup, "Root/History/Slot1/StateName"), "GEAR_EQUIP_READY"_key.ToUpper());
    // With one entry in the history the trail stays hidden; the drilling test below sees it at
    // two.
    EXPECT_FALSE(In(popup, "Root/History/Trail").IsActiveSelf()) << "only the piece is on the trail";

    Testing::Tap(In(popup, "Root/History/Slot1"));
    RunFrames(3);
    EXPECT_EQ(Crafting().CurrentGearSlot(), 1);
    EXPECT_EQ(In(popup, "Root/History/Trail").SiblingIndex(), 2) << "the trail follows the current slot";
}

TEST_F(GearPopupsTest, DrillingIntoAPartWithARecipeFillsTheTrailAndTheBackButtonReturns)
{
    Prepare({}, 2);
    const GearsConfigModel& gears = Get<GearsConfigModel>();
    int slot = -1;
    uint32_t part = 0;
    // The break below leaves just the inner loop; the test of slot in this condition is what ends
    // the whole search at the first match.
    for (int candidate = 0; candidate < static_cast<int>(Slots().size()) && slot < 0; ++candidate) {
        const ItemRecipeConfig* recipe = gears.itemRecipesById.Find(Slots()[candidate].gearItemId);
        // A piece without a recipe gives an empty list and is passed over.
        for (const uint32_t partId : recipe ? recipe->recipeParts : std::vector<uint32_t>{}) {
            if (gears.itemRecipesById.Find(partId)) {
                slot = candidate;
                part = partId;
                break;
            }
        }
    }
    ASSERT_GE(slot, 0) << "the sample game has a piece with a part that is crafted in turn";
    GearCraftingPopup& popup = OpenSlot(slot);
    const auto& parts = gears.itemRecipesById.At(Slots()[slot].gearItemId).recipeParts;
    // The popup takes a tile's position and not an item id: for parts {7, 9, 12} and part 9 the
    // index is 1.
    const int index = static_cast<int>(std::find(parts.begin(), parts.end(), part) - parts.begin());
    popup.OnCraftableItemTileClicked(index);
    RunFrames(3);
    ASSERT_EQ(Crafting().CraftingHistory().size(), 2u);
    EXPECT_TRUE(In(popup, "Root/Tree/Part").IsActiveSelf());
    EXPECT_TRUE(In(popup, "Root/History/Trail").IsActiveSelf());
    // Of the two entries, the piece and the part, one takes a step on the trail, so Step1 stays
    // off.
    EXPECT_TRUE(In(popup, "Root/History/Trail/Step0").IsActiveSelf());
    EXPECT_FALSE(In(popup, "Root/History/Trail/Step1").IsActiveSelf());
    Shoot(popup, "gear-crafting-part");

    Testing::Tap(In(popup, "Root/History/Trail/Back"));
    RunFrames(3);
    EXPECT_EQ(Crafting().CraftingHistory().size(), 1u);
    EXPECT_FALSE(In(popup, "Root/History/Trail").IsActiveSelf());
}

TEST_F(GearPopupsTest, ClosingThePopupEmptiesTheTrail)
{
    Prepare({});
    GearCraftingPopup& popup = OpenSlot(0);
    popup.Close();
    ASSERT_TRUE(RunUntil([] { return !Shown<GearCraftingPopup>(); }));
    RunFrames(2);
    EXPECT_TRUE(Crafting().CraftingHistory().empty());
}

TEST_F(GearPopupsTest, PartAnchorsLieSymmetricallyAboutTheRowsMiddle)
{
    constexpr float STEP = 100;
    constexpr float WIDTH = 1000;
    const auto offsets = [&](int n) {
        std::vector<float> steps;
        for (int i = 0; i < n; ++i) {
            // Undoes the anchor's scaling to get the distance from the middle in steps: an anchor
            // of 0.45 gives (0.45 * 1000 - 500) / 100 = -0.5.
            steps.push_back((GearCraftingPopup::ChildLinkXAnchor(i, n, STEP, WIDTH) * WIDTH - WIDTH / 2) / STEP);
        }
        return steps;
    };
    EXPECT_EQ(offsets(1), (std::vector<float>{0}));
    EXPECT_EQ(offsets(2), (std::vector<float>{-0.5f, 0.5f}));
    EXPECT_EQ(offsets(3), (std::vector<float>{-1, 0, 1}));
    EXPECT_EQ(offsets(4), (std::vector<float>{-1.5f, -0.5f, 0.5f, 1.5f}));
}

TEST_F(GearPopupsTest, GradeUpShowsTheNextGradeAndRaisesItOnceEverySlotIsEquipped)
{
    Prepare({0, 1, 2, 3});
    // The pieces prepared are listed by hand as 0 to 3, so that list and GEAR_SLOT_COUNT must
    // change together.
    for (int slot = 0; slot < GearsConfigModel::GEAR_SLOT_COUNT; ++slot) {
        GameAccessor::Dispatch(
            AssignGearPieceCommand{{{.SoldierId = soldierId, .SlotId = static_cast<uint32_t>(slot)}}});
        ASSERT_TRUE(RunUntil([&] { return Soldier().IsSlotEquipped(slot); }));
    }
    SelectSoldier();
    GearGradeUpPopup& popup = Open<GearGradeUpPopup>();
    EXPECT_EQ(Text(popup, "Root/Grades/Old"), "I");
    EXPECT_EQ(Text(popup, "Root/Grades/New"), "II");
    EXPECT_EQ(StateOf(popup, "Root/Confirm"), ButtonStateEnum::CALL_TO_ACTION);
    Shoot(popup, "gear-grade-up");

    Testing::Tap(In(popup, "Root/Confirm"));
    ASSERT_TRUE(RunUntil([&] { return Soldier().gearLevel == 1; }));
    EXPECT_EQ(Saved().soldierIdToSoldierProgression.At(soldierId)->gearLevel, 1);
}

} // namespace
} // namespace Halberd
