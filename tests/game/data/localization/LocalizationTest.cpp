/*
 * Checks the way from a key to a shown text: the fixed list of keys, the choice of culture and
 * file path, parsing, plural forms, capitals, placeholders and fonts. Tests that translate share
 * the model behind Texts(): they set a culture, add content and then ask a key, so an expectation
 * depends on the calls before it. One test scans the game's sources and holds the keys named there
 * against the sample English texts.
 */
#include "game/data/localization/Localization.h"

#include "base/containers/Lists.h"
#include "base/files/Files.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/localization/FontStorage.h"
#include "game/data/localization/LocalizationFiles.h"
#include "game/data/localization/LocalizationParser.h"
#include "game/data/localization/PluralRules.h"
#include "support/TestPaths.h"
#include "support/game/LocalizedTest.h"
#include "support/game/SampleConfig.h"

namespace Halberd {

using LocalizationTest = Testing::LocalizedTest;
using NoLocalizationTest = Testing::EngineTest;

TEST(KeyRegistryTest, SpellsOutTheList)
{
    for (const char* name : {"RESTART", "ACHIEVEMENT_DEFINE_NAME_ACH_006_09_03", "PORTRAIT_ITEM_DEFINE_NAME_P_0157",
                             "GATING_TYPE_10", "SOLDIER_ACTIVE_CALC_ABILITY_NAME_202511"}) {
        EXPECT_TRUE(Localization::FindKey(name)) << name;
    }
    // The match is exact: case, a leading space and the padding of a number all count, so
    // GATING_TYPE_10 is a key and GATING_TYPE_01 is not.
    for (const char* name : {"", "restart", " RESTART", "GATING_TYPE_12", "GATING_TYPE_01"}) {
        EXPECT_FALSE(Localization::FindKey(name)) << name;
    }
    for (const std::string& name : Localization::AllKeys()) {
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"), std::string::npos) << name;
    }
    // A lower bound, so the list may grow without a change here, but losing keys below this count
    // fails.
    EXPECT_GE(Localization::AllKeys().Size(), 6089);
}

TEST(KeyRegistryTest, EveryKeyThatTheCodeNamesIsListedAndHasEnglish)
{
    // Finds each closing quote followed by _key and walks back to the quote before it. For
    // "RETRY"_key at offset 0, end is 6 and start is 1, which cuts out the five letters of RETRY.
    const auto literalsIn = [](const std::string& source) {
        std::vector<std::string> names;
        for (std::size_t end = source.find("\"_key"); end != std::string::npos; end = source.find("\"_key", end + 1)) {
            const std::size_t start = source.rfind('"', end - 1) + 1;
            const std::string name = source.substr(start, end - start);
            // A piece with a space, a line break or an opening parenthesis is no key, since keys
            // hold only capitals, digits and underscores.
            if (!name.empty() && name.find_first_of(" \n(") == std::string::npos) {
                names.push_back(name);
            }
        }
        return names;
    };

    const TextTable english = Testing::ReadSampleTexts();
    int checked = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Testing::SourcePath("src/game"))) {
        // The iterator also yields directories, which count as empty text and so name no keys.
        for (const std::string& name : literalsIn(file.is_regular_file() ? Files::Read(file) : "")) {
            EXPECT_TRUE(Localization::FindKey(name)) << name << " in " << file;
            // A key that is used with a count has no text under its plain name, only under its
            // forms, so having the "other" form is enough.
            const bool hasText =
                english.Contains(name) || english.Contains(PluralRules::FormKey(name, PluralRules::OTHER));
            EXPECT_TRUE(hasText) << name << " in " << file << " needs a text in content/Texts/";
            ++checked;
        }
    }
    // Without this the test would pass even if the search pattern no longer matched anything.
    EXPECT_GT(checked, 0);
}

TEST(CultureTest, UnknownCulturesFallBackToEnglish)
{
    using namespace CultureHelper;
    // Only the traditional variant maps to a Chinese culture here; the general Chinese value gets
    // English, just like an unknown language.
    EXPECT_EQ(GetCultureByLanguage(DeviceLanguage::ChineseTraditional), ZH_TW);
    EXPECT_EQ(GetCultureByLanguage(DeviceLanguage::Chinese), EN_US);
    EXPECT_EQ(GetCultureByLanguage(DeviceLanguage::Unknown), EN_US);
    EXPECT_EQ(GetCultureByName("fr-FR"), FR_FR);
    EXPECT_EQ(GetCultureByName("fr-fr"), EN_US);
    // A translated file takes the culture's name as a suffix, with an underscore for the dash,
    // while the development culture reads the input folder without a suffix.
    EXPECT_EQ(LocalizationFiles::GetPath("UI/Generic", FR_FR), "JSON/OutputText/UI/Generic_fr_FR");
    EXPECT_EQ(LocalizationFiles::GetPath("UI/Generic", DEVELOPMENT), "JSON/InputText/UI/Generic");
}

