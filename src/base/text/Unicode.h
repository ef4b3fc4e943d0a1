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

/// Whether the character may show nowhere in a name, in any context: a default-ignorable code point, which renders as
/// nothing (the bidirectional marks, embeddings, overrides and isolates, the zero-width space and joiners, the
/// byte-order mark, the variation selectors, the Hangul fillers), or a line or paragraph separator.
bool IsHiddenInName(char32_t character);

/// Whether every character of the name shows itself (IsHiddenInName), but for the two joiners where a script needs
/// them, as the contextual rules of internationalised domain names allow: either after a virama, and the non-joiner
/// also between two letters that join across it (Arabic's, say). The joiner also stands between the two pictographs of
/// an emoji that is made of them.
bool ShowsEveryCharacter(std::string_view name);

/// What the name looks like, by Unicode's confusable characters: two names that may be taken for each other have one
/// skeleton. "Iron" + U+00A0 + "Tide" and "lron Tide" both give that of "Iron Tide". A text that is not UTF-8 throws.
std::string ConfusableSkeleton(std::string_view name);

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

/// Whether a line may never start with the character, whatever comes before it: a closing bracket or quote, a stop, a
/// comma, an exclamation or question mark, and the small kana, iteration and length marks that Japanese keeps with the
/// character before them.
bool IsNonStarter(char32_t character);

/// Whether the character belongs to a script whose lines break between any two characters: Chinese and Japanese.
bool IsIdeographic(char32_t character);

/// Bytes that sort as Compare sorts their texts, for StableSortBy.
std::string SortKey(std::string_view text);

} // namespace Base::Unicode
