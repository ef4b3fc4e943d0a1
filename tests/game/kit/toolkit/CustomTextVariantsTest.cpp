/*
 * Checks that a text shown in English can be made again in other languages, and that a box too
 * small for one of them is reported. The fixture fills the English catalogue and gives the trace
 * texts for German, Japanese and Russian only. AddText puts a string into a text component, whose
 * Variants are then read through VariantsOf, ReadingsOf and FontIn. A string made from a key is
 * matched with its key afterwards, while a recipe handed straight to SetText names its key itself.
 * The fit tests narrow the box, run frames and take the messages from the console.
 */
#include "base/text/FormatText.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextFitCheck.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/FontStorage.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/localization/LocalizationTrace.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/text/ClickableCustomText.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace CultureHelper;
using ByLanguage = std::map<std::string, std::string>;

/// Texts of the catalogue as a headless run's check sees them: made in English, and again in German, Japanese and
/// Russian from the trace of how they were made, each in the font that its language shows the design font in.
class CustomTextVariantsTest : public GameTest
{
protected:
    CustomTextVariantsTest()
    {
        // Asked for before any text is made, so that the check is there for all that follows.
        Global<TextFitCheck>();
        Get<LocalizationModel>().AddContent({
            {"SOLDIER_ABILITIES", "Abilities"},
            {"REWARD_LINE", "Win {:ItemName}"},
            {"ITEM_SCRAP", "Alloy scrap"},
            {"SUPPLY_CRATES", "Supply crates"},
            {"LEVEL_OF", "Level {0}"},
            {"REFILL_IN", "Refill in {:Timer}"},
            {"UNIT_MINUTE", "\u00A0min"},
            {"UNIT_SECOND", "sec"},
            {"UNIT_DAY", "d"},
            {"UNIT_HOUR", "h"},
            {"GUILD_SEASON_TIMER", "Season ends in {:Timer}"},
            {"PVP_SEASON_TIMER", "Season ends in {:Timer}"},
            {"SEE_TERMS", "See the <a href=https://halberd.example/terms>terms</a>"},
            {"ENEMY_COUNT#one", "{:Quantity} enemy"},
            {"ENEMY_COUNT#other", "{:Quantity} enemies"},
        });
        // Every culture is emptied first, so the variants a test sees come only from the three
        // languages filled below. The expectations compare whole maps, and a leftover text in
        // another language would break them.
        for (const CultureInfoEx& culture : AllCultures) {
            Trace().SetTexts(culture, {});
        }
        Trace().SetTexts(DE_DE, {
                                    {"SOLDIER_ABILITIES", "Fähigkeiten"},
                                    {"REWARD_LINE", "Gewinne {:ItemName}"},
                                    {"ITEM_SCRAP", "Legierungsschrott"},
                                    {"SUPPLY_CRATES", "Nachschubkisten"},
                                    {"LEVEL_OF", "Stufe {0}"},
                                    {"REFILL_IN", "Aufladen in {:Timer}"},
                                    {"UNIT_MINUTE", "\u00A0Min"},
                                    {"UNIT_SECOND", "Sek"},
                                    {"SEE_TERMS", "Siehe die <a href=https://halberd.example/terms>Bedingungen</a>"},
                                    {"UNIT_DAY", "\u00A0T"},
                                    {"UNIT_HOUR", "\u00A0Std"},
                                    {"GUILD_SEASON_TIMER", "Saison endet in {:Timer}"},
                                    {"PVP_SEASON_TIMER", "Die laufende Saison endet in {:Timer}"},
                                    {"ENEMY_COUNT#one", "{:Quantity} Gegner"},
                                    {"ENEMY_COUNT#other", "{:Quantity} Gegner"},
                                });
        // Japanese has two keys and Russian one. A key without a text in a language gives no
        // variant there, which is why REWARD_LINE is expected in German alone.
        Trace().SetTexts(JA_JP, {{"SOLDIER_ABILITIES", "能力"}, {"SUPPLY_CRATES", "補給箱"}});
        Trace().SetTexts(RU_RU, {
                                    {"ENEMY_COUNT#one", "{:Quantity} враг"},
                                    {"ENEMY_COUNT#few", "{:Quantity} врага"},
                                    {"ENEMY_COUNT#many", "{:Quantity} врагов"},
                                    {"ENEMY_COUNT#other", "{:Quantity} врага"},
                                });
        canvas = &SceneObject::Create("Canvas").AddComponent<Canvas>().Owner();
    }

