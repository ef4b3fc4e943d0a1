#include "engine/ui/text/TextFitCheck.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/localization/TextRecipe.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/ui/store/HubBannerView.h"
#include "support/game/GameTest.h"
#include "support/game/GermanReadings.h"

#include <functional>

namespace Testing {
namespace {

using namespace CultureHelper;

/// A catalogue text that the game's data carries to a screen, as a screen takes it.
struct Case
{
    std::string name;
    std::function<ReadableText()> make;
    /// As shown in English, which reads the same for either key.
    std::string shown;
    /// As the German of the key that made it reads.
    std::string german;
    /// Gives out the decoy that reads alike in English, as the guess would take it.
    std::function<void()> decoy;
};

/// Two keys read alike in English and apart in German, so that only the recipe that a text carries tells which German
/// it reads: a guess would read the German of the key made last.
class CarriedRecipesTest : public GameTest
{
protected:
    CarriedRecipesTest()
    {
        Global<TextFitCheck>();
        Get<LocalizationModel>().AddContent({
            {"SOLDIER_FIRST_NAME_NOA", "Noa"},
            {"SOLDIER_SECOND_NAME_SATO", "Sato"},
            {"DECOY", "Noa"},
            {"DECOY_TOO", "Sato"},
            {"HUB_BANNER_END_IN", "Ends in {:Timer}"},
            {"DECOY_END", "Ends in {:Timer}"},
            {"UNIT_HOUR", "h"},
            {"UNIT_MINUTE", "m"},
        });
        ReadOtherLanguagesFromGermanOnly({
            {"SOLDIER_FIRST_NAME_NOA", "Noah"},
            {"SOLDIER_SECOND_NAME_SATO", "Satō"},
            {"DECOY", "Nein"},
            {"DECOY_TOO", "Satz"},
            {"HUB_BANNER_END_IN", "Endet in {:Timer}"},
            {"DECOY_END", "Vorbei in {:Timer}"},
        });
        soldier.id = 1000;
        soldier.firstNameLocalizationKey = "SOLDIER_FIRST_NAME_NOA";
        soldier.secondNameLocalizationKey = "SOLDIER_SECOND_NAME_SATO";
        soldier.SetSystemNames("Noa", "Sato");
    }

    static void MakeNameDecoys()
    {
        LocalizationKey("DECOY").GetReadable();
        LocalizationKey("DECOY_TOO").GetReadable();
    }

    SoldierConfig soldier;
};

TEST_F(CarriedRecipesTest, DataThatCarriesACatalogueTextToAScreenCarriesItsRecipe)
{
    HubBannerView::Timer banner;
    banner.ToStringFormat = LocalizationKey("HUB_BANNER_END_IN");
    banner.secondsLeft = 3 * 3600 + 5 * 60;
    const std::vector<Case> cases = {
        {"a soldier's first name in capitals", [&] { return soldier.FirstName(true); }, "NOA", "NOAH", MakeNameDecoys},
        {"a soldier's second name in capitals", [&] { return soldier.SecondName(true); }, "SATO", "SATŌ",
         MakeNameDecoys},
        {"a soldier's first name", [&] { return soldier.FirstName(); }, "Noa", "Noah", MakeNameDecoys},
        {"a banner's countdown", [&] { return banner.ToString(); }, "Ends in <keepcase>3h 5m</keepcase>",
         "Endet in <keepcase>3h 5m</keepcase>",
         [] { LocalizationKey("DECOY_END").Replace("{:Timer}", "<keepcase>3h 5m</keepcase>"); }},
    };
    for (const Case& made : cases) {
        const ReadableText text = made.make();
        made.decoy();
        EXPECT_EQ(text.text, made.shown) << made.name;
        ASSERT_NE(TextRecipe::Of(text), nullptr) << made.name << " carries how its text was made";
        const std::vector<TextVariant> variants = text.readings->Read(text.text);
        ASSERT_EQ(variants.size(), 1u) << made.name;
        EXPECT_EQ(variants[0].label, "de-DE") << made.name;
        EXPECT_EQ(variants[0].text, made.german) << made.name;
    }
}

TEST_F(CarriedRecipesTest, ACopyOfAReadableTextKeepsItsRecipe)
{
    ReadableText name = soldier.FirstName();
    const ReadableText copied = name;
    ReadableText assigned;
    assigned = name;
    EXPECT_EQ(TextRecipe::Of(copied), TextRecipe::Of(name));
    EXPECT_EQ(TextRecipe::Of(assigned), TextRecipe::Of(name));
    ASSERT_NE(TextRecipe::Of(copied), nullptr);
}

TEST_F(CarriedRecipesTest, AStandInsNamesArePlainStrings)
{
    soldier.id = 1;
    EXPECT_EQ(soldier.FirstName(true), "NOA");
    EXPECT_EQ(soldier.FirstName(true).readings, nullptr);
}

} // namespace
} // namespace Testing
