#include "base/text/Unicode.h"

#include "base/Error.h"
#include "base/text/Strings.h"
#include "base/text/Utf8.h"
#include "base/text/VariationSequences.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/uscript.h>
#include <unicode/usetiter.h>
#include <unicode/uspoof.h>
#include <unicode/uversion.h>
#include <utility>
#include <vector>

namespace Base::Unicode {
namespace {

void Check(UErrorCode status)
{
    if (U_FAILURE(status)) {
        throw InvalidOperationError(std::string("Unicode data is unavailable: ") + u_errorName(status));
    }
}

/// The case of an ASCII character is that of the tables, without their look-up: the game's keys and most of its texts
/// are ASCII.
char AsciiUpper(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

char AsciiLower(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

/// The length of the run of ASCII characters that begins the text.
std::size_t AsciiRun(std::string_view text)
{
    const auto end = std::ranges::find_if(text, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    return static_cast<std::size_t>(end - text.begin());
}

std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32), char (*mapAscii)(char))
{
    std::string mapped;
    mapped.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        // A run of ASCII is copied whole and then changed where it lies.
        if (const std::size_t run = AsciiRun(text.substr(offset)); run > 0) {
            const std::size_t start = mapped.size();
            mapped.append(text, offset, run);
            std::ranges::transform(mapped.begin() + static_cast<std::ptrdiff_t>(start), mapped.end(),
                                   mapped.begin() + static_cast<std::ptrdiff_t>(start), mapAscii);
            offset += run;
        } else {
            Utf8::Append(mapped, map(Utf8::Next(text, offset)));
        }
    }
    return mapped;
}

std::unique_ptr<const icu::Collator> CreateCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    Check(status);
    collator->setStrength(icu::Collator::SECONDARY);
    return collator;
}

const icu::Collator& Collation()
{
    static const auto COLLATOR = CreateCollator();
    return *COLLATOR;
}

std::unique_ptr<icu::BreakIterator> CreateLineBreaker()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaker(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    Check(status);
    return breaker;
}

/// The joiners that a script needs, as the contextual rules of internationalised domain names let them through.
constexpr char32_t ZERO_WIDTH_NON_JOINER = 0x200C;
constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;
constexpr uint8_t VIRAMA_COMBINING_CLASS = 9;

constexpr char32_t BRAILLE_PATTERN_BLANK = 0x2800;
constexpr char32_t EMOJI_PRESENTATION_SELECTOR = 0xFE0F;
constexpr char32_t FIRST_IDEOGRAPHIC_SELECTOR = 0xE0100;
constexpr char32_t LAST_IDEOGRAPHIC_SELECTOR = 0xE01EF;
constexpr char32_t FIRST_TAG = 0xE0020;
constexpr char32_t CANCEL_TAG = 0xE007F;

/// The version of the rules by which ConfusableSkeleton prepares a name for ICU and reads its table: blanks folded,
/// variation selectors and the joiners that join nothing dropped, width forms unwidened, the table's mapping taken to
/// its end.
constexpr int SKELETON_RULES = 3;

bool IsVariationSelector(char32_t character)
{
    return u_hasBinaryProperty(character, UCHAR_VARIATION_SELECTOR);
}

bool IsTag(char32_t character)
{
    return character >= FIRST_TAG && character <= CANCEL_TAG;
}

UJoiningType JoiningType(char32_t character)
{
    return static_cast<UJoiningType>(u_getIntPropertyValue(character, UCHAR_JOINING_TYPE));
}

/// Whether a letter that joins on the side that faces the non-joiner at `index` lies that way, past any marks that
/// join through (`step` is -1 to look back, 1 to look ahead).
bool JoinsFacing(const std::u32string& characters, std::size_t index, std::ptrdiff_t step, UJoiningType sideJoining)
{
    for (auto at = static_cast<std::ptrdiff_t>(index) + step; at >= 0 && at < std::ssize(characters); at += step) {
        const UJoiningType type = JoiningType(characters[static_cast<std::size_t>(at)]);
        if (type != U_JT_TRANSPARENT) {
            return type == sideJoining || type == U_JT_DUAL_JOINING;
        }
    }
    return false;
}

/// A joiner after a virama acts only on a letter of the virama's script that follows it: at the end of a name, or
/// before a space or another script, it changes nothing that shows.
bool JoinsALetterOfItsScript(const std::u32string& characters, std::size_t index)
{
    if (index + 1 >= characters.size()) {
        return false;
    }
    const char32_t next = characters[index + 1];
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(characters[index - 1], &status);
    return U_SUCCESS(status) && u_isalpha(next) && uscript_hasScript(next, script);
}

bool IsPictograph(char32_t character)
{
    return u_hasBinaryProperty(character, UCHAR_EXTENDED_PICTOGRAPHIC);
}

/// Whether the character changes the emoji before it: its emoji presentation or a skin tone.
bool ChangesTheEmoji(char32_t character)
{
    return character == EMOJI_PRESENTATION_SELECTOR || u_hasBinaryProperty(character, UCHAR_EMOJI_MODIFIER);
}

/// Where the emoji that begins with the pictograph at `index` ends, past its skin tone or its emoji presentation.
std::size_t EndOfEmoji(const std::u32string& characters, std::size_t index)
{
    std::size_t at = index + 1;
    while (at < characters.size() && ChangesTheEmoji(characters[at])) {
        ++at;
    }
    return at;
}

/// Emoji that joiners put side by side, each as the range of the name's characters that it takes.
using JoinedEmoji = std::vector<std::pair<std::size_t, std::size_t>>;

/// The emoji from the pictograph at `index` on, as long as a joiner and another pictograph follow each.
JoinedEmoji JoinedEmojiFrom(const std::u32string& characters, std::size_t index)
{
    JoinedEmoji emoji;
    for (std::size_t start = index; start < characters.size() && IsPictograph(characters[start]);) {
        const std::size_t end = EndOfEmoji(characters, start);
        emoji.emplace_back(start, end);
        if (end == characters.size() || characters[end] != ZERO_WIDTH_JOINER) {
            break;
        }
        start = end + 1;
    }
    return emoji;
}

/// A text without its emoji presentation selectors, which the emoji made of pictographs are known by here.
std::u32string WithoutEmojiPresentation(std::u32string_view characters)
{
    std::u32string text;
    std::ranges::copy_if(characters, std::back_inserter(text),
                         [](char32_t character) { return character != EMOJI_PRESENTATION_SELECTOR; });
    return text;
}

/// The emoji that Unicode lists as made of pictographs joined (the astronaut, the rainbow flag, a family), which show
/// as one. They are kept without their emoji presentation selectors: a renderer joins the pictographs with or without
/// them.
struct EmojiZwjSequences
{
    std::vector<std::u32string> sorted;
    /// The most emoji that one of them joins; 1, an emoji alone, while none is listed.
    std::size_t mostJoined = 1;
};

EmojiZwjSequences ListEmojiZwjSequences()
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeSet listed;
    listed.applyIntPropertyValue(UCHAR_RGI_EMOJI_ZWJ_SEQUENCE, 1, status);
    Check(status);
    EmojiZwjSequences sequences;
    for (icu::UnicodeSetIterator sequence(listed); sequence.next();) {
        const icu::UnicodeString& text = sequence.getString();
        std::u32string characters;
        for (int32_t unit = 0; unit < text.length(); unit = text.moveIndex32(unit, 1)) {
            characters += static_cast<char32_t>(text.char32At(unit));
        }
        const auto joiners = static_cast<std::size_t>(std::ranges::count(characters, ZERO_WIDTH_JOINER));
        sequences.mostJoined = std::max(sequences.mostJoined, joiners + 1);
        sequences.sorted.push_back(WithoutEmojiPresentation(characters));
    }
    std::ranges::sort(sequences.sorted);
    return sequences;
}

