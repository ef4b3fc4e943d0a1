#pragma once

#include "content-tool/source/YamlNode.h"

#include <filesystem>
#include <map>

namespace ContentTool {

/// The sources beneath one or more root folders, by their path from the root. An earlier root hides the files of a
/// later one, and a root that lies inside another is no part of it.
class SourceTree
{
public:
    explicit SourceTree(const std::vector<std::filesystem::path>& roots);

    /// In alphabetical order.
    std::vector<std::string> Paths() const;
    bool Contains(const std::string& path) const { return _files.contains(path); }

    /// The file as messages name it.
    std::string FileName(const std::string& path) const;

    /// Differs whenever the source has been changed, added or removed. That of a folder, whose path ends in a slash,
    /// differs whenever a file beneath it has come or gone.
    std::string Fingerprint(const std::string& path) const;

    std::string Read(const std::string& path) const;

    /// Parsed once, however many sources build on it.
    const YamlNode& ReadYaml(const std::string& path);

private:
    void AddRoot(const std::filesystem::path& root, const std::vector<std::filesystem::path>& allRoots);

    std::map<std::string, std::filesystem::path> _files;
    std::map<std::string, YamlNode> _documents;
};

} // namespace ContentTool