TEST_F(LocalizationTest, NewContentReplacesMissingAndCachedTexts)
{
    Texts().SetCulture(CultureHelper::FR_FR);
    EXPECT_EQ("RETRY"_key.Get(), "Missing Key fr : RETRY");
    EXPECT_EQ("RETRY"_key.ToUpper(), "MISSING KEY FR : RETRY");

    // The capitals of the missing text were asked for just above, so a cached copy that outlived
    // AddContent would show up here. The same holds for the additions below.
    Texts().AddContent({{"RETRY", "Réessayer"}});
    EXPECT_EQ("RETRY"_key.ToUpper(), "RÉESSAYER");
    Texts().AddContent({{"RETRY", "Encore {:Number}"}});
    EXPECT_EQ("RETRY"_key.ToUpper(), "ENCORE {:NUMBER}");
    EXPECT_EQ("RETRY"_key.Replace("{:Number}", "2"), "Encore 2");
    Texts().AddContent({{"RETRY", "Fin dans {:Timer}"}});
    // Only the catalogue's own words are capitalized; the value filled in keeps its small letters,
    // unlike the placeholder name in the ToUpper call above.
    EXPECT_EQ("RETRY"_key.ToUpperReplace("{:Timer}", "29j 11h"), "FIN DANS 29j 11h");
    Texts().AddContent({{"RETRY", "Étourdie pendant 2 <keepcase>s</keepcase>."}});
    EXPECT_EQ("RETRY"_key.ToUpper(), "ÉTOURDIE PENDANT 2 <keepcase>s</keepcase>.");

    Texts().NotifyLocalizationInitialized();
    // Reset brings back English and drops the French text, but the model still counts as
    // initialized.
    Texts().Reset();
    EXPECT_TRUE(Texts().IsInitialized());
    EXPECT_EQ("RETRY"_key.Get(), "Missing Key en : RETRY");
    // With this flag on, a key gives its own name after a number sign instead of the missing-key
    // message.
    Global<SharedSymbols>().IS_FORCE_LOCALIZATION_EXCEL_ENABLED = true;
    EXPECT_EQ("RETRY"_key.Get(), "#RETRY");
}

TEST(PluralRulesTest, EachCultureChoosesItsFormOfACount)
{
    using namespace CultureHelper;
    // The Russian counts cover the exceptions: 21 takes "one" and 22 "few" by their last digit,
    // but 11, 12, 14, 111 and 112 take "many" by their last two. The sign is ignored, so -3 reads
    // as 3. French counts 0 as "one", where English takes "other".
    const struct
    {
        const CultureInfoEx& culture;
        std::vector<long long> counts;
        std::vector<std::string_view> forms;
    } CASES[] = {
        {EN_US, {0, 1, 2, 11, 21}, {"other", "one", "other", "other", "other"}},
        {FR_FR, {0, 1, 2, 21}, {"one", "one", "other", "other"}},
        {RU_RU,
         {1, 2, 4, 5, 11, 12, 14, 21, 22, 25, 101, 111, 112, 0, -3},
         {"one", "few", "few", "many", "many", "many", "many", "one", "few", "many", "one", "many", "many", "many",
          "few"}},
        {JA_JP, {0, 1, 12}, {"other", "other", "other"}},
    };
    for (const auto& [culture, counts, forms] : CASES) {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            EXPECT_EQ(PluralRules::FormFor(culture, counts[i]), forms[i]) << culture.name << " " << counts[i];
        }
        // A form that FormFor can return must also be in the list that FormsOf gives for the
        // culture.
        for (std::string_view form : forms) {
            EXPECT_TRUE(Base::Contains(PluralRules::FormsOf(culture), form)) << culture.name << " " << form;
        }
    }
}

