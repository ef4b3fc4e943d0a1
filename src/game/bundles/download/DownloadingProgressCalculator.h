#pragma once

#include "base/Namespaces.h"

#include <cstdint>

namespace Vantor {

/// Turns counts of files and bytes into a bar that does not fall back when more is asked for. What has been reached is
/// committed whenever a target changes, and the bytes after that fill the rest of the current file's share. Only the
/// bytes of a failed try, given back, take it down.
class DownloadingProgressCalculator
{
public:
    int TargetFilesCount() const { return _targetFilesCount; }
    uint64_t TargetBytes() const { return _targetBytes; }
    int DownloadedFilesCount() const { return _downloadedFilesCount; }
    uint64_t DownloadedBytes() const { return _downloadedBytes; }

    /// 0 to 1.
    float NormalizedValue() const { return _staticProgress + _dynamicProgress; }
    bool IsFinished() const { return _downloadedFilesCount == _targetFilesCount; }

    void SetTargetFilesCount(int count);
    void SetTargetBytes(uint64_t bytes);

    // These two are only ever raised.
    void SetDownloadedFilesCount(int count);
    void SetDownloadedBytes(uint64_t bytes);

    /// Lowers the bytes, and the bar with them, to what is still there once a failed try has lost what it brought.
    void GiveBackBytes(uint64_t bytes);

    void Reset() { *this = {}; }

private:
    static constexpr int MIN_FILES_COUNT = 1;

    void CommitStaticProgress();
    void SetMinProgress();
    void SetMaxProgress();
    void UpdateDynamicProgress();
    float GetMaxDynamicProgress() const;

    int _targetFilesCount = MIN_FILES_COUNT;
    uint64_t _targetBytes = 0;
    int _downloadedFilesCount = 0;
    uint64_t _downloadedBytes = 0;
    float _staticBytes = 0;
    float _staticProgress = 0;
    float _dynamicProgress = 0;
};

} // namespace Vantor
