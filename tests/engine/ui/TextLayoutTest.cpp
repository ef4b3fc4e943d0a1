#include "engine/ui/text/TextLayout.h"

#include "base/containers/Lists.h"
#include "base/text/Utf8.h"
#include "engine/ui/CanvasBuilding.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/LineBreaks.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextCase.h"
#include "engine/ui/text/TextFitGroup.h"
#include "support/engine/EngineTest.h"

#include <functional>
#include <numeric>
#include <set>

namespace Testing {
namespace {

using Lines = std::vector<std::string>;

class TextLayoutTest : public EngineTest
{
protected:
    static Lines LinesOf(const TextLayout& layout)
    {
        Lines lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            std::string& text = lines.emplace_back();
            for (int index = line.first; index < line.end; ++index) {
                Utf8::Append(text, layout.Characters()[index].source.code);
            }
        }
        return lines;
    }

    Vector2 SizeOf(std::string_view text) const { return TextLayout::Measure(text, settings); }

    /// How a line reads from left to right: the characters that take room, in the order of their places.
    static std::string Shown(const TextLayout& layout, const TextLayout::Line& line)
    {
        std::vector<const TextLayout::Character*> placed;
        for (int index = line.first; index < line.end; ++index) {
            if (layout.Characters()[index].advance > 0) {
                placed.push_back(&layout.Characters()[index]);
            }
        }
        std::ranges::stable_sort(placed, {}, [](const auto* character) { return character->position.x; });
        std::string text;
        for (const TextLayout::Character* character : placed) {
            Utf8::Append(text, character->source.code);
        }
        return text;
    }

    static std::string Reversed(std::u32string_view characters)
    {
        return Utf8::Encode(std::u32string(characters.rbegin(), characters.rend()));
    }

    TextSettings settings = {.font = Font::FromFamily("Play"), .fontSize = 20};
};

TEST(RichTextTest, StripsTagsAndKeepsWhateverIsNotOne)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a<i>b</i></b><size=30>c</size>", "abc"},
        {"<color=#FF000080>open", "open"},
        {"<color=\"red\">é</color>", "é"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"</b><u><color=nope><size=0><size=><b", "</b><u><color=nope><size=0><size=><b"},
    };
    for (const auto& [marked, plain] : cases) {
        EXPECT_EQ(RichText::StripTags(marked), plain);
    }
}

TEST(TextCaseTest, CapitalsChangeTheLettersAndLeaveTheMarkup)
{
    const std::tuple<std::string, TextCase, bool, std::string> cases[] = {
        {"Threat rules", TextCase::AS_WRITTEN, true, "Threat rules"},
        {"Équipe « prête »", TextCase::UPPER, false, "ÉQUIPE « PRÊTE »"},
        {"<color=#ff0000>Iron</color> tide", TextCase::UPPER, true, "<color=#ff0000>IRON</color> TIDE"},
        {"no tag < here", TextCase::UPPER, true, "NO TAG < HERE"},
        {"<b>a</b>", TextCase::UPPER, false, "<B>A</B>"},
        {"ends in <keepcase>29j <b>11h</b></keepcase> now", TextCase::UPPER, true,
         "ENDS IN <keepcase>29j <b>11h</b></keepcase> NOW"},
        {"<keepcase>a<keepcase>b</keepcase>c</keepcase>d</keepcase>e", TextCase::UPPER, true,
         "<keepcase>a<keepcase>b</keepcase>c</keepcase>D</keepcase>E"},
    };
    for (const auto& [text, textCase, richText, shown] : cases) {
        EXPECT_EQ(Cased(text, textCase, richText), shown) << text;
    }
}

TEST(RichTextTest, AKeptCaseRunIsMarkupThatTheReaderDoesNotSee)
{
    EXPECT_EQ(RichText::StripTags("ends in " + RichText::KeepCase("29j 11h")), "ends in 29j 11h");
    EXPECT_EQ(RichText::StripTags("<KEEPCASE>29J</KEEPCASE>"), "29J");
    EXPECT_EQ(RichText::KeepCase(""), "");
}

TEST(RichTextTest, AClosingTagRestoresTheOuterValue)
{
    const auto characters = RichText::Parse("<color=red>a<color=blue><b>b</color>c</b></color>d");

    ASSERT_EQ(characters.size(), 4);
    EXPECT_EQ(characters[1].color, Color::BLUE);
    EXPECT_EQ(characters[2].color, Color::RED);
    EXPECT_EQ(characters[2].style, FontStyle::BOLD);
    EXPECT_EQ(characters[3].color, std::nullopt);
    EXPECT_EQ(characters[0].offset, 11);
}

TEST_F(TextLayoutTest, TheSeenTextIsKeptUntilTheTextOrItsCaseChanges)
{
    Text& text = NewRect(NewCanvas(), "Text", {0, 0, 400, 100}).Owner().AddComponent<Text>();
    text.SetText("<b>Line 12</b> of the long watch, read at every frame");
    const std::string& seen = text.SeenText();
    const char* kept = seen.data();
    EXPECT_EQ(seen, "Line 12 of the long watch, read at every frame");

    // Read again, and laid out anew in another box or at another size, it is the same string, not a new parse.
    text.GetRectTransform().SetSizeDelta({300, 80});
    text.SetFontSize(31);
    EXPECT_EQ(text.SeenText().data(), kept);

    text.SetText("<i>Line 13</i> of the long watch, read at every frame");
    EXPECT_EQ(text.SeenText(), "Line 13 of the long watch, read at every frame");
    TextSettings capitals = text.Settings();
    capitals.textCase = TextCase::UPPER;
    text.SetSettings(capitals);
    EXPECT_EQ(text.SeenText(), "LINE 13 OF THE LONG WATCH, READ AT EVERY FRAME");
    text.SetText({"Line <keepcase>14</keepcase> of the long watch, read at every frame", nullptr});
    EXPECT_EQ(text.SeenText(), "LINE 14 OF THE LONG WATCH, READ AT EVERY FRAME");
    capitals.alignment = Alignment::MIDDLE_CENTER;
    capitals.textCase = TextCase::AS_WRITTEN;
    text.SetSettings(capitals);
    EXPECT_EQ(text.SeenText(), "Line 14 of the long watch, read at every frame");
}

TEST_F(TextLayoutTest, EveryScriptHasGlyphs)
{
    for (char32_t character : std::u32string_view(U"AéЖ战隊あカ한★")) {
        const Glyph& glyph = settings.font->FindGlyph(character, FontStyle::BOLD);
        EXPECT_NE(glyph.index, FontFace::MISSING_GLYPH) << static_cast<int>(character);
        EXPECT_GT(glyph.advance, 0.3f);
    }
}

