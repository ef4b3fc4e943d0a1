/*
 * Checks that a soldier's items are stored by slot and sorted by the index in their blackboard
 * data, and that asking for a missing one returns null and logs a message.
 */
#include "game/battle/modules/StuffModule.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "support/game/BattleAgentTest.h"

#include <gmock/gmock.h>

namespace Halberd {

class StuffModuleTest : public Testing::BattleAgentTest
{
protected:
    // The index is written to the item's data, where the module reads it for sorting; the name
    // merely carries it along.
    Ref<Quillon::SmartObject> Item(int index)
    {
        const auto item = New<Quillon::SmartObject>("Item" + std::to_string(index), "Extra", 0.5f, nullptr);
        item->data->Set<int>(BlackboardHelper::INDEX, index);
        return item;
    }
};

TEST_F(StuffModuleTest, ItemsAreKeptInTheOrderOfTheirIndex)
{
    const Ref<Quillon::Agent> soldier = SpawnSoldier({.name = "Adeyemi"});
    const auto stuff = soldier->GetModule<StuffModule>();
    const auto first = Item(0);
    // Added as 2, 0, 1, so neither the order of adding nor its reverse would pass.
    stuff->AddStuff(WeaponSlot::EXTRA, Item(2));
    stuff->AddStuff(WeaponSlot::EXTRA, first);
    stuff->AddStuff(WeaponSlot::EXTRA, Item(1));
    EXPECT_EQ(first, stuff->GetStuff(WeaponSlot::EXTRA, 0));
    EXPECT_EQ(1, stuff->GetStuff(WeaponSlot::EXTRA, 1)->data->Get<int>(BlackboardHelper::INDEX));
    EXPECT_EQ(2, stuff->GetStuff(WeaponSlot::EXTRA, 2)->data->Get<int>(BlackboardHelper::INDEX));
}

TEST_F(StuffModuleTest, AMissingItemIsLoggedAndNull)
{
    const Ref<Quillon::Agent> soldier = SpawnSoldier({.name = "Adeyemi"});
    const auto stuff = soldier->GetModule<StuffModule>();
    EXPECT_FALSE(stuff->GetStuff(WeaponSlot::EXTRA, 0));
    EXPECT_EQ(1, console.Take("(Adeyemi) has no stuff on this slot EXTRA. Running BT Names on agent"));

    // With an item in the slot, a position past the end gets a different message, one that names
    // the index.
    stuff->AddStuff(WeaponSlot::PASSIVE, Item(0));
    EXPECT_FALSE(stuff->GetStuff(WeaponSlot::PASSIVE, 5));
    EXPECT_EQ(1, console.Take("has no stuff on this slot PASSIVE at index 5."));

    StuffModule::Stuffs& empty = stuff->GetStuffs(WeaponSlot::ACTIVE);
    EXPECT_TRUE(empty.empty());
    // Asking again for an empty slot gives the same list object, not a new one per call.
    EXPECT_EQ(&empty, &stuff->GetStuffs(WeaponSlot::ACTIVE));
}

} // namespace Halberd
