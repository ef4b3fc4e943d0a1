/*
 * Checks that a text made from the catalogue in one language can be rendered in another from the
 * recipe it carries. The main test makes each entry of CASES in English, renders its recipe
 * against a separate model for each culture, and compares that with the same text made anew while
 * the culture plays. Texts carry a recipe only while TextFitCheck exists, so tests that need one
 * create it first. The others cover missing keys and forms, capitals that a recipe would not
 * write, and texts made without the check.
 */
#include "game/data/localization/TextRecipe.h"

#include "base/text/Unicode.h"
#include "engine/ui/text/TextCase.h"
#include "engine/ui/text/TextFitCheck.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "support/game/LocalizedTest.h"

#include <functional>
#include <map>

namespace Halberd {
namespace {

using namespace CultureHelper;

// Keyed by the culture's name, which Play and TextsOf look up. The languages differ in the forms
// they have: Japanese has only "other", Russian has four. The line break in BRIEFING is a written
// backslash and n, followed in English by two spaces that a multiline text must drop.
const std::map<std::string, TextTable> TEXTS = {
    {"en-US",
     {
         {"ENEMY_COUNT#one", "{:Quantity} enemy"},
         {"ENEMY_COUNT#other", "{:Quantity} enemies"},
         {"LOOT_LINE", "Loot: {:ItemName}"},
         {"SEASON_TIMER", "Season ends in {:Timer}"},
         {"BRIEFING", "Hold the line\\n  until dawn"},
     }},
    {"de-DE",
     {
         {"ENEMY_COUNT#one", "{:Quantity} Gegner"},
         {"ENEMY_COUNT#other", "{:Quantity} Gegner"},
         {"LOOT_LINE", "Beute: {:ItemName}"},
         {"SEASON_TIMER", "Saison endet in {:Timer}"},
         {"BRIEFING", "Haltet die Linie\\nbis zum Morgen"},
     }},
    {"ru-RU",
     {
         {"ENEMY_COUNT#one", "{:Quantity} враг"},
         {"ENEMY_COUNT#few", "{:Quantity} врага"},
         {"ENEMY_COUNT#many", "{:Quantity} врагов"},
         {"ENEMY_COUNT#other", "{:Quantity} врага"},
         {"LOOT_LINE", "Добыча: {:ItemName}"},
         {"SEASON_TIMER", "Сезон кончится через {:Timer}"},
         {"BRIEFING", "Держите строй\\nдо рассвета"},
     }},
    {"ja-JP",
     {
         {"ENEMY_COUNT#other", "敵{:Quantity}体"},
         {"LOOT_LINE", "戦利品：{:ItemName}"},
         {"SEASON_TIMER", "シーズン終了まで{:Timer}"},
         {"BRIEFING", "夜明けまで\\n戦線を守れ"},
     }},
};

// A culture added here also needs an entry in TEXTS and in the expected texts of each case, since
// both are read with at(), which throws for an absent name.
const std::array CULTURES = {EN_US, DE_DE, RU_RU, JA_JP};

/// A way out of the catalogue, and what it gives in each language.
struct Case
{
    std::string name;
    // Called again for each culture, so it has to look its text up on every call rather than hold
    // a finished one.
    std::function<Engine::ReadableText()> make;
    std::map<std::string, std::string> expected;
};

// Built straight from a recipe with the multiline flag; the main test holds it against
// Localization::Get, which treats line breaks the same way.
Engine::ReadableText Briefing()
{
    return TextRecipe::Make({.key = "BRIEFING", .isMultiline = true});
}

// The counts 1, 3, 11 and 21 are chosen by Russian, where they take "one", "few", "many" and "one"
// again. English takes "one" only for the first, so a recipe that stored the English form instead
// of the number would fail on 21.
const std::vector<Case> CASES = {
    {"one",
     [] { return LocalizationKey("ENEMY_COUNT").Count(1); },
     {{"en-US", "1 enemy"}, {"de-DE", "1 Gegner"}, {"ru-RU", "1 враг"}, {"ja-JP", "敵1体"}}},
    {"few",
     [] { return LocalizationKey("ENEMY_COUNT").Count(3); },
     {{"en-US", "3 enemies"}, {"de-DE", "3 Gegner"}, {"ru-RU", "3 врага"}, {"ja-JP", "敵3体"}}},
    {"many",
     [] { return LocalizationKey("ENEMY_COUNT").Count(11); },
     {{"en-US", "11 enemies"}, {"de-DE", "11 Gegner"}, {"ru-RU", "11 врагов"}, {"ja-JP", "敵11体"}}},
    {"one again",
     [] { return LocalizationKey("ENEMY_COUNT").Count(21); },
     {{"en-US", "21 enemies"}, {"de-DE", "21 Gegner"}, {"ru-RU", "21 враг"}, {"ja-JP", "敵21体"}}},
    {"capitals, filled with a value that keeps its case",
     [] { return LocalizationKey("SEASON_TIMER").ToUpperReplace("{:Timer}", "29d"); },
     {{"en-US", "SEASON ENDS IN 29d"},
      {"de-DE", "SAISON ENDET IN 29d"},
      {"ru-RU", "СЕЗОН КОНЧИТСЯ ЧЕРЕЗ 29d"},
      {"ja-JP", "シーズン終了まで29d"}}},
    {"filled with a text that the catalogue made",
     [] { return LocalizationKey("LOOT_LINE").Replace("{:ItemName}", LocalizationKey("ENEMY_COUNT").Count(5)); },
     {{"en-US", "Loot: 5 enemies"},
      {"de-DE", "Beute: 5 Gegner"},
      {"ru-RU", "Добыча: 5 врагов"},
      {"ja-JP", "戦利品：敵5体"}}},
    {"in capitals, with the value that it was filled with",
     [] {
         // The value is itself a catalogue text with its own recipe, so both parts change
         // language: "Loot: 5 enemies" has to give the Russian "many" form inside the Russian
         // line.
         const Engine::ReadableText loot =
             LocalizationKey("LOOT_LINE").Replace("{:ItemName}", LocalizationKey("ENEMY_COUNT").Count(5));
         return TextRecipe::InCapitals(loot, Unicode::ToUpper(loot.text));
     },
     {{"en-US", "LOOT: 5 ENEMIES"},
      {"de-DE", "BEUTE: 5 GEGNER"},
      {"ru-RU", "ДОБЫЧА: 5 ВРАГОВ"},
      {"ja-JP", "戦利品：敵5体"}}},
    {"multiline",
     Briefing,
     {{"en-US", "Hold the line\nuntil dawn"},
      {"de-DE", "Haltet die Linie\nbis zum Morgen"},
      {"ru-RU", "Держите строй\nдо рассвета"},
      {"ja-JP", "夜明けまで\n戦線を守れ"}}},
};

class TextRecipeTest : public Testing::LocalizedTest
{
protected:
    // Switches the shared model, from which the keys read, so texts made after this call come out
    // in the given culture.
    static void Play(const CultureInfoEx& culture)
    {
        Texts().SetCulture(culture);
        Texts().AddContent(TEXTS.at(std::string(culture.name)));
    }

