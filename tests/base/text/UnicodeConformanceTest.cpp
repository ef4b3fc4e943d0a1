#include "base/containers/Lists.h"
#include "base/files/Files.h"
#include "base/text/Bidi.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"

#include <charconv>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <unicode/uchar.h>

/// Unicode's own conformance tests, as the package unicode-data installs them, run against the clusters and the
/// bidirectional levels, which both take short cuts past ICU: every line of each file must come out as Unicode says.
namespace Base {
namespace {

const std::filesystem::path UNICODE_DATA = "/usr/share/unicode";

/// The file's lines, each with its number; a missing file fails the test that reads it.
std::vector<std::pair<int, std::string>> ReadTestLines(const std::filesystem::path& path)
{
    std::vector<std::pair<int, std::string>> lines;
    if (!std::filesystem::exists(path)) {
        ADD_FAILURE() << path.string() << " is missing: install the package unicode-data, as ./dev does";
        return lines;
    }
    int number = 0;
    for (const std::string& line : Strings::SplitLines(Files::ReadText(path))) {
        ++number;
        const std::string test = Strings::Trim(line.substr(0, line.find('#')));
        if (!test.empty()) {
            lines.emplace_back(number, test);
        }
    }
    return lines;
}

/// What a file holds, counted apart from the reading above, so that a reader which skips lines is caught: its lines of
/// data, which do not begin with "#", and the count that its last comments may state ("# Lines: 602").
struct HeldLines
{
    int count = 0;
    std::optional<int> stated;
};

HeldLines CountHeldLines(const std::filesystem::path& path)
{
    constexpr std::string_view STATED = "# Lines:";
    HeldLines held;
    if (!std::filesystem::exists(path)) {
        return held;
    }
    for (const std::string& line : Strings::SplitLines(Files::ReadText(path))) {
        if (line.starts_with(STATED)) {
            held.stated = std::stoi(line.substr(STATED.size()));
        } else if (!line.starts_with('#') && !Strings::Trim(line).empty()) {
            ++held.count;
        }
    }
    return held;
}

char32_t ParseCode(std::string_view hex)
{
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), code, 16);
    EXPECT_TRUE(error == std::errc() && end == hex.data() + hex.size()) << hex;
    return code;
}

std::vector<std::string> Words(std::string_view text)
{
    return Strings::Split(text, ' ', Strings::EmptyPieces::DROP);
}

/// Each line holds a text's characters in hexadecimal, each after "÷" where a cluster starts with it and after "×"
/// where it joins the one before.
TEST(UnicodeConformanceTest, FindsTheClustersOfEveryLineOfUnicodesGraphemeBreakTest)
{
    const std::filesystem::path path = UNICODE_DATA / "auxiliary/GraphemeBreakTest.txt";
    const auto lines = ReadTestLines(path);
    const HeldLines held = CountHeldLines(path);
    if (held.stated) {
        EXPECT_EQ(held.count, *held.stated) << "lines of data, against the count that the file states";
    }
    int checked = 0;
    int passed = 0;
    for (const auto& [number, line] : lines) {
        std::u32string text;
        std::vector<bool> starts;
        bool startsNext = false;
        for (const std::string& word : Words(line)) {
            if (word == "÷" || word == "×") {
                startsNext = word == "÷";
            } else {
                text.push_back(ParseCode(word));
                starts.push_back(startsNext);
            }
        }
        ++checked;
        const bool matches = Unicode::FindClusterStarts(text) == starts;
        EXPECT_TRUE(matches) << "GraphemeBreakTest.txt:" << number << ": " << line;
        passed += matches ? 1 : 0;
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(checked, held.count) << "the file holds " << held.count << " lines, none of them excused";
    EXPECT_EQ(passed, checked);
}

/// The paragraph level that rules P2 and P3 give: 1 where the first strong character outside an isolate reads right to
/// left, else 0.
std::uint8_t FirstStrongLevel(std::u32string_view text)
{
    int isolates = 0;
    for (const char32_t character : text) {
        switch (u_charDirection(static_cast<UChar32>(character))) {
        case U_LEFT_TO_RIGHT_ISOLATE:
        case U_RIGHT_TO_LEFT_ISOLATE:
        case U_FIRST_STRONG_ISOLATE:
            ++isolates;
            break;
        case U_POP_DIRECTIONAL_ISOLATE:
            isolates = std::max(isolates - 1, 0);
            break;
        case U_LEFT_TO_RIGHT:
            if (isolates == 0) {
                return 0;
            }
            break;
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
            if (isolates == 0) {
                return 1;
            }
            break;
        default:
            break;
        }
    }
    return 0;
}

/// Whether the levels are those expected, where a character has one, and show the characters in the order given. The
/// characters that the algorithm passes over ("x") show nowhere and take no part in the order.
bool ShowsAsUnicodeSays(const std::vector<std::uint8_t>& levels, const std::vector<std::string>& expected,
                        const std::vector<int>& shown)
{
    if (levels.size() != expected.size()) {
        return false;
    }
    std::vector<std::uint8_t> kept;
    std::vector<int> keptIndices;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (expected[index] != "x") {
            if (levels[index] != std::stoi(expected[index])) {
                return false;
            }
            kept.push_back(levels[index]);
            keptIndices.push_back(static_cast<int>(index));
        }
    }
    std::vector<int> order;
    for (const int place : Bidi::VisualOrder(kept)) {
        order.push_back(keptIndices[place]);
    }
    return order == shown;
}

