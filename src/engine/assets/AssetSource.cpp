#include "engine/assets/AssetSource.h"

#include "base/files/Files.h"

#include <algorithm>

namespace Engine {

std::vector<std::string> FolderSource::Paths() const
{
    std::vector<std::string> paths;
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder, missingFolder)) {
        if (entry.is_regular_file()) {
            paths.push_back(entry.path().lexically_relative(_folder).generic_string());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

std::string FolderSource::Read(const std::string& path) const
{
    return Files::Read(_folder / path);
}

} // namespace Engine
