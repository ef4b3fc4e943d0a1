/*
 * Checks the parts of the hub's entry signs that need no running hub. The campaign line is built
 * from a small template written inline, and two sign views are created asleep to question them
 * directly. The remaining tests call static functions with plain values, mostly at the edges where
 * a rule changes: the gauge, the countdown's period, the completion percentage and the survey's
 * address.
 */
#include "game/ui/hub/HubEntityViews.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/hub/HUBView.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Testing::GameTest;

class HubCampaignLineTest : public GameTest
{
protected:
    HubCampaignLineTest()
    {
        // The widget's fields point at a child and its component, as in "Mark:Image", so they must
        // match the children's names below. The test finds the children by the same names.
        AddResources({{"Line.template", R"({"name": "Line", "components": [{"$type": "HubCampaignCompletionWidget",
            "campaignName": "Name:Text", "campaignCompletion": "Completion:Text", "background": "Mark:Image"}],
            "children": [{"name": "Name", "components": [{"$type": "Text"}]},
                         {"name": "Completion", "components": [{"$type": "Text"}]},
                         {"name": "Mark", "components": [{"$type": "Image"}]}]})"}});
    }
};

TEST_F(HubCampaignLineTest, LinesAlternateTheirTintOverTheMarksOwnAlphaAndNameTheCampaignInCapitals)
{
    for (const bool isPair : {true, false}) {
        SceneObject& line = Instantiate(*Resources::Load<Template>("Line"));
        Image& mark = line.Find("Mark")->RequireComponent<Image>();
        // The mark gets an alpha of its own before Init, to show that Init replaces the colour and
        // keeps the 0.4.
        mark.SetColor(Color(1, 1, 1, 0.4f));
        line.RequireComponent<HubCampaignCompletionWidget>().Init("The Reach", isPair);

        const Color tint = isPair ? CustomColorHelper::SUN_YELLOW : CustomColorHelper::ALERT_RED;
        EXPECT_EQ(mark.GetColor(), tint.WithAlpha(0.4f)) << isPair;
        EXPECT_EQ(line.Find("Name")->RequireComponent<Text>().GetText(), "THE REACH");
    }
}

TEST_F(HubCampaignLineTest, AnEntryThatIsAlwaysOpenRefusesToNameAnUnlockableType)
{
    // Asleep, as the signs need their scene's texts to wake.
    SceneObject& sign = SceneObject::Create("Sign");
    sign.SetActive(false);
    const auto& campaign = sign.AddComponent<CampaignHUBEntityView>();
    const auto& comingSoon = sign.AddComponent<ComingSoonHUBEntityView>();
    const auto notImplemented = testing::ThrowsMessage<InvalidOperationError>("not implemented");
    // The lambdas let the matcher catch the error and compare its message; the cast to void drops
    // a result that never comes.
    EXPECT_THAT([&campaign] { (void)campaign.unlockableType(); }, notImplemented);
    EXPECT_THAT([&comingSoon] { (void)comingSoon.unlockableType(); }, notImplemented);
}

TEST(HubEntityViewsTest, TheLevelGaugeHasAChunkPerLevelAndFillsToThePlayersShare)
{
    // Ten levels share a width of 200, so a chunk is 200 / 10 = 20 wide, and level 4 fills 4 / 10
    // = 0.4.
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
    // The remaining time is in seconds. One second over the hour still ticks by the minute, while
    // exactly 3600 already ticks every second.
    EXPECT_EQ(View::TimerPeriodFor(3601), 60);
    EXPECT_EQ(View::TimerPeriodFor(3600), 1);
    EXPECT_EQ(View::TimerPeriodFor(3599), 1);
    EXPECT_EQ(View::TimerPeriodFor(1), 1);
    // Once the time is up, or past, there is no period at all, so the caller must handle an empty
    // result.
    EXPECT_EQ(View::TimerPeriodFor(0), std::nullopt);
    EXPECT_EQ(View::TimerPeriodFor(-5), std::nullopt);
}

TEST(HubEntityViewsTest, ACampaignsCompletionIsRoundedDownInWholePercents)
{
    EXPECT_EQ(CampaignHUBEntityView::CompletionPercent(53, 100), 53);
    // 2 of 3 is 66.67 percent and shows as 66, so 100 appears only when everything is done.
    EXPECT_EQ(CampaignHUBEntityView::CompletionPercent(2, 3), 66);
    EXPECT_EQ(CampaignHUBEntityView::CompletionPercent(3, 3), 100);
    // A campaign with nothing to complete counts as 0 percent, which also avoids dividing by zero.
    EXPECT_EQ(CampaignHUBEntityView::CompletionPercent(5, 0), 0);
}

TEST(HubEntityViewsTest, TheSurveyIsToldThePublicPlayerIdOnly)
{
    EXPECT_EQ(HUBView::SurveyURL("Rook#0042"), "https://halberd.example/survey?UID=Rook#0042");
    EXPECT_EQ(HUBView::SurveyURL(""), "https://halberd.example/survey?UID=");
}

} // namespace
} // namespace Halberd
