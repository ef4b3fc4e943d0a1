#pragma once

#include "engine/assets/AssetCollection.h"
#include "engine/bundles/BundleArchive.h"

#include <filesystem>
#include <memory>

namespace Engine {

struct BundleFiles;

/// A loaded bundle, which gives its assets by project path. Its scenes can be loaded, and any content may refer to its
/// assets. None is ever unloaded.
class AssetBundle final : public Object
{
    DECLARE_TYPE(AssetBundle, Object);

public:
    /// Mounts the file. When a bundle of its name is loaded already, that one is the result. `origin` is the file on
    /// the disc that it was read from, if any: what was read ahead from that file is taken.
    static Ref<AssetBundle> Load(BundleFile file, const std::filesystem::path& origin = {});

    /// Null when no bundle of this name is loaded.
    static Ref<AssetBundle> FindLoaded(std::string_view name);

    /// Asks that the file at the project path be inflated beside the main thread from the moment that the bundle of
    /// this name is loaded, for a load that waits for it. Nothing once it is loaded. When the cache holds the bundle
    /// already, the file is inflated from the newest cached version now, which a load from that version takes.
    static void ReadAheadWhenLoaded(std::string_view bundleName, std::string projectPath);

    /// The project paths to read ahead when the bundle of this name is loaded.
    static std::vector<std::string> ReadAheadsOf(std::string_view bundleName);

    explicit AssetBundle(BundleFile file);

    const std::string& Name() const { return _name; }

    /// Null when there is none of this class at the path.
    Ref<Asset> LoadAsset(std::string_view path, const TypeInfo& type) const;
    AssetList LoadAssetWithSubAssets(std::string_view path, const TypeInfo& type) const;

    /// `sceneName` is the file's name without the extension.
    bool ContainsScene(std::string_view sceneName) const;

private:
    std::string _name;
    /// Shared with the collection's source.
    std::shared_ptr<BundleFiles> _files;
    Ref<AssetCollection> _assets;
};

} // namespace Engine