TEST_F(LocalizationTest, ACountTakesTheFormOfItsCulture)
{
    Texts().SetCulture(CultureHelper::RU_RU);
    Texts().AddContent({{"ENEMY_COUNT#one", "{:Quantity} враг"},
                        {"ENEMY_COUNT#few", "{:Quantity} врага"},
                        {"ENEMY_COUNT#many", "{:Quantity} врагов"}});
    EXPECT_EQ("ENEMY_COUNT"_key.Count(2), "2 врага");
    EXPECT_EQ("ENEMY_COUNT"_key.Count(5), "5 врагов");
    EXPECT_EQ("ENEMY_COUNT"_key.Count(21), "21 враг");

    Texts().SetCulture(CultureHelper::JA_JP);
    Texts().AddContent({{"ENEMY_COUNT#other", "敵{:Quantity}体"}});
    EXPECT_EQ("ENEMY_COUNT"_key.Count(12), "敵12体");
    Texts().SetCulture(CultureHelper::EN_US);
    // English takes "one" for 1, and the message names the key together with that form. The
    // Russian text added under the same name does not show through after the changes of culture.
    EXPECT_EQ("ENEMY_COUNT"_key.Count(1), "Missing Key en : ENEMY_COUNT#one");
}

TEST_F(LocalizationTest, OnlyLookupByTextConvertsLineBreaks)
{
    // A raw string, so the text holds a backslash and an n. Get by name turns these into a line
    // break and drops the space after them, while the key's own Get leaves the text as written.
    Texts().AddContent({{"RETRY", R"(Try\n again)"}});
    EXPECT_EQ(Localization::Get("RETRY", true), "TRY\nAGAIN");
    EXPECT_EQ("RETRY"_key.Get(), R"(Try\n again)");
    EXPECT_EQ(Localization::Get(""), "UNKNOWN_LOCALIZATION");
}

// The fixture sets up the engine but no localization model. Lookup by name answers with a fixed
// text, whereas a key needs the model and throws.
TEST_F(NoLocalizationTest, WithoutAModelNothingIsTranslated)
{
    EXPECT_EQ(Localization::Get("RETRY"), "NO_LOCALIZATION_MODEL");
    EXPECT_THROW("RETRY"_key.Get(), NullError);
}

TEST_F(LocalizationTest, ADamagedFileKeepsItsFirstTextsAndTheOthersAreRead)
{
    // In the first source the array under C ends the reading, so A and B stay and D is lost. The
    // second gives nothing, and the third still counts: its B replaces the earlier one. Two
    // sources fail, hence two messages.
    const TextTable texts = LocalizationParser::Parse(
        {R"({"A":"x\\ny","B":"first","C":[],"D":"lost"})", "not json", R"({"B":"second"})"}, false);

    EXPECT_EQ(texts, (TextTable{{"A", "x\ny"}, {"B", "second"}}));
    EXPECT_EQ(console.Take("Loc parser could not parse "), 2);
}

TEST_F(LocalizationTest, DevelopmentFilesAreNotUnescaped)
{
    // Development entries are objects whose text sits under "value"; other members are ignored,
    // and an entry without a value counts as missing. The backslash and n stay as they are, where
    // the test above gets a line break.
    Texts().SetCulture(CultureHelper::DEVELOPMENT);
    Texts().AddContent(LocalizationParser::Parse({R"({"A":{"value":"x\\ny","note":1},"B":{}})"}, true));

    EXPECT_EQ(Texts().Translate("A"), R"(x\ny)");
    EXPECT_EQ(Texts().Translate("B"), "Missing Key UX : B");
}

TEST_F(LocalizationTest, DesignFontsAreReplacedByLanguage)
{
    const Ref<Font> bold = New<Font>();
    const Ref<Font> light = New<Font>();
    const Ref<Font> japanese = New<Font>();
    const Ref<FontStorage> storage = New<FontStorage>();
    storage->defaultFonts = {{FontType::SemiBold, bold}, {FontType::Light, light}};
    // The empty replacement for Light means that Japanese keeps the design font there. A font that
    // is not among the defaults, such as the replacement itself, comes back unchanged.
    storage->replacements.Add(DeviceLanguage::Japanese, {{FontType::SemiBold, japanese}, {FontType::Light, {}}});

    EXPECT_EQ(storage->GetFont(bold), bold);
    Texts().SetCulture(CultureHelper::JA_JP);
    EXPECT_EQ(storage->GetFont(bold), japanese);
    EXPECT_EQ(storage->GetFont(light), light);
    EXPECT_EQ(storage->GetFont(japanese), japanese);
}

} // namespace Halberd
