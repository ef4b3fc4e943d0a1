/*
 * Drives the gear crafting screen by commands and checks its trail of items and the requests it
 * sends. Selecting a slot starts the trail at that slot's piece, further commands lengthen it or
 * cut it back, and the model signals when it gets shorter. The fixture logs in and gives the
 * player one soldier at gear level 0, whose first slot supplies the piece that the tests expect.
 * Craft commands go to the fake server, whose answers must be queued beforehand.
 */
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearCraftingModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/meta/crafting/GearCraftingCommands.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

#include <fmt/format.h>

namespace Testing {
namespace {

// Keeps the order of the trail, so a comparison covers the order as well as the items.
std::vector<uint32_t> IdsOf(const std::vector<Ref<ItemConfig>>& items)
{
    std::vector<uint32_t> ids;
    for (const Ref<ItemConfig>& item : items) {
        ids.push_back(item->id);
    }
    return ids;
}

/// Brannock at gear level 0, before the crafting screen.
class GearCrafting : public GameTest
{
protected:
    GearCrafting()
    {
        EXPECT_TRUE(LoadConfiguration());
        LogIn();
        soldier->soldierId = soldierId;
        soldier->unlocked = true;
        Get<PlayerProgressionModel>().soldierIdToSoldierProgression.Set(soldierId, soldier);
        const SoldierConfig& config = *Get<SoldiersConfigModel>().soldiersById.At(soldierId);
        // The first slot of gear level 0, the same one that the tests select with SlotId 0. A
        // configuration without it throws here.
        pieceId = config.soldierGearLevelToSoldierGearSlotConfig.At(0).at(0).gearItemId;
    }

    // Runs frames after each command, so the next one meets its result. The craft test dispatches
    // directly instead, to bring its commands together without a frame between them.
    template <class C>
    void Send(C command)
    {
        GameAccessor::Dispatch(std::move(command));
        RunFrames();
    }

    GearCraftingModel& crafting = Get<GearCraftingModel>();
    const uint32_t soldierId = SampleConfig().Soldier("Brannock").id;
    // The progression model holds this same object, so raising its gear level in a test takes
    // effect there at once.
    const Ref<SoldierProgression> soldier = New<SoldierProgression>();
    uint32_t pieceId = 0;
};

TEST_F(GearCrafting, TheTrailStartsAtTheSlotsPieceAndGoesBackToATappedItem)
{
    const std::vector<uint32_t>& itemIds = Get<ItemsConfigModel>().itemIds;
    const uint32_t first = itemIds.at(0);
    const uint32_t second = itemIds.at(1);
    int decreased = 0;
    crafting.craftingHistoryDecreased.Bind({soldier.Get(), [&] { ++decreased; }});

    Send(SelectGearSlotCommand{{.SoldierId = soldierId, .SlotId = 0}});
    // Selecting the slot again starts the trail anew, so the piece stands in it once, not twice.
    Send(SelectGearSlotCommand{{.SoldierId = soldierId, .SlotId = 0}});
    EXPECT_EQ(IdsOf(crafting.CraftingHistory()), std::vector<uint32_t>{pieceId});

    Send(IncreaseGearCraftingHistoryCommand{{.ItemId = first}});
    Send(IncreaseGearCraftingHistoryCommand{{.ItemId = second}});
    Send(IncreaseGearCraftingHistoryCommand{{.ItemId = 12345}});
    EXPECT_EQ(console.Take("Missing item 12345"), 1);
    // Going back to the first item cuts off what came after it and keeps the item itself.
    Send(DecreaseGearCraftingHistoryCommand{{.ItemId = first}});
    EXPECT_EQ(IdsOf(crafting.CraftingHistory()), (std::vector<uint32_t>{pieceId, first}));

    // The second item was cut off just before, so it is no longer in the trail. Going back to it
    // empties the trail, and this counts as the second decrease.
    Send(DecreaseGearCraftingHistoryCommand{{.ItemId = second}});
    EXPECT_TRUE(crafting.CraftingHistory().empty());
    EXPECT_EQ(decreased, 2);
}

TEST_F(GearCrafting, ASlotThatTheGearLevelLacksLeavesTheTrailEmpty)
{
    Send(SelectGearSlotCommand{{.SoldierId = soldierId, .SlotId = 0}});
    // The trail still holds the piece of level 0 here. The failed selection must clear it, not
    // leave it standing.
    soldier->gearLevel = 99;
    Send(SelectGearSlotCommand{{.SoldierId = soldierId, .SlotId = 0}});
    EXPECT_EQ(console.Take(fmt::format("Did not found the soldier {0} gear slots for the gear level 99", soldierId)),
              1);
    EXPECT_TRUE(crafting.CraftingHistory().empty());
}

TEST_F(GearCrafting, ACraftIsAskedOnceForASlotWithItsNumberFromOne)
{
    // Refused, so that only the requests count here.
    http.Answer(R"({"softException": true, "code": 12})");
    // One answer for each of the two requests expected below.
    http.Answer(R"({"softException": true, "code": 12})");
    // Three commands make two requests: crafting and assigning the same slot lead to a single one,
    // and the item's own craft to the other.
    GameAccessor::Dispatch(CraftGearPieceCommand{{.SoldierId = soldierId, .SlotId = 0}});
    GameAccessor::Dispatch(AssignGearPieceCommand{{{.SoldierId = soldierId, .SlotId = 0}}});
    GameAccessor::Dispatch(CraftGearItemCommand{{.ItemId = pieceId}});
    RunSeconds(1);

    ASSERT_EQ(http.sent.size(), 2u);
    EXPECT_TRUE(http.sent[0].url.ends_with("piece.craft"));
    // Slot 0 goes out as slot=1. Only the start of the form is compared, because more fields
    // follow.
    EXPECT_TRUE(http.sent[0].body.starts_with(
        fmt::format("slot=1&soldierReference={}&pieceReference={}&", soldierId, pieceId)));
    EXPECT_TRUE(http.sent[1].url.ends_with("ingredient.craft"));
}

} // namespace
} // namespace Testing
