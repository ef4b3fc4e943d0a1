#pragma once

#include "base/Namespaces.h"

#include <string_view>
#include <vector>

namespace Engine {

/// A character that draws nothing and may hang past the end of a line.
bool IsBlank(char32_t character);

/// For each character, whether a line may start with it: where Unicode's rules let a line end, as in Chinese and
/// Japanese between most characters but never before a closing mark or a small kana, except that Korean breaks at
/// spaces only.
std::vector<bool> FindLineStarts(std::u32string_view text);

/// Whether a line may end between these two characters when a word is longer than the line: between two Korean
/// syllables, or between two Japanese kana unless the second may not start a line, as a small kana, the prolonged sound
/// mark and the middle dot may not ("リンドク" and "ヴィスト", never "リンドクヴ" and "ィスト").
bool IsBetweenSyllables(char32_t before, char32_t after);

/// Whether a line holds one Chinese or Japanese character and nothing after it but closing marks and blanks, as "る。"
/// does: the last line of a paragraph should not.
bool IsLoneCharacter(std::u32string_view line);

} // namespace Engine
