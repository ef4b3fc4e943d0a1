/*
 * Builds the line of text beside a download bar out of a progress calculator: a label, the two
 * sizes if the target size is known, and the two file counts.
 */
#include "game/ui/shell/DownloadingText.h"

#include "base/text/Numbers.h"
#include "game/bundles/download/DownloadingProgressCalculator.h"
#include "game/data/localization/Localization.h"
#include "game/helpers/device/FileHelper.h"
#include "game/helpers/text/StringFormatHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

/// One decimal at most, and none when it would be 0, with the culture's decimal point: "2,4" in French.
std::string Amount(float amount)
{
    // Rounds first and swaps the decimal point afterwards; 40 stays "40".
    return StringFormatHelper::ToCultureNumber(Numbers::Format(amount, "0.#"));
}

} // namespace

std::string DownloadingText(const DownloadingProgressCalculator& progress)
{
    std::string text = Localization::Get("LABEL_INIT_DOWNLOADING", /*toUpper=*/true);
    if (progress.TargetBytes() != 0) {
        const FileHelper::FileSize target = FileHelper::SimplifyByteSize(progress.TargetBytes());
        // Converted to the target's unit instead of being simplified on its own, so both numbers
        // share the one unit printed after them.
        const float downloaded = FileHelper::ConvertBytesToUnit(progress.DownloadedBytes(), target.unit);
        text += fmt::format(" {} / {} {}", Amount(downloaded), Amount(target.amount),
                            FileHelper::FileSizeUnitToString(target.unit));
    }
    text += fmt::format(" ({} / {})", progress.DownloadedFilesCount(), progress.TargetFilesCount());
    return text;
}

} // namespace Halberd
