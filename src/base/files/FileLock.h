#pragma once

#include "base/Namespaces.h"

#include <filesystem>
#include <optional>

namespace Base {

/// A lock that one process at a time holds on a file, for as long as the lock lives. The kernel lets it go as the
/// process ends, however it ends, so one left by a killed process stands in no one's way. Two locks of one file in the
/// same process exclude each other too.
class FileLock
{
public:
    /// Locks the file, made with its folders for the owner alone if it is missing, and waits while another holds it.
    static FileLock Wait(const std::filesystem::path& file);

    /// Nothing while another holds it.
    static std::optional<FileLock> TryTake(const std::filesystem::path& file);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor = -1;
};

} // namespace Base
