#include "game/data/localization/CultureHelper.h"

#include "base/containers/Lists.h"

namespace Halberd::CultureHelper {

namespace {

struct DatePattern
{
    std::string_view cultureName;
    std::string_view shortDateTime;
};

/// The hours of the cultures whose day halves have names of their own are written on the 24-hour clock, since the
/// dates know only the English halves.
constexpr DatePattern DATE_PATTERNS[] = {
    {FR_FR.name, "dd/MM/yyyy HH:mm"}, {EN_US.name, "M/d/yyyy h:mm tt"}, {ES_ES.name, "dd/MM/yyyy H:mm"},
    {ZH_TW.name, "yyyy/M/d HH:mm"},   {DE_DE.name, "dd.MM.yyyy HH:mm"}, {IT_IT.name, "dd/MM/yyyy HH:mm"},
    {PT_BR.name, "dd/MM/yyyy HH:mm"}, {JA_JP.name, "yyyy/MM/dd H:mm"},  {KO_KR.name, "yyyy-MM-dd HH:mm"},
    {ZH_CN.name, "yyyy/M/d H:mm"},    {RU_RU.name, "dd.MM.yyyy H:mm"},
};

} // namespace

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

std::string_view ShortDateTimePattern(const CultureInfoEx& culture)
{
    const auto* found =
        FindFirst(DATE_PATTERNS, [&](const auto& pattern) { return pattern.cultureName == culture.name; });
    return found ? found->shortDateTime : ShortDateTimePattern(DEFAULT);
}

} // namespace Halberd::CultureHelper
