#include "support/TestPaths.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Testing {

namespace {

/// The cases make and remove thousands of files and folders a run: in memory that costs the kernel a fraction of
/// what a disk's file system spends finding each new file a place. TMPDIR, when it is set, still decides, and a memory
/// file system with little room, as a container may have, is left alone.
std::filesystem::path TemporaryRoot()
{
    constexpr std::uintmax_t LEAST_ROOM = std::uintmax_t{1} << 30;
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    const std::filesystem::space_info room = std::filesystem::space(memory, error);
    if (std::getenv("TMPDIR") == nullptr && !error && room.available >= LEAST_ROOM) {
        return memory;
    }
    return std::filesystem::temp_directory_path();
}

} // namespace

std::filesystem::path SourcePath(std::string_view path)
{
    return std::filesystem::path(HALBERD_SOURCE_FOLDER) / path;
}

std::filesystem::path FixturePath(std::string_view path)
{
    return SourcePath("tests") / path;
}

std::filesystem::path BuildPath(std::string_view path)
{
    return std::filesystem::path(HALBERD_BUILD_FOLDER) / path;
}

TemporaryFolder::TemporaryFolder()
{
    std::string name = TemporaryRoot() / "halberd-test-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Testing
