#include "game/ui/shell/DownloadingText.h"

#include "game/bundles/download/DownloadingProgressCalculator.h"
#include "game/data/localization/Localization.h"
#include "game/helpers/device/FileHelper.h"

#include <cmath>
#include <fmt/format.h>

namespace Halberd {

namespace {

/// One decimal at most, and none when it would be 0.
std::string FormatAmount(float amount)
{
    const float rounded = std::round(amount * 10) / 10;
    return rounded == std::trunc(rounded) ? fmt::format("{:.0f}", rounded) : fmt::format("{:.1f}", rounded);
}

} // namespace

std::string DownloadingText(const DownloadingProgressCalculator& progress)
{
    std::string text = Localization::Get("LABEL_INIT_DOWNLOADING", /*toUpper=*/true);
    if (progress.TargetBytes() != 0) {
        const FileHelper::FileSize target = FileHelper::SimplifyByteSize(progress.TargetBytes());
        const float downloaded = FileHelper::ConvertBytesToUnit(progress.DownloadedBytes(), target.unit);
        text += fmt::format(" {} / {} {}", FormatAmount(downloaded), FormatAmount(target.amount),
                            FileHelper::FileSizeUnitToString(target.unit));
    }
    text += fmt::format(" ({} / {})", progress.DownloadedFilesCount(), progress.TargetFilesCount());
    return text;
}

} // namespace Halberd
