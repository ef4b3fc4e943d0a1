#include "base/text/Unicode.h"

#include "base/Error.h"
#include "base/text/Strings.h"
#include "base/text/Utf8.h"
#include "base/text/VariationSequences.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utf16.h>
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

std::unique_ptr<icu::BreakIterator> CreateClusterBreaker()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaker(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    Check(status);
    return breaker;
}

/// Marks which of the characters of `text` from `first` up to `end`, past the first, the breaker finds a boundary
/// before. A breaker holds the text it walks, so each thread keeps its own, and the text with it in `source`.
void FindBoundaries(icu::BreakIterator& breaker, icu::UnicodeString& source, std::u32string_view text,
                    std::size_t first, std::size_t end, std::vector<bool>& starts)
{
    if (first == end) {
        return;
    }
    // Written in place, since the breaker is set on many short stretches of a text.
    UChar* units = source.getBuffer(static_cast<int32_t>(2 * (end - first)));
    int32_t length = 0;
    for (std::size_t character = first; character < end; ++character) {
        U16_APPEND_UNSAFE(units, length, static_cast<UChar32>(text[character]));
    }
    source.releaseBuffer(length);
    breaker.setText(source);

    int boundary = breaker.next();
    int unit = U16_LENGTH(text[first]);
    for (std::size_t character = first + 1; character < end; ++character) {
        while (boundary != icu::BreakIterator::DONE && boundary < unit) {
            boundary = breaker.next();
        }
        starts[character] = boundary == unit;
        unit += U16_LENGTH(text[character]);
    }
}

/// Whether a cluster ends for certain between the character and any other such character beside it: every rule of
/// Unicode's grapheme clusters that keeps two characters together needs one of another class, a carriage return before
/// a line feed (GB3), a Hangul jamo (GB6 to GB8), a mark or a joiner after (GB9, GB9a), a prepended character before
/// (GB9b), a joiner between two pictographs (GB11) or a regional indicator beside another (GB12, GB13). Between two of
/// these only a control's rules (GB4, GB5) or the default (GB999) apply, and both break. Letters, blanks, controls,
/// pictographs and Hangul's syllables alone are of these, and so is everything before the first combining mark but the
/// return.
bool StandsAlone(char32_t character)
{
    constexpr char32_t FIRST_COMBINING_MARK = 0x0300;
    if (character < FIRST_COMBINING_MARK) {
        return character != U'\r';
    }
    const auto breaking = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_GRAPHEME_CLUSTER_BREAK);
    return breaking == U_GCB_OTHER || breaking == U_GCB_CONTROL || breaking == U_GCB_LF || breaking == U_GCB_LV ||
           breaking == U_GCB_LVT;
}

/// The joiners, which a script or an emoji needs in a few places (IsJoinerInItsPlace).
constexpr char32_t ZERO_WIDTH_NON_JOINER = 0x200C;
constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;
constexpr uint8_t VIRAMA_COMBINING_CLASS = 9;

/// Whether the character joins the cluster before it whatever that cluster is, but for a control, and lets a cluster
/// end after it as any letter does: an accent, a point, a vowel sign or the non-joiner (GB9, GB9a). A virama may join
/// the letters on its either side, and the joiner two emoji (GB11), so neither is of these.
bool ExtendsAnyCluster(char32_t character)
{
    const auto breaking = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_GRAPHEME_CLUSTER_BREAK);
    const bool extends = breaking == U_GCB_EXTEND || breaking == U_GCB_SPACING_MARK;
    return extends && u_getCombiningClass(static_cast<UChar32>(character)) != VIRAMA_COMBINING_CLASS;
}

bool IsControl(char32_t character)
{
    const auto breaking = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_GRAPHEME_CLUSTER_BREAK);
    return breaking == U_GCB_CONTROL || breaking == U_GCB_CR || breaking == U_GCB_LF;
}

constexpr char32_t BRAILLE_PATTERN_BLANK = 0x2800;
constexpr char32_t EMOJI_PRESENTATION_SELECTOR = 0xFE0F;
constexpr char32_t FIRST_IDEOGRAPHIC_SELECTOR = 0xE0100;
constexpr char32_t LAST_IDEOGRAPHIC_SELECTOR = 0xE01EF;
constexpr char32_t FIRST_TAG = 0xE0020;
constexpr char32_t CANCEL_TAG = 0xE007F;

/// The version of the rules by which ConfusableSkeleton prepares a name for ICU and reads its table: blanks folded,
/// variation selectors and joiners dropped, width forms unwidened, the table's mapping taken to its end.
constexpr int SKELETON_RULES = 4;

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
bool JoinsFacing(std::u32string_view characters, std::size_t index, std::ptrdiff_t step, UJoiningType sideJoining)
{
    for (auto at = static_cast<std::ptrdiff_t>(index) + step; at >= 0 && at < std::ssize(characters); at += step) {
        const UJoiningType type = JoiningType(characters[static_cast<std::size_t>(at)]);
        if (type != U_JT_TRANSPARENT) {
            return type == sideJoining || type == U_JT_DUAL_JOINING;
        }
    }
    return false;
}

