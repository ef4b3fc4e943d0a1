#pragma once

#include "base/containers/OrderedMap.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// Where the files of an AssetCollection come from.
class AssetSource
{
public:
    virtual ~AssetSource() = default;

    /// Every file, with its extension and with slashes between folders.
    virtual std::vector<std::string> Paths() const = 0;

    /// `path` is one of Paths(). Throws when the file cannot be read.
    virtual std::string Read(const std::string& path) const = 0;
};

/// The files beneath a folder. A folder that does not exist holds none.
class FolderSource final : public AssetSource
{
public:
    explicit FolderSource(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::vector<std::string> Paths() const override;
    std::string Read(const std::string& path) const override;

private:
    std::filesystem::path _folder;
};

class MemorySource final : public AssetSource
{
public:
    explicit MemorySource(OrderedMap<std::string, std::string> bytesByPath) : _bytesByPath(std::move(bytesByPath)) {}

    std::vector<std::string> Paths() const override { return _bytesByPath.Keys(); }
    std::string Read(const std::string& path) const override { return _bytesByPath.At(path); }

private:
    OrderedMap<std::string, std::string> _bytesByPath;
};

} // namespace Engine
