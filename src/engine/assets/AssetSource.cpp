/*
 * Lists and reads files on disk, with each path taken relative to the source's folder.
 */
#include "engine/assets/AssetSource.h"

#include "base/files/Files.h"

namespace Engine {

std::vector<std::string> FolderSource::Paths() const
{
    return Files::ListFiles(_folder);
}

std::string FolderSource::Read(const std::string& path) const
{
    return Files::Read(_folder / path);
}

} // namespace Engine
