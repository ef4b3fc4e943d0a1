#include "game/ui/header/CurrencyWidgets.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

TEST(CurrencyWidgetsTest, TheEnergyGaugeIsTheShareOfTheCapAndNeverDividesByNothing)
{
    EXPECT_FLOAT_EQ(EnergyRefreshWidget::FillAmount(30, 60), 0.5f);
    EXPECT_FLOAT_EQ(EnergyRefreshWidget::FillAmount(60, 60), 1);
    EXPECT_FLOAT_EQ(EnergyRefreshWidget::FillAmount(90, 60), 1);
    EXPECT_FLOAT_EQ(EnergyRefreshWidget::FillAmount(-3, 60), 0);
    EXPECT_FLOAT_EQ(EnergyRefreshWidget::FillAmount(5, 0), 0);
}

} // namespace
} // namespace Halberd
