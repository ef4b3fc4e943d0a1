/*
 * Checks the text helpers on small inputs with known results: splitting and joining, UTF-8,
 * Unicode case and clusters, placeholders, byte encodings, GUIDs and CRC-32. Where a routine works
 * in blocks or takes a short cut, the tests move the awkward input through many positions or
 * compare it with a slower walk. Malformed input is either mended, left as it is or refused with
 * FormatError, and which of these applies differs from helper to helper.
 */
#include "base/Error.h"
#include "base/containers/Lists.h"
#include "base/text/Crc32.h"
#include "base/text/Encodings.h"
#include "base/text/FormatText.h"
#include "base/text/Guid.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"

#include <gtest/gtest.h>
#include <unicode/brkiter.h>

namespace Base {

using Texts = std::vector<std::string>;

TEST(StringsTest, SplitsReplacesAndTrims)
{
    // Four signs are two separators with an empty piece between them, and the separator at the end
    // leaves an empty last piece.
    EXPECT_EQ(Strings::Split("a@@@@b@@", "@@"), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(Strings::Split(",a,,b", ',', Strings::EmptyPieces::DROP), (Texts{"a", "b"}));
    // "\r\n" counts as one line break and the lone "\r" after it as another, hence a single empty
    // line.
    EXPECT_EQ(Strings::SplitLines("a\r\n\rb\n"), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(Strings::Join(Texts{"", "a", "b"}, ", "), ", a, b");
    // Replaced text is not searched again; if it were, each new "a" would match and the call would
    // never end.
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Strings::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Strings::Trim("\t a b \n"), "a b");
    EXPECT_EQ(Strings::Trim("  "), "");
}

TEST(Utf8Test, CountsCharactersAndSurvivesMalformedBytes)
{
    // The four characters take 1, 2, 3 and 4 bytes, so a count of bytes would give 10.
    EXPECT_EQ(Utf8::Length("aé日😀"), 4);
    EXPECT_EQ(Utf8::Substring("aé日😀", 1, 2), "é日");
    EXPECT_EQ(Utf8::Substring("aé", 1, 9), "é");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("aé日😀")), "aé日😀");
    // "\xE6\x97" starts a character of three bytes and breaks off, so both bytes together become
    // one replacement character.
    EXPECT_EQ(Utf8::Decode("\xFFz\xE6\x97"), U"\uFFFDz\uFFFD");
}