    // Builds a model apart from the shared one, so that a recipe can be rendered in one language
    // while another is playing.
    static Ref<LocalizationModel> TextsOf(const CultureInfoEx& culture)
    {
        Ref<LocalizationModel> texts = New<LocalizationModel>();
        texts->SetCulture(culture);
        texts->AddContent(TEXTS.at(std::string(culture.name)));
        return texts;
    }
};

TEST_F(TextRecipeTest, ARecipeMadeInOneLanguageRendersWhatTheCatalogueGivesInEach)
{
    // Must come before the first text is made, as texts made without the check carry no recipe.
    Global<TextFitCheck>();
    for (const Case& made : CASES) {
        Play(EN_US);
        const Engine::ReadableText english = made.make();
        const std::shared_ptr<const TextRecipe> recipe = TextRecipe::Of(english);
        ASSERT_TRUE(recipe) << made.name << ": a text of the catalogue carries its recipe while texts are checked";
        EXPECT_EQ(english.text, made.expected.at("en-US")) << made.name;
        for (const CultureInfoEx& culture : CULTURES) {
            const std::string& expected = made.expected.at(std::string(culture.name));
            // Rendered before Play switches to this culture, so the shared model still holds the
            // previous one, and a recipe that read it instead of its argument would fail.
            EXPECT_EQ(recipe->Render(*TextsOf(culture)), expected) << made.name << " in " << culture.name;
            Play(culture);
            EXPECT_EQ(made.make().text, expected) << made.name << " as the catalogue gives it in " << culture.name;
        }
    }
    // The loop ends with Japanese playing, so English is set again for the last comparison.
    Play(EN_US);
    EXPECT_EQ(Briefing().text, Localization::Get("BRIEFING")) << "the catalogue's own way to a multiline text";
}

TEST_F(TextRecipeTest, ALanguageThatLacksTheKeyOrItsFormRendersNothingAndTheCatalogueSaysItIsMissing)
{
    Play(EN_US);
    const TextRecipe lacking = {.key = "NOWHERE"};
    // Render reports a missing text with an empty optional, so the caller can tell it from a real
    // one; Make below writes the missing-key message instead.
    EXPECT_EQ(lacking.Render(*TextsOf(DE_DE)), std::nullopt);
    const TextRecipe five = {.key = "ENEMY_COUNT", .count = 5};
    const Ref<LocalizationModel> russian = New<LocalizationModel>();
    russian->SetCulture(RU_RU);
    // The "other" form is there, which shows that Render does not fall back to it when the form it
    // needs is absent.
    russian->AddContent({{"ENEMY_COUNT#one", "{:Quantity} враг"}, {"ENEMY_COUNT#other", "{:Quantity} врага"}});
    EXPECT_EQ(five.Render(*russian), std::nullopt) << "5 takes the form that Russian calls many, which is missing";
    EXPECT_EQ(TextRecipe::Make(lacking).text, "Missing Key en : NOWHERE");
}

TEST_F(TextRecipeTest, ATextInCapitalsThatItsRecipeWouldWriteOtherwiseIsAPlainString)
{
    Global<TextFitCheck>();
    Play(EN_US);
    const Engine::ReadableText season = LocalizationKey("SEASON_TIMER").Replace("{:Timer}", "<keepcase>29d</keepcase>");
    // Capitals that take the marked run too, as Unicode::ToUpper writes them, where a recipe keeps its case.
    const Engine::ReadableText shouted = TextRecipe::InCapitals(season, Unicode::ToUpper(season.text));
    EXPECT_EQ(shouted.text, "SEASON ENDS IN <KEEPCASE>29D</KEEPCASE>");
    EXPECT_FALSE(TextRecipe::Of(shouted));
    const Engine::ReadableText cased =
        TextRecipe::InCapitals(season, Engine::Cased(season.text, Engine::TextCase::UPPER, true));
    EXPECT_EQ(cased.text, "SEASON ENDS IN <keepcase>29d</keepcase>");
    EXPECT_TRUE(TextRecipe::Of(cased));
    EXPECT_EQ(TextRecipe::InCapitals({"Marrow"}, "MARROW").text, "MARROW") << "a plain string";
}

// Nothing here creates TextFitCheck, so the text is the same as ever but its readings are empty.
TEST_F(TextRecipeTest, ATextOfTheCatalogueCarriesNoRecipeWhileNothingChecksTexts)
{
    Play(EN_US);
    const Engine::ReadableText text = LocalizationKey("ENEMY_COUNT").Count(2);
    EXPECT_EQ(text.text, "2 enemies");
    EXPECT_FALSE(text.readings);
}

} // namespace
} // namespace Halberd
