#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// A text that a screen's author picks, to be shown through Localization::Get.
struct TranslationTuple
{
    static void Describe(TypeBuilder<TranslationTuple>& type);

    /// The text file that holds the key; a note for the author only.
    std::string file;
    std::string key;
};

} // namespace Halberd