/// A fire, a black bird that the emoji face draws as one glyph, a fire and a dog that no face joins, so they show side
/// by side, and the arrow that its selector asks to show as an emoji.
TEST_F(TextLayoutTest, AnEmojiIsDrawnInColourAndAJoinedPairAsOneGlyphWhereTheFaceHasIt)
{
    const TextLayout layout("A🔥🐦\u200D⬛🔥\u200D🐶↔\uFE0F", settings, {0, 0, 1000, 100});
    const std::vector<TextLayout::Character>& characters = layout.Characters();
    ASSERT_EQ(characters.size(), 10);
    FontFace* emoji = Font::FindEmojiFaceWith(U'🔥');
    ASSERT_NE(emoji, nullptr);
    // A joiner that joins nothing shows as the face's blank.
    const auto glyphsOf = [&](int character) {
        std::vector<std::uint32_t> glyphs;
        for (const TextLayout::GroupGlyph& glyph : layout.Glyphs()) {
            if (glyph.character == character && glyph.index != emoji->FindGlyph(U' ')) {
                glyphs.push_back(glyph.index);
            }
        }
        return glyphs;
    };
    for (int shown : {1, 2, 5, 8}) {
        EXPECT_EQ(characters[shown].glyph.face, emoji) << shown;
        EXPECT_NE(characters[shown].glyph.index, FontFace::MISSING_GLYPH) << shown;
    }
    const std::vector<std::uint32_t> bird = glyphsOf(2);
    ASSERT_EQ(bird.size(), 1);
    EXPECT_NE(bird[0], emoji->FindGlyph(U'🐦'));
    EXPECT_EQ(glyphsOf(5), (std::vector{emoji->FindGlyph(U'🔥'), emoji->FindGlyph(U'🐶')}));
    EXPECT_EQ(glyphsOf(8), std::vector{emoji->FindGlyph(U'↔')});

    GlyphAtlas& atlas = Global<GlyphAtlas>();
    const GlyphAtlas::Entry fire = atlas.Find(characters[1].glyph, 40, 0);
    const GlyphAtlas::Entry letter = atlas.Find(characters[0].glyph, 40, 0);
    EXPECT_TRUE(fire.isColored);
    EXPECT_FALSE(letter.isColored);
    const Bitmap& pixels = atlas.GetTexture().Pixels();
    const Vector2 size(pixels.Size());
    const PixelRect area{Math::RoundToInt(fire.uv.x * size.x), Math::RoundToInt(fire.uv.y * size.y),
                         Math::RoundToInt(fire.uv.width * size.x), Math::RoundToInt(fire.uv.height * size.y)};
    const auto isFlame = [](Pixel pixel) { return pixel.a > 200 && pixel.r > pixel.b + 100; };
    EXPECT_TRUE(std::ranges::any_of(pixels.Crop(area).Pixels(), isFlame));
}

TEST_F(TextLayoutTest, AMissingFamilyIsReportedOnceAndReplaced)
{
    settings.font = Font::FromFamily("No Such Face");

    EXPECT_GT(SizeOf("one").x, 0);
    EXPECT_GT(SizeOf("two").x, 0);
    EXPECT_EQ(console.Take("No Such Face"), 1);
}

TEST_F(TextLayoutTest, WrapsWhereEachScriptAllows)
{
    struct Case
    {
        std::string text;
        std::string asWideAs;
        Lines lines;
    };
    const Case cases[] = {
        {"hold the line", "hold the", {"hold the ", "line"}},
        {"a\n\nb\n", "wide enough", {"a\n", "\n", "b\n", ""}},
        {"anti-armour", "anti-armo", {"anti-", "armour"}},
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"ab", "", {"a", "b"}},
        {"部隊出撃。了解", "部隊出撃", {"部隊出", "撃。了解"}},
        {"ソフトウェア", "ソフトウ", {"ソフト", "ウェア"}},
        {"分隊の命中が15%上がる。", "分隊の命中が15%上が", {"分隊の命中が15%上", "がる。"}},
        {"前進せよ！", "前進せよ", {"前進", "せよ！"}},
        {"了解した」と言う", "了解した", {"了解し", "た」と", "言う"}},
        {"（出撃）する", "（出撃", {"（出", "撃）", "する"}},
        {"了解\nう\n", "了解", {"了解\n", "う\n", ""}},
        {"hold a", "hold", {"hold ", "a"}},
        {"분대 출격하라", "분대 출격하", {"분대 ", "출격하라"}},
    };
    for (const auto& [text, asWideAs, lines] : cases) {
        EXPECT_EQ(LinesOf(TextLayout(text, settings, {0, 0, SizeOf(asWideAs).x, 1000})), lines) << text;
    }
}

TEST_F(TextLayoutTest, NoLineStartsWithAClosingMarkOrASmallKana)
{
    const std::u32string_view text = U"「ちょっと、待って！」ソフトウェア。";
    const std::vector<bool> starts = FindLineStarts(text);
    for (std::size_t index = 0; index < text.size(); ++index) {
        const bool mayStart = std::u32string_view(U"ょっ、！」ェ。").find(text[index]) == std::u32string_view::npos;
        EXPECT_TRUE(!starts[index] || mayStart) << index;
    }
    EXPECT_TRUE(starts[4]) << "a line may start with the kana after the small ones";
}

TEST_F(TextLayoutTest, KernsPairsByTheFacesOwnTables)
{
    settings.font = Font::FromFamily("Noto Sans");
    for (std::string_view pair : {"AV", "To", "Yo"}) {
        const float apart = SizeOf(pair.substr(0, 1)).x + SizeOf(pair.substr(1)).x;
        EXPECT_LT(SizeOf(pair).x, apart - 0.02f * settings.fontSize) << pair;
    }
}

TEST_F(TextLayoutTest, ALigatureDrawsOneGlyphAndKeepsACaretPlaceForEachLetter)
{
    settings.font = Font::FromFamily("Noto Sans");
    const TextLayout layout("office", settings, {0, 0, 500, 500});

    const auto drawn =
        std::ranges::count_if(layout.Characters(), [](const auto& character) { return character.glyph.face; });
    EXPECT_EQ(drawn, 4);
    for (int offset = 0; offset <= 6; ++offset) {
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    }
}

/// Names as Bengali, Malayalam and Hindi keyboards write them: a joiner before or after a virama, vowel signs that go
/// before, around or under their consonant, and conjuncts. The game's faces have none of these letters.
constexpr std::string_view JOINED_NAMES[] = {
    "র\u200D্যায়ান", "র\u200D্যাচেল", "রাম", "অমিত", "രാജന്\u200D", "മോഹന്\u200Dലാല്\u200D", "അരുണ്\u200D കുമാർ", "कृष्णा",
};

TEST_F(TextLayoutTest, AMarkOrAJoinerIsShapedWithItsLetterAndNeverOnADottedCircle)
{
    for (std::string_view name : JOINED_NAMES) {
        const TextLayout layout(name, settings, {0, 0, 500, 100});
        for (const TextLayout::GroupGlyph& shown : layout.Glyphs()) {
            const TextLayout::Character& cluster = layout.Characters()[shown.character];
            if (!IsBlank(cluster.source.code)) {
                EXPECT_NE(shown.index, cluster.glyph.face->FindGlyph(U'\u25CC')) << name;
                EXPECT_NE(shown.index, FontFace::MISSING_GLYPH) << name;
            }
        }
    }
}

