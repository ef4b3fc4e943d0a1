#include "engine/ui/text/TextFitCheck.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/localization/LocalizationTrace.h"
#include "game/data/localization/TextRecipe.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "support/game/GameTest.h"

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
        });
        LocalizationTrace& trace = *LocalizationTrace::Find();
        for (const CultureInfoEx& culture : AllCultures) {
            trace.SetTexts(culture, {});
        }
        trace.SetTexts(DE_DE, {
                                  {"SOLDIER_FIRST_NAME_NOA", "Noah"},
                                  {"SOLDIER_SECOND_NAME_SATO", "Satō"},
                                  {"DECOY", "Nein"},
                                  {"DECOY_TOO", "Satz"},
                              });
        soldier.id = 1000;
        soldier.firstNameLocalizationKey = "SOLDIER_FIRST_NAME_NOA";
        soldier.secondNameLocalizationKey = "SOLDIER_SECOND_NAME_SATO";
        soldier.SetSystemNames("Noa", "Sato");
    }

    static void MakeDecoys()
    {
        LocalizationKey("DECOY").GetReadable(true);
        LocalizationKey("DECOY_TOO").GetReadable(true);
    }

    SoldierConfig soldier;
};

TEST_F(CarriedRecipesTest, DataThatCarriesACatalogueTextToAScreenCarriesItsRecipe)
{
    const std::vector<Case> cases = {
        {"a soldier's first name in capitals", [&] { return soldier.FirstName(true); }, "NOA", "NOAH"},
        {"a soldier's second name in capitals", [&] { return soldier.SecondName(true); }, "SATO", "SATŌ"},
        {"a soldier's first name", [&] { return soldier.FirstName(); }, "Noa", "Noah"},
    };
    for (const Case& made : cases) {
        const ReadableText text = made.make();
        MakeDecoys();
        EXPECT_EQ(text.text, made.shown) << made.name;
        ASSERT_NE(TextRecipe::Of(text), nullptr) << made.name << " carries how its text was made";
        const std::vector<TextVariant> variants = text.readings->Read(text.text);
        ASSERT_EQ(variants.size(), 1u) << made.name;
        EXPECT_EQ(variants[0].label, "de-DE") << made.name;
        EXPECT_EQ(variants[0].text, made.german) << made.name;
    }
}

TEST_F(CarriedRecipesTest, AStandInsNamesArePlainStrings)
{
    soldier.id = 1;
    EXPECT_EQ(soldier.FirstName(true), "NOA");
    EXPECT_EQ(soldier.FirstName(true).readings, nullptr);
}

} // namespace
} // namespace Testing
