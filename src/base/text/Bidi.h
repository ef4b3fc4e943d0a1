#pragma once

#include "base/Namespaces.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The directions of a text by the Unicode bidirectional algorithm, so that a line that mixes right-to-left letters
/// with left-to-right ones shows each run the way it reads.
namespace Base::Bidi {

/// Whether some character reads right to left or asks for it, by an embedding, override or isolate, or is an Arabic
/// number, which a line may reverse too. A text without one reads left to right throughout, numbers and all, and needs
/// nothing else of this.
bool HasRightToLeft(std::u32string_view text);

/// A text to be put into another, as a name into a sentence, so that it neither turns the sentence's direction nor
/// takes the words beside it into its own: in a first-strong isolate where it holds a right-to-left character, else as
/// it is, so that a left-to-right name changes nothing.
std::string Isolate(std::string_view text);

struct Levels
{
    /// For each character, its embedding level: even where it reads left to right, odd where it reads right to left.
    std::vector<std::uint8_t> ofCharacters;
    /// For each character, the level of its paragraph: 1 where the paragraph's first strong character reads right to
    /// left, else 0.
    std::vector<std::uint8_t> ofParagraphs;
};

/// How the paragraphs of a text take their direction.
enum class Paragraphs
{
    /// Each from its first strong character outside an isolate; one without any reads left to right.
    OWN_DIRECTION,
    /// Each reads left to right and holds its text in a first-strong isolate, as Isolate puts a name into a sentence:
    /// a name so stands at the start of a line of a left-to-right screen whichever way it reads.
    ISOLATED,
};

/// The levels of every character as the algorithm resolves them before it breaks lines. A paragraph ends after each
/// paragraph separator, a line feed among them.
Levels ResolveLevels(std::u32string_view text, Paragraphs paragraphs = Paragraphs::OWN_DIRECTION);

/// The first rule of those that the algorithm applies to each line once it is broken: the blanks and isolates at the
/// end of the line, and those before each tab, take the level of its paragraph, so that they hang where the line ends.
/// `levels` are those of the line's characters.
void ResetLineEnd(std::u32string_view line, std::uint8_t paragraphLevel, std::span<std::uint8_t> levels);

/// The order in which a line's characters show from left to right, by their levels: each run of a level or above,
/// from the highest down to the lowest odd one, reversed. Each place holds the index of a character.
std::vector<int> VisualOrder(std::span<const std::uint8_t> levels);

} // namespace Base::Bidi