/// A pre-base vowel sign goes before its consonant, a ya-phala after its RA, a vowel sign under its consonant.
TEST_F(TextLayoutTest, AClusterShowsEveryGlyphOfItsFaceWhereTheFacePutsIt)
{
    for (std::u32string_view word : {U"অমিত", U"র\u200D্যাচেল", U"कृष्णा", U"മോഹന്\u200Dലാല്\u200D"}) {
        const TextLayout layout(Utf8::Encode(word), settings, {0, 0, 500, 100});
        ASSERT_FALSE(layout.Glyphs().empty());
        FontFace& face = *layout.Characters()[layout.Glyphs().front().character].glyph.face;
        const std::vector<ShapedGlyph> shaped = face.Shape(std::u32string(word), TextDirection::LEFT_TO_RIGHT);

        ASSERT_EQ(layout.Glyphs().size(), shaped.size()) << Utf8::Encode(word);
        EXPECT_GT(shaped.size(), std::ranges::count_if(layout.Characters(),
                                                       [](const auto& character) { return character.glyph.face; }));
        const float left = layout.Lines().front().box.x;
        float shapedPen = 0;
        for (std::size_t index = 0; index < shaped.size(); ++index) {
            const TextLayout::GroupGlyph& shown = layout.Glyphs()[index];
            const float pen = (layout.Characters()[shown.character].position.x - left) / settings.fontSize;
            EXPECT_EQ(shown.index, shaped[index].index) << index;
            EXPECT_NEAR(pen + shown.offset.x, shapedPen + shaped[index].offset.x, 0.001f) << index;
            EXPECT_EQ(shown.offset.y, shaped[index].offset.y) << index;
            shapedPen += shaped[index].advance;
        }
    }
}

TEST_F(TextLayoutTest, AWordSplitOverLinesKeepsEachClusterWhole)
{
    // র with its ya-phala and the sign া make one cluster of two letters, and ে goes before চ.
    const std::string word = "র\u200D্যাচেল";
    for (float share : {0.2f, 0.4f, 0.6f, 0.8f}) {
        const TextLayout layout(word, settings, {0, 0, SizeOf(word).x * share, 1000});
        ASSERT_EQ(layout.GetFault(), TextLayout::Fault::BROKEN_WORD) << share;
        for (const TextLayout::Line& line : layout.Lines()) {
            EXPECT_NE(layout.Characters()[line.first].glyph.face, nullptr) << share;
        }
    }
}

TEST_F(TextLayoutTest, ACaretStandsBeforeOrAfterAClusterOfMarksAndBetweenItsLetters)
{
    // অ, then ম with the sign ি that goes before it, then ত.
    const TextLayout layout("অমিত", settings, {0, 0, 500, 100});

    for (const auto [offset, stop] : {std::pair{0, 0}, {3, 3}, {6, 9}, {9, 9}, {12, 12}}) {
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), stop) << offset;
    }
    EXPECT_LT(layout.CaretAt(3).x, layout.CaretAt(6).x);
}

/// Each glyph stands where the face puts it when it shapes the whole word right to left: the letters in their joining
/// forms, from the right, and Hebrew's points on their letters.
TEST_F(TextLayoutTest, ARightToLeftWordShowsTheGlyphsOfItsFaceWhereTheFacePutsThem)
{
    struct Placed
    {
        std::uint32_t index;
        float x;
        float y;
    };
    const auto inOrder = [](std::vector<Placed> glyphs) {
        std::ranges::sort(glyphs, {},
                          [](const Placed& glyph) { return std::pair(std::lround(glyph.x * 1000), glyph.index); });
        return glyphs;
    };
    for (std::u32string_view word : {U"علی\u200Cرضا", U"יְהוֹנָתָן", U"سلام"}) {
        const TextLayout layout(Utf8::Encode(word), settings, {0, 0, 500, 100});
        ASSERT_FALSE(layout.Glyphs().empty());
        FontFace& face = *layout.Characters()[layout.Glyphs().front().character].glyph.face;
        std::vector<Placed> expected;
        float pen = 0;
        for (const ShapedGlyph& shaped : face.Shape(std::u32string(word), TextDirection::RIGHT_TO_LEFT)) {
            expected.push_back({shaped.index, pen + shaped.offset.x, shaped.offset.y});
            pen += shaped.advance;
        }
        std::vector<Placed> shown;
        const float left = layout.Lines().front().box.x;
        for (const TextLayout::GroupGlyph& glyph : layout.Glyphs()) {
            const float x = (layout.Characters()[glyph.character].position.x - left) / settings.fontSize;
            shown.push_back({glyph.index, x + glyph.offset.x, glyph.offset.y});
        }
        expected = inOrder(expected);
        shown = inOrder(shown);
        ASSERT_EQ(shown.size(), expected.size()) << Utf8::Encode(word);
        for (std::size_t index = 0; index < shown.size(); ++index) {
            EXPECT_EQ(shown[index].index, expected[index].index) << index;
            EXPECT_NEAR(shown[index].x, expected[index].x, 0.001f) << index;
            EXPECT_EQ(shown[index].y, expected[index].y) << index;
        }
    }
}

/// Written as keyboards write them, first letter first; the expected lines are as they read from left to right, with
/// the characters that take no room (joiners, Hebrew's points) left out.
TEST_F(TextLayoutTest, ARightToLeftRunReadsFromTheRightAndANumberInItFromTheLeft)
{
    const std::pair<std::string_view, std::string> cases[] = {
        {"علی‌رضا", Reversed(U"علیرضا")},
        {"יְהוֹנָתָן", Reversed(U"יהונתן")},
        {"سلام، من علی‌رضا هستم", Reversed(U"سلام، من علیرضا هستم")},
        // After Arabic letters, digits make an Arabic number, whose sign stands on the side that it is read from.
        {"مریم #1204", "1204# " + Reversed(U"مریم")},
        {"דני #1204", "#1204 " + Reversed(U"דני")},
        {"Ali علی رضا ok", "Ali " + Reversed(U"علی رضا") + " ok"},
        {"Welcome, <b>مریم</b>!", "Welcome, " + Reversed(U"مریم") + "!"},
        // A name put into a sentence in an isolate, with its number.
        {"\u2068مریم #1204\u2069 joined the guild.", "1204# " + Reversed(U"مریم") + " joined the guild."},
        {"\u2068مریم\u2069 #1204", Reversed(U"مریم") + " #1204"},
        {"سلام Ann 12 خوش", Reversed(U"خوش") + " Ann 12 " + Reversed(U"سلام")},
        {"Iron Tide #12", "Iron Tide #12"},
    };
    for (const auto& [text, shown] : cases) {
        const TextLayout layout(text, settings, {0, 0, 1000, 100});
        ASSERT_EQ(layout.Lines().size(), 1) << text;
        EXPECT_EQ(Shown(layout, layout.Lines().front()), shown) << text;
    }
}

