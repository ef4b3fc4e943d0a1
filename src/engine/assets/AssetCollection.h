#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetSource.h"

#include <memory>

namespace Engine {

/// The files of one source, such as the built-in resources or a bundle, and the assets loaded from them so far.
///
/// A path may leave out the extension, and may end in "#name" for one sub-asset. Its case does not count, and a
/// backslash is a slash. A damaged file is reported once, by name, and then counts as missing.
class AssetCollection : public Object
{
public:
    explicit AssetCollection(std::unique_ptr<AssetSource> source);

    std::vector<std::string> Paths() const;
    bool Contains(std::string_view path) const;

    /// True once a load has found a file at the path damaged.
    bool IsDamaged(std::string_view path) const;

    /// The first asset of this class at the path, or null.
    Ref<Asset> Load(std::string_view path, const TypeInfo& type);

    /// Every asset of this class at the path, sub-assets included, or else in the folder of that name.
    AssetList LoadAll(std::string_view path, const TypeInfo& type);

    /// The main asset of the first file whose path ends in this name, extension included.
    Ref<Asset> LoadByFileName(std::string_view fileName);

    // Unloading only lets go: an asset that others still own stays valid, and is found again by the next load.

    void Unload(const Asset& asset);
    void UnloadAll();

private:
    struct File
    {
        std::string path;
        AssetList held;
        std::vector<Handle<Asset>> known;
        bool isBeingRead = false;
        bool isDamaged = false;
    };

    const std::vector<int>& FilesAt(std::string_view path) const;
    const AssetList& Open(File& file);
    AssetList Read(const std::string& path) const;

    std::unique_ptr<AssetSource> _source;
    std::vector<File> _files;

    /// Each file is listed under its path with and without the extension.
    OrderedMap<std::string, std::vector<int>> _filesByKey;
};

} // namespace Engine
