/*
 * Checks how BattleHelper sorts stats into primary and secondary buffs, and that a secondary one
 * also needs the flag passed with it to be true.
 */
#include "game/helpers/battle/BattleHelper.h"

#include <gtest/gtest.h>

namespace Halberd {

TEST(BattleHelperTest, OnlyAPositiveBuffOfTheSecondTableCountsAsSecondary)
{
    EXPECT_TRUE(BattleHelper::IsPrimaryBuff(StatType::BS_ARMOR));
    EXPECT_FALSE(BattleHelper::IsPrimaryBuff(StatType::LIFESTEAL));
    EXPECT_TRUE(BattleHelper::IsSecondaryBuff(StatType::LIFESTEAL, true));
    EXPECT_FALSE(BattleHelper::IsSecondaryBuff(StatType::LIFESTEAL, false));
    EXPECT_FALSE(BattleHelper::IsSecondaryBuff(StatType::BS_ARMOR, true));
}

} // namespace Halberd
