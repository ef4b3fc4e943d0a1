/*
 * Checks the warnings that a headless run writes to the console for texts that their boxes cannot
 * hold, in the language shown and in others. The tests measure words, build boxes just wide enough
 * or too small, and run a few frames so that layout settles and the check can judge. They then
 * take the expected warnings from the console; a last take of the bare "Text does not fit:" must
 * find 0, which proves that nothing else was reported. One test runs a layout trial directly, the
 * means of seeing a row as another language would lay it out.
 */
#include "engine/ui/text/TextFitCheck.h"

#include "engine/ui/CanvasBuilding.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/layout/LayoutMemory.h"
#include "engine/ui/layout/LayoutTrial.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextReadings.h"
#include "support/engine/EngineTest.h"
#include "support/engine/VariedText.h"

namespace Testing {
namespace {

/// What a layer above would read a text as in other languages: the same for every text that asks.
class FixedReadings final : public TextReadings
{
public:
    explicit FixedReadings(std::vector<TextVariant> readings) : readings(std::move(readings)) {}

    // Ignores what is shown and hands out a copy of the list, so an asker may change what it gets
    // without changing later answers.
    std::vector<TextVariant> Read(std::string_view shown) override { return readings; }

    std::vector<TextVariant> readings;
};

class TextFitCheckTest : public EngineTest
{
protected:
    // Asks for the check before a test makes its texts; the result itself is not needed here.
    void SetUp() override { Global<TextFitCheck>(); }

    // Measures with the settings as they are at the call, so a test that changes them must mind
    // which sizes it took before.
    Vector2 SizeOf(std::string_view text) const { return TextLayout::Measure(text, settings); }

    Text& AddText(SceneObject& parent, std::string name, std::string words, Rect box)
    {
        Text& text = NewRect(parent, std::move(name), box).Owner().AddComponent<Text>();
        text.SetSettings(settings);
        text.SetText(std::move(words));
        return text;
    }

    /// A line of figures, as under a guild's name: the line lays out its cells, which give their figures no height, so
    /// that each figure is drawn across the middle of the line.
    Text& AddFigures(SceneObject& parent, std::string name, Rect line, std::string figure)
    {
        // Three levels: the line, a cell in it and the text in the cell. Widths are fitted from
        // the text outwards, while no height is set for the children, so cell and text keep a
        // height of 0 and the line alone has room to show.
        RectTransform& figures = NewRect(parent, std::move(name), line);
        auto& row = figures.Owner().AddComponent<HorizontalLayoutGroup>();
        row.SetChildAlignment(Alignment::MIDDLE_LEFT);
        row.SetChildWidth(ChildSizing::FIT);
        RectTransform& score = NewRect(figures.Owner(), "Score", {});
        auto& cell = score.Owner().AddComponent<HorizontalLayoutGroup>();
        cell.SetChildAlignment(Alignment::MIDDLE_LEFT);
        cell.SetChildWidth(ChildSizing::FIT);
        Text& value = AddText(score.Owner(), "Value", std::move(figure), {});
        // Keeps the figure on one line, so that the tests of this row are about height and not
        // about breaking.
        value.SetHorizontalOverflow(HorizontalWrapMode::OVERFLOW);
        value.SetAlignment(Alignment::MIDDLE_LEFT);
        return value;
    }

    VariedText& AddVaried(SceneObject& parent, std::string name, std::string words, Rect box,
                          std::vector<TextVariant> variants)
    {
        auto& text = NewRect(parent, std::move(name), box).Owner().AddComponent<VariedText>();
        text.SetSettings(settings);
        text.SetText(std::move(words));
        text.variants = std::move(variants);
        return text;
    }

