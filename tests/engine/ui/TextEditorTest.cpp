#include "engine/ui/controls/TextEditor.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"
#include "engine/ui/text/TextLayout.h"
#include "support/engine/EngineTest.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Engine;
using namespace std::literals;
using Selection = TextEditor::Selection;
using Clusters = std::vector<std::string_view>;

/// Lays out each text that it steps through, as an entry shows it.
class TextEditorTest : public EngineTest
{
};

/// One arrow's step, in the text as it shows on one line.
void Step(TextEditor& editor, int direction, Selection selection)
{
    const TextSettings settings = {.font = Font::FromFamily("Play"), .fontSize = 20, .richText = false};
    editor.Step(TextLayout(editor.GetText(), settings, {0, 0, 10000, 100}), direction, selection);
}

/// As a keyboard types a text: one character a key.
void TypeKeyByKey(TextEditor& editor, std::string_view text)
{
    for (const char32_t character : Utf8::Decode(text)) {
        editor.Insert(Utf8::Encode(std::u32string(1, character)));
    }
}

std::string Joined(const Clusters& clusters, std::size_t first = 0, std::size_t end = std::string::npos)
{
    std::string text;
    for (std::size_t index = first; index < std::min(end, clusters.size()); ++index) {
        text += clusters[index];
    }
    return text;
}

/// Names as their keyboards type them, as the clusters that show: Bengali's RA with a ya-phala and a YYA with its
/// nukta, Malayalam's chillus written with a virama and a joiner, a letter that a virama joins to the next.
const std::vector<Clusters> NAMES = {
    {"র\u200D্যা", "য়া", "ন"},
    {"মো", "হ", "ন্\u200Dলা", "ল্\u200D"},
    {"অ", "রু", "ণ্\u200D", " ", "কু", "মা", "র"},
    {"অ", "মি", "ত"},
};

TEST_F(TextEditorTest, EachStepOfTheCaretPassesOneWholeClusterAndALetterTypedThereStandsBetweenTwo)
{
    for (const Clusters& name : NAMES) {
        for (std::size_t stop = 0; stop <= name.size(); ++stop) {
            TextEditor editor;
            TypeKeyByKey(editor, Joined(name));
            for (std::size_t step = name.size(); step > stop; --step) {
                Step(editor, -1, Selection::DROP);
                EXPECT_EQ(editor.Caret(), Count(Joined(name, 0, step - 1))) << Joined(name) << " " << step;
            }
            editor.Insert("X");
            EXPECT_EQ(editor.GetText(), Joined(name, 0, stop) + "X" + Joined(name, stop)) << stop;
        }
        TextEditor editor;
        editor.SetText(Joined(name));
        editor.MoveTo(0);
        for (std::size_t step = 1; step <= name.size(); ++step) {
            Step(editor, 1, Selection::EXTEND);
            EXPECT_EQ(editor.SelectedText(), Joined(name, 0, step)) << Joined(name) << " " << step;
        }
        editor.MoveTo(Count(name[0]) - 1);
        EXPECT_EQ(editor.Caret(), 0) << "a caret put inside a cluster stands before it";
    }
}

/// A selection over two lines drops to its start on the left and to its end on the right, wherever on their lines the
/// two stand, and so where the lines stand at one height too, as a line spacing of 0 sets them.
TEST_F(TextEditorTest, ASelectionOverTwoLinesDropsToItsStartOnTheLeftAndToItsEndOnTheRight)
{
    TextSettings settings = {.font = Font::FromFamily("Play"), .fontSize = 20, .richText = false};
    const std::string text = "Hold the pier";
    const float width = TextLayout::Measure("Hold the", settings).x;
    for (const float lineSpacing : {1.0f, 0.0f}) {
        settings.lineSpacing = lineSpacing;
        const TextLayout layout(text, settings, {0, 0, width, 1000});
        ASSERT_EQ(layout.Lines().size(), 2);
        // From inside "the" on the first line to behind the "p" of the second, which stands further left.
        for (const auto& [direction, dropped] : {std::pair(-1, 7), std::pair(1, 10)}) {
            TextEditor editor;
            editor.SetText(text);
            editor.MoveTo(10);
            editor.MoveTo(7, Selection::EXTEND);
            editor.Step(layout, direction, Selection::DROP);
            EXPECT_EQ(editor.Caret(), dropped) << lineSpacing << " " << direction;
            EXPECT_FALSE(editor.HasSelection());
        }
    }
}

