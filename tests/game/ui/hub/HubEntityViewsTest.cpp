#include "game/ui/hub/HubEntityViews.h"
#include "game/ui/hub/HUBView.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

TEST(HubEntityViewsTest, TheLevelGaugeHasAChunkPerLevelAndFillsToThePlayersShare)
{
    const AbstractHUBEntityView::GaugeValues values = AbstractHUBEntityView::LevelGaugeValues(200, 10, 4);
    EXPECT_EQ(values.chunkCount, 10);
    EXPECT_FLOAT_EQ(values.chunkWidth, 20);
    EXPECT_FLOAT_EQ(values.hp, 0.4f);

    // A rule without a level leaves the gauge empty rather than dividing by nothing.
    EXPECT_EQ(AbstractHUBEntityView::LevelGaugeValues(200, 0, 4).chunkCount, 0);
}

TEST(HubEntityViewsTest, TheCountdownTicksEveryMinuteUntilItsLastHour)
{
    using View = AbstractHUBEntityWithTimerView;
    EXPECT_EQ(View::TimerPeriodFor(3601), 60);
    EXPECT_EQ(View::TimerPeriodFor(3600), 1);
    EXPECT_EQ(View::TimerPeriodFor(3599), 1);
    EXPECT_EQ(View::TimerPeriodFor(1), 1);
    EXPECT_EQ(View::TimerPeriodFor(0), std::nullopt);
    EXPECT_EQ(View::TimerPeriodFor(-5), std::nullopt);
}

TEST(HubEntityViewsTest, ACampaignsCompletionIsRoundedDownInWholePercents)
{
    EXPECT_EQ(CampaignHUBEntityView::CompletionPercent(53, 100), 53);
    EXPECT_EQ(CampaignHUBEntityView::CompletionPercent(2, 3), 66);
    EXPECT_EQ(CampaignHUBEntityView::CompletionPercent(3, 3), 100);
    EXPECT_EQ(CampaignHUBEntityView::CompletionPercent(5, 0), 0);
}

TEST(HubEntityViewsTest, TheSurveyIsToldThePublicPlayerIdOnly)
{
    EXPECT_EQ(HUBView::SurveyURL("Rook#0042"), "https://halberd.example/survey?UID=Rook#0042");
    EXPECT_EQ(HUBView::SurveyURL(""), "https://halberd.example/survey?UID=");
}

} // namespace
} // namespace Halberd
