/*
 * Finds a culture by device language or by name, and gives the date, time and number formats that
 * belong to it. Each lookup is a linear search over a small constant table and falls back to the
 * default culture, so callers have no miss to handle. The format getters all go through FormatOf,
 * which matches on the culture's name alone. The views they return point at constants, so they
 * stay valid for the whole run.
 */
#include "game/data/localization/CultureHelper.h"

#include "base/containers/Lists.h"

namespace Halberd::CultureHelper {

namespace {

struct CultureFormat
{
    std::string_view cultureName;
    std::string_view shortDate;
    std::string_view shortTime;
    std::string_view longTime;
    std::string_view decimalSeparator;
    std::string_view groupSeparator;
};

// Takes two bytes in UTF-8, so a separator has to be a string and not a single char.
constexpr char NO_BREAK_SPACE[] = "\u00A0";

/// The hours of the cultures whose day halves have names of their own are written on the 24-hour clock, since the
/// dates know only the English halves. French and Russian part thousands with a space that a line never breaks.
constexpr CultureFormat CULTURE_FORMATS[] = {
    {FR_FR.name, "dd/MM/yyyy", "HH:mm", "HH:mm:ss", ",", NO_BREAK_SPACE},
    {EN_US.name, "M/d/yyyy", "h:mm tt", "h:mm:ss tt", ".", ","},
    {ES_ES.name, "dd/MM/yyyy", "H:mm", "H:mm:ss", ",", "."},
    {ZH_TW.name, "yyyy/M/d", "HH:mm", "HH:mm:ss", ".", ","},
    {DE_DE.name, "dd.MM.yyyy", "HH:mm", "HH:mm:ss", ",", "."},
    {IT_IT.name, "dd/MM/yyyy", "HH:mm", "HH:mm:ss", ",", "."},
    {PT_BR.name, "dd/MM/yyyy", "HH:mm", "HH:mm:ss", ",", "."},
    {JA_JP.name, "yyyy/MM/dd", "H:mm", "H:mm:ss", ".", ","},
    {KO_KR.name, "yyyy-MM-dd", "HH:mm", "HH:mm:ss", ".", ","},
    {ZH_CN.name, "yyyy/M/d", "H:mm", "H:mm:ss", ".", ","},
    {RU_RU.name, "dd.MM.yyyy", "H:mm", "H:mm:ss", ",", NO_BREAK_SPACE},
};

// A culture without a row, such as DEVELOPMENT, is answered by a second call with DEFAULT and so
// gets the English formats. The row of DEFAULT must stay in the table, or this would call itself
// without end.
const CultureFormat& FormatOf(const CultureInfoEx& culture)
{
    const auto* found =
        FindFirst(CULTURE_FORMATS, [&](const auto& format) { return format.cultureName == culture.name; });
    return found ? *found : FormatOf(DEFAULT);
}

} // namespace

const CultureInfoEx& GetCultureByLanguage(DeviceLanguage language)
{
    const auto* found = FindFirst(AllCultures, [&](const auto& culture) { return culture.language == language; });
    return found ? *found : DEFAULT;
}

// The whole name must match, case and hyphen included: "fr" and "fr_FR" both give DEFAULT. So does
// the name of DEVELOPMENT, since AllCultures leaves that culture out.
const CultureInfoEx& GetCultureByName(std::string_view name)
{
    const auto* found = FindFirst(AllCultures, [&](const auto& culture) { return culture.name == name; });
    return found ? *found : DEFAULT;
}

// Joins two views and so returns a string of its own: "M/d/yyyy h:mm tt" for en-US.
std::string ShortDateTimePattern(const CultureInfoEx& culture)
{
    const CultureFormat& format = FormatOf(culture);
    return std::string(format.shortDate) + " " + std::string(format.shortTime);
}

std::string_view ShortDatePattern(const CultureInfoEx& culture)
{
    return FormatOf(culture).shortDate;
}

std::string_view LongTimePattern(const CultureInfoEx& culture)
{
    return FormatOf(culture).longTime;
}

std::string_view DecimalSeparator(const CultureInfoEx& culture)
{
    return FormatOf(culture).decimalSeparator;
}

std::string_view GroupSeparator(const CultureInfoEx& culture)
{
    return FormatOf(culture).groupSeparator;
}

} // namespace Halberd::CultureHelper
