/*
 * Keeps the bar as the sum of a committed part and a moving part. A changed byte target or a
 * raised file count first folds the moving part into the committed one, and bytes that arrive
 * later move the bar on from there, within the current file's share.
 */
#include "game/bundles/download/DownloadingProgressCalculator.h"

#include <algorithm>

namespace Vantor {

void DownloadingProgressCalculator::SetTargetFilesCount(int count)
{
    const int difference = count - _targetFilesCount;
    _targetFilesCount = count;
    if (difference > 0) {
        CommitStaticProgress();
    } else if (difference < 0 && count == 0) {
        SetMinProgress();
    }
}

void DownloadingProgressCalculator::SetTargetBytes(uint64_t bytes)
{
    if (bytes == _targetBytes) {
        return;
    }
    _targetBytes = bytes;
    CommitStaticProgress();
    if (bytes == 0) {
        SetMinProgress();
    } else if (_downloadedBytes >= bytes) {
        SetMaxProgress();
    }
}

void DownloadingProgressCalculator::SetDownloadedFilesCount(int count)
{
    _downloadedFilesCount = std::max(_downloadedFilesCount, count);
}

void DownloadingProgressCalculator::SetDownloadedBytes(uint64_t bytes)
{
    if (bytes > _downloadedBytes) {
        _downloadedBytes = bytes;
        UpdateDynamicProgress();
    }
}

void DownloadingProgressCalculator::GiveBackBytes(uint64_t bytes)
{
    _downloadedBytes = std::min(_downloadedBytes, bytes);
    const auto kept = static_cast<float>(_downloadedBytes);
    if (kept < _staticBytes) {
        // The committed part held some of what is lost: it shrinks in the same measure.
        _staticProgress *= kept / _staticBytes;
        _staticBytes = kept;
    }
    UpdateDynamicProgress();
}

void DownloadingProgressCalculator::CommitStaticProgress()
{
    _staticProgress += _dynamicProgress;
    _staticBytes = static_cast<float>(_downloadedBytes);
    _dynamicProgress = 0;
}

void DownloadingProgressCalculator::SetMinProgress()
{
    _staticProgress = 0;
    _dynamicProgress = 0;
}

void DownloadingProgressCalculator::SetMaxProgress()
{
    _staticProgress = 0;
    _dynamicProgress = 1;
}

// With 2 files and a target of 200 bytes, 50 bytes give 0.5 * 50 / 200 = 0.125. If the target then
// grows to 350, that 0.125 is committed at 50 bytes, and 200 bytes give 0.125 + 0.375 * 150 / 300
// = 0.3125. With no bytes to go the share counts as full, which also avoids a division by zero.
void DownloadingProgressCalculator::UpdateDynamicProgress()
{
    const float bytesSinceCommit = static_cast<float>(_downloadedBytes) - _staticBytes;
    const float bytesToGo = static_cast<float>(_targetBytes) - _staticBytes;
    _dynamicProgress = GetMaxDynamicProgress() * (bytesToGo > 0 ? bytesSinceCommit / bytesToGo : 1);
}

float DownloadingProgressCalculator::GetMaxDynamicProgress() const
{
    const auto files = static_cast<float>(std::max(_targetFilesCount, MIN_FILES_COUNT));
    // When more than this share is already committed, the clamp makes the moving part 0 instead of
    // negative.
    return std::clamp(static_cast<float>(_downloadedFilesCount + 1) / files - _staticProgress, 0.0f, 1.0f);
}

} // namespace Vantor
