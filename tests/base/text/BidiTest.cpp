#include "base/text/Bidi.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

std::vector<std::uint8_t> LevelsOf(std::string_view digits)
{
    std::vector<std::uint8_t> levels;
    for (const char digit : digits) {
        levels.push_back(static_cast<std::uint8_t>(digit - '0'));
    }
    return levels;
}

TEST(BidiTest, EachParagraphTakesItsDirectionFromItsFirstStrongCharacterOutsideAnIsolate)
{
    struct Case
    {
        std::u32string_view text;
        bool hasRightToLeft;
        std::string_view levels;
        std::string_view paragraphs;
    };
    const Case cases[] = {
        {U"Iron Tide #12", false, "", ""},
        {U"12 ok", false, "", ""},
        // Arabic numbers read left to right, but a blank between two reads right to left, so the two swap.
        {U"١٢ ok", true, "22000", "00000"},
        {U"١ ٢ ok", true, "212000", "000000"},
        {U"علی ok", true, "111122", "111111"},
        {U"12 علی\nAnn", true, "2211111000", "1111111000"},
        {U"ok\nשלום", true, "0001111", "0001111"},
        // A name put into a sentence in an isolate leaves the sentence left to right.
        {U"\u2068علی\u2069 ok", true, "01110000", "00000000"},
        {U"\u202Eabc", true, "1111", "0000"},
    };
    for (const Case& entry : cases) {
        const std::string text(entry.levels);
        EXPECT_EQ(Bidi::HasRightToLeft(entry.text), entry.hasRightToLeft) << text;
        if (entry.hasRightToLeft) {
            const Bidi::Levels levels = Bidi::ResolveLevels(entry.text);
            EXPECT_EQ(levels.ofCharacters, LevelsOf(entry.levels)) << text;
            EXPECT_EQ(levels.ofParagraphs, LevelsOf(entry.paragraphs)) << text;
        }
    }
}

/// A name set apart reads left to right around it, as the same name in an isolate does: each of its paragraphs in one
/// of its own, the inside by its first strong character.
TEST(BidiTest, AnIsolatedTextReadsAsInAFirstStrongIsolateOfALeftToRightParagraph)
{
    const std::pair<std::u32string_view, std::string_view> cases[] = {
        {U"علی", "111"},
        {U"علی!", "1111"},
        {U"علی #1", "111112"},
        {U"Ann علی", "2222333"},
        {U"12 علی\nAnn", "2211110222"},
    };
    for (const auto& [text, levels] : cases) {
        const Bidi::Levels isolated = Bidi::ResolveLevels(text, Bidi::Paragraphs::ISOLATED);
        EXPECT_EQ(isolated.ofCharacters, LevelsOf(levels)) << levels;
        EXPECT_EQ(isolated.ofParagraphs, std::vector<std::uint8_t>(text.size(), 0)) << levels;
        if (text.find(U'\n') == std::u32string_view::npos) {
            const std::u32string inIsolate = U"\u2068" + std::u32string(text) + U"\u2069";
            const std::vector<std::uint8_t> inSentence = Bidi::ResolveLevels(inIsolate).ofCharacters;
            EXPECT_EQ(isolated.ofCharacters, std::vector(inSentence.begin() + 1, inSentence.end() - 1)) << levels;
        }
    }
}

TEST(BidiTest, ARightToLeftNamePutIntoASentenceIsIsolated)
{
    EXPECT_EQ(Bidi::Isolate("Marrow #1001"), "Marrow #1001");
    EXPECT_EQ(Bidi::Isolate(""), "");
    EXPECT_EQ(Bidi::Isolate("مریم #1204"), "\u2068مریم #1204\u2069");
}

TEST(BidiTest, ALineShowsEachRunOfALevelReversedFromTheHighestDown)
{
    EXPECT_EQ(Bidi::VisualOrder(LevelsOf("00112210")), (std::vector{0, 1, 6, 4, 5, 3, 2, 7}));
    EXPECT_EQ(Bidi::VisualOrder(LevelsOf("111")), (std::vector{2, 1, 0}));
    EXPECT_TRUE(Bidi::VisualOrder({}).empty());

    // The blanks at the end and before a tab, with the joiner among them, go back to the paragraph's level.
    std::vector<std::uint8_t> levels = LevelsOf("1111111111");
    Bidi::ResetLineEnd(U"a \u200D\tb c  \n", 0, levels);
    EXPECT_EQ(levels, LevelsOf("1000111000"));
}

} // namespace
} // namespace Base