const EmojiZwjSequences& ListedEmojiZwjSequences()
{
    static const EmojiZwjSequences SEQUENCES = ListEmojiZwjSequences();
    return SEQUENCES;
}

/// The last of `emoji` that makes one listed emoji with those from `first`; `first` itself when none does.
std::size_t EndOfLongestSequence(const std::u32string& characters, const JoinedEmoji& emoji, std::size_t first)
{
    const EmojiZwjSequences& listed = ListedEmojiZwjSequences();
    const std::size_t start = emoji[first].first;
    for (std::size_t last = std::min(emoji.size(), first + listed.mostJoined) - 1; last > first; --last) {
        const std::u32string_view joined = std::u32string_view(characters).substr(start, emoji[last].second - start);
        if (std::ranges::binary_search(listed.sorted, WithoutEmojiPresentation(joined))) {
            return last;
        }
    }
    return first;
}

/// For each character of the name, whether it is a joiner that joins pictographs into one emoji. Joined emoji are
/// read as a renderer reads them, from the first, each time taking the longest that makes a listed emoji; a joiner
/// left between two of those shows them side by side, as they show without it.
std::vector<bool> FindEmojiJoiners(const std::u32string& characters)
{
    std::vector<bool> joins(characters.size(), false);
    for (std::size_t index = 0; index < characters.size();) {
        const JoinedEmoji emoji = JoinedEmojiFrom(characters, index);
        if (emoji.empty()) {
            ++index;
            continue;
        }
        for (std::size_t first = 0; first < emoji.size();) {
            const std::size_t last = EndOfLongestSequence(characters, emoji, first);
            for (std::size_t joined = first; joined < last; ++joined) {
                joins[emoji[joined].second] = true;
            }
            first = last + 1;
        }
        index = emoji.back().second;
    }
    return joins;
}

