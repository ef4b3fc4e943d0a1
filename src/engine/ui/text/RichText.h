#pragma once

#include "base/math/Color.h"
#include "engine/ui/text/FontStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A character of a text, with what the tags around it ask for.
struct StyledCharacter
{
    char32_t code = 0;
    /// Where it starts in the text, in bytes, tags included.
    int offset = 0;
    FontStyle style = FontStyle::NORMAL;
    std::optional<float> size;
    std::optional<Color> color;
};

/// The markup of texts: `<b>`, `<i>`, `<size=24>` and `<color=#RRGGBBAA>` or `<color=red>`, nested freely, and
/// `<keepcase>`, which leaves its run in the case it was written in whatever case the label shows (see Cased). A tag
/// left open holds to the end. Anything else in angle brackets, and a closing tag that closes nothing, is ordinary
/// text.
namespace RichText {

constexpr std::string_view KEEP_CASE_OPEN = "<keepcase>";
constexpr std::string_view KEEP_CASE_CLOSE = "</keepcase>";

std::vector<StyledCharacter> Parse(std::string_view text);
/// Takes every character literally.
std::vector<StyledCharacter> ParsePlain(std::string_view text);
/// The text as the player reads it.
std::string StripTags(std::string_view text);
/// `text` marked so that a label's case leaves it as written: units such as "29d 11h" must not read "29D 11H".
std::string KeepCase(std::string_view text);

} // namespace RichText
} // namespace Engine
