#include "game/data/localization/CultureHelper.h"

#include "base/containers/Lists.h"

namespace Halberd::CultureHelper {

const CultureInfoEx& GetCultureByLanguage(DeviceLanguage language)
{
    const auto* found = FindFirst(AllCultures, [&](const auto& culture) { return culture.language == language; });
    return found ? *found : DEFAULT;
}

const CultureInfoEx& GetCultureByName(std::string_view name)
{
    const auto* found = FindFirst(AllCultures, [&](const auto& culture) { return culture.name == name; });
    return found ? *found : DEFAULT;
}

} // namespace Halberd::CultureHelper