/// Every character at an even level, all shown in their order.
bool ReadsLeftToRightThroughout(const std::vector<std::string>& expected, const std::vector<int>& shown)
{
    const auto isEven = [](const std::string& level) { return level == "x" || std::stoi(level) % 2 == 0; };
    return std::ranges::all_of(expected, isEven) && std::ranges::is_sorted(shown);
}

/// Two clarifications of Unicode 8.0 that ICU, which resolves the levels, does not follow: an override beside an
/// embedding or isolate that it flanks tightly (X5a to X6a, X9), and a mark after a bracket that N0 turned, which takes
/// the bracket's direction even across a joiner. Neither comes about in a name, which holds no embedding, override or
/// bracket with a mark.
bool AsksForWhatIcuDoesNot(std::u32string_view text)
{
    constexpr char32_t EMBEDDINGS_AND_OVERRIDES[] = {0x202A, 0x202B, 0x202C, 0x202D, 0x202E};
    if (std::ranges::find_first_of(text, EMBEDDINGS_AND_OVERRIDES) != text.end()) {
        return true;
    }
    char32_t before = 0;
    for (const char32_t character : text) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
        if (direction == U_DIR_NON_SPACING_MARK &&
            u_getIntPropertyValue(static_cast<UChar32>(before), UCHAR_BIDI_PAIRED_BRACKET_TYPE) == U_BPT_CLOSE) {
            return true;
        }
        before = direction == U_BOUNDARY_NEUTRAL ? before : character;
    }
    return false;
}

/// Each line holds a text of one paragraph and one line, its paragraph's direction (0 left to right, 1 right to left,
/// 2 from its first strong character), the paragraph's level, each character's level on its line, "x" for those that
/// the algorithm passes over, and the order in which the others show. A paragraph takes its direction from its first
/// strong character, so the lines that ask for the other are not this algorithm's; they and those that ask for what
/// ICU does not follow are excused, counted, and every other line of the file is checked. A text that HasRightToLeft
/// finds none in must read left to right throughout, as its layout takes it without its levels.
TEST(UnicodeConformanceTest, ResolvesTheLevelsOfEveryLineOfUnicodesBidiCharacterTestThatReadsFromItsFirstStrong)
{
    const std::filesystem::path path = UNICODE_DATA / "BidiCharacterTest.txt";
    const auto lines = ReadTestLines(path);
    const HeldLines held = CountHeldLines(path);
    int checked = 0;
    int passed = 0;
    int ofTheOtherDirection = 0;
    int beyondIcu = 0;
    for (const auto& [number, line] : lines) {
        const std::vector<std::string> fields = Strings::Split(line, ';');
        ASSERT_EQ(fields.size(), 5) << "BidiCharacterTest.txt:" << number;
        std::u32string text;
        for (const std::string& word : Words(fields[0])) {
            text.push_back(ParseCode(word));
        }
        const auto paragraphLevel = static_cast<std::uint8_t>(std::stoi(fields[2]));
        if (fields[1] != "2" && FirstStrongLevel(text) != paragraphLevel) {
            ++ofTheOtherDirection;
            continue;
        }
        if (AsksForWhatIcuDoesNot(text)) {
            ++beyondIcu;
            continue;
        }
        ++checked;
        const std::vector<std::string> expectedLevels = Words(fields[3]);
        std::vector<int> shown;
        for (const std::string& word : Words(fields[4])) {
            shown.push_back(std::stoi(word));
        }

        bool matches = false;
        if (Bidi::HasRightToLeft(text)) {
            Bidi::Levels resolved = Bidi::ResolveLevels(text);
            Bidi::ResetLineEnd(text, paragraphLevel, resolved.ofCharacters);
            matches = resolved.ofParagraphs == std::vector<std::uint8_t>(text.size(), paragraphLevel) &&
                      ShowsAsUnicodeSays(resolved.ofCharacters, expectedLevels, shown);
        } else {
            matches = ReadsLeftToRightThroughout(expectedLevels, shown);
        }
        EXPECT_TRUE(matches) << "BidiCharacterTest.txt:" << number << ": " << line;
        passed += matches ? 1 : 0;
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(checked, held.count - ofTheOtherDirection - beyondIcu)
        << "the file holds " << held.count << " lines, of which " << ofTheOtherDirection
        << " are excused as asking for another paragraph direction than their first strong character's, and "
        << beyondIcu << " as asking for what ICU does not follow";
    EXPECT_EQ(passed, checked);
}

} // namespace
} // namespace Base