/// Whether the joiner at `index` does what it is there for. `emojiJoiners` is FindEmojiJoiners of the characters.
bool IsJoinerInItsPlace(const std::u32string& characters, std::size_t index, const std::vector<bool>& emojiJoiners)
{
    const char32_t character = characters[index];
    if (index > 0 && u_getCombiningClass(characters[index - 1]) == VIRAMA_COMBINING_CLASS) {
        return JoinsALetterOfItsScript(characters, index);
    }
    if (character == ZERO_WIDTH_JOINER) {
        // An emoji such as the astronaut is two pictographs joined, which shows as one; two that make no emoji show
        // as they would without the joiner.
        return emojiJoiners[index];
    }
    return JoinsFacing(characters, index, -1, U_JT_LEFT_JOINING) &&
           JoinsFacing(characters, index, 1, U_JT_RIGHT_JOINING);
}

bool IsJoiner(char32_t character)
{
    return character == ZERO_WIDTH_JOINER || character == ZERO_WIDTH_NON_JOINER;
}

std::vector<VariationSequence> SortSequences()
{
    const std::span<const VariationSequence> listed = StandardisedVariationSequences();
    std::vector<VariationSequence> sequences(listed.begin(), listed.end());
    std::ranges::sort(sequences, {},
                      [](const VariationSequence& sequence) { return std::pair(sequence.base, sequence.selector); });
    return sequences;
}

bool HasVariation(char32_t base, char32_t selector)
{
    // Ideographic variation sequences are registered by the thousand and change apart from Unicode's versions; a
    // unified ideograph is what they all vary.
    if (selector >= FIRST_IDEOGRAPHIC_SELECTOR && selector <= LAST_IDEOGRAPHIC_SELECTOR) {
        return u_hasBinaryProperty(base, UCHAR_UNIFIED_IDEOGRAPH);
    }
    static const std::vector<VariationSequence> SEQUENCES = SortSequences();
    const auto key = [](const VariationSequence& sequence) { return std::pair(sequence.base, sequence.selector); };
    return std::ranges::binary_search(SEQUENCES, std::pair(base, selector), {}, key);
}

/// The character past the run of tags that begins at `index`.
std::size_t EndOfTags(const std::u32string& characters, std::size_t index)
{
    while (index < characters.size() && IsTag(characters[index])) {
        ++index;
    }
    return index;
}

/// Whether the tags from `first` up to `end` close an emoji's tag sequence with the base before them, one that ICU
/// knows.
bool IsEmojiTagSequence(const std::u32string& characters, std::size_t first, std::size_t end)
{
    if (first == 0 || characters[end - 1] != CANCEL_TAG) {
        return false;
    }
    const std::u32string_view sequence(characters.data() + first - 1, end - first + 1);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(sequence.data()),
                                                                  static_cast<int32_t>(sequence.size()));
    return u_stringHasBinaryProperty(text.getBuffer(), text.length(), UCHAR_RGI_EMOJI_TAG_SEQUENCE);
}

