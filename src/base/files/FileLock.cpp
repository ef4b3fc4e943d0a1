#include "base/files/FileLock.h"

#include "base/Error.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Base {
namespace {

enum class Waiting
{
    WAITS,
    GIVES_UP,
};

[[noreturn]] void Fail(const std::filesystem::path& file, int error)
{
    throw FileError(fmt::format("Cannot lock '{}': {}", file.string(), std::generic_category().message(error)));
}

/// The descriptor that holds the lock, or -1 when another holds it and `waiting` gives up.
int Lock(const std::filesystem::path& file, Waiting waiting)
{
    // Opening the file in a folder that could not be made would only say that there is no such file.
    std::error_code notMade;
    // A file named without a folder lies in the working one.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), notMade);
    }
    if (notMade) {
        throw FileError(fmt::format("Cannot make the folder '{}' to lock '{}' in: {}", file.parent_path().string(),
                                    file.filename().string(), notMade.message()));
    }

    // Not inherited by the programs that the process starts, which would hold the lock past its end.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        Fail(file, errno);
    }
    const int operation = waiting == Waiting::WAITS ? LOCK_EX : LOCK_EX | LOCK_NB;
    int result = 0;
    do {
        result = flock(descriptor, operation);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        return descriptor;
    }
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) {
        return -1;
    }
    Fail(file, error);
}

} // namespace

FileLock FileLock::Wait(const std::filesystem::path& file)
{
    return FileLock(Lock(file, Waiting::WAITS));
}

std::optional<FileLock> FileLock::TryTake(const std::filesystem::path& file)
{
    const int descriptor = Lock(file, Waiting::GIVES_UP);
    if (descriptor < 0) {
        return std::nullopt;
    }
    return FileLock(descriptor);
}

FileLock::FileLock(FileLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        if (_descriptor >= 0) {
            close(_descriptor);
        }
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

FileLock::~FileLock()
{
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

} // namespace Base
