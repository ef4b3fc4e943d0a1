/*
 * Checks two static helpers of the soldier collection view without building any screen. One maps
 * the state of a gear slot to the look of its card, the other works out how many rows a list needs
 * for its cards.
 */
#include "game/ui/collection/SoldierCollectionView.h"

#include "game/data/items/CraftableItemStateEnum.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Halberd::BasicGearWidget;
using Halberd::CraftableItemStateEnum;
using Halberd::SoldierCollectionView;

TEST(SoldierCollectionViewTest, AGearSlotShowsOnItsCardInTheLookOfItsState)
{
    using enum CraftableItemStateEnum;
    using State = BasicGearWidget::BasicGearState;
    // Different states may share a look: the mapping folds eight states into four looks, with
    // NULL_STATE taking the FIND look.
    const std::pair<CraftableItemStateEnum, State> cases[] = {
        {LOCKED, State::COULD_BE_EQUIPED}, {OWNED_BUT_LOCK, State::COULD_BE_EQUIPED},
        {OWNED, State::CAN_BE_EQUIPED},    {CAN_CRAFT, State::CAN_BE_EQUIPED},
        {EQUIPED, State::EQUIPED},         {FIND, State::FIND},
        {CAN_UPGRADE, State::FIND},        {CraftableItemStateEnum::NULL_STATE, State::FIND},
    };
    for (const auto& [slot, look] : cases) {
        SCOPED_TRACE(static_cast<int>(slot));
        EXPECT_EQ(SoldierCollectionView::ToTileGearState(slot), look);
    }
}

TEST(SoldierCollectionViewTest, TheListHoldsEnoughRowsForEverySoldierAndNoneForNoSoldier)
{
    // The division rounds up: ten soldiers at four a row fill two rows and start a third, while
    // twelve fill three exactly.
    EXPECT_EQ(SoldierCollectionView::RowCapacity(10, 4), 3);
    EXPECT_EQ(SoldierCollectionView::RowCapacity(12, 4), 3);
    EXPECT_EQ(SoldierCollectionView::RowCapacity(1, 5), 1);
    EXPECT_EQ(SoldierCollectionView::RowCapacity(0, 4), 0);
    // A viewport too narrow for a single card makes rows without cards.
    EXPECT_EQ(SoldierCollectionView::RowCapacity(10, 0), 0);
}

} // namespace
} // namespace Testing