/// The words of a right-to-left paragraph break where they would left to right, and then each line reads from its right
/// end, the blank that ends it hanging past its left, outside its box. A left-to-right line with such words keeps its
/// blank on its right.
TEST_F(TextLayoutTest, EachLineOfAWrappedParagraphIsReorderedOnItsOwn)
{
    struct Case
    {
        std::string_view text;
        std::string_view asWideAs;
        Lines shown;
    };
    const Case cases[] = {
        {"سلام، من علی‌رضا هستم",
         "سلام، من علی‌رضا",
         {" " + Reversed(U"سلام، من علیرضا"), Reversed(U"هستم")}},
        {"מיכל #7 ודני #12", "מיכל #7 ודני", {" " + Reversed(U"ודני") + " #7 " + Reversed(U"מיכל"), "#12"}},
        {"Ali علی رضا", "Ali علی", {"Ali " + Reversed(U"علی") + " ", Reversed(U"رضا")}},
    };
    for (const auto& [text, asWideAs, shown] : cases) {
        const TextLayout layout(text, settings, {0, 0, SizeOf(asWideAs).x, 1000});
        Lines lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            lines.push_back(Shown(layout, line));
            for (int index = line.first; index < line.end; ++index) {
                const TextLayout::Character& character = layout.Characters()[index];
                if (!IsBlank(character.source.code)) {
                    EXPECT_GE(character.position.x, line.box.x - 0.001f) << text;
                    EXPECT_LE(character.position.x + character.advance, line.box.XMax() + 0.001f) << text;
                }
            }
        }
        EXPECT_EQ(lines, shown) << text;
    }
}

/// The caret stops of each text, by their bytes, in the order in which their carets stand from left to right. In a
/// right-to-left word the first stands at its right end; where the directions meet, the caret behind the Persian word
/// and the one before the blank after it stand at one place.
TEST_F(TextLayoutTest, ACaretStandsOnTheSideThatACharacterIsReadFrom)
{
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"علی‌رضا", {15, 13, 11, 9, 4, 2, 0}},
        {"יְהוֹנָתָן", {20, 18, 14, 10, 6, 4, 0}},
        {"<b>מיכל</b>", {15, 9, 7, 5, 3}},
        {"Ali علی ok", {0, 1, 2, 3, 8, 6, 4, 10, 11, 12, 13}},
    };
    for (const auto& [text, stops] : cases) {
        const TextLayout layout(text, settings, {0, 0, 500, 100});
        std::vector<int> placed = stops;
        std::ranges::stable_sort(placed, {}, [&](int offset) { return layout.CaretAt(offset).x; });
        EXPECT_EQ(placed, stops) << text;
        for (std::size_t index = 1; index < stops.size(); ++index) {
            EXPECT_LE(layout.CaretAt(stops[index - 1]).x, layout.CaretAt(stops[index]).x) << text;
        }
        const Rect box = layout.Lines().front().box;
        EXPECT_NEAR(layout.CaretAt(stops.front()).x, box.x, 0.001f) << text;
        EXPECT_NEAR(layout.CaretAt(stops.back()).x, box.XMax(), 0.001f) << text;
        for (const int offset : stops) {
            const float x = layout.CaretAt(offset).x;
            const auto isAtX = [&](int other) { return layout.CaretAt(other).x == x; };
            if (std::ranges::count_if(stops, isAtX) == 1) {
                EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset) << text;
            }
        }
    }
}

