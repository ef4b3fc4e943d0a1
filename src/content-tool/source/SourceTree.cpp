/*
 * Indexes the files beneath the roots once, in the constructor, and answers from that sorted index
 * which sources exist. Sizes, times and contents come from the disk when they are asked for, and
 * parsed YAML is kept.
 */
#include "content-tool/source/SourceTree.h"

#include "base/containers/Lists.h"
#include "base/files/Files.h"
#include "base/text/Crc32.h"

#include <fmt/format.h>

namespace ContentTool {

namespace fs = std::filesystem;

SourceTree::SourceTree(const std::vector<fs::path>& roots)
{
    for (const fs::path& root : roots) {
        AddRoot(root, roots);
    }
}

std::vector<std::string> SourceTree::Paths() const
{
    std::vector<std::string> paths;
    for (const auto& [path, file] : _files) {
        paths.push_back(path);
    }
    return paths;
}

std::string SourceTree::FileName(const std::string& path) const
{
    if (!Contains(path)) {
        throw FileError(fmt::format("there is no source '{}'", path));
    }
    return _files.at(path).string();
}

std::string SourceTree::Fingerprint(const std::string& path) const
{
    if (path.ends_with('/')) {
        std::string names;
        // Sorted keys keep the files of a folder side by side, so the walk can stop at the first
        // path outside it.
        for (auto file = _files.lower_bound(path); file != _files.end() && file->first.starts_with(path); ++file) {
            names += file->first;
        }
        return std::to_string(Crc32::OfBytes(names));
    }
    if (!Contains(path)) {
        return "absent";
    }
    const fs::path& file = _files.at(path);
    return fmt::format("{} bytes at {}", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
}

std::string SourceTree::Read(const std::string& path) const
{
    return Files::Read(FileName(path));
}

const YamlNode& SourceTree::ReadYaml(const std::string& path)
{
    // Entries are not removed, and a std::map does not move them, so the returned reference stays
    // valid while the tree lives. A document that fails to parse is not stored.
    if (!_documents.contains(path)) {
        _documents.emplace(path, YamlNode::Parse(Read(path), FileName(path)));
    }
    return _documents.at(path);
}

void SourceTree::AddRoot(const fs::path& root, const std::vector<fs::path>& allRoots)
{
    // With an error code, a root that cannot be opened counts as empty instead of throwing here.
    std::error_code missingFolder;
    for (fs::recursive_directory_iterator entry(root, missingFolder), end; entry != end; ++entry) {
        const std::string name = entry->path().filename();
        const bool isEditorsFile = name.starts_with('.') || name.ends_with('~');
        if (isEditorsFile || Base::Contains(allRoots, entry->path())) {
            // Keeps the walk out of hidden folders and of roots nested in this one, which get
            // their own turn.
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            // An entry that is already there is kept, which is how an earlier root wins.
            _files.emplace(entry->path().lexically_relative(root).generic_string(), entry->path());
        }
    }
}

} // namespace ContentTool
