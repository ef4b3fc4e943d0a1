/*
 * Small text conversions that need no state. Those that look at letters or line breaks decode the
 * UTF-8 first, so that they judge whole characters and not bytes.
 */
#include "game/helpers/text/StringExtension.h"

#include "base/Namespaces.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"

namespace Halberd::StringExtension {

constexpr char32_t WORD_JOINER = 0x2060;

std::string KeepWhole(std::string_view text)
{
    const std::u32string characters = Utf8::Decode(text);
    const std::vector<bool> lineStarts = Unicode::FindLineStarts(characters);
    std::u32string joined;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        // Index 0 is left out because nothing stands before it to be joined.
        if (index > 0 && lineStarts[index]) {
            joined.push_back(WORD_JOINER);
        }
        joined.push_back(characters[index]);
    }
    return Utf8::Encode(joined);
}

std::string ToUnderscore(std::string_view text)
{
    std::string parted;
    for (const char32_t character : Utf8::Decode(text)) {
        // Each capital after the first character is parted, so "HTTP" gives "H_T_T_P".
        if (!parted.empty() && Unicode::IsUpper(character)) {
            parted += '_';
        }
        Utf8::Append(parted, character);
    }
    return parted;
}

std::string RemoveLineJump(std::string_view text)
{
    return Strings::Join(Strings::SplitLines(text), "");
}

int ReadLeadingNumber(std::string_view text)
{
    if (text.empty()) {
        return 0;
    }
    // If the text is all digits the search finds nothing, and substr then takes the whole text.
    return Numbers::Parse<int>(text.substr(0, text.find_first_not_of("0123456789")));
}

} // namespace Halberd::StringExtension
