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

/// Whether the character turns around the text that follows it, or hides in it, rather than showing itself: the
/// bidirectional embeddings and overrides (U+202A to U+202E) and isolates (U+2066 to U+2069), and the byte-order
/// mark (U+FEFF). The joiners that emoji are made of are not among them.
bool IsReorderingMark(char32_t character);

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