/// SHIFT with an arrow takes in one cluster a step, in the order of the text, so that what is lit is what the steps
/// passed and what is typed replaces it, where the way that the arrow points among the clusters as shown went from
/// "Ali " into the digits after the Persian word, and so over the word. In a paragraph that reads right to left, RIGHT
/// takes in the clusters behind the caret.
TEST_F(TextEditorTest, EachStepOfASelectionTakesInOneClusterAndWhatIsTypedReplacesWhatIsLit)
{
    struct Case
    {
        std::string_view text;
        int from;
        int direction;
        std::vector<std::string_view> selected;
        std::string_view typed;
    };
    const Case cases[] = {
        {"Ali علی 12", 2, 1, {"i", "i ", "i ع", "i عل"}, "AlXی 12"},
        {"Ali علی 12", 8, -1, {"ل", "عل", " عل", "i عل"}, "AlXی 12"},
        {"Ali علی ok", 2, 1, {"i", "i ", "i ع"}, "AlXلی ok"},
        {"דני 12", 6, 1, {"י", "ני", "דני"}, "X 12"},
        {"מיכל 12 Ann", 11, 1, {"2", "12", " 12"}, "מיכלX Ann"},
    };
    for (const Case& test : cases) {
        TextEditor editor;
        editor.SetText(test.text);
        editor.MoveTo(test.from);
        for (const std::string_view selected : test.selected) {
            Step(editor, test.direction, Selection::EXTEND);
            EXPECT_EQ(editor.SelectedText(), selected) << test.text << " from " << test.from;
        }
        editor.Insert("X");
        EXPECT_EQ(editor.GetText(), test.typed) << test.text << " from " << test.from;

        editor.SetText(test.text);
        editor.MoveTo(test.from);
        Step(editor, test.direction, Selection::EXTEND);
        Step(editor, -test.direction, Selection::EXTEND);
        EXPECT_FALSE(editor.HasSelection()) << "a step back gives the cluster back: " << test.text;
    }
}

TEST_F(TextEditorTest, BackspaceTakesBackOneCharacterAndDeleteAWholeCluster)
{
    TextEditor editor;
    TypeKeyByKey(editor, "অরুণ্\u200D");
    for (const std::string_view left : {"অরুণ্", "অরুণ", "অরু", "অর", "অ", ""}) {
        editor.Erase(-1);
        EXPECT_EQ(editor.GetText(), left);
    }

    editor.SetText("অরুণ্\u200D");
    editor.MoveTo(0);
    for (const std::string_view left : {"রুণ্\u200D", "ণ্\u200D", ""}) {
        editor.Erase(1);
        EXPECT_EQ(editor.GetText(), left);
        EXPECT_EQ(editor.Caret(), 0);
    }

    // A virama typed before a letter joins the two, and the caret stays behind it, to take it back or type on.
    editor.SetText("কষ");
    editor.MoveTo(Count("ক"sv));
    editor.Insert("্");
    EXPECT_EQ(editor.Caret(), Count("ক্"sv));
    editor.Erase(-1);
    EXPECT_EQ(editor.GetText(), "কষ");
    EXPECT_EQ(editor.Caret(), Count("ক"sv));
}

struct LimitCase
{
    std::string_view typed;
    int limit;
    std::string_view kept;
};

/// What the entry keeps at its limit, whether typed key by key, pasted or set: whole clusters, as many as fit.
constexpr LimitCase LIMIT_CASES[] = {
    {"മോഹന്\u200Dലാല്\u200D അരുണ്\u200D കുമാർ", 16, "മോഹന്\u200Dലാല്\u200D അരു"},
    {"র\u200D্যাচেল র\u200D্যায়ান", 16, "র\u200D্যাচেল র\u200D্যা"},
    {"Maximilian Brookes", 16, "Maximilian Brook"},
    {"🇫🇷🇯🇵", 3, "🇫🇷"},
    {"A🐦\u200D🔥", 3, "A"},
    {"1\uFE0F\u20E3", 2, ""},
};

TEST_F(TextEditorTest, TheLimitKeepsWholeClustersTypedPastedOrSet)
{
    for (const auto& [typed, limit, kept] : LIMIT_CASES) {
        TextEditor keys;
        keys.characterLimit = limit;
        TypeKeyByKey(keys, typed);
        EXPECT_EQ(keys.GetText(), kept) << typed;

        TextEditor paste;
        paste.characterLimit = limit;
        paste.Insert(typed);
        EXPECT_EQ(paste.GetText(), kept) << typed;
        EXPECT_EQ(paste.Caret(), Count(kept)) << typed;

        TextEditor set;
        set.characterLimit = limit;
        set.SetText(typed);
        EXPECT_EQ(set.GetText(), kept) << typed;
    }
}