bool IsVirama(char32_t character)
{
    return u_getCombiningClass(character) == VIRAMA_COMBINING_CLASS;
}

/// Whether the character is a letter of the script.
bool IsLetterOf(char32_t character, UScriptCode script)
{
    return u_isalpha(character) && uscript_hasScript(character, script);
}

UScriptCode ScriptOf(char32_t character)
{
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(character, &status);
    return U_SUCCESS(status) ? script : USCRIPT_INVALID_CODE;
}

/// Whether a word ends before `index`: the name does, or what follows is no letter, digit or mark, such as a blank
/// or a comma.
bool IsEndOfWord(std::u32string_view characters, std::size_t index)
{
    if (index == characters.size()) {
        return true;
    }
    const char32_t next = characters[index];
    return !u_isalnum(next) && !IsCombiningMark(next);
}

/// A joiner after a virama acts on the consonant before the virama. Before a letter of the virama's script it joins
/// the two consonants or keeps them apart; the joiner alone, at the end of a word, gives the consonant its dead form,
/// Malayalam's chillu. Before another script a joiner changes nothing that shows, nor does a non-joiner at the end of
/// a word, where the virama shows anyway.
bool JoinsAfterAVirama(std::u32string_view characters, std::size_t index)
{
    if (IsEndOfWord(characters, index + 1)) {
        return characters[index] == ZERO_WIDTH_JOINER;
    }
    return IsLetterOf(characters[index + 1], ScriptOf(characters[index - 1]));
}

/// A joiner between a consonant and the virama after it, before another consonant of their script, picks the form
/// that the two take together: Bengali's RA with a ya-phala, as in "Rachel", rather than the reph that RA makes
/// without it.
bool JoinsBeforeAVirama(std::u32string_view characters, std::size_t index)
{
    if (characters[index] != ZERO_WIDTH_JOINER || index + 2 >= characters.size() || !IsVirama(characters[index + 1])) {
        return false;
    }
    const UScriptCode script = ScriptOf(characters[index + 1]);
    const char32_t before = characters[index - 1];
    // The consonant may carry a nukta, a mark of its script.
    const bool isOfTheScript = uscript_hasScript(before, script) && !IsVirama(before);
    return isOfTheScript && IsLetterOf(characters[index + 2], script);
}

/// Whether the character belongs to the emoji before it: its emoji presentation, a skin tone or a tag of its flag.
bool ChangesTheEmoji(char32_t character)
{
    return character == EMOJI_PRESENTATION_SELECTOR || u_hasBinaryProperty(character, UCHAR_EMOJI_MODIFIER) ||
           IsTag(character);
}

/// Whether an emoji ends just before `index`: a pictograph, and what changes it.
bool IsAfterAnEmoji(std::u32string_view characters, std::size_t index)
{
    std::size_t at = index;
    while (at > 0 && ChangesTheEmoji(characters[at - 1])) {
        --at;
    }
    return at > 0 && IsPictograph(characters[at - 1]);
}

/// A joiner between two emoji asks that they show as one: the astronaut is a woman and a rocket, the phoenix a bird
/// and a fire. Which of them a font draws as one changes with each year's emoji and with the device, so every
/// pictograph after an emoji may be joined to it; one that a font does not join shows beside it, as without the
/// joiner (ConfusableSkeleton).
bool JoinsEmoji(std::u32string_view characters, std::size_t index)
{
    const bool isBeforeAPictograph = index + 1 < characters.size() && IsPictograph(characters[index + 1]);
    return characters[index] == ZERO_WIDTH_JOINER && isBeforeAPictograph && IsAfterAnEmoji(characters, index);
}

