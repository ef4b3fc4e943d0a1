#pragma once

#include <string>

namespace Vantor {
class DownloadingProgressCalculator;
} // namespace Vantor

namespace Halberd {

/// What a download bar says: "DOWNLOADING 12.5 / 40 MB (3 / 9)", the sizes in the target's largest fitting unit and
/// left out while the target's size is not known.
std::string DownloadingText(const Vantor::DownloadingProgressCalculator& progress);

} // namespace Halberd