TEST_F(TextEditorTest, AFullEntryTakesWhatFitsAgainOnceTheCaretMovesOrTheTextChanges)
{
    TextEditor editor;
    editor.characterLimit = 4;
    TypeKeyByKey(editor, "অরুণ্");
    EXPECT_EQ(editor.GetText(), "অরু");
    TypeKeyByKey(editor, "X");
    EXPECT_EQ(editor.GetText(), "অরু") << "X would follow the letter left out";

    Step(editor, -1, Selection::DROP);
    Step(editor, 1, Selection::DROP);
    TypeKeyByKey(editor, "X");
    EXPECT_EQ(editor.GetText(), "অরুX");

    // In the middle, a pasted cluster that does not fit leaves the text after the caret as it is.
    editor.MoveTo(Count("অ"sv));
    editor.Insert("🇫🇷");
    EXPECT_EQ(editor.GetText(), "অরুX");
    editor.SelectAll();
    editor.Insert("ab");
    EXPECT_EQ(editor.GetText(), "ab");
}

/// The caret's stops, where it stands when put down at each byte.
std::vector<int> StopsOf(TextEditor& editor)
{
    std::vector<int> stops;
    for (int offset = 0; offset <= Count(editor.GetText()); ++offset) {
        editor.MoveTo(offset);
        if (stops.empty() || stops.back() != editor.Caret()) {
            stops.push_back(editor.Caret());
        }
    }
    return stops;
}

/// The cluster rule's stops in the whole text.
std::vector<int> ClusterStopsOf(std::string_view text)
{
    std::vector<int> stops;
    const std::vector<bool> starts = Unicode::FindClusterStarts(Utf8::Decode(text));
    std::size_t offset = 0;
    for (const bool starts : starts) {
        if (starts) {
            stops.push_back(static_cast<int>(offset));
        }
        Utf8::Next(text, offset);
    }
    stops.push_back(Count(text));
    return stops;
}

/// The editor finds the clusters around each edit only, and must find those of the whole text: a flag's letter typed
/// before others pairs every letter after it anew, a joiner joins two emoji, a virama two letters, a mark its letter.
TEST_F(TextEditorTest, FindsTheClustersOfTheWholeTextAroundEachEdit)
{
    const std::string_view texts[] = {
        "🇫🇷🇯🇵🇧🇷🇩🇪 ok",
        "👩🏽\u200D🚀a👨\u200D👩\u200D👧",
        "মোহন্\u200Dলাল্\u200D র\u200D্যায়ান",
        "יְהוֹנָתָן ok علی\u200Cرضا",
        "\u1112\u1161\u11AB 한 e\u0301\r\n\u0301",
    };
    const std::string_view typed[] = {"🇩", "\u200D", "্", "\u0301", "\u1161", "\r", "\n", "x", "🚀"};
    for (const std::string_view text : texts) {
        TextEditor typing;
        for (const char32_t character : Utf8::Decode(text)) {
            typing.Insert(Utf8::Encode(std::u32string(1, character)));
            EXPECT_EQ(StopsOf(typing), ClusterStopsOf(typing.GetText())) << typing.GetText();
            typing.MoveTo(Count(typing.GetText()));
        }
        for (const int at : ClusterStopsOf(text)) {
            for (const std::string_view key : typed) {
                TextEditor editor;
                editor.SetText(text);
                editor.MoveTo(at);
                editor.Insert(key);
                EXPECT_EQ(StopsOf(editor), ClusterStopsOf(editor.GetText())) << editor.GetText();
                editor.MoveTo(at + Count(key));
                editor.Erase(-1);
                EXPECT_EQ(StopsOf(editor), ClusterStopsOf(editor.GetText())) << editor.GetText();

                editor.SetText(text);
                editor.MoveTo(at);
                Step(editor, 1, Selection::EXTEND);
                Step(editor, 1, Selection::EXTEND);
                editor.Insert(key);
                EXPECT_EQ(StopsOf(editor), ClusterStopsOf(editor.GetText())) << editor.GetText();
                editor.MoveTo(at);
                editor.Erase(1);
                EXPECT_EQ(StopsOf(editor), ClusterStopsOf(editor.GetText())) << editor.GetText();
            }
        }
    }
}

} // namespace
} // namespace Testing
