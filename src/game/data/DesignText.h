#pragma once

#include "engine/logging/SharedSymbols.h"

#include <string>

namespace Halberd {

/// The files give each text twice: as the key of its translation and as the designers wrote it. A build switch shows
/// the second in place of the first.
inline std::string KeyOrDesignText(const std::string& key, const std::string& designText)
{
    return Global<SharedSymbols>().IS_FORCE_LOCALIZATION_EXCEL_ENABLED ? designText : key;
}

} // namespace Halberd