    // Dereferences what Find returns without a check, so a trace must exist before this is called.
    static LocalizationTrace& Trace() { return *LocalizationTrace::Find(); }

    /// A text of the screens, designed in the display font, in a box of that size.
    template <class Shown = CustomText>
    Shown& AddText(std::string name, std::string text, Vector2 size = {400, 40})
    {
        // The design font is read as the text is created, as it is from content.
        SceneObject& holder = SceneObject::Create(name + "Holder", canvas);
        // While the holder is inactive the font, size and text can be set. Activating it at the
        // end lets the component start with all of them in place.
        holder.SetActive(false);
        SceneObject& object = SceneObject::Create(std::move(name), &holder);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSize(Axis::HORIZONTAL, size.x);
        rect.SetSize(Axis::VERTICAL, size.y);
        Shown& shown = object.AddComponent<Shown>();
        shown.SetFont(display);
        shown.SetFontSize(20);
        shown.SetText(std::move(text));
        holder.SetActive(true);
        return shown;
    }

    /// Each reading of each variant, the first as the variant's text.
    static std::map<std::string, std::vector<std::string>> ReadingsOf(Text& text)
    {
        std::map<std::string, std::vector<std::string>> byLanguage;
        for (const TextVariant& variant : text.Variants()) {
            // The bound is inclusive because reading 0 is the variant's own text and the others
            // follow from 1. A variant with one other text gives two readings.
            for (std::size_t reading = 0; reading <= variant.others.size(); ++reading) {
                byLanguage[variant.label].push_back(RichText::StripTags(variant.Reading(reading).text));
            }
        }
        return byLanguage;
    }

    // The first reading only, with its tags left in, by language label. If two variants had the
    // same label, the later would replace the earlier.
    static std::map<std::string, std::string> VariantsOf(Text& text)
    {
        std::map<std::string, std::string> byLanguage;
        for (const TextVariant& variant : text.Variants()) {
            byLanguage[variant.label] = variant.text;
        }
        return byLanguage;
    }

    // Null means either that the language has no variant or that its variant names no font, so a
    // test that expects null has to make sure of the variant by other means.
    static Ref<Font> FontIn(CustomText& text, std::string_view label)
    {
        for (const TextVariant& variant : text.Variants()) {
            if (variant.label == label) {
                return variant.font;
            }
        }
        return nullptr;
    }

    const Ref<Font> display = Resources::Load<Font>("Fonts/Display");
    SceneObject* canvas = nullptr;
};

TEST_F(CustomTextVariantsTest, AKeysTextIsMadeInEachLanguageInThatLanguagesFont)
{
    CustomText& title = AddText("Title", LocalizationKey("SOLDIER_ABILITIES").ToUpper());

    EXPECT_EQ(VariantsOf(title), (ByLanguage{{"de-DE", "FÄHIGKEITEN"}, {"ja-JP", "能力"}}));
    const Ref<FontStorage> storage = FontStorage::Instance();
    ASSERT_TRUE(storage);
    // The Japanese variant must carry the font that the storage gives in place of the design font.
    // The next line makes sure that this is a different font, without which the comparison would
    // prove little.
    EXPECT_EQ(FontIn(title, "ja-JP"), storage->GetFont(display, DeviceLanguage::Japanese));
    EXPECT_NE(FontIn(title, "ja-JP"), display);
    EXPECT_EQ(FontIn(title, "de-DE"), display) << "German draws in the design font itself";
}

