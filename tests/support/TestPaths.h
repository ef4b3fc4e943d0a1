#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// A file or folder of the source tree, such as "content/theme.yaml".
std::filesystem::path SourcePath(std::string_view path);

/// A file or folder under tests/, such as "ai/navigation/fixtures/Yard.nav".
std::filesystem::path FixturePath(std::string_view path);

/// Something the build made, such as "bin/halberd" or "content".
std::filesystem::path BuildPath(std::string_view path);

/// A new, empty folder that is removed, with all it holds, when this goes out of scope.
class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

} // namespace Testing
