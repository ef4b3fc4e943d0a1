#pragma once

#include <string>
#include <string_view>

/// What players may type into names and messages.
namespace Halberd::TextFilterHelper {

/// A letter, a digit or white space, of any script, that a name may hold (Unicode::IsHiddenInName).
bool IsCharacterValid(char32_t character);
bool IsDoubleSpaceInput(char32_t current, char32_t previous);

/// Whether the character at `index` writes part of the letter before it, as its script writes the letter: one of its
/// combining marks, a vowel sign or a virama, or a joiner where the server takes it in a name
/// (Unicode::IsJoinerInItsPlace) or, at the end of the text, where the letter typed next may put it
/// (Unicode::IsJoinerAwaitingItsPlace). An enclosing mark, which makes a symbol of the character, is none.
bool IsPartOfALetter(std::u32string_view characters, std::size_t index);

/// The name that an entry holds, as it is sent: without a joiner at its end that no letter came to join.
std::string FinishedName(std::string_view text);

/// Removes the first offending character only: input fields call it again after each change.
std::string FilterTextFromIllegalSymbols(std::string_view text);

} // namespace Halberd::TextFilterHelper
