#include "game/helpers/text/StringExtension.h"

#include "base/Namespaces.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"

namespace Halberd::StringExtension {

std::string ToUnderscore(std::string_view text)
{
    std::string parted;
    for (const char32_t character : Utf8::Decode(text)) {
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

} // namespace Halberd::StringExtension
