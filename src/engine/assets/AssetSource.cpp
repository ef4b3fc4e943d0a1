#include "engine/assets/AssetSource.h"

#include "base/files/Files.h"

#include <algorithm>

namespace Engine {

std::vector<std::string> FolderSource::Paths() const
{
    // The iterator names an entry by the folder's own text, a separator unless the folder ends with one, and then the
    // path wanted. Cutting the folder off is a good deal cheaper than working out the relative path.
    const std::string& folder = _folder.native();
    const size_t start = folder.size() + (folder.ends_with('/') ? 0 : 1);

    std::vector<std::string> paths;
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder, missingFolder)) {
        if (entry.is_regular_file()) {
            paths.push_back(entry.path().native().substr(start));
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
