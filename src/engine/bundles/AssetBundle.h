#pragma once

#include "engine/assets/AssetCollection.h"
#include "engine/bundles/BundleArchive.h"

namespace Engine {

/// A loaded bundle, which gives its assets by project path. Its scenes can be loaded, and any content may refer to its
/// assets. None is ever unloaded.
class AssetBundle final : public Object
{
    DECLARE_TYPE(AssetBundle, Object);

public:
    /// Mounts the file. When a bundle of its name is loaded already, that one is the result.
    static Ref<AssetBundle> Load(BundleFile file);

    /// Null when no bundle of this name is loaded.
    static Ref<AssetBundle> FindLoaded(std::string_view name);

    explicit AssetBundle(BundleFile file);

    const std::string& Name() const { return _name; }

    /// Null when there is none of this class at the path.
    Ref<Asset> LoadAsset(std::string_view path, const TypeInfo& type) const;
    AssetList LoadAssetWithSubAssets(std::string_view path, const TypeInfo& type) const;

    /// `sceneName` is the file's name without the extension.
    bool ContainsScene(std::string_view sceneName) const;

private:
    std::string _name;
    Ref<AssetCollection> _assets;
};

} // namespace Engine
