#pragma once

#include <string>
#include <string_view>

/// What players may type into names and messages.
namespace Halberd::TextFilterHelper {

/// A letter, a digit or white space, of any script, that a name may hold (Unicode::IsHiddenInName).
bool IsCharacterValid(char32_t character);
bool IsDoubleSpaceInput(char32_t current, char32_t previous);

/// Removes the first offending character only: input fields call it again after each change.
std::string FilterTextFromIllegalSymbols(std::string_view text);

} // namespace Halberd::TextFilterHelper
