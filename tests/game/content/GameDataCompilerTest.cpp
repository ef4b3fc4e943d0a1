/*
 * Builds small sets of YAML sources with the game's compilers, then compares either the JSON they
 * write or the exact error lines they give. The sources are tables, texts, sound banks and
 * templates, and the fixture adds a settings file and one shared item table to them, so a test can
 * refer to items it does not write itself. Many expected errors carry a line and column counted
 * inside the string literals here, which means that a line added to or taken from a literal moves
 * the places the tests expect. Output can be read only after a build, and shows what the latest
 * one wrote.
 */
#include "base/files/Files.h"
#include "base/text/Crc32.h"
#include "base/types/TypeRegistry.h"
#include "content-tool/game/DataFileChecks.h"
#include "content-tool/game/GameCompilers.h"
#include "content-tool/game/SoundEventChecks.h"
#include "engine/scene/Component.h"
#include "game/data/localization/LocalizationKey.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A component with nothing but a text key, so that a template in a test can name a text and have
// that key checked.
class Caption final : public Component
{
    DECLARE_TYPE(Caption, Component);

public:
    static void Describe(TypeBuilder<Caption>& type) { type.Field("key", &Caption::key); }

    LocalizationKey key;
};

constexpr char ITEMS[] = R"(
Things:
  defines: {Id: Item}
  alias: _nick
  texts: [Name]
  columns: [Id, _nick, Name, Sold, _parts]
  rows:
    CASH: [Coin, {en: Scrip, fr: Bons}, false]
    CRATE: [Box, Crate, true, [[Coin, 5], [CRATE]], {Icon: Special}]
  fill: {Icon: "Icons/{Id}"}
)";

} // namespace

// Gives each test a scratch content folder and the compilers to build it with. Build returns the
// errors in the order they were given, and an empty list means that the build passed; Output then
// reads back a compiled file by its path without the extension.
class GameDataCompilerTest : public Testing::EngineTest
{
protected:
    GameDataCompilerTest()
    {
        // The compilers and the type have to be registered before the first build, as the sources
        // of the tests need both.
        ContentTool::RegisterGameCompilers(Testing::TestCompilers());
        Global<TypeRegistry>().Add<Caption>();
        _content.seesEngineContent = false;
    }

    std::vector<std::string> Build(OrderedMap<std::string, std::string> sources)
    {
        // TryAdd leaves a game-data.yaml that the test passes itself in place; the default only
        // names the folders for tables and texts. The item table goes into every build, so its
        // texts and ids are there even where a test does not mention them.
        sources.TryAdd("game-data.yaml", "{tables: JSON, texts: Texts}");
        sources.Add("JSON/Data/Item_Info.tables.yaml", ITEMS);
        return _content.Build(sources).errors;
    }

    Json Output(const std::string& path) const
    {
        return Json::Parse(Files::Read(_content.OutputFolder() / (path + ".json")));
    }

private:
    Testing::ScratchContent _content;
};