/// The stops that an arrow's steps go through from one end of a line to the other, by their bytes: each step shows the
/// caret one cluster further the way the arrow points, whichever way the text reads. Where a Persian word meets the
/// blank before it, the two stops there show at the word's other end, so the caret goes on past the place.
TEST_F(TextLayoutTest, AnArrowMovesTheCaretTheWayItPoints)
{
    struct Case
    {
        std::string_view text;
        std::vector<int> rightwards;
        std::vector<int> leftwards;
    };
    const Case cases[] = {
        {"דני", {6, 4, 2, 0}, {0, 2, 4, 6}},
        {"<b>מיכל</b>", {15, 9, 7, 5, 3}, {3, 5, 7, 9, 15}},
        {"Ali علی ok", {0, 1, 2, 3, 8, 6, 4, 11, 12, 13}, {13, 12, 11, 10, 6, 8, 3, 2, 1, 0}},
        {"מיכל 12", {9, 10, 11, 8, 6, 4, 2, 0}, {0, 2, 4, 6, 8, 11, 10, 9}},
        {"Iron Tide", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    };
    for (const auto& [text, rightwards, leftwards] : cases) {
        const TextLayout layout(text, settings, {0, 0, 500, 100});
        for (const auto& [direction, stops] : {std::pair(1, rightwards), std::pair(-1, leftwards)}) {
            std::vector<int> visited = {stops.front()};
            while (visited.size() <= stops.size()) {
                const int next = layout.OffsetBeside(visited.back(), direction);
                if (next == visited.back()) {
                    break;
                }
                visited.push_back(next);
            }
            EXPECT_EQ(visited, stops) << text << " " << direction;
            for (std::size_t index = 1; index < visited.size(); ++index) {
                const float step = layout.CaretAt(visited[index]).x - layout.CaretAt(visited[index - 1]).x;
                EXPECT_GT(step * direction, 0) << text << " " << visited[index];
            }
        }
    }
}

/// Past the end of a wrapped line, the caret goes on at the start of the next, on the right in a right-to-left
/// paragraph, and back past the start of that line to the end of the one above.
TEST_F(TextLayoutTest, AnArrowGoesOnToTheLineBesideAtEitherEndOfALine)
{
    const std::string persian = "سلام، من علی‌رضا هستم";
    const std::string english = "Hold the pier";
    const std::pair<std::string, std::string_view> cases[] = {{persian, "سلام، من علی‌رضا"},
                                                              {english, "Hold the"}};
    for (const auto& [text, asWideAs] : cases) {
        const TextLayout layout(text, settings, {0, 0, SizeOf(asWideAs).x, 1000});
        ASSERT_EQ(layout.Lines().size(), 2) << text;
        const int blank = Count(asWideAs);
        const int next = blank + 1;
        const int towardsEnd = text == persian ? -1 : 1;
        EXPECT_EQ(layout.OffsetBeside(blank, towardsEnd), next) << text;
        EXPECT_EQ(layout.OffsetBeside(next, -towardsEnd), blank) << text;
        EXPECT_EQ(layout.OffsetBeside(0, -towardsEnd), 0) << text;
        EXPECT_EQ(layout.OffsetBeside(Count(text), towardsEnd), Count(text)) << text;
    }
}

/// Lines are told apart by their place in the text, not by their height: at a line spacing of 0 they stand at one.
TEST_F(TextLayoutTest, AnArrowWalksEveryStopOfLinesThatStandAtOneHeight)
{
    settings.lineSpacing = 0;
    const std::string text = "Hold the pier";
    const TextLayout layout(text, settings, {0, 0, SizeOf("Hold the").x, 1000});
    ASSERT_EQ(layout.Lines().size(), 2);
    ASSERT_EQ(layout.Lines()[0].box.y, layout.Lines()[1].box.y);
    for (const int direction : {1, -1}) {
        std::vector<int> visited = {direction > 0 ? 0 : Count(text)};
        while (visited.size() <= text.size()) {
            const int next = layout.OffsetBeside(visited.back(), direction);
            if (next == visited.back()) {
                break;
            }
            visited.push_back(next);
        }
        std::vector<int> stops(text.size() + 1);
        std::iota(stops.begin(), stops.end(), 0);
        if (direction < 0) {
            std::ranges::reverse(stops);
        }
        EXPECT_EQ(visited, stops) << direction;
    }
}

/// Texts as the clusters that a reader sees: emoji joined into one, flags, a tag sequence, a keycap, an emoji with its
/// skin tone, and names whose letters carry viramas, joiners and vowel signs.
const std::vector<std::vector<std::string_view>> CLUSTERED_TEXTS = {
    {"A", "🐦\u200D🔥", "B", "🇫🇷", "🇯🇵", "C"},
    {"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", "1\uFE0F\u20E3", "👍🏽", "x"},
    {"👨\u200D👩\u200D👧", "👩🏿\u200D🚀", " ", "M"},
    {"র\u200D্যা", "য়া", "ন"},
    {"മോ", "ഹ", "ന്\u200Dലാ", "ല്\u200D", " ", "അ", "രു", "ണ്\u200D"},
};

std::string Joined(const std::vector<std::string_view>& clusters)
{
    std::string text;
    for (std::string_view cluster : clusters) {
        text += cluster;
    }
    return text;
}

/// The offsets before each cluster and at the end.
std::vector<int> ClusterStops(const std::vector<std::string_view>& clusters)
{
    std::vector<int> stops = {0};
    for (std::string_view cluster : clusters) {
        stops.push_back(stops.back() + Count(cluster));
    }
    return stops;
}

TEST_F(TextLayoutTest, ACaretStopsBeforeAndAfterEachClusterAndNeverInsideOne)
{
    for (const std::vector<std::string_view>& clusters : CLUSTERED_TEXTS) {
        const std::string text = Joined(clusters);
        const TextLayout layout(text, settings, {0, 0, 1000, 100});
        const Rect& line = layout.Lines().front().box;

        std::vector<int> found;
        for (float x = line.x - 1; x <= line.XMax() + 1; x += 0.25f) {
            const int offset = layout.OffsetAt({x, line.Center().y});
            if (found.empty() || found.back() != offset) {
                found.push_back(offset);
            }
        }
        const std::vector<int> stops = ClusterStops(clusters);
        EXPECT_EQ(found, stops) << text;
        for (std::size_t index = 1; index < stops.size(); ++index) {
            EXPECT_LT(layout.CaretAt(stops[index - 1]).x, layout.CaretAt(stops[index]).x) << text << " " << index;
        }
        // A caret asked for inside a cluster stands behind it.
        for (std::size_t index = 0; index + 1 < stops.size(); ++index) {
            EXPECT_EQ(layout.CaretAt(stops[index] + 1).x, layout.CaretAt(stops[index + 1]).x) << text << " " << index;
        }
    }
}

/// Selected from the "i" of "Ali" to the first letter of the Persian word, which stands at the word's right end.
TEST_F(TextLayoutTest, ASelectionAcrossDirectionsIsABoxForEachStretchThatItShows)
{
    const TextLayout layout("Ali علی ok", settings, {0, 0, 500, 100});

    const std::vector<Rect> boxes = layout.BoxesOf(2, 6);
    ASSERT_EQ(boxes.size(), 2);
    const std::vector<Rect> word = layout.BoxesOf(4, 10);
    ASSERT_EQ(word.size(), 1);
    EXPECT_NEAR(boxes[0].x, layout.CaretAt(2).x, 0.001f);
    EXPECT_NEAR(boxes[0].XMax(), word[0].x, 0.001f);
    EXPECT_NEAR(boxes[1].x, layout.CaretAt(6).x, 0.001f);
    EXPECT_NEAR(boxes[1].XMax(), layout.CaretAt(4).x, 0.001f);
    EXPECT_NEAR(word[0].XMax(), boxes[1].XMax(), 0.001f);
}

/// Draws every character as itself, but "fi" as one glyph, and notes each run that it shapes.
class RecordingFace final : public FontFace
{
public:
    static constexpr std::uint32_t FI_LIGATURE = 0xFB01;

    FontMetrics Metrics() const override { return {.ascent = 0.8f, .descent = 0.2f}; }
    std::uint32_t FindGlyph(char32_t character) const override { return character; }
    float Advance(std::uint32_t) const override { return 0.5f; }
    GlyphBitmap Rasterize(std::uint32_t, float, float) override { return {}; }

    std::vector<std::u32string> shaped;

protected:
    std::vector<ShapedGlyph> ShapeAnew(std::u32string_view characters, TextDirection) override
    {
        shaped.emplace_back(characters);
        std::vector<ShapedGlyph> glyphs;
        for (int index = 0; index < Count(characters); ++index) {
            if (characters.substr(index).starts_with(U"fi")) {
                glyphs.push_back({.index = FI_LIGATURE, .character = index, .advance = 0.9f});
                ++index;
            } else {
                glyphs.push_back({.index = characters[index], .character = index, .advance = 0.5f});
            }
        }
        return glyphs;
    }
};

class RecordingFonts final : public FontBackend
{
public:
    FontFace* FindFace(std::string_view family, FontStyle) override { return family == "Recording" ? &face : nullptr; }
    FontFace* FindFaceWith(char32_t, FontStyle) override { return &face; }
    FontFace* FindEmojiFaceWith(char32_t) override { return nullptr; }

    RecordingFace face;
};

TEST_F(TextLayoutTest, ShapesEachWordOnceAtWhateverSizeAndWidthItIsLaidOut)
{
    auto fonts = std::make_unique<RecordingFonts>();
    const RecordingFace& face = fonts->face;
    SetGlobal<FontBackend>(std::move(fonts));
    settings.font = Font::FromFamily("Recording");
    settings.bestFit = true;

    const TextLayout layout("fit the fit", settings, {0, 0, 40, 30});
    TextLayout::Measure("the fit", settings);
    TextLayout::Measure("the fit", settings, 20);

    EXPECT_EQ(face.shaped, (std::vector<std::u32string>{U"fit ", U"the ", U"fit"}));
    ASSERT_LT(layout.FontSize(), 20);
    const TextLayout::Character& f = layout.Characters()[0];
    const TextLayout::Character& i = layout.Characters()[1];
    EXPECT_EQ(f.glyph.index, RecordingFace::FI_LIGATURE);
    EXPECT_EQ(i.glyph.face, nullptr);
    EXPECT_NEAR(f.advance, 0.45f * layout.FontSize(), 0.001f);
    EXPECT_NEAR(i.advance, 0.45f * layout.FontSize(), 0.001f);
}

/// A face that draws each character apart, so that only the clusters keep a word's characters together: a letter
/// with its accent, a flag, joined emoji, letters joined by a virama, and a Hangul syllable written in jamo.
TEST_F(TextLayoutTest, AWordSplitOverLinesBreaksBetweenClustersOnly)
{
    SetGlobal<FontBackend>(std::make_unique<RecordingFonts>());
    settings.font = Font::FromFamily("Recording");
    const std::vector<std::vector<std::string_view>> words = {
        {"e\u0301", "e\u0301", "e\u0301", "e\u0301"},
        {"🇫🇷", "🇯🇵", "🇫🇷", "🇯🇵"},
        {"🐦\u200D🔥", "🐦\u200D🔥", "🐦\u200D🔥"},
        {"মো", "ক্ষ", "র\u200D্যা", "ণ্\u200D"},
        {"\u1112\u1161\u11AB", "\u1112\u1161\u11AB", "\u1112\u1161\u11AB"},
    };
    for (const std::vector<std::string_view>& clusters : words) {
        const std::string word = Joined(clusters);
        const std::vector<int> stops = ClusterStops(clusters);
        // Room for one character a line, so that each cluster overflows its line.
        const TextLayout layout(word, settings, {0, 0, 0.8f * settings.fontSize, 1000});
        ASSERT_GT(layout.Lines().size(), 1) << word;
        for (const TextLayout::Line& line : layout.Lines()) {
            ASSERT_LT(line.first, line.end) << word;
            const int offset = layout.Characters()[line.first].source.offset;
            EXPECT_TRUE(std::ranges::find(stops, offset) != stops.end()) << word << " " << offset;
        }
    }
}

TEST_F(TextLayoutTest, AFaceForgetsTheWordsItKeptOnceItHasShapedTooMany)
{
    auto fonts = std::make_unique<RecordingFonts>();
    const RecordingFace& face = fonts->face;
    SetGlobal<FontBackend>(std::move(fonts));
    settings.font = Font::FromFamily("Recording");

    for (int word = 0; word <= FontFace::MAX_SHAPED_RUNS; ++word) {
        TextLayout::Measure(std::to_string(word), settings);
    }
    TextLayout::Measure("1", settings);
    TextLayout::Measure(std::to_string(FontFace::MAX_SHAPED_RUNS), settings);

    ASSERT_EQ(Count(face.shaped), FontFace::MAX_SHAPED_RUNS + 2);
    EXPECT_EQ(face.shaped.back(), U"1");
}

TEST_F(TextLayoutTest, TruncatesWholeLinesButNeverTheFirst)
{
    const float lineHeight = SizeOf("a").y;

    EXPECT_EQ(LinesOf(TextLayout("a\nb\nc", settings, {0, 0, 100, lineHeight * 2.5f})), (Lines{"a\n", "b\n"}));
    EXPECT_EQ(LinesOf(TextLayout("a\nb", settings, {0, 0, 100, 1})), Lines{"a\n"});

    settings.lineSpacing = 2;
    EXPECT_NEAR(SizeOf("a\nb").y, lineHeight * 3, 0.001f);
}

TEST_F(TextLayoutTest, BestFitShrinksRatherThanSplitAWord)
{
    settings.bestFit = true;
    const float width = SizeOf("Reinforcements").x;

    EXPECT_EQ(TextLayout("Reinforcements", settings, {0, 0, width * 2, 500}).FontSize(), 20);
    EXPECT_EQ(TextLayout("Reinforcements", settings, {0, 0, width * 0.76f, 500}).FontSize(), 15);
    EXPECT_EQ(TextLayout("Reinforcements", settings, {0, 0, 5, 5}).FontSize(), settings.minFontSize);
}

TEST_F(TextLayoutTest, AFitGroupSetsItsTextsAtTheSmallestSizeThatAnyNeeds)
{
    settings.bestFit = true;
    SceneObject& row = NewCanvas();
    TextFitGroup& group = row.AddComponent<TextFitGroup>();
    const float width = SizeOf("Reinforcements").x * 0.76f;
    auto addText = [&](std::string words, float x) -> Text& {
        Text& text = NewRect(row, "Text", {x, 0, width, 500}).Owner().AddComponent<Text>();
        text.SetSettings(settings);
        text.SetText(std::move(words));
        return text;
    };
    Text& longName = addText("Reinforcements", 0);
    Text& shortName = addText("Ada", 200);
    Text& empty = addText("", 400);
    Text& hidden = addText("Reinforcements and more", 600);
    Text& outside = addText("Ada", 800);
    Text& follower = addText("Ada", 1000);
    Text& longFollower = addText("Reinforcementsandmore", 1200);
    for (Text* text : {&longName, &shortName, &empty, &hidden}) {
        group.Add(*text);
    }
    group.AddFollower(follower);
    group.AddFollower(longFollower);
    hidden.Owner().SetActive(false);

    group.Refresh();
    EXPECT_EQ(longName.GetLayout().FontSize(), 15);
    EXPECT_EQ(shortName.GetLayout().FontSize(), 15) << "a short name stands at its long neighbour's size";
    EXPECT_EQ(empty.GetLayout().FontSize(), 15) << "an empty text asks for nothing";
    EXPECT_EQ(outside.GetLayout().FontSize(), 20) << "a text of no group is its own";
    EXPECT_EQ(shortName.FittedFontSize(), 20);
    EXPECT_EQ(follower.GetLayout().FontSize(), 15) << "a follower stands no larger than the group";
    EXPECT_LT(longFollower.GetLayout().FontSize(), 15) << "a follower asks the group for nothing";

    longName.SetText("Ada");
    group.Refresh();
    EXPECT_EQ(shortName.GetLayout().FontSize(), 20) << "the row grows back once nothing needs the smaller size";

    longName.SetText("Reinforcements");
    group.Refresh();
    group.SetEnabled(false);
    EXPECT_EQ(shortName.GetLayout().FontSize(), 20) << "without its group, each text fits on its own";
    EXPECT_EQ(follower.GetLayout().FontSize(), 20);
    EXPECT_EQ(longName.GetLayout().FontSize(), 15);
}

/// Each frame the group looks again only at the texts that changed, so each kind of change must reach it.
TEST_F(TextLayoutTest, AFitGroupFollowsEachChangeOfItsTexts)
{
    settings.bestFit = true;
    SceneObject& column = NewCanvas();
    TextFitGroup& group = column.AddComponent<TextFitGroup>();
    const float width = SizeOf("Reinforcements").x;
    auto addName = [&](std::string name, float y) -> Text& {
        Text& text = NewRect(column, "Name", {0, y, width * 2, 40}).Owner().AddComponent<Text>();
        text.SetSettings(settings);
        text.SetText(std::move(name));
        group.Add(text);
        return text;
    };
    std::vector<Text*> names;
    for (int index = 0; index < 50; ++index) {
        names.push_back(&addName("Ada", index * 40.0f));
    }
    RunFrames();
    const auto sizes = [&] {
        std::set<int> seen;
        for (Text* name : names) {
            seen.insert(name->GetLayout().FontSize());
        }
        return seen;
    };
    ASSERT_EQ(sizes(), std::set<int>{20});

    struct Step
    {
        const char* change;
        std::function<void()> make;
        int size;
    };
    Text* late = nullptr;
    TextSettings fixed = settings;
    fixed.bestFit = false;
    const std::string longest = "ReinforcementsReinforcementsReinforcements";
    const int longSize = TextLayout(longest, settings, {0, 0, width * 2, 40}).FontSize();
    const int narrowSize = TextLayout("Reinforcements", settings, {0, 0, width * 0.76f, 40}).FontSize();
    ASSERT_LT(longSize, narrowSize);
    ASSERT_LT(narrowSize, 20);
    const Step steps[] = {
        {"a long name comes", [&] { late = &addName(longest, 2000); }, longSize},
        {"it is hidden", [&] { late->Owner().SetActive(false); }, 20},
        {"it is shown", [&] { late->Owner().SetActive(true); }, longSize},
        {"it is shortened", [&] { late->SetText("Reinforcements"); }, 20},
        {"its box narrows", [&] { late->GetRectTransform().SetSizeDelta({width * 0.76f, 40}); }, narrowSize},
        {"it no longer shrinks", [&] { late->SetSettings(fixed); }, 20},
        {"it shrinks again", [&] { late->SetSettings(settings); }, narrowSize},
        {"it is gone", [&] { late->Owner().DestroyNow(); }, 20},
    };
    for (const Step& step : steps) {
        step.make();
        RunFrames();
        EXPECT_EQ(sizes(), std::set<int>{step.size}) << step.change;
    }
}

TEST_F(TextLayoutTest, TellsHowATextFallsShortOfItsBox)
{
    using enum TextLayout::Fault;
    const Vector2 word = SizeOf("Reinforcements");
    struct Case
    {
        std::string_view text;
        Rect box;
        TextSettings settings;
        TextLayout::Fault fault;
    };
    TextSettings shrinks = settings;
    shrinks.bestFit = true;
    TextSettings overflows = settings;
    overflows.horizontalOverflow = HorizontalWrapMode::OVERFLOW;
    TextSettings runsDown = settings;
    runsDown.verticalOverflow = VerticalWrapMode::OVERFLOW;
    const Case cases[] = {
        {"Reinforcements", {0, 0, word.x, word.y}, settings, NONE},
        {"Reinforcements", {0, 0, word.x * 0.6f, word.y * 2}, settings, BROKEN_WORD},
        {"Reinforcements", {0, 0, word.x * 0.6f, word.y}, shrinks, NONE},
        {"Reinforcements", {0, 0, 5, 5}, shrinks, BROKEN_WORD},
        {"Ada Reinforcements", {0, 0, word.x, word.y * 2}, settings, NONE},
        {"Ada Reinforcements", {0, 0, word.x, word.y * 1.5f}, settings, CUT},
        {"Ada Reinforcements", {0, 0, word.x, word.y * 1.5f}, runsDown, OVERRUN},
        {"Reinforcements", {0, 0, word.x * 0.6f, word.y}, overflows, OVERRUN},
        {"Reinforcements", {0, 0, word.x, word.y * 0.5f}, settings, OVERRUN},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(TextLayout(entry.text, entry.settings, entry.box).GetFault(), entry.fault)
            << entry.text << " in " << entry.box.width << " by " << entry.box.height;
    }
}

/// Running text breaks a word longer than its whole line where the line ends, in every script, and keeps its size: a
/// Korean word between two syllables, a German compound between two letters, where best fit set a chat line with two
/// long compounds at 60 % of its neighbours.
TEST_F(TextLayoutTest, RunningTextBreaksAWordLongerThanItsLineWhereTheLineEnds)
{
    using enum TextLayout::Fault;
    const std::string word = "김수한무거북이와두루미삼천갑자동";
    const Rect half = {0, 0, SizeOf("김수한무거북이와").x, 1000};
    TextSettings running = settings;
    running.runningText = true;

    EXPECT_EQ(TextLayout(word, settings, half).GetFault(), BROKEN_WORD) << "a name is one word";
    const TextLayout message(word, running, half);
    EXPECT_EQ(LinesOf(message), (Lines{"김수한무거북이와", "두루미삼천갑자동"}));
    EXPECT_EQ(message.GetFault(), NONE);
    EXPECT_EQ(LinesOf(TextLayout("분대 출격하라", running, {0, 0, SizeOf("분대 출격하").x, 1000})),
              (Lines{"분대 ", "출격하라"}))
        << "a space is still where it breaks first";
    const TextLayout compound("Reinforcements", running, {0, 0, SizeOf("Reinforce").x, 1000});
    EXPECT_EQ(LinesOf(compound), (Lines{"Reinforce", "ments"}));
    EXPECT_EQ(compound.GetFault(), NONE);
    EXPECT_EQ(LinesOf(TextLayout("Ada Reinforcements", running, {0, 0, SizeOf("Reinforcements").x, 1000})),
              (Lines{"Ada ", "Reinforcements"}))
        << "a word that a line can hold goes whole to the next";

    running.bestFit = true;
    for (const std::string& text : {word, std::string("Reinforcements")}) {
        EXPECT_EQ(TextLayout(text, running, half).FontSize(), running.fontSize)
            << text << " breaks rather than shrinks";
    }
}

/// A Korean name or one of Japanese kana with no blank, too long for its line, that may break between syllables takes a
/// second line between two of them, as Korean and Japanese are set, where its box holds two lines at a larger size than
/// one, instead of shrinking onto one line; a Chinese one shrinks, and so does a Korean one that may not.
TEST_F(TextLayoutTest, AKoreanOrKanaNameTakesASecondLineBetweenSyllablesWhereTwoLinesReadLarger)
{
    using enum TextLayout::Fault;
    TextSettings name = settings;
    name.breaksAtBlanksOnly = true;
    name.breaksBetweenSyllables = true;
    name.bestFit = true;
    name.minFontSize = 6;
    const std::string korean = "김수한무거북이와두루미삼천갑자동";
    const Rect twoLines = {0, 0, SizeOf("김수한무거북이와").x, SizeOf(korean).y * 2};
    const TextLayout set(korean, name, twoLines);
    EXPECT_EQ(LinesOf(set), (Lines{"김수한무거북이와", "두루미삼천갑자동"}));
    EXPECT_EQ(set.FontSize(), name.fontSize);
    EXPECT_EQ(set.GetFault(), NONE);

    const std::string chinese = "司马上官欧阳诸葛东方西门南宫长孙";
    const TextLayout shrunk(chinese, name, {0, 0, SizeOf("司马上官欧阳诸葛").x, SizeOf(chinese).y * 2});
    EXPECT_EQ(LinesOf(shrunk), Lines{chinese});
    EXPECT_LT(shrunk.FontSize(), name.fontSize);

    const TextLayout oneLine(korean, name, {0, 0, twoLines.width, SizeOf(korean).y});
    EXPECT_EQ(LinesOf(oneLine), Lines{korean}) << "a box of one line shrinks it whole";

    // Kana never start a line with a small kana: the line that would end after "ヴ" ends before it.
    const std::string kana = "リンドクヴィスト";
    const TextLayout katakana(kana, name, {0, 0, SizeOf("リンドクヴ").x, SizeOf(kana).y * 2});
    EXPECT_EQ(LinesOf(katakana), (Lines{"リンドク", "ヴィスト"}));
    EXPECT_EQ(katakana.FontSize(), name.fontSize);
    EXPECT_EQ(katakana.GetFault(), NONE);

    // Nor does a line leave the word's last syllable alone: "린드크비스" and "트" read as "린드크비" and "스트".
    const std::string lindqvist = "린드크비스트";
    const TextLayout kept(lindqvist, name, {0, 0, SizeOf("린드크비스").x, SizeOf(lindqvist).y * 2});
    EXPECT_EQ(LinesOf(kept), (Lines{"린드크비", "스트"}));
    EXPECT_EQ(kept.GetFault(), NONE);

    name.breaksBetweenSyllables = false;
    EXPECT_EQ(LinesOf(TextLayout(korean, name, twoLines)), Lines{korean});
}

/// A name is one word in every script: a Chinese or a Japanese one, which running text may break between any two of its
/// characters, breaks only where a blank stands.
TEST_F(TextLayoutTest, ANameBreaksOnlyAtABlankInEveryScript)
{
    using enum TextLayout::Fault;
    TextSettings name = settings;
    name.breaksAtBlanksOnly = true;
    const std::pair<std::string, std::string> names[] = {
        {"司马上官欧阳诸葛东方西门南宫长孙", "司马上官欧阳诸葛"},
        {"たかはしみなみ長谷川", "たかはしみ"},
        {"Anne-Marie", "Anne-"},
    };
    for (const auto& [word, half] : names) {
        const Rect box = {0, 0, SizeOf(half).x, 1000};
        ASSERT_GT(TextLayout(word, settings, box).Lines().size(), 1) << word;
        EXPECT_EQ(TextLayout(word, settings, box).GetFault(), NONE) << word << " as running text breaks inside";

        const TextLayout forced(word, name, box);
        EXPECT_EQ(forced.GetFault(), BROKEN_WORD) << word << " as a name";

        name.bestFit = true;
        name.minFontSize = 8;
        const TextLayout fitted(word, name, {0, 0, box.width, SizeOf(word).y * 2});
        EXPECT_EQ(LinesOf(fitted), Lines{word}) << "best fit shrinks it whole rather than breaking it";
        EXPECT_LT(fitted.FontSize(), name.fontSize) << word;
        EXPECT_EQ(fitted.GetFault(), NONE) << word;
        name.bestFit = false;
    }

    const std::string spaced = "上官欧阳 诸葛东方";
    EXPECT_EQ(LinesOf(TextLayout(spaced, name, {0, 0, SizeOf("上官欧阳诸葛").x, 1000})),
              (Lines{"上官欧阳 ", "诸葛东方"}))
        << "a blank is still where it breaks";
}

TEST_F(TextLayoutTest, BestFitPlacesTheShapedGlyphsAsTheSmallerSizeWould)
{
    settings.font = Font::FromFamily("Noto Sans");
    settings.letterSpacing = 0.1f;
    const std::string_view text = "Office: AVAST ye";
    const Rect area = {0, 0, SizeOf(text).x * 0.7f, SizeOf(text).y};
    settings.bestFit = true;
    const TextLayout shrunk(text, settings, area);
    settings.bestFit = false;
    settings.fontSize = shrunk.FontSize();
    const TextLayout direct(text, settings, area);

    ASSERT_LT(shrunk.FontSize(), 20);
    ASSERT_EQ(shrunk.Characters().size(), direct.Characters().size());
    for (std::size_t index = 0; index < direct.Characters().size(); ++index) {
        EXPECT_EQ(shrunk.Characters()[index].glyph.index, direct.Characters()[index].glyph.index) << index;
        EXPECT_NEAR(shrunk.Characters()[index].position.x, direct.Characters()[index].position.x, 0.001f) << index;
    }
}

TEST_F(TextLayoutTest, AlignsWithoutCountingTrailingBlanks)
{
    const Vector2 size = SizeOf("go");

    settings.alignment = Alignment::LOWER_RIGHT;
    const Rect corner = TextLayout("go  ", settings, {10, 20, 200, 100}).Lines().front().box;
    EXPECT_NEAR(corner.x, 210 - size.x, 0.001f);
    EXPECT_NEAR(corner.y, 20, 0.001f);

    settings.alignment = Alignment::MIDDLE_CENTER;
    const Rect centred = TextLayout("go", settings, {10, 20, 200, 100}).Lines().front().box;
    EXPECT_LT(Math::Distance(centred.Center(), {110, 70}), 0.001f);
}

/// A left alignment is the start of each paragraph: every line of a wrapped Arabic chat line stands on the right, and
/// one that starts with a Latin word, or with a name in an isolate, on the left. Centred and right stay as they are.
TEST_F(TextLayoutTest, AlignsARightToLeftParagraphToItsStart)
{
    const std::string arabic = "وصلت الفرقة الثانية إلى الميناء قبل الفجر";
    const std::string texts[] = {arabic, "Ali: " + arabic, "\u2068" + arabic + "\u2069 joined"};
    const Rect area = {10, 20, SizeOf("وصلت الفرقة الثانية").x, 1000};
    // The share of the spare room on the left, for each of the texts.
    const std::pair<Alignment, std::vector<float>> cases[] = {
        {Alignment::UPPER_LEFT, {1, 0, 0}},
        {Alignment::MIDDLE_LEFT, {1, 0, 0}},
        {Alignment::UPPER_CENTER, {0.5f, 0.5f, 0.5f}},
        {Alignment::LOWER_RIGHT, {1, 1, 1}},
    };
    for (const auto& [alignment, shares] : cases) {
        settings.alignment = alignment;
        for (std::size_t text = 0; text < std::size(texts); ++text) {
            const TextLayout layout(texts[text], settings, area);
            ASSERT_GE(layout.Lines().size(), 2) << texts[text];
            for (const TextLayout::Line& line : layout.Lines()) {
                EXPECT_NEAR(line.box.x, area.x + (area.width - line.box.width) * shares[text], 0.001f)
                    << EnumName(alignment) << " " << texts[text];
            }
        }
    }
    // Each paragraph of a text takes its own start.
    settings.alignment = Alignment::UPPER_LEFT;
    const TextLayout mixed("Ali\n" + arabic, settings, area);
    EXPECT_NEAR(mixed.Lines().front().box.x, area.x, 0.001f);
    EXPECT_NEAR(mixed.Lines().back().box.XMax(), area.XMax(), 0.001f);
}

/// A name stands apart at the start of its box, as a Latin one does, whichever way it reads, and reads as it would in
/// an isolate of a sentence; a player's own line in Persian still stands on the right.
TEST_F(TextLayoutTest, ANameStandsApartAtTheStartOfItsBox)
{
    TextSettings name = settings;
    name.breaksAtBlanksOnly = true;
    const Rect area = {10, 20, 400, 100};
    for (const std::string text : {"علی‌رضا", "יְהוֹנָתָן", "عبدالرحمن الخطیب", "مریم!", "Ann علی"}) {
        for (const Alignment alignment : {Alignment::UPPER_LEFT, Alignment::MIDDLE_LEFT}) {
            name.alignment = alignment;
            const TextLayout layout(text, name, area);
            ASSERT_EQ(layout.Lines().size(), 1) << text;
            EXPECT_NEAR(layout.Lines().front().box.x, area.x, 0.001f) << text << " " << EnumName(alignment);
            const TextLayout inSentence("\u2068" + text + "\u2069", settings, area);
            EXPECT_EQ(Shown(layout, layout.Lines().front()), Shown(inSentence, inSentence.Lines().front())) << text;
        }
    }
    name.alignment = Alignment::MIDDLE_RIGHT;
    const TextLayout right("علی‌رضا", name, area);
    EXPECT_NEAR(right.Lines().front().box.XMax(), area.XMax(), 0.001f) << "a right alignment stays";

    const TextLayout running("سلام من علی‌رضا هستم", settings, area);
    EXPECT_NEAR(running.Lines().front().box.XMax(), area.XMax(), 0.001f) << "running text stands at its start";
}

TEST_F(TextLayoutTest, MapsBetweenBytesAndPlaces)
{
    const std::string text = "<b>да</b> two\nlines";
    const TextLayout layout(text, settings, {0, 0, 500, 500});

    for (int offset : {3, 5, 12, 15, 16, 21}) {
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    }
    const std::vector<Rect> boxes = layout.BoxesOf(12, 18);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_NEAR(boxes[0].width, SizeOf("two").x, 0.001f);
    EXPECT_EQ(boxes[1].x, 0);
}

} // namespace
} // namespace Testing
