/*
 * Builds the resource path of a text file: "UI/Generic" becomes "JSON/OutputText/UI/Generic_fr_FR"
 * in French, but "JSON/InputText/UI/Generic", without a suffix, for the development culture.
 */
#include "game/data/localization/LocalizationFiles.h"

namespace Halberd::LocalizationFiles {

bool IsFaUX(const CultureInfoEx& culture)
{
    return culture.FileNameSuffix() == FA_UX_SUFFIX;
}

std::string GetPath(std::string_view file, const CultureInfoEx& culture)
{
    return IsFaUX(culture) ? FA_UX_PATH_PREFIX + std::string(file)
                           : PATH_PREFIX + std::string(file) + culture.FileNameSuffix();
}

} // namespace Halberd::LocalizationFiles
