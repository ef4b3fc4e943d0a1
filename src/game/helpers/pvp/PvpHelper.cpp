#include "game/helpers/pvp/PvpHelper.h"

#include "base/Namespaces.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"

namespace Halberd::PvpHelper {

constexpr char RANK_PREFIX[] = "PVP_RANK_";

/// The longer numerals must come first.
constexpr std::pair<const char*, const char*> REPLACE_MATCHES[] = {
    {" ", "_"}, {"-", "_"}, {"III", "3"}, {"II", "2"}, {"I", "1"},
};

std::string ConvertToLocalizationFriendlyName(std::string_view rawName)
{
    std::string name(rawName);
    for (const auto& [search, replacement] : REPLACE_MATCHES) {
        name = Strings::Replace(name, search, replacement);
    }
    return RANK_PREFIX + Unicode::ToUpper(name);
}

} // namespace Halberd::PvpHelper