TEST_F(GameDataCompilerTest, FillsInIdsTextKeysAndDerivedRows)
{
    // Only CRATE is sold, so Parts is made from that row alone. Its _parts cell, [[Coin, 5],
    // [CRATE]], spreads into two rows, and the alias Coin is resolved to the id CASH. In the
    // Label, {Id} and {_row} speak of the row the part came from, {Part.Icon} follows the
    // reference into Things, and {:Kept} stays as written because of its colon. The numbered grid
    // gives one column for each item, named by its line and its place in that line, both counted
    // from 1.
    ASSERT_THAT(Build({{"JSON/Parts.tables.yaml", R"(
Parts:
  each: Things
  where: {Sold: true}
  refers: {Part: Item}
  columns: [Part, Count]
  rows: ["{_parts}"]
  fill: {Label: "{Id} {_row}: {Count} x {Part.Icon} {:Kept}", _grid: [[a, b], [c]]}
  numbered: {_grid: {Cell: "{_item}"}}
)"}}),
                IsEmpty());

    // The table itself holds the English name, and loc_name holds the key under which every
    // language's text is found.
    const Json::Array things = Output("JSON/Data/Item_Info").At("Things").AsArray();
    EXPECT_EQ(things.at(0), Json::Parse(R"({"Id": "CASH", "Id_CRC": 2525254800, "Name": "Scrip", "Sold": false,
                                            "Icon": "Icons/CASH", "loc_name": "THINGS_NAME_CASH"})"));
    EXPECT_EQ(things.at(1).At("Id_CRC").AsUInt64(), Crc32::Compute("CRATE"));
    EXPECT_EQ(things.at(1).At("Icon"), "Special");
    // CASH has French of its own, while CRATE was given one plain text, which French falls back
    // to.
    EXPECT_EQ(Output("JSON/OutputText/Item/Info_fr_FR"),
              Json::Parse(R"({"THINGS_NAME_CASH": "Bons", "THINGS_NAME_CRATE": "Crate"})"));

    const Json::Array parts = Output("JSON/Parts").At("Parts").AsArray();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], Json::Parse(R"({"Part": "CASH", "Part_CRC": 2525254800, "Count": 5,
        "Label": "CRATE 1: 5 x Icons/CASH {:Kept}", "Cell_1_1": "a", "Cell_1_2": "b", "Cell_2_1": "c"})"));
    // The second part, [CRATE], gives no Count, so a Label that needs it is left out rather than
    // written with a gap.
    EXPECT_FALSE(parts[1].Find("Label"));
}

TEST_F(GameDataCompilerTest, RefusesAMistakeInATableWithItsPlace)
{
    const std::pair<const char*, const char*> CASES[] = {
        {"refers: {A: Item}\n  rows:\n  - [GOLD]", "5:6: error: There is no Item 'GOLD'"},
        {"refers: {A: Stat or Link}\n  rows:\n  - [BS_HP]\n  - [HP]", "6:6: error: There is no Stat or Link 'HP'"},
        {"defines: {A: Item}\n  rows:\n  - [Box]",
         "5:5: error: 'Box' is already defined at JSON/Data/Item_Info.tables.yaml:9"},
        {"rows:\n  - [1, 2]", "4:5: error: The row has 2 cells for 1 columns"},
        {"rows: [[1]]\n  fill: {B: '{C}'}", "4:10: error: Bad has no column 'C'"},
        {"each: Nothing", "3:3: error: There is no sheet Nothing"},
        {"each: Bad", "1:1: error: Bad is made from itself"},
    };
    for (const auto& [body, error] : CASES) {
        EXPECT_THAT(Build({{"JSON/X.tables.yaml", std::string("Bad:\n  columns: [A]\n  ") + body}}),
                    ElementsAre(std::string("JSON/X.tables.yaml:") + error));
    }
}