TEST_F(CustomTextVariantsTest, FilledAndComposedTextsAreMadeAgainWithTheirValuesInTheOtherLanguage)
{
    // The strings are composed in different ways: a key's text filled with another key's text,
    // formatting, a plural count, capitals applied afterwards and a replacement by hand. In each
    // case the pieces, not only the sentence, have to turn up in the other language.
    const std::string reward =
        LocalizationKey("REWARD_LINE").Replace("{:ItemName}", LocalizationKey("ITEM_SCRAP").Get());
    const std::string crates = fmt::format("{} ({})", LocalizationKey("SUPPLY_CRATES").ToUpper(), 0);
    const std::string level = FormatText(Localization::Get("LEVEL_OF"), 5);
    // Five takes a different plural form by language: "other" in English and German, "many" in
    // Russian, hence "врагов" and not "врага".
    const std::string enemies = LocalizationKey("ENEMY_COUNT").Count(5);
    const std::string shouted = Unicode::ToUpper(Localization::Get("ITEM_SCRAP"));
    // As a duration is written, and put in by hand.
    const std::string refill =
        Strings::Replace(LocalizationKey("REFILL_IN").Get(), "{:Timer}",
                         "19" + LocalizationKey("UNIT_MINUTE").Get() + " 5" + LocalizationKey("UNIT_SECOND").Get());
    ASSERT_EQ(crates, "SUPPLY CRATES (0)");
    ASSERT_EQ(level, "Level 5");

    EXPECT_EQ(VariantsOf(AddText("Reward", reward)), (ByLanguage{{"de-DE", "Gewinne Legierungsschrott"}}));
    EXPECT_EQ(VariantsOf(AddText("Crates", crates)),
              (ByLanguage{{"de-DE", "NACHSCHUBKISTEN (0)"}, {"ja-JP", "補給箱 (0)"}}));
    EXPECT_EQ(VariantsOf(AddText("Level", level)), (ByLanguage{{"de-DE", "Stufe 5"}}));
    EXPECT_EQ(VariantsOf(AddText("Enemies", enemies)), (ByLanguage{{"de-DE", "5 Gegner"}, {"ru-RU", "5 врагов"}}));
    // Three keys meet here: the sentence and both units are replaced, while the figures 19 and 5
    // stay as they are.
    EXPECT_EQ(VariantsOf(AddText("Refill", refill)), (ByLanguage{{"de-DE", "Aufladen in 19\u00A0Min 5Sek"}}));
    EXPECT_EQ(VariantsOf(AddText("Shouted", shouted)), (ByLanguage{{"de-DE", "LEGIERUNGSSCHROTT"}}))
        << "set in capitals by the code that shows it";
    EXPECT_TRUE(VariantsOf(AddText("Name", "Marrow")).empty()) << "a name comes from no catalogue";
    EXPECT_EQ(VariantsOf(AddText<ClickableCustomText>("Terms", LocalizationKey("SEE_TERMS").Get())),
              (ByLanguage{{"de-DE", fmt::format("Siehe die <color={}>Bedingungen</color>",
                                                ClickableCustomText::HYPERLINK_COLOR)}}))
        << "a link as it shows";
}

TEST_F(CustomTextVariantsTest, AnEngineTextSetFromARecipeIsMadeInEachLanguageInItsOwnFont)
{
    // As the battle's plain texts show the catalogue's.
    Text& enemies = AddText<Text>("Enemies", "");
    // Set directly and not through AddText, whose string parameter would drop the recipe.
    enemies.SetText(LocalizationKey("ENEMY_COUNT").Count(5));
    Text& crates = AddText<Text>("Crates", LocalizationKey("SUPPLY_CRATES").ToUpper() + " 2");

    EXPECT_EQ(VariantsOf(enemies), (ByLanguage{{"de-DE", "5 Gegner"}, {"ru-RU", "5 врагов"}}));
    EXPECT_EQ(VariantsOf(crates), (ByLanguage{{"de-DE", "NACHSCHUBKISTEN 2"}, {"ja-JP", "補給箱 2"}}))
        << "a plain string is guessed";
    for (const TextVariant& variant : enemies.Variants()) {
        EXPECT_FALSE(variant.font) << "drawn in the text's own font, which no language replaces";
    }
}

