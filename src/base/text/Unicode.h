#pragma once

#include "base/Namespaces.h"

#include <string>
#include <string_view>
#include <vector>

/// Letter case, character classes and sorting. None of it depends on the device's or the player's language.
namespace Base::Unicode {

bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsUpper(char32_t character);

/// Whether the character shows as a blank: white space by Unicode's White_Space, not only the ASCII six, or the
/// Braille pattern blank, a cell without dots.
bool IsBlank(char32_t character);

/// The text without the blanks (IsBlank) at either end.
std::string TrimBlanks(std::string_view text);

/// Whether the character may show nowhere in a name, in any context: a default-ignorable code point, which renders as
/// nothing (the bidirectional marks, embeddings, overrides and isolates, the zero-width space and joiners, the
/// byte-order mark, the variation selectors, the tags, the Hangul fillers), or a line or paragraph separator.
bool IsHiddenInName(char32_t character);

/// A pictograph by Unicode's Extended_Pictographic: an emoji, or a symbol that may show as one, as "©" or "↔".
bool IsPictograph(char32_t character);

/// Whether the character shows as an emoji unless a selector asks otherwise, as "🔥" does and "↔" does not.
bool HasEmojiPresentation(char32_t character);

/// U+FE0F, which asks that the character before it show as an emoji ("↔️").
bool IsEmojiPresentationSelector(char32_t character);

/// The zero width joiner or non-joiner.
bool IsJoiner(char32_t character);

/// Whether the joiner at `index` is where a script or an emoji needs it:
/// - either joiner after a virama, where a letter of the virama's script follows: the joiner joins that letter to the
///   one before the virama, or keeps the two apart; and the joiner alone after a virama at the end of a word, which
///   gives the consonant its dead form, Malayalam's chillu;
/// - the joiner between a letter and the virama after it, before a letter of their script: Bengali's RA with a
///   ya-phala ("র‍্যায়ান");
/// - the non-joiner between two letters that join across it (Arabic's, say);
/// - the joiner between two emoji, the one before it perhaps with a skin tone, its emoji presentation or its flag's
///   tags ("👩🏽‍🚀", "🐦‍🔥"): any two, since which a font joins changes every year.
/// Nowhere else, at the start of a name among them, does a joiner change what shows.
bool IsJoinerInItsPlace(std::u32string_view characters, std::size_t index);

/// Whether the joiner at `index`, at the end of a text being typed, may yet come into its place with the characters
/// typed after it, as a keyboard types a joiner before the letter that it joins: a non-joiner after a virama or after
/// a letter that joins what follows it ("علی" before "رضا"), a joiner after a virama or after a letter that a virama
/// may follow, and such a joiner with the virama after it (Bengali's RA before a ya-phala).
bool IsJoinerAwaitingItsPlace(std::u32string_view characters, std::size_t index);

/// A nonspacing or spacing combining mark, which writes a vowel sign, a virama or an accent on the letter before it.
bool IsCombiningMark(char32_t character);

/// Whether the character is a default-ignorable code point, which shows as nothing where a font lacks it: a joiner, a
/// variation selector or a tag among them.
bool IsDefaultIgnorable(char32_t character);

/// Whether every character of the name shows itself (IsHiddenInName), but for those that a script or an emoji needs
/// where it needs them:
/// - a joiner in its place (IsJoinerInItsPlace);
/// - a variation selector after a base that has that variation: a sequence that Unicode standardises, an emoji's text
///   or emoji presentation ("❤️", the keycap "1️⃣"), or an ideographic selector after any unified ideograph, since
///   the ideographic sequences are registered apart from Unicode's lists;
/// - the tags of an emoji's tag sequence, the flags of England, Scotland and Wales.
bool ShowsEveryCharacter(std::string_view name);

/// What the name looks like, by Unicode's confusable characters: two names that may be taken for each other have one
/// skeleton. A run of blanks (IsBlank) counts as one space and those at either end as none, and a variation selector,
/// which picks a form of the character before it, as nothing: "Iron" + U+00A0 + "Tide", "Iron  Tide", "lron Tide" and
/// "Iron Tide" + U+2800 all give that of "Iron Tide". So does a joiner: where a font lacks the emoji or the form that
/// it asks for, the name shows as it does without it, so two emoji joined give the skeleton of the two side by side,
/// the astronaut that of a woman beside a rocket, and a Malayalam chillu written with a joiner that of the chillu
/// itself. A fullwidth or halfwidth form counts as the character that it widens or narrows, "ＩＲＯＮ" as "IRON", and a
/// character that ICU's table maps to one that it maps again as the last of them, the digraph of "ǅemal" as the "Dž"
/// of "Džemal". Malformed bytes read as Utf8::REPLACEMENT.
std::string ConfusableSkeleton(std::string_view name);

/// Changes whenever ConfusableSkeleton may give another skeleton for a name: with its own rules, and with ICU's data.
std::string ConfusableSkeletonVersion();

/// Maps one character to one character, so "ß" stays and the length in characters never changes.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// "Éloïse" gives "Eloise".
std::string RemoveAccents(std::string_view text);

/// The order of every list that is sorted by name: alphabetical, blind to case, accents breaking ties.
/// Gives -1, 0 or 1.
int Compare(std::string_view a, std::string_view b);

/// For each character, whether a line may start with it, by Unicode's line breaking rules: after spaces and hyphens,
/// and between Chinese and Japanese characters unless that would part a closing mark from the word before it.
std::vector<bool> FindLineStarts(std::u32string_view text);

/// For each character, whether a cluster starts with it: what a reader takes for one character, by Unicode's extended
/// grapheme clusters. A letter with its marks is one cluster, and so are letters that a virama joins,
/// as "ന്‍ലാ" and "র‍্যা" are,
/// a syllable of Hangul's jamo, an emoji with its skin tone, selector or tags, emoji joined into one,
/// as "🐦‍🔥" is, and a flag's two letters, as "🇫🇷" is.
/// The caret, the selection and a text's limit go by whole clusters, and a text shows each in one face.
std::vector<bool> FindClusterStarts(std::u32string_view text);

/// Whether a line may never start with the character, whatever comes before it: a closing bracket or quote, a stop, a
/// comma, an exclamation or question mark, and the small kana, iteration and length marks that Japanese keeps with the
/// character before them.
bool IsNonStarter(char32_t character);

/// Whether the character belongs to a script whose lines break between any two characters: Chinese and Japanese.
bool IsIdeographic(char32_t character);

/// Bytes that sort as Compare sorts their texts, for StableSortBy.
std::string SortKey(std::string_view text);

} // namespace Base::Unicode