/// Whether the non-joiner at `index` lies between two letters that join across it, past any marks that join through.
bool KeepsJoiningLettersApart(std::u32string_view characters, std::size_t index)
{
    return characters[index] == ZERO_WIDTH_NON_JOINER && JoinsFacing(characters, index, -1, U_JT_LEFT_JOINING) &&
           JoinsFacing(characters, index, 1, U_JT_RIGHT_JOINING);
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
/// joiners dropped, width forms unwidened.
std::string FoldForSkeleton(std::string_view name)
{
    const std::u32string characters = Utf8::Decode(name);
    std::string folded;
    bool isAfterBlank = false;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const char32_t character = characters[index];
        if (IsBlank(character)) {
            isAfterBlank = true;
            continue;
        }
        if (IsVariationSelector(character) || IsJoiner(character)) {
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

bool IsPictograph(char32_t character)
{
    return u_hasBinaryProperty(character, UCHAR_EXTENDED_PICTOGRAPHIC);
}

bool HasEmojiPresentation(char32_t character)
{
    return u_hasBinaryProperty(character, UCHAR_EMOJI_PRESENTATION);
}

bool IsEmojiPresentationSelector(char32_t character)
{
    return character == EMOJI_PRESENTATION_SELECTOR;
}

bool IsJoiner(char32_t character)
{
    return character == ZERO_WIDTH_JOINER || character == ZERO_WIDTH_NON_JOINER;
}

bool IsJoinerInItsPlace(std::u32string_view characters, std::size_t index)
{
    if (index == 0) {
        return false;
    }
    if (IsVirama(characters[index - 1])) {
        return JoinsAfterAVirama(characters, index);
    }
    return JoinsBeforeAVirama(characters, index) || JoinsEmoji(characters, index) ||
           KeepsJoiningLettersApart(characters, index);
}

bool IsJoinerAwaitingItsPlace(std::u32string_view characters, std::size_t index)
{
    if (index == 0) {
        return false;
    }
    const char32_t before = characters[index - 1];
    if (index + 2 == characters.size() && IsVirama(characters[index + 1])) {
        // Typed so far of a joiner before a virama: the letter after the virama comes next.
        const bool isOfTheScript = uscript_hasScript(before, ScriptOf(characters[index + 1])) && !IsVirama(before);
        return characters[index] == ZERO_WIDTH_JOINER && isOfTheScript;
    }
    if (index + 1 != characters.size()) {
        return false;
    }
    if (characters[index] == ZERO_WIDTH_NON_JOINER) {
        return IsVirama(before) || JoinsFacing(characters, index, -1, U_JT_LEFT_JOINING);
    }
    // The letter may carry a nukta, a mark of its script.
    const bool isLetter = u_isalpha(before) || IsCombiningMark(before);
    return characters[index] == ZERO_WIDTH_JOINER && isLetter;
}

bool IsCombiningMark(char32_t character)
{
    const auto category = static_cast<UCharCategory>(u_charType(character));
    return category == U_NON_SPACING_MARK || category == U_COMBINING_SPACING_MARK;
}

bool IsDefaultIgnorable(char32_t character)
{
    return u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsHiddenInName(char32_t character)
{
    const auto category = static_cast<UCharCategory>(u_charType(character));
    return IsDefaultIgnorable(character) || category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR;
}

bool ShowsEveryCharacter(std::string_view name)
{
    const std::u32string characters = Utf8::Decode(name);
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
                                      : IsJoiner(character) && IsJoinerInItsPlace(characters, index);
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
    thread_local const std::unique_ptr<icu::BreakIterator> BREAKER = CreateLineBreaker();
    thread_local icu::UnicodeString source;
    std::vector<bool> starts(text.size(), false);
    FindBoundaries(*BREAKER, source, text, 0, text.size(), starts);
    return starts;
}

std::vector<bool> FindClusterStarts(std::u32string_view text)
{
    thread_local const std::unique_ptr<icu::BreakIterator> BREAKER = CreateClusterBreaker();
    thread_local icu::UnicodeString source;
    // The breaker costs as much as the rest of a text's layout, so it walks only the stretches where a character may
    // join another: from the last that stands alone before a character that does not, with the marks between, up to a
    // run of those that stand alone, marks among them. Between two of those a cluster ends for certain; a shorter run
    // is walked too, since setting the breaker on a text costs as much as walking that many characters. A mark
    // elsewhere joins the cluster before it, as pointed Hebrew's, Arabic's and most vowel signs do.
    constexpr std::size_t LONG_RUN = 8;
    std::vector<bool> starts(text.size(), true);
    for (std::size_t index = 0; index < text.size(); ++index) {
        // Past the stretches that the breaker walked, only a character that stands alone or a mark stands before it,
        // and a cluster starts with it (GB4, GB5, GB999), as at the start (GB1).
        if (StandsAlone(text[index])) {
            continue;
        }
        // It joins the cluster before it (GB9, GB9a), but not a control (GB4) or the start (GB1).
        if (ExtendsAnyCluster(text[index])) {
            starts[index] = index == 0 || IsControl(text[index - 1]);
            continue;
        }
        // Any other rule may hold, some of them looking back past the marks (GB11) or along the whole run of regional
        // indicators (GB12, GB13), so the breaker decides, from a character before which a cluster starts for certain.
        std::size_t first = index == 0 ? 0 : index - 1;
        while (first > 0 && ExtendsAnyCluster(text[first])) {
            --first;
        }
        std::size_t end = index + 1;
        std::size_t alone = 0;
        while (end < text.size() && alone < LONG_RUN) {
            if (StandsAlone(text[end])) {
                ++alone;
            } else if (!ExtendsAnyCluster(text[end])) {
                alone = 0;
            }
            ++end;
        }
        // The last of the run may have a mark after it.
        end -= alone == LONG_RUN ? 1 : 0;
        FindBoundaries(*BREAKER, source, text, first, end, starts);
        index = end - 1;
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