// A check of the compiled files names a row and a column; the error is given where that cell was written, even when
// its row was made from a row of another file.
TEST_F(GameDataCompilerTest, RefusesWhatAClassCheckFindsAtTheLineOfItsCell)
{
    using ContentTool::DataFileProblem;
    Global<ContentTool::DataFileChecks>().Add("JSON/Data/Item_Info", [](std::string_view) {
        return std::vector<DataFileProblem>{
            {.sheet = "Things", .row = 1, .column = "Sold", .reason = "written"},
            {.sheet = "Things", .row = 0, .column = "Icon", .reason = "filled in"},
            {.sheet = "Things", .row = 0, .column = "Price", .reason = "missing"},
            {.sheet = "Things", .row = 2, .column = "Sold", .reason = "past the last row"},
            {.sheet = "Stuff", .row = 0, .column = "Sold", .reason = "in no sheet"},
        };
    });
    // Row 1 of Parts was made from [CRATE] inside the _parts cell, so the error names 9:44 of the
    // item table and not a place in Parts.
    Global<ContentTool::DataFileChecks>().Add("JSON/Parts", [](std::string_view) {
        return std::vector<DataFileProblem>{{.sheet = "Parts", .row = 1, .column = "Part", .reason = "made"}};
    });
    const std::string ITEM_INFO = "JSON/Data/Item_Info.tables.yaml:";
    EXPECT_THAT(Build({{"JSON/Parts.tables.yaml", R"(
Parts:
  each: Things
  where: {Sold: true}
  refers: {Part: Item}
  columns: [Part, Count]
  rows: ["{_parts}"]
)"}}),
                ElementsAre(ITEM_INFO + "9:25: error: written", ITEM_INFO + "8:5: error: filled in",
                            ITEM_INFO + "8:5: error: missing", ITEM_INFO + "1: error: past the last row",
                            ITEM_INFO + "1: error: in no sheet", ITEM_INFO + "9:44: error: made"));
}

// An event that a table's cell or the code names, and that no bank holds, is refused at the cell or the line of code.
TEST_F(GameDataCompilerTest, RefusesASoundThatTheTablesOrTheCodeNameAndNoBankHolds)
{
    ContentTool::SoundEventChecks& sounds = Global<ContentTool::SoundEventChecks>();
    sounds.bankFolder = "Banks";
    // The function picks the rows whose Path is an event. It turns down the knob row, so TOTAL is
    // not looked up, and the voice row with an empty Path gives no error either.
    sounds.AddColumns("JSON/Sounds", {{"Cries", "Path", [](const Json& row) { return row.At("Kind") != "knob"; }}});
    // The number only has to come back unchanged in the error. Weapon/Shot gets the line after it
    // and is in a bank, so that number must not appear.
    const int line = __LINE__ + 1;
    sounds.AddNamed({"Weapon/Missing", {"src/Somewhere.cpp", line}});
    sounds.AddNamed({"Weapon/Shot", {"src/Somewhere.cpp", line + 1}});
    // The events use the bus sfx, which the other bank file declares, so the two files are read
    // together.
    const std::string BANK = "events:\n  Weapon/Shot: {bus: sfx, layers: [{tones: [{decay: 0.05}]}]}\n"
                             "  Voices/Cry: {bus: sfx, layers: [{tones: [{decay: 0.05}]}]}";
    const std::string CRIES = R"(
Cries:
  columns: [Kind, Path]
  rows:
    - [voice, Voices/Cry]
    - [voice, Voices/Sob]
    - [knob, TOTAL]
    - [voice, ""]
)";
    EXPECT_THAT(Build({{"Banks/One.bank.yaml", "buses: [sfx]"},
                       {"Banks/Two.bank.yaml", BANK},
                       {"JSON/Sounds.tables.yaml", CRIES}}),
                ElementsAre("JSON/Sounds.tables.yaml:6:15: error: No sound bank has the event 'event:/Voices/Sob'",
                            fmt::format("src/Somewhere.cpp:{}: error: No sound bank has the event "
                                        "'event:/Weapon/Missing'",
                                        line)));
}

TEST_F(GameDataCompilerTest, GathersTextsFromEveryFileAndFallsBackToEnglish)
{
    // Files without a file entry are gathered into UI/Generic, whatever folder they are in. RETRY
    // is written twice, which is allowed because the English is the same both times, and it goes
    // only to the file that C names.
    ASSERT_THAT(Build({{"Texts/A.texts.yaml", "BUY: Buy\nRETRY: Again"},
                       {"Texts/Shop/B.texts.yaml", "SELL: {en: Sell, zh-CN: 卖}"},
                       {"Texts/C.texts.yaml", "file: Unbundled/FirstTimeLaunch\nRETRY: {en: Again, fr: Encore}"}}),
                IsEmpty());
    EXPECT_EQ(Output("JSON/OutputText/UI/Generic_zh_CN"), Json::Parse(R"({"BUY": "Buy", "SELL": "卖"})"));
    // Traditional Chinese falls back to English, not to the Simplified Chinese text that SELL has.
    EXPECT_EQ(Output("JSON/OutputText/UI/Generic_zh_TW"), Json::Parse(R"({"BUY": "Buy", "SELL": "Sell"})"));
    EXPECT_EQ(Output("JSON/OutputText/Unbundled/FirstTimeLaunch_fr_FR"), Json::Parse(R"({"RETRY": "Encore"})"));
}

TEST_F(GameDataCompilerTest, WritesEachFormOfACountThatTheCultureNeeds)
{
    // Each form is written under the key, a # and the form's name. Russian needs one, few and
    // many, Japanese only other.
    ASSERT_THAT(Build({{"Texts/A.texts.yaml", "FOES:\n  en: {one: '{:Quantity} foe', other: '{:Quantity} foes'}\n"
                                              "  ru: {one: '{:Quantity} враг', few: '{:Quantity} врага', "
                                              "many: '{:Quantity} врагов'}\n  ja: {other: '敵{:Quantity}体'}"}}),
                IsEmpty());
    EXPECT_EQ(Output("JSON/OutputText/UI/Generic_ru_RU"),
              Json::Parse(R"({"FOES#one": "{:Quantity} враг", "FOES#few": "{:Quantity} врага",
                              "FOES#many": "{:Quantity} врагов"})"));
    EXPECT_EQ(Output("JSON/OutputText/UI/Generic_ja_JP"), Json::Parse(R"({"FOES#other": "敵{:Quantity}体"})"));
    // French and Korean have no text here and take the English one, but only in the forms they
    // need themselves: French takes both, Korean just other.
    EXPECT_EQ(Output("JSON/OutputText/UI/Generic_fr_FR"),
              Json::Parse(R"({"FOES#one": "{:Quantity} foe", "FOES#other": "{:Quantity} foes"})"));
    EXPECT_EQ(Output("JSON/OutputText/UI/Generic_ko_KR"), Json::Parse(R"({"FOES#other": "{:Quantity} foes"})"));
}

TEST_F(GameDataCompilerTest, RefusesAMistakeInATextWithItsPlace)
{
    // A language that does not exist, or whose placeholders differ, is placed at the language's
    // name: xx is at column 18. In a count, a form that is wrong is placed at that form, as with
    // Japanese's one at column 37, while a form that is missing can only be placed at the
    // language, as with Russian's few at column 32. The last case has its fault in one form alone,
    // since other keeps the placeholder, and so points at column 61.
    const struct
    {
        const char* source;
        const char* place;
        const char* error;
    } CASES[] = {
        {"BUY: Purchase", "1:1", "BUY has another text at Texts/A.texts.yaml:1"},
        {"SELL:", "1:1", "The text is missing"},
        {"SELL: {en: Sell, xx: Vend}", "1:18", "The game has no language 'xx'"},
        {"SELL: {en: '{:Number}', fr: '{:Nombre}'}", "1:25", "The placeholders differ from those of the English text"},
        {"file: Elsewhere", "1:1", "The game loads no text file 'Elsewhere'"},
        {"SELL: {en: {one: a, other: b}, fr: c}", "1:32", "The English text is a count, with a text for each form"},
        {"SELL: {en: a, fr: {one: b, other: c}}", "1:15", "The English text is not a count"},
        {"SELL: {en: {one: a, other: b}, ja: {one: c, other: d}}", "1:37", "ja-JP has no form 'one' of a count"},
        {"SELL: {en: {one: a, other: b}, ru: {one: c, many: d}}", "1:32", "ru-RU needs the form 'few' of this count"},
        {"SELL: {en: {one: '{:Quantity}', other: '{:Quantity}'}, fr: {one: a, other: '{:Quantity}'}}", "1:61",
         "The placeholders differ from those of the English text"},
    };
    for (const auto& [source, place, error] : CASES) {
        EXPECT_THAT(Build({{"Texts/A.texts.yaml", "BUY: Buy"}, {"Texts/B.texts.yaml", source}}),
                    ElementsAre(std::string("Texts/B.texts.yaml:") + place + ": error: " + error));
    }
}

// A text of three words in every language, with Japanese's line left for each case to fill in.
std::string HoldTheLine(std::string_view japanese)
{
    return fmt::format("HOLD:\n  en: Hold the line\n  fr: Tenez la ligne\n  es: Mantened la línea\n  zh-TW: 守住防線\n"
                       "  de: Haltet die Linie\n  it: Tenete la linea\n  pt: Segurem a linha\n{}  ko: 전선을 지켜라\n"
                       "  zh-CN: 守住防线\n  ru: Держите строй\n",
                       japanese);
}

TEST_F(GameDataCompilerTest, RefusesATextOfTwoWordsOrMoreThatALanguageGivesAsEnglishDoes)
{
    const std::string WHY = ": a text of two words or more is translated into every language, unless game-data.yaml "
                            "keeps it the same in every language, with the reason";
    // Languages without a text of their own are named together in one error, in this order.
    const std::string EVERY_LANGUAGE = "fr-FR, es-ES, zh-TW, de-DE, it-IT, pt-BR, ja-JP, ko-KR, zh-CN, ru-RU";
    // A copy of the English that is written out gets an error at its own line, while languages
    // left out share one at the key, so a Japanese copy gives 9:3 and a missing one 1:1. One word
    // is allowed to stay, as in Boss or Wave with its number. For a count, every form is looked
    // at: "foe" is a single word, but "foes stand here" is three, and Russian's many is refused
    // for matching the English other. Russian is then not named again in the shared error, and
    // neither is Japanese, which is translated.
    const struct
    {
        std::string source;
        std::vector<std::string> errors;
    } CASES[] = {
        {HoldTheLine("  ja: 戦線を守れ\n"), {}},
        {HoldTheLine("  ja: Hold the line\n"), {"9:3: error: The ja-JP text is the English one" + WHY}},
        {HoldTheLine(""), {"1:1: error: HOLD is in English in ja-JP" + WHY}},
        {"HOLD: Hold the line", {"1:1: error: HOLD is in English in " + EVERY_LANGUAGE + WHY}},
        // A place's name of two words, left in English in German alone.
        {"PORT:\n  en: Calder Harbour\n  fr: Port Calder\n  es: Puerto Calder\n  zh-TW: 考爾德港\n"
         "  de: Calder Harbour\n  it: Porto Calder\n  pt: Porto Calder\n  ja: コールダー港\n  ko: 콜더 항구\n"
         "  zh-CN: 考尔德港\n  ru: Гавань Колдер\n",
         {"6:3: error: The de-DE text is the English one" + WHY}},
        {"BOSS: Boss\nWAVE: 'Wave {:Quantity}'", {}},
        // Placeholders and what holds no letter are no words, and part two, as a written line break does.
        {"TIMER: '+{:Number} in {:Timer}'\nLEVEL: 'Lv.{:Level} / {0} {:Max}'", {}},
        {"LINES: 'Hold{:Number}lines'\nBREAK: 'Hold\\nlines'",
         {"1:1: error: LINES is in English in " + EVERY_LANGUAGE + WHY,
          "2:1: error: BREAK is in English in " + EVERY_LANGUAGE + WHY}},
        {"FOES:\n  en: {one: '{:Quantity} foe', other: '{:Quantity} foes stand here'}\n"
         "  ja: {other: '敵{:Quantity}体'}\n  ru: {one: '{:Quantity} враг', few: '{:Quantity} врага', "
         "many: '{:Quantity} foes stand here'}",
         {"4:3: error: The ru-RU text is the English one" + WHY,
          "1:1: error: FOES is in English in fr-FR, es-ES, zh-TW, de-DE, it-IT, pt-BR, ko-KR, zh-CN" + WHY}},
    };
    for (const auto& [source, errors] : CASES) {
        std::vector<std::string> expected;
        // A case with no errors leaves the list empty, so the comparison then asks for a build
        // that passes.
        for (const std::string& error : errors) {
            expected.push_back("Texts/B.texts.yaml:" + error);
        }
        EXPECT_EQ(Build({{"Texts/B.texts.yaml", source}}), expected) << source;
    }
}

TEST_F(GameDataCompilerTest, KeepsInEnglishTheTextsThatTheGameDataNamesWithTheirReason)
{
    const std::string gameData = "tables: JSON\ntexts: Texts\nsameInEveryLanguage:\n  SHIP: the ship's name\n"
                                 "  PORT:\n  GONE: a text that is no more\n";
    EXPECT_THAT(
        Build({{"game-data.yaml", gameData}, {"Texts/B.texts.yaml", "SHIP: The Grey Lady\nPORT: Old Quay Harbour"}}),
        ElementsAre("game-data.yaml:5:3: error: Say why PORT stays in English",
                    "game-data.yaml:6:3: error: There is no text GONE to keep in English"));
}

/// A word refused in one language is found in any letter case and in any form of a count, at the line of that
/// language's text, and nowhere else: not in another language, nor where the language shows the English text.
TEST_F(GameDataCompilerTest, RefusesAWordThatALanguagesTextsDoNotUse)
{
    // Each entry maps the refused word to the one to use instead, and the error quotes both.
    const std::string gameData = "tables: JSON\ntexts: Texts\nrefusedWords:\n  en: {auto-win: clear}\n"
                                 "  zh-CN: {您: 你}\n";
    const std::string texts = "CLEAR: Clear\n"
                              "TITLE: Auto-Win\n"
                              "YOURS:\n"
                              "  en: Yours\n"
                              "  zh-CN: 您的\n"
                              "  zh-TW: 您的\n"
                              "RUNS:\n"
                              "  en: {one: '{:Quantity} run', other: '{:Quantity} auto-wins'}\n"
                              "SHOWN: 您\n";
    EXPECT_THAT(
        Build({{"game-data.yaml", gameData}, {"Texts/B.texts.yaml", texts}}),
        ElementsAre("Texts/B.texts.yaml:2:1: error: The en-US text of TITLE says 'auto-win', where its texts "
                    "say 'clear'",
                    "Texts/B.texts.yaml:8:3: error: The en-US text of RUNS says 'auto-win', where its texts "
                    "say 'clear'",
                    "Texts/B.texts.yaml:5:3: error: The zh-CN text of YOURS says '您', where its texts say '你'"));
}

/// The game's own list keeps out the terms that its texts once used beside the glossary's: the soldier's item named
/// otherwise, the clear called a simulation or its first win a first clear, a harbour "unchained", a guild joined
/// that reads as being joined, and a guild's log that gives the member a gender.
TEST_F(GameDataCompilerTest, TheGamesRefusedWordsKeepOutTheTermsThatItsTextsOnceUsed)
{
    const std::string game = Files::Read(Testing::SourcePath("content/game-data.yaml"));
    // Takes everything from the refusedWords heading to the end of the game's own file, so
    // whatever follows the heading there becomes part of this test's settings too. If the heading
    // is gone, substr throws and the test fails.
    const std::string gameData = "tables: JSON\ntexts: Texts\n" + game.substr(game.find("refusedWords:"));
    // The language is the name used in a text file and the culture the one used in the errors. The
    // word has to be spelled as the game's list has it, because the error quotes the list and not
    // the text; some are only stems, such as getton, which is found in gettoni.
    const struct
    {
        const char* language;
        const char* culture;
        const char* text;
        const char* word;
    } CASES[] = {
        {"en", "en-US", "Look for her tokens to bring her into the squad.", "token"},
        {"en", "en-US", "FIRST CLEAR", "first clear"},
        {"en", "en-US", "Win the objectives to unlock its simulation.", "simulation"},
        {"fr", "fr-FR", "Cherchez ses jetons", "jeton"},
        {"fr", "fr-FR", "Débloquez sa simulation", "simulation"},
        {"fr", "fr-FR", "MARROW A ÉTÉ PROMU.", "a été promu"},
        {"fr", "fr-FR", "Marrow a été rétrogradé.", "a été rétrogradé"},
        {"fr", "fr-FR", "Marrow a été renvoyé de la guilde.", "a été renvoyé"},
        {"es", "es-ES", "Busca sus fichas", "ficha"},
        {"es", "es-ES", "Desbloquea su simulación", "simulación"},
        {"es", "es-ES", "MARROW HA SIDO ASCENDIDO.", "ha sido ascendido"},
        {"es", "es-ES", "Marrow ha sido degradado.", "ha sido degradado"},
        {"es", "es-ES", "Marrow ha sido expulsado del gremio.", "ha sido expulsado"},
        {"de", "de-DE", "Der Tithe hat den Hafen abgekettet.", "abgekettet"},
        {"de", "de-DE", "Schalte ihre Simulation frei", "Simulation"},
        {"it", "it-IT", "Cerca i suoi gettoni", "getton"},
        {"it", "it-IT", "Sbloccane la simulazione", "simulazione"},
        {"it", "it-IT", "MARROW È STATO PROMOSSO.", "è stato promosso"},
        {"it", "it-IT", "Marrow è stato retrocesso.", "è stato retrocesso"},
        {"it", "it-IT", "Marrow si è unito alla gilda.", "si è unito"},
        {"it", "it-IT", "Marrow è stato espulso dalla gilda.", "è stato espulso"},
        {"pt", "pt-BR", "Procure as fichas dele", "ficha"},
        {"pt", "pt-BR", "Libere a simulação", "simulação"},
        {"pt", "pt-BR", "MARROW FOI PROMOVIDO.", "foi promovido"},
        {"pt", "pt-BR", "Marrow foi rebaixado.", "foi rebaixado"},
        {"pt", "pt-BR", "Marrow foi dispensado da guilda.", "foi dispensado"},
        {"ja", "ja-JP", "トークンを集めて", "トークン"},
        {"ja", "ja-JP", "シミュレーションを解放", "シミュレーション"},
        {"ko", "ko-KR", "토큰을 모아", "토큰"},
        {"ko", "ko-KR", "시뮬레이션을 해금", "시뮬레이션"},
        {"zh-TW", "zh-TW", "收集他的代幣", "代幣"},
        {"zh-TW", "zh-TW", "即可解鎖模擬", "模擬"},
        {"zh-CN", "zh-CN", "收集他的代币", "代币"},
        {"zh-CN", "zh-CN", "即可解锁模拟", "模拟"},
        {"ru", "ru-RU", "МАРРОУ ВСТУПАЕТ В ГИЛЬДИЮ.", "вступает в гильдию"},
        {"ru", "ru-RU", "Марроу покидает гильдию.", "покидает гильдию"},
        {"ru", "ru-RU", "Откройте её симуляцию", "симуляц"},
    };
    std::string texts;
    // All cases go into one build, each under a key with its own number. An English case is the
    // English text itself; any other gets the harmless English "Planted" and its sentence in its
    // own language.
    for (int index = 0; index < std::ssize(CASES); ++index) {
        const auto& [language, culture, text, word] = CASES[index];
        const std::string english = std::string_view(language) == "en" ? text : "Planted";
        texts += fmt::format("PLANTED_{}:\n  en: \"{}\"\n", index, english);
        if (english != text) {
            texts += fmt::format("  {}: \"{}\"\n", language, text);
        }
    }
    const std::vector<std::string> errors = Build({{"game-data.yaml", gameData}, {"Texts/B.texts.yaml", texts}});
    for (int index = 0; index < std::ssize(CASES); ++index) {
        const auto& [language, culture, text, word] = CASES[index];
        const std::string refusal = fmt::format("The {} text of PLANTED_{} says '{}'", culture, index, word);
        // Looks for the one refusal among all errors, as an English sentence with no translations
        // is also refused for staying in English. The word "says" right after the number keeps
        // PLANTED_1 from matching PLANTED_10.
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(refusal))) << text;
    }
}

TEST_F(GameDataCompilerTest, RefusesAKeyInATemplateUntilItHasEnglish)
{
    EXPECT_THAT(Build({{"Sign.template.yaml", "Caption: {key: THINGS_NAME_CASH}\n/Line:\n  Caption: {key: SALE}"}}),
                ElementsAre(testing::StartsWith("Sign.template.yaml:3:13: error: ")));
    // One English word is enough, since a text of a single word may stay untranslated.
    EXPECT_THAT(Build({{"Texts/Shop.texts.yaml", "SALE: Sale"}}), IsEmpty());
}

} // namespace Halberd
