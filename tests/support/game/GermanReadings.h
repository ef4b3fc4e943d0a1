#pragma once

#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationTrace.h"
#include "game/data/localization/TextTable.h"

namespace Testing {

/// Lets the checks read the other languages from `german` alone, every other culture without texts: a text then reads
/// in German only, and only as its own recipe makes it there, where a guess or a recipe of another key would read
/// otherwise or not at all.
inline void ReadOtherLanguagesFromGermanOnly(Halberd::TextTable german)
{
    Halberd::LocalizationTrace& trace = *Halberd::LocalizationTrace::Find();
    for (const Halberd::CultureInfoEx& culture : Halberd::CultureHelper::AllCultures) {
        trace.SetTexts(culture, {});
    }
    trace.SetTexts(Halberd::CultureHelper::DE_DE, german);
}

} // namespace Testing