TEST(Utf8Test, TellsAndMendsMalformedBytes)
{
    // The length is given for the last text because a string_view made from the bare literal would
    // stop at the zero byte. U+FFFD is itself a valid character, so finding one doesn't prove that
    // a text was malformed.
    const std::string_view valid[] = {"", "aé日😀", "\uFFFD", std::string_view("a\0b", 3)};
    for (const std::string_view text : valid) {
        EXPECT_TRUE(Utf8::IsValid(text)) << text;
        EXPECT_EQ(Utf8::Mend(text), text);
    }
    // A sequence that starts well and is cut short gives one mark, but bytes that can't belong
    // together give one mark apiece. "\xED\xA0\x80" would encode a surrogate and
    // "\xF4\x90\x80\x80" a value above U+10FFFF, so their second bytes are already wrong and every
    // byte is marked.
    const std::pair<std::string_view, std::string_view> malformed[] = {
        {"\xFF\xFE", "\uFFFD\uFFFD"},
        {"a\xE6\x97", "a\uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, mended] : malformed) {
        EXPECT_FALSE(Utf8::IsValid(text)) << text;
        EXPECT_EQ(Utf8::Mend(text), mended) << text;
    }
}

TEST(Utf8Test, FindsACharacterOrAFaultWhereverItLiesInALongText)
{
    // Runs of ASCII are passed eight bytes at a time, so each place in and about such a run is tried.
    const std::string ascii(19, 'a');
    // Nineteen letters make two runs of eight and three over. The last place is the end of the
    // text, where "\xE6\x97" is cut off by the end instead of by a letter.
    for (size_t place = 0; place <= ascii.size(); ++place) {
        const std::string before = ascii.substr(0, place);
        const std::string after = ascii.substr(place);
        EXPECT_TRUE(Utf8::IsValid(before + "\u65E5" + after)) << place;
        EXPECT_FALSE(Utf8::IsValid(before + "\xFF" + after)) << place;
        EXPECT_FALSE(Utf8::IsValid(before + "\xE6\x97" + after)) << place;
    }
}

TEST(UnicodeTest, CaseAccentsAndOrder)
{
    EXPECT_EQ(Unicode::ToUpper("été привет"), "ÉTÉ ПРИВЕТ");
    // "@", "[", "`" and "{" stand right beside the letters in ASCII, so a range that is off by one
    // would change them. The capital of "ÿ" is U+0178, outside Latin-1, so adding a fixed distance
    // doesn't reach it.
    EXPECT_EQ(Unicode::ToUpper("@Ada_[z]`{ÿ}~"), "@ADA_[Z]`{Ÿ}~");
    EXPECT_EQ(Unicode::ToLower("@ADA_[Z]`{Ÿ}~"), "@ada_[z]`{ÿ}~");
    // Hangul syllables also come apart when accents are split off, so they have to be put together
    // again.
    EXPECT_EQ(Unicode::RemoveAccents("Éloïse 한국"), "Eloise 한국");
    EXPECT_EQ(Unicode::Compare("ADA", "ada"), 0);
    // By code point "é" would come after "Z"; the order goes by the base letter first.
    EXPECT_EQ(Unicode::Compare("émile", "Zed"), -1);

    Texts names{"Zed", "émile", "adam", "Eva"};
    StableSortBy(names, Unicode::SortKey);
    EXPECT_EQ(names, (Texts{"adam", "émile", "Eva", "Zed"}));
}

/// Clusters of marks, joiners, flags and jamo at the start and the end of a text, and before and after runs of letters
/// of every length, with a carriage return before its line feed.
TEST(UnicodeTest, FindsEachClusterWhereverItStands)
{
    // Every inner list is one text already cut into its clusters. In the first, regional
    // indicators pair up from the left, so the fifth one is left to stand alone. The empty list
    // stands for an empty text, which must give an empty result.
    const std::vector<std::vector<std::u32string_view>> texts = {
        {U"e\u0301", U"a", U"🇫🇷", U"🇯🇵", U"🇫"},
        {U"a", U"b", U"c", U"d", U"e", U"f", U"g", U"h", U"i", U"n\u0303"},
        {U"মো", U"a", U"b", U"c", U"d", U"e", U"f", U"g", U"h", U"ক্ষ",        U"\r\n",
         U"1",  U"2", U"3", U"4", U"5", U"6", U"7", U"8", U"9", U"🐦\u200D🔥"},
        {U"\u0301", U"x", U"\u1112\u1161\u11AB", U"\uD558\u11AB", U"한", U" ", U"ന്\u200Dലാ", U"ല്\u200D"},
        {U"p", U"l", U"a", U"i", U"n", U"\n"},
        // Marks that join whatever stands before them, beside those that a joiner, a virama or a skin tone needs.
        {U"\u05D9\u05B0", U"\u05D4", U"\u05D5\u05B9", U"\u05E0\u05B8", U"\u05EA\u05B8", U"\u05DF"},
        {U"\u0633", U"\u0647\u200C", U"\u0645", U"\u06CC\u0654"},
        {U"\n", U"\u0301", U"\t", U"\u0301", U"a\u0301\u0302"},
        {U"👩🏽\u200D🚀", U"x", U"👍🏿", U"🇫🇷"},
        {U"क़्ष", U"a", U"b", U"c", U"d", U"e", U"f", U"g", U"h", U"i\u0301\u0301"},
        {},
    };
    for (const std::vector<std::u32string_view>& clusters : texts) {
        std::u32string text;
        std::vector<bool> expected;
        for (std::u32string_view cluster : clusters) {
            for (std::size_t index = 0; index < cluster.size(); ++index) {
                expected.push_back(index == 0);
            }
            text += cluster;
        }
        EXPECT_EQ(Unicode::FindClusterStarts(text), expected) << Utf8::Encode(text);
    }
}

/// The clusters as the breaker finds them walking the whole text, which FindClusterStarts walks only in part.
std::vector<bool> WalkWholeText(std::u32string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaker(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // The breaker refers to this string without copying it, so it must live until the walk is
    // over.
    const icu::UnicodeString source =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    breaker->setText(source);
    std::vector<bool> starts;
    // ICU counts in UTF-16 units while the result counts characters. An emoji above U+FFFF moves
    // this on by two, and a plain letter by one.
    int unit = 0;
    for (const char32_t character : text) {
        starts.push_back(breaker->isBoundary(unit));
        unit += U16_LENGTH(character);
    }
    return starts;
}

TEST(UnicodeTest, FindsTheClustersThatTheBreakerFindsInTheWholeText)
{
    for (const char* text : {
             "הָרְצִיפִים נָפְלוּ עִם שַׁחַר, יְהוֹנָתָן",
             "اسکله‌ها سپیده‌دم سقوط کردند. اسکلهٔ غربی را تا رسیدن",
             "ভোরে ডকগুলোর পতন হয়েছে। র‍্যায়ান "
             "ক্ষ্ম্য",
             "പുലർച്ചെ തുറമുഖം വീണു. മോഹന്‍ലാല്‍ "
             "അരുണ്‍",
             "ප්‍රදේශය දක්වා පසු බසින්න ශ්‍රී",
             "भोर होते ही गोदियाँ गिर गईं। क़्ष",
             "ท่าเรือแตกเมื่อรุ่งสาง",
             "👩🏽‍✈️👨🏿‍🚒 🏳️‍🌈🇫🇷🇯🇵🇧 ❤️‍🔥 1️⃣ "
             "🏴󠁧󠁢󠁳󠁣󠁴󠁿",
             "한국어 \u1112\u1161\u11AB e\u0301\r\n\u0301\t\u0302",
         }) {
        const std::u32string characters = Utf8::Decode(text);
        EXPECT_EQ(Unicode::FindClusterStarts(characters), WalkWholeText(characters)) << text;
    }
}

TEST(FormatTextTest, FillsIndexedPlaceholdersOnly)
{
    // "{{" and "}}" write single braces, so "{{{2}}}" becomes "{0.1}". The argument "{0}" is put
    // in as it stands and not filled again, and "{:Name}" has no index, so it stays.
    EXPECT_EQ(FormatText("{1}/{0:D02} {{{2}}} {:Name} {3}", 7, std::string("{0}"), 0.1f, true),
              "{0}/07 {0.1} {:Name} True");
    EXPECT_THROW(FormatText("{1}", 1), FormatError);
}

TEST(EncodingsTest, EncodeAndDecodeAgreeWithKnownValues)
{
    // The last case reaches the "/" of the alphabet: its 24 bits fall into the values 63, 63, 59
    // and 61, written "//79".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE\xFD", "//79"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text + "\n"), bytes);
    }
    // In turn: padding left out, padding too early, a character after padding, and a character
    // outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Z*8="}) {
        EXPECT_THROW(Base64::Decode(text), FormatError) << text;
    }

    EXPECT_EQ(Hex::Encode(Hex::Decode("00fF")), "00ff");
    EXPECT_EQ(Hex::Encode(Hex::Decode("0123456789abcdefFEDCBA9876543210")), "0123456789abcdeffedcba9876543210");
    EXPECT_THROW(Hex::Decode("abc"), FormatError);
    EXPECT_EQ(PercentEncoding::Encode("a é&~"), "a%20%C3%A9%26~");
    // Decoding leaves "+" alone instead of making it a space, and keeps an escape that is
    // malformed or cut short as written.
    EXPECT_EQ(PercentEncoding::Decode("%c3%A9+%zz%2"), "é+%zz%2");
}