    /// A row of two tabs that take their titles' widths, in a line `width` wide.
    std::pair<VariedText*, VariedText*> AddTabs(SceneObject& parent, std::string name, Rect line,
                                                std::vector<TextVariant> first, std::vector<TextVariant> second)
    {
        RectTransform& bar = NewRect(parent, std::move(name), line);
        auto& row = bar.Owner().AddComponent<HorizontalLayoutGroup>();
        // The widths come from the titles, so a longer title in another language changes its own
        // box and moves or narrows its neighbour. The height comes from the bar.
        row.SetChildWidth(ChildSizing::FIT);
        row.SetChildHeight(ChildSizing::FILL);
        VariedText& left = AddVaried(bar.Owner(), "Abilities", "Skills", {}, std::move(first));
        VariedText& right = AddVaried(bar.Owner(), "Stats", "Stats", {}, std::move(second));
        for (VariedText* tab : {&left, &right}) {
            // A title that may not wrap runs out of its box when the row is short of width, which
            // is the reason that the tests expect, rather than a broken word.
            tab->SetHorizontalOverflow(HorizontalWrapMode::OVERFLOW);
        }
        return {&left, &right};
    }

    // Copied into a text as it is added: a change here reaches the texts added afterwards and
    // leaves the earlier ones alone.
    TextSettings settings = {.font = Font::FromFamily("Play"), .fontSize = 20};
};

TEST_F(TextFitCheckTest, AHeadlessRunReportsATextThatItsBoxCannotHoldOnceItStandsStill)
{
    Global<TextFitCheck>();
    SceneObject& canvas = NewCanvas();
    const Vector2 word = SizeOf("Reinforcements");
    auto addText = [&](std::string name, std::string words, Rect box) -> Text& {
        Text& text = NewRect(canvas, std::move(name), box).Owner().AddComponent<Text>();
        text.SetSettings(settings);
        text.SetText(std::move(words));
        return text;
    };
    // Half the word's width but three lines of height, so the break of the word is the one thing
    // to report.
    Text& planted = addText("Planted", "Reinforcements", {0, 0, word.x / 2, word.y * 3});
    // Too small in the first two frames and large enough from the third. A check that judged a box
    // while it still changed would report it.
    Text& growing = addText("Growing", "Reinforcements", {0, 100, 1, 1});
    addText("Fits", "Reinforcements", {0, 200, word.x, word.y});
    addText("Empty", "", {0, 300, 0, 0});
    RunFrames();
    growing.GetRectTransform().SetOffsets({0, 100}, {word.x / 2, 100 + word.y});
    RunFrames();
    growing.GetRectTransform().SetOffsets({0, 100}, {word.x, 100 + word.y});
    // Gives the boxes time to stand unchanged before they are judged.
    RunFrames(3);

    EXPECT_EQ(console.Take("Text does not fit: Canvas/Planted: \"Reinforcements\" (a word is broken over two lines"),
              1);
    EXPECT_EQ(console.Take("Text does not fit:"), 0)
        << "a text that fits once its box has grown, fits from the start or has nothing to show is not reported";

    // A new text in a new box is judged anew. Its two lines need twice the word's height and get
    // 1.5 times, so the second is cut, while the width now holds the word.
    planted.SetText("Ada\nReinforcements");
    planted.GetRectTransform().SetOffsets({0, 0}, {word.x, word.y * 1.5f});
    RunFrames(2);
    EXPECT_EQ(console.Take("Text does not fit: Canvas/Planted: \"Ada\nReinforcements\" (its last lines are cut"), 1);
    // The colour changes the text's looks but not its fit, so the same warning must not come
    // again.
    planted.SetColor(Color::RED);
    RunFrames(2);
    EXPECT_EQ(console.Take("Text does not fit:"), 0) << "each is reported once";
}

TEST_F(TextFitCheckTest, JudgesATextByTheRoomThatItIsDrawnIn)
{
    SceneObject& canvas = NewCanvas();
    const Vector2 figure = SizeOf("1143");
    const Vector2 word = SizeOf("Reinforcements");
    // The text's own box has no height, so it is judged by the line around it: 1.5 times the
    // figure's height holds it, 0.3 times in the next row does not.
    Text& whole = AddFigures(canvas, "Standing", {0, 0, 200, figure.y * 1.5f}, "1143");
    Text& thin = AddFigures(canvas, "Thin", {0, 100, 200, figure.y * 0.3f}, "1143");
    // A line is higher than the glyphs of figures, which need no room for accents.
    AddText(canvas, "Power", "1143", {0, 200, figure.x, figure.y * 0.85f});
    AddText(canvas, "Low", "1143", {0, 300, figure.x, figure.y * 0.3f});
    // Half the width would break the figure, but overflow keeps it on one line, so it is reported
    // as running out of its box.
    AddText(canvas, "Wide", "1143", {0, 400, figure.x / 2, figure.y})
        .SetHorizontalOverflow(HorizontalWrapMode::OVERFLOW);
    AddText(canvas, "Broken", "Reinforcements", {0, 500, word.x / 2, word.y * 3});
    // Wide enough for the longer word, so the line breaks at the blank and no word is split; of
    // the two lines the height holds one and a half.
    AddText(canvas, "Cut", "Ada Reinforcements", {0, 600, word.x, word.y * 1.5f});
    RunFrames(3);

    // Without this the test would no longer show that a text in a box of no height can be whole.
    ASSERT_EQ(whole.GetRectTransform().Size().y, 0) << "the figures stand in a line without height";
    ASSERT_EQ(thin.GetRectTransform().Size().y, 0);
    EXPECT_EQ(console.Take("Text does not fit: Canvas/Thin/Score/Value: \"1143\" (it runs out of its box"), 1);
    EXPECT_EQ(console.Take("Text does not fit: Canvas/Low: \"1143\" (it runs out of its box"), 1);
    EXPECT_EQ(console.Take("Text does not fit: Canvas/Wide: \"1143\" (it runs out of its box"), 1);
    EXPECT_EQ(console.Take("Text does not fit: Canvas/Broken: \"Reinforcements\" (a word is broken over two lines"), 1);
    EXPECT_EQ(console.Take("Text does not fit: Canvas/Cut: \"Ada Reinforcements\" (its last lines are cut"), 1);
    EXPECT_EQ(console.Take("Text does not fit:"), 0)
        << "a figure drawn whole across a line without height, or whose glyphs its box holds, is not reported";
}

/// Chinese and Japanese may break between two characters in running text, but a name of either, set to break at its
/// blanks only, is reported when a line too narrow for it at its smallest size splits it.
TEST_F(TextFitCheckTest, ReportsAChineseOrJapaneseNameSplitBetweenItsCharacters)
{
    SceneObject& canvas = NewCanvas();
    const std::string chinese = "司马上官欧阳诸葛东方西门南宫长孙";
    const std::string japanese = "たかはしみなみ長谷川";
    const Vector2 size = SizeOf(chinese);
    const Rect half = {0, 0, size.x / 2, size.y * 3};
    // Added before the settings change, so it stays running text that may break between any two of
    // these characters.
    AddText(canvas, "Message", chinese, half);
    settings.breaksAtBlanksOnly = true;
    settings.bestFit = true;
    // Best fit may shrink from 20 to 16, which is 0.8 of the full width. Half the width is too
    // little even then, so the name splits; the 0.85 given to "Shrunk" is enough, at a size of
    // about 17.
    settings.minFontSize = 16;
    AddText(canvas, "Name", chinese, {0, 100, half.width, half.height});
    AddText(canvas, "Kana", japanese, {0, 200, SizeOf(japanese).x / 2, size.y * 3});
    AddText(canvas, "Shrunk", chinese, {0, 300, size.x * 0.85f, size.y});
    RunFrames(3);

    EXPECT_EQ(console.Take("Text does not fit: Canvas/Name: \"" + chinese + "\" (a word is broken over two lines"), 1);
    EXPECT_EQ(console.Take("Text does not fit: Canvas/Kana: \"" + japanese + "\" (a word is broken over two lines"), 1);
    EXPECT_EQ(console.Take("Text does not fit:"), 0)
        << "running text broken between two characters, and a name that best fit sets whole, are not reported";
}

TEST_F(TextFitCheckTest, JudgesEachVariantAsItsLanguageWouldShowItAndNamesTheLanguage)
{
    SceneObject& canvas = NewCanvas();
    const Vector2 word = SizeOf("Skills");
    const Ref<Font> wide = Font::FromFamily("Play", FontStyle::BOLD);
    // Three ways to come out: the German word is too long, the French one is shorter than the box,
    // and the Italian one has the same letters in a bold font that needs more than the 4 units to
    // spare.
    AddVaried(canvas, "Title", "Skills", {0, 0, word.x + 4, word.y},
              {{"de-DE", "Fähigkeiten", nullptr}, {"fr-FR", "Dons", nullptr}, {"it-IT", "Skills", wide}});
    // Made 1 wide and widened before any frame runs, so the check never meets the narrow box.
    AddVaried(canvas, "Growing", "Skills", {0, 100, 1, word.y}, {{"de-DE", "Fähigkeiten", nullptr}})
        .GetRectTransform()
        .SetOffsets({0, 100}, {SizeOf("Fähigkeiten").x + 4, 100 + word.y});
    RunFrames(3);

    EXPECT_EQ(console.Take("Text does not fit: [de-DE] Canvas/Title: \"Fähigkeiten\" (a word is broken over two lines"),
              1);
    EXPECT_EQ(console.Take("Text does not fit: [it-IT] Canvas/Title: \"Skills\" (a word is broken"), 1)
        << "in the language's own font";
    EXPECT_EQ(console.Take("Text does not fit:"), 0)
        << "the French text fits, the text as shown fits, and one whose box has grown for it before it stood is whole";
}

TEST_F(TextFitCheckTest, JudgesAVariantInTheBoxThatItsLanguageWouldGiveIt)
{
    SceneObject& canvas = NewCanvas();
    const float skills = SizeOf("Skills").x;
    const float stats = SizeOf("Stats").x;
    const float height = SizeOf("Stats").y;
    const std::vector<TextVariant> german = {{"de-DE", "Fähigkeiten", nullptr}};
    const std::vector<TextVariant> germanStats = {{"de-DE", "Werte", nullptr}};
    auto [roomy, roomyStats] = AddTabs(canvas, "Roomy", {0, 0, 1000, height}, german, germanStats);
    // Exactly as wide as the two English titles together, so these fit and any longer pair falls
    // short.
    auto [tight, tightStats] = AddTabs(canvas, "Tight", {0, 100, skills + stats, height}, german, germanStats);
    // Lets the rows be laid out once in English. The count and the places are taken after that and
    // before the check judges, so that whatever its trials left behind would show as a difference.
    RunFrames();
    const int rebuilds = Layout::RebuildCount();
    const Rect before = tight->GetRectTransform().LocalRect();
    const Vector3 position = tightStats->GetTransform().LocalPosition();
    RunFrames(3);

    EXPECT_EQ(
        console.Take("Text does not fit: [de-DE] Canvas/Tight/Abilities: \"Fähigkeiten\" (it runs out of its box"), 1);
    EXPECT_EQ(console.Take("Text does not fit: [de-DE] Canvas/Tight/Stats: \"Werte\" (it runs out of its box"), 1)
        << "the row shares its width between the two";
    EXPECT_EQ(console.Take("Text does not fit:"), 0) << "a row with room gives the longer title its width";
    EXPECT_EQ(tight->GetRectTransform().LocalRect(), before) << "the real boxes stay as they were";
    EXPECT_EQ(tightStats->GetTransform().LocalPosition(), position);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds) << "laying the row out in German marks nothing to be laid out again";
    // Even the row that had room for the German title shows its English width again.
    EXPECT_NEAR(roomy->GetRectTransform().Size().x, skills, 0.01f);
}

TEST_F(TextFitCheckTest, ATrialLaysOutAgainARowThatRemembersItsOwnLanguage)
{
    SceneObject& canvas = NewCanvas();
    const float height = SizeOf("Stats").y;
    // No variants, so the check has no other language to try here and the one trial is the test's
    // own.
    auto [skills, stats] = AddTabs(canvas, "Tabs", {0, 0, 1000, height}, {}, {});
    RunFrames();
    RectTransform& row = *skills->GetRectTransform().Parent();
    // Held by value, to compare with what the row remembers after the trial.
    const LayoutMemory remembered = Layout::MemoryOf(skills->GetRectTransform());
    const Rect before = skills->GetRectTransform().LocalRect();
    const Vector3 position = stats->GetTransform().LocalPosition();
    const float statsPlacedAt = stats->GetRectTransform().GetPlacement().placedAt.x;
    const int rebuilds = Layout::RebuildCount();
    ASSERT_TRUE(remembered.measured[0].has_value()) << "the row was laid out once in its own language";

    float trialWidth = 0;
    float trialStatsX = 0;
    Text* const looked[] = {skills};
    // The changed text holds while the callback runs, so the widths are read in there; once Run
    // returns, the row must be as before.
    LayoutTrial::Run(row, {{skills, {"de-DE", "Fähigkeiten", nullptr}}}, looked, [&] {
        trialWidth = skills->GetRectTransform().Size().x;
        trialStatsX = stats->GetRectTransform().GetPlacement().placedAt.x;
    });

    EXPECT_NEAR(trialWidth, SizeOf("Fähigkeiten").x, 0.01f) << "the longer text has its width, not the remembered one";
    // The tabs stand side by side, so the second moves by just what the first gains: a title that
    // grows from 60 to 110 pushes it 50 along.
    EXPECT_NEAR(trialStatsX - statsPlacedAt, trialWidth - before.width, 0.01f) << "and the tab after it moves along";
    const LayoutMemory after = Layout::MemoryOf(skills->GetRectTransform());
    EXPECT_EQ(after.measured[0]->preferred, remembered.measured[0]->preferred) << "the row remembers its own language";
    EXPECT_EQ(after.isArranged, remembered.isArranged);
    EXPECT_EQ(skills->GetRectTransform().LocalRect(), before);
    EXPECT_EQ(stats->GetTransform().LocalPosition(), position);
    // Had the trial left anything marked for layout, this frame would rebuild it and raise the
    // count.
    RunFrames();
    EXPECT_EQ(Layout::RebuildCount(), rebuilds) << "nothing is laid out again";
    EXPECT_EQ(skills->GetRectTransform().LocalRect(), before);
}

TEST_F(TextFitCheckTest, AVariantThatMayReadInSeveralWaysIsShortOnlyIfEachReadingIs)
{
    SceneObject& canvas = NewCanvas();
    const Vector2 word = SizeOf("Skills");
    // As two keys that read alike in English, and apart in German and French.
    AddVaried(canvas, "Title", "Skills", {0, 0, word.x + 4, word.y},
              {{"de-DE", "Fähigkeiten", nullptr, {"Kür"}}, {"fr-FR", "Compétences", nullptr, {"Aptitudes"}}});
    const float stats = SizeOf("Stats").x;
    // The test means something only while the font keeps these widths: "Kür" must fit where
    // "Skills" does, and the shorter French reading must not.
    ASSERT_LT(SizeOf("Kür").x, word.x);
    ASSERT_LT(word.x + 4, SizeOf("Aptitudes").x);
    // The row gives "Kür" less than "Skills" had, and "Stats" keeps its width, so the row holds
    // both. With "Fähigkeiten" it would not, but one reading that fits is enough.
    AddTabs(canvas, "Tabs", {0, 100, word.x + stats, word.y}, {{"de-DE", "Fähigkeiten", nullptr, {"Kür"}}}, {});
    RunFrames(3);

    // Two readings fall short, yet one warning comes, under the first of them.
    EXPECT_EQ(console.Take("Text does not fit: [fr-FR] Canvas/Title: \"Compétences\" (a word is broken"), 1)
        << "neither French reading fits";
    EXPECT_EQ(console.Take("Text does not fit:"), 0)
        << "the shorter German reading fits the box, and the tab that the row lays out again for it";
}

TEST_F(TextFitCheckTest, APlainTextIsJudgedInEachLanguageThatItsReadingsOrTheGuessOfPlainStringsGive)
{
    SceneObject& canvas = NewCanvas();
    const Vector2 tag = SizeOf("LV.1");
    // Makes sure that the box, cut to the short tag, is too narrow for the Italian reading.
    ASSERT_LT(tag.x + 4, SizeOf("LIVELLO 1").x);
    const Rect box = {0, 0, tag.x + 4, tag.y};
    const Ref<FixedReadings> italian =
        New<FixedReadings>(std::vector<TextVariant>{{"it-IT", "LIVELLO 1", nullptr, {}}});
    // Added empty and then set together with its readings, which say what the same text would be
    // in Italian.
    AddText(canvas, "Carried", "", box).SetText(ReadableText{"LV.1", italian});
    AddText(canvas, "Plain", "LV.1", {0, 100, box.width, box.height});
    RunFrames(3);

    EXPECT_EQ(console.Take("Text does not fit: [it-IT] Canvas/Carried: \"LIVELLO 1\""), 1);
    EXPECT_EQ(console.Take("Text does not fit:"), 0) << "a plain string is judged as shown while nothing guesses it";
    // The strings that had neither readings nor a guess are kept, to tell which texts were judged
    // as shown and no further.
    EXPECT_EQ(Global<TextFitCheck>().JudgedInOneLanguage(), std::set<std::string>{"LV.1"});

    // From here plain strings have a guess. "Plain" was judged before and has not changed, so it
    // is not reported now.
    Global<PlainTextReadings>().guess = italian;
    Text& plain = AddText(canvas, "Guessed", "LV.1", {0, 200, box.width, box.height});
    // Its own readings say that Italian shows the same "LV.1", which fits. If the guess came
    // first, "LIVELLO 1" would be reported.
    plain.SetText(ReadableText{"LV.1", New<FixedReadings>(std::vector<TextVariant>{{"it-IT", "LV.1", nullptr, {}}})});
    AddText(canvas, "Plain2", "LV.1", {0, 300, box.width, box.height});
    RunFrames(3);

    EXPECT_EQ(console.Take("Text does not fit: [it-IT] Canvas/Plain2: \"LIVELLO 1\""), 1) << "guessed";
    EXPECT_EQ(console.Take("Text does not fit:"), 0) << "a text's own readings come before any guess";
    plain.SetText("LV.1");
    // Stops the test before the next line reads a first variant that is not there.
    ASSERT_EQ(plain.Variants().size(), 1);
    EXPECT_EQ(plain.Variants()[0].text, "LIVELLO 1") << "set again as a plain string, it drops its readings";
}

TEST_F(TextFitCheckTest, AnEntryThatScrollsItsLineInAMaskIsWhole)
{
    SceneObject& canvas = NewCanvas();
    const std::string line = "A line much longer than the field that it is typed into";
    const float width = SizeOf(line).x;
    const float height = SizeOf(line).y;
    // Two areas with the same text in the same place, one with a mask and one without, so the mask
    // alone makes the difference.
    for (const bool isMasked : {true, false}) {
        RectTransform& area = NewRect(canvas, isMasked ? "Entry" : "Label", {0, isMasked ? 0.0f : 100, 200, height});
        if (isMasked) {
            area.Owner().AddComponent<RectMask>();
        }
        // As the entry moves its text to keep the caret, at the end, in sight.
        Text& text = AddText(area.Owner(), "Text", line, {200 - width, 0, 200, height});
        text.GetRectTransform().SetOffsets({200 - width, 0}, {400 - width, height});
        text.SetHorizontalOverflow(HorizontalWrapMode::OVERFLOW);
    }
    RunFrames(3);

    EXPECT_EQ(console.Take("Text does not fit: Canvas/Label/Text:"), 1);
    EXPECT_EQ(console.Take("Text does not fit:"), 0) << "the mask hides what the entry scrolls past";
}

} // namespace
} // namespace Testing
