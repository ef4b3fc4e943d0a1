/*
 * Checks the energy gauge's arithmetic and the layout of the header's currency tile when it shows
 * energy. The layout tests instantiate the tile's template in a canvas of their own, fill it
 * through SetTile and let frames run before they measure. Rectangles are compared in the energy
 * widget's own space, so the results do not depend on where the tile stands. One test goes through
 * every culture to see that the countdown fits, the other takes the countdown away and looks for
 * the amount's return to the middle.
 */
#include "game/ui/header/CurrencyWidgets.h"

#include "base/text/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/TextLayout.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

TEST(CurrencyWidgetsTest, TheEnergyGaugeIsTheShareOfTheCapAndNeverDividesByNothing)
{
    EXPECT_FLOAT_EQ(EnergyRefreshWidget::FillAmount(30, 60), 0.5f);
    EXPECT_FLOAT_EQ(EnergyRefreshWidget::FillAmount(60, 60), 1);
    // The share is held between 0 and 1: 90 of 60 would be 1.5 and gives 1, and -3 of 60 would be
    // -0.05 and gives 0.
    EXPECT_FLOAT_EQ(EnergyRefreshWidget::FillAmount(90, 60), 1);
    EXPECT_FLOAT_EQ(EnergyRefreshWidget::FillAmount(-3, 60), 0);
    // A cap of zero counts as an empty gauge, whatever the amount.
    EXPECT_FLOAT_EQ(EnergyRefreshWidget::FillAmount(5, 0), 0);
}

class HeaderEnergyTile : public Testing::GameTest
{
protected:
    HeaderEnergyTile() { UseEmptyScenes(); }

    /// A header tile in a canvas of its own.
    static HeaderCurrencyWidget& Tile()
    {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& tile = Instantiate(*Resources::Load<Template>("UI/Header/Tile"), &canvas);
        // The tile is initialised before it is handed out, so a test can call SetTile on it at
        // once.
        tile.RequireComponent<HeaderCurrencyWidget>().Init();
        return tile.RequireComponent<HeaderCurrencyWidget>();
    }

    static SceneObject& Energy(HeaderCurrencyWidget& tile)
    {
        // The tests call this after SetTile and a few frames. The tile must hold exactly one
        // energy widget, as the first one found is taken for the one shown.
        const std::vector<EnergyRefreshWidget*> energies = tile.Owner().GetComponentsInChildren<EnergyRefreshWidget>();
        EXPECT_EQ(energies.size(), 1u);
        return energies.front()->Owner();
    }

    static Rect BoundsIn(SceneObject& energy, std::string_view path)
    {
        // Bringing each rectangle into the same space is what makes overlaps and centres
        // comparable between objects with different parents.
        return RectTransform::Of(*energy.Find(path)).BoundsIn(energy.transform);
    }
};

/// "+1 IN 57 Min 4 Sek" and "+1 ЧЕРЕЗ 53 мин 43 с" once lost their last words in a box as narrow as the cap above
/// them: the countdown under an event's attempts takes a line of its own from the icon to the cap's right, under the
/// amount and the cap.
TEST_F(HeaderEnergyTile, TheCountdownToTheNextAttemptStandsWholeUnderTheAmountInEveryLanguage)
{
    HeaderCurrencyWidget& tile = Tile();
    // One tile serves all the cultures, so each round also replaces the texts of the one before.
    // The trace names the culture in a failure.
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        // The language has to be set before the key below is looked up, or the countdown would be
        // in the previous one.
        UseSampleTexts(culture);
        const std::string next = "ENERGY_REFRESH_TIMER_SHORT"_key.Replace("{:Number}", "1");
        // 3599 seconds are 59 minutes and 59 seconds, the last value before a full hour, with two
        // digits in both parts.
        const std::string countdownText = Strings::Replace(next, "{:Timer}", StringFormatHelper::SecondToTime(3599));
        tile.SetTile({.id = ItemIdHelper::CAMPAIGN_ENERGY, .amount = 4, .cap = 5, .refreshTimer = countdownText});
        RunFrames(2);
        SceneObject& energy = Energy(tile);
        for (const char* path : {"Values/Timer", "Values/Counts/Amount", "Values/Counts/Cap"}) {
            CustomText& text = energy.Find(path)->RequireComponent<CustomText>();
            EXPECT_TRUE(text.Owner().IsActiveInHierarchy()) << path;
            // A text can be cut off inside a rectangle that overlaps nothing, so the layout's own
            // verdict is checked besides the bounds.
            EXPECT_EQ(text.GetLayout().GetFault(), TextLayout::Fault::NONE) << path << ": " << text.SeenText();
        }
        const Rect countdown = BoundsIn(energy, "Values/Timer");
        EXPECT_FALSE(countdown.Overlaps(BoundsIn(energy, "Values/Counts/Amount")));
        EXPECT_FALSE(countdown.Overlaps(BoundsIn(energy, "Values/Counts/Cap")));
        EXPECT_FALSE(countdown.Overlaps(BoundsIn(energy, "Icon")));
    }
}

/// Once the attempts are full again the countdown goes, and the amount stands in the tile's middle again.
TEST_F(HeaderEnergyTile, WithoutACountdownTheAmountKeepsTheTilesMiddle)
{
    HeaderCurrencyWidget& tile = Tile();
    tile.SetTile({.id = ItemIdHelper::CAMPAIGN_ENERGY, .amount = 4, .cap = 5, .refreshTimer = "+1 in 5m"});
    RunFrames(2);
    SceneObject& energy = Energy(tile);
    // The icon's centre stands for the tile's middle. It is measured once, while the countdown is
    // shown, and used again after it has gone.
    const float middle = BoundsIn(energy, "Icon").Center().y;
    // With the countdown below it, the amount is pushed above the middle; this is the state that
    // the second half must undo.
    EXPECT_GT(BoundsIn(energy, "Values/Counts/Amount").Center().y, middle);

    // Only the countdown is refreshed, without another SetTile, so the layout has to adapt by
    // itself.
    tile.RefreshTimer("");
    RunFrames(2);
    EXPECT_FALSE(energy.Find("Values/Timer")->IsActiveSelf());
    EXPECT_FLOAT_EQ(BoundsIn(energy, "Values/Counts/Amount").Center().y, middle);
}

} // namespace
} // namespace Halberd