TEST(GuidTest, IsFreshAndWellFormed)
{
    const Guid guid = Guid::NewGuid();
    EXPECT_EQ(Hex::Decode(guid.ToDigits()).size(), 16u);
    // The groups have 8, 4, 4, 4 and 12 digits, so index 13 is a hyphen and 14 the version digit.
    // Index 19 opens the fourth group and holds the variant, which is 8, 9, a or b.
    EXPECT_EQ(guid.ToText().substr(13, 2), "-4");
    EXPECT_NE(std::string_view("89ab").find(guid.ToText().at(19)), std::string_view::npos) << guid.ToText();
    EXPECT_NE(guid.ToDigits(), Guid::NewGuid().ToDigits());
}

TEST(Crc32Test, MatchesTheStandardCheckValues)
{
    const auto digits = std::as_bytes(std::span(std::string_view("123456789")));
    EXPECT_EQ(Crc32::Compute("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32::Compute(""), 0u);
    // Compute turns a text into ASCII first, with one "?" for "é" although it takes two bytes;
    // OfBytes sums the bytes as they are.
    EXPECT_EQ(Crc32::Compute("café"), Crc32::Compute("caf?"));
    EXPECT_NE(Crc32::OfBytes("café"), Crc32::Compute("café"));
    EXPECT_EQ(Crc32::Compute(0x82F63B78, Crc32::DefaultSeed, digits), 0xE3069283u);

    Crc32 crc;
    crc.Update(digits);
    // Starting afresh must drop the digits added before, or they would count twice. The empty
    // piece further down must change nothing.
    crc.Initialize();
    crc.Update(digits.first(4));
    crc.Update(Crc32::Bytes());
    crc.Update(digits.subspan(4));
    EXPECT_EQ(crc.Digest(), (std::array<std::uint8_t, 4>{0xCB, 0xF4, 0x39, 0x26}));
}

// The default polynomial takes several bytes a step, and wider steps on longer runs: lengths round a step and pieces
// that split one.
TEST(Crc32Test, LongBytesGiveTheStandardValueInAnyPieces)
{
    std::vector<std::byte> data(100'000);
    for (std::size_t index = 0; index < data.size(); ++index) {
        // The cast keeps the low eight bits: index 7 gives 270, stored as 14. As 37 is odd, the
        // bytes repeat only after 256 of them.
        data[index] = static_cast<std::byte>(index * 37 + 11);
    }
    const std::span<const std::byte> bytes(data);
    const std::vector<std::pair<std::size_t, std::uint32_t>> expected = {
        {7, 0xEF6F3B31},  {8, 0x648BAD8B},    {9, 0x17DC5F9E},    {15, 0x53605EE3},     {16, 0x24E8A988},
        {17, 0xCDFC844A}, {1000, 0xC3905A1D}, {4099, 0x217E69D4}, {100'000, 0xDCBB0F67}};
    for (const auto& [length, value] : expected) {
        EXPECT_EQ(Crc32::Compute(bytes.first(length)), value) << length;
    }

    // A split of 0 makes the first piece empty. The other splits leave the second piece to start
    // at various distances into a step, yet the value stays that of the first 1000 bytes.
    for (std::size_t split = 0; split <= 17; ++split) {
        Crc32 crc;
        crc.Update(bytes.first(split));
        crc.Update(bytes.first(1000).subspan(split));
        EXPECT_EQ(crc.Value(), 0xC3905A1Du) << split;
    }
    Crc32 crc;
    crc.Update(bytes.first(4099));
    crc.Update(bytes.subspan(4099));
    EXPECT_EQ(crc.Value(), 0xDCBB0F67u);
}

} // namespace Base
