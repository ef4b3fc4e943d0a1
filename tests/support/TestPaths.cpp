#include "support/TestPaths.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Testing {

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
    std::string name = std::filesystem::temp_directory_path() / "halberd-test-XXXXXX";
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
