#include "game/ui/header/CurrencyWidgets.h"

#include "base/text/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/TextLayout.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/ui/toolkit/text/CustomText.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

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

class HeaderEnergyTile : public Testing::GameTest
{
protected:
    HeaderEnergyTile() { UseEmptyScenes(); }
};

/// "+1 IN 57 Min 4 Sek" and "+1 ЧЕРЕЗ 53 мин 43 с" once lost their last words in a box as narrow as the cap above
/// them: the countdown under an event's attempts has the tile's width beside the icon.
TEST_F(HeaderEnergyTile, TheCountdownToTheNextAttemptStandsWholeInEveryLanguage)
{
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& tileObject = Instantiate(*Resources::Load<Template>("UI/Header/Tile"), &canvas);
    HeaderCurrencyWidget& tile = tileObject.RequireComponent<HeaderCurrencyWidget>();
    tile.Init();
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        Get<LocalizationModel>().SetCulture(culture);
        Get<LocalizationModel>().AddContent(Testing::ReadSampleTexts(culture));
        const std::string next = "ENERGY_REFRESH_TIMER_SHORT"_key.Replace("{:Number}", "1");
        const std::string countdownText = Strings::Replace(next, "{:Timer}", StringFormatHelper::SecondToTime(3599));
        tile.SetTile({.id = ItemIdHelper::CAMPAIGN_ENERGY, .amount = 4, .cap = 5, .refreshTimer = countdownText});
        RunFrames(2);
        const std::vector<EnergyRefreshWidget*> energies = tileObject.GetComponentsInChildren<EnergyRefreshWidget>();
        ASSERT_EQ(energies.size(), 1u);
        CustomText& countdown = energies.front()->Owner().Find("Timer")->RequireComponent<CustomText>();
        EXPECT_TRUE(countdown.Owner().IsActiveInHierarchy());
        EXPECT_EQ(countdown.GetLayout().GetFault(), TextLayout::Fault::NONE) << countdown.SeenText();
    }
}

} // namespace
} // namespace Halberd