TEST_F(CustomTextVariantsTest, TheCheckReportsTheLanguageWhoseTextItsBoxCannotHold)
{
    CustomText& tab = AddText("Tab", LocalizationKey("SOLDIER_ABILITIES").ToUpper());
    // The box is made four units wider than the English text, and the assertion makes sure that
    // the German one is wider still. The German width can be measured with the tab's own settings
    // because German draws in the design font.
    const Vector2 english = TextLayout::Measure(tab.GetText(), tab.Settings());
    ASSERT_LT(english.x + 4, TextLayout::Measure("FÄHIGKEITEN", tab.Settings()).x);
    tab.GetRectTransform().SetSize(Axis::HORIZONTAL, english.x + 4);
    RunFrames(3);

    EXPECT_EQ(console.Take("Text does not fit: [de-DE] Canvas/TabHolder/Tab: \"FÄHIGKEITEN\""), 1);
    // Take removes the messages it counts, so after the German one is taken, anything left would
    // be a complaint about another language.
    EXPECT_EQ(console.Take("Text does not fit:"), 0) << "English and Japanese fit";
}

TEST_F(CustomTextVariantsTest, ATextThatTwoKeysGiveAlikeIsShortInALanguageOnlyIfEachKeysTextIsThere)
{
    // The guild hub's season tab, and the season's own page under it, at the same moment.
    const std::string time = StringFormatHelper::SecondToTime((29 * 24 + 11) * 60 * 60);
    const std::string tabTitle = LocalizationKey("GUILD_SEASON_TIMER").ToUpperReplace("{:Timer}", time);
    // This call does more than compare. It makes the same English text from a second key, after
    // the first, and so gives the tab two possible sources, the PvP one being the latest. Without
    // it the tab would have one German reading.
    ASSERT_EQ(LocalizationKey("PVP_SEASON_TIMER").ToUpperReplace("{:Timer}", time), tabTitle);
    // The units stay in lower case because the time is put in after the sentence is raised to
    // capitals. The German readings keep "Std" for the same reason.
    ASSERT_EQ(RichText::StripTags(tabTitle), "SEASON ENDS IN 29d 11h");
    CustomText& tab = AddText("Tab", tabTitle);

    const std::vector<std::string> german = {"DIE LAUFENDE SAISON ENDET IN 29\u00A0T 11\u00A0Std",
                                             "SAISON ENDET IN 29\u00A0T 11\u00A0Std"};
    EXPECT_EQ(ReadingsOf(tab), (std::map<std::string, std::vector<std::string>>{{"de-DE", german}}))
        << "the latest key's text first, each with the language's units, in their own case";
    EXPECT_TRUE(VariantsOf(AddText("Name", "Squad d 2")).empty()) << "a letter that follows no figure is not a unit";
    CustomText& carried = AddText("Carried", "");
    carried.SetText(LocalizationKey("GUILD_SEASON_TIMER").ToUpperReplace("{:Timer}", time));
    EXPECT_EQ(ReadingsOf(carried), (std::map<std::string, std::vector<std::string>>{{"de-DE", {german[1]}}}))
        << "a text set from its recipe reads as its own key's text only";

    const float shorter = TextLayout::Measure(german[1], tab.Settings()).x;
    // Makes sure that at four units over the shorter reading the longer one still does not fit, so
    // that the first pass of the loop really tests a box that holds just one of the two.
    ASSERT_LT(shorter + 8, TextLayout::Measure(german[0], tab.Settings()).x);
    // At shorter + 4 one reading fits, which is enough for silence. At shorter - 8 neither does,
    // and there is one message, which quotes the first reading.
    for (const float width : {shorter + 4, shorter - 8}) {
        tab.GetRectTransform().SetSize(Axis::HORIZONTAL, width);
        RunFrames(3);
        const bool isShort = width < shorter;
        EXPECT_EQ(console.Take("Text does not fit: [de-DE] Canvas/TabHolder/Tab: \"" + german[0] + "\""),
                  isShort ? 1 : 0)
            << "the tab may read as either key's text";
        EXPECT_EQ(console.Take("Text does not fit:"), 0);
    }
}

} // namespace
} // namespace Testing
