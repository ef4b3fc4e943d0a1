#pragma once

#include "engine/assets/AssetCollection.h"

namespace Engine {

/// Every collection that is mounted, as Global<AssetLibrary>(). Content may refer to an asset of any of them, while
/// Resources sees only the built-in ones. A later collection hides the files of an earlier one.
class AssetLibrary
{
public:
    enum class Origin
    {
        BUILT_IN,
        BUNDLE
    };

    void Mount(Ref<AssetCollection> collection, Origin origin = Origin::BUILT_IN);
    void MountFolder(std::filesystem::path folder);

    Ref<Asset> LoadBuiltIn(std::string_view path, const TypeInfo& type) const;
    AssetList LoadAllBuiltIn(std::string_view path, const TypeInfo& type) const;

    /// Looks in the built-in collections and the bundles.
    Ref<Asset> Load(std::string_view path, const TypeInfo& type) const;
    Ref<Asset> LoadByFileName(std::string_view fileName) const;
    bool Contains(std::string_view path) const;
    bool IsDamaged(std::string_view path) const;

    void Unload(const Asset& asset) const;

    /// Frees the assets that nothing else owns.
    void UnloadUnused() const;

private:
    struct Mounted
    {
        Ref<AssetCollection> collection;
        Origin origin;
    };

    Ref<Asset> FindFirst(FunctionRef<Ref<Asset>(const Mounted&)> load) const;

    /// The latest first.
    std::vector<Mounted> _mounted;
};

} // namespace Engine