std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> CreateSpoofChecker()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker(uspoof_open(&status), uspoof_close);
    Check(status);
    return checker;
}

/// Read-only once made, which lets every thread ask it for skeletons.
const USpoofChecker& SpoofChecker()
{
    static const auto CHECKER = CreateSpoofChecker();
    return *CHECKER;
}

/// The text with each character replaced as ICU's table of confusable characters says.
std::string MapConfusables(const std::string& text)
{
    if (text.empty()) {
        // ICU refuses a buffer of no room, which an empty skeleton would be.
        return text;
    }
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uspoof_getSkeletonUTF8(&SpoofChecker(), 0, text.c_str(), static_cast<int32_t>(text.size()),
                                                  nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR) {
        Check(status);
    }
    std::string skeleton(static_cast<std::size_t>(length), '\0');
    status = U_ZERO_ERROR;
    uspoof_getSkeletonUTF8(&SpoofChecker(), 0, text.c_str(), static_cast<int32_t>(text.size()), skeleton.data(), length,
                           &status);
    Check(status);
    return skeleton;
}

/// A fullwidth or halfwidth form, such as the Latin letters of Chinese and Japanese text or the narrow kana, is its
/// character drawn wider or narrower. ICU's table maps a few of them, and those keep its mapping; the rest would count
/// as characters of their own, so they are written as the character that they widen or narrow.
void AppendUnwidened(std::string& text, char32_t character)
{
    const auto type = static_cast<UDecompositionType>(u_getIntPropertyValue(character, UCHAR_DECOMPOSITION_TYPE));
    if (type != U_DT_WIDE && type != U_DT_NARROW) {
        Utf8::Append(text, character);
        return;
    }
    std::string written;
    Utf8::Append(written, character);
    if (MapConfusables(written) != written) {
        text += written;
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* compatibility = icu::Normalizer2::getNFKCInstance(status);
    Check(status);
    icu::UnicodeString plain;
    compatibility->getRawDecomposition(character, plain);
    plain.toUTF8String(text);
}

/// The name as its skeleton is worked out: blanks folded into single spaces between words, variation selectors and
/// the joiners that join nothing dropped (IsJoinerInItsPlace), width forms unwidened.
std::string FoldForSkeleton(std::string_view name)
{
    const std::u32string characters = Utf8::Decode(name);
    const std::vector<bool> emojiJoiners = FindEmojiJoiners(characters);
    std::string folded;
    bool isAfterBlank = false;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const char32_t character = characters[index];
        if (IsBlank(character)) {
            isAfterBlank = true;
            continue;
        }
        const bool isOutOfPlace = IsJoiner(character) && !IsJoinerInItsPlace(characters, index, emojiJoiners);
        if (IsVariationSelector(character) || isOutOfPlace) {
            continue;
        }
        if (isAfterBlank && !folded.empty()) {
            folded += ' ';
        }
        isAfterBlank = false;
        AppendUnwidened(folded, character);
    }
    return folded;
}

} // namespace

bool IsLetter(char32_t character)
{
    return u_isalpha(character);
}

bool IsDigit(char32_t character)
{
    return u_isdigit(character);
}

bool IsLetterOrDigit(char32_t character)
{
    return u_isalnum(character);
}

bool IsWhiteSpace(char32_t character)
{
    return u_isUWhiteSpace(character);
}

bool IsBlank(char32_t character)
{
    return u_isUWhiteSpace(character) || character == BRAILLE_PATTERN_BLANK;
}

std::string TrimBlanks(std::string_view text)
{
    std::size_t start = text.size();
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t at = offset;
        if (!IsBlank(Utf8::Next(text, offset))) {
            start = std::min(start, at);
            end = offset;
        }
    }
    return start < end ? std::string(text.substr(start, end - start)) : std::string();
}

bool IsHiddenInName(char32_t character)
{
    const auto category = static_cast<UCharCategory>(u_charType(character));
    return u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || category == U_LINE_SEPARATOR ||
           category == U_PARAGRAPH_SEPARATOR;
}

bool ShowsEveryCharacter(std::string_view name)
{
    const std::u32string characters = Utf8::Decode(name);
    const std::vector<bool> emojiJoiners = FindEmojiJoiners(characters);
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const char32_t character = characters[index];
        if (!IsHiddenInName(character)) {
            continue;
        }
        if (IsTag(character)) {
            // The run of tags is judged whole, once.
            const std::size_t end = EndOfTags(characters, index);
            if (!IsEmojiTagSequence(characters, index, end)) {
                return false;
            }
            index = end - 1;
            continue;
        }
        const bool isInItsPlace = IsVariationSelector(character)
                                      ? index > 0 && HasVariation(characters[index - 1], character)
                                      : IsJoiner(character) && IsJoinerInItsPlace(characters, index, emojiJoiners);
        if (!isInItsPlace) {
            return false;
        }
    }
    return true;
}

std::string ConfusableSkeleton(std::string_view name)
{
    // ICU's table maps a few characters to some that it maps again: the titlecase "ǅ" to "D", "z" and a caron, where
    // the caron of a "ž" becomes a breve. Mapped until it stands, a name has the skeleton of its skeleton.
    std::string skeleton = FoldForSkeleton(name);
    for (std::string previous; skeleton != previous;) {
        previous = std::exchange(skeleton, MapConfusables(skeleton));
    }
    return skeleton;
}

std::string ConfusableSkeletonVersion()
{
    UVersionInfo icu;
    u_getVersion(icu);
    char icuVersion[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(icu, icuVersion);
    return fmt::format("{} ICU {}", SKELETON_RULES, icuVersion);
}

bool IsUpper(char32_t character)
{
    return u_isupper(character);
}

std::string ToUpper(std::string_view text)
{
    return MapCharacters(text, u_toupper, AsciiUpper);
}

std::string ToLower(std::string_view text)
{
    return MapCharacters(text, u_tolower, AsciiLower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a == b || ToUpper(a) == ToUpper(b);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part)
{
    return Strings::Contains(ToUpper(text), ToUpper(part));
}

std::string RemoveAccents(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposer = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* composer = icu::Normalizer2::getNFCInstance(status);
    Check(status);

    const icu::UnicodeString decomposed = decomposer->normalize(icu::UnicodeString::fromUTF8(text), status);
    icu::UnicodeString bare;
    for (int index = 0; index < decomposed.length(); index = decomposed.moveIndex32(index, 1)) {
        if (const UChar32 character = decomposed.char32At(index); u_charType(character) != U_NON_SPACING_MARK) {
            bare.append(character);
        }
    }

    // Composing again restores what fell apart without having an accent, such as Korean syllables.
    std::string result;
    composer->normalize(bare, status).toUTF8String(result);
    Check(status);
    return result;
}

int Compare(std::string_view a, std::string_view b)
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order = Collation().compareUTF8(a, b, status);
    Check(status);
    return order;
}

std::vector<bool> FindLineStarts(std::u32string_view text)
{
    // A breaker holds the text it walks, so each thread keeps its own, and the text with it.
    thread_local const std::unique_ptr<icu::BreakIterator> BREAKER = CreateLineBreaker();
    thread_local icu::UnicodeString source;
    source =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    BREAKER->setText(source);

    std::vector<bool> starts(text.size(), false);
    std::size_t character = 0;
    int unit = 0;
    for (int boundary = BREAKER->next(); boundary != icu::BreakIterator::DONE; boundary = BREAKER->next()) {
        while (unit < boundary && character < text.size()) {
            unit += U16_LENGTH(text[character]);
            ++character;
        }
        if (character < text.size()) {
            starts[character] = true;
        }
    }
    return starts;
}

bool IsNonStarter(char32_t character)
{
    switch (u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK)) {
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_EXCLAMATION:
    case U_LB_INFIX_NUMERIC:
    case U_LB_NONSTARTER:
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
        return true;
    default:
        return false;
    }
}

bool IsIdeographic(char32_t character)
{
    const int lineBreak = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK);
    return lineBreak == U_LB_IDEOGRAPHIC || lineBreak == U_LB_CONDITIONAL_JAPANESE_STARTER;
}

std::string SortKey(std::string_view text)
{
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(text);
    const int size = Collation().getSortKey(source, nullptr, 0);
    std::string key(size, '\0');
    Collation().getSortKey(source, reinterpret_cast<std::uint8_t*>(key.data()), size);
    return key;
}

} // namespace Base::Unicode
