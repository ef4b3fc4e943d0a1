/*
 * Keeps the mounted collections in one list and answers a lookup by asking them in turn. Mount
 * puts each new one at the front, and FindFirst stops at the first non-null result, so the order
 * of the list alone decides which asset wins. The built-in lookups walk the same list but pass
 * over bundles.
 */
#include "engine/assets/AssetLibrary.h"

#include <algorithm>

namespace Engine {

void AssetLibrary::Mount(Ref<AssetCollection> collection, Origin origin)
{
    _mounted.insert(_mounted.begin(), {std::move(collection), origin});
}

void AssetLibrary::MountFolder(std::filesystem::path folder)
{
    Mount(New<AssetCollection>(std::make_unique<FolderSource>(std::move(folder))));
}

Ref<Asset> AssetLibrary::LoadBuiltIn(std::string_view path, const TypeInfo& type) const
{
    return FindFirst([&](const Mounted& mounted) {
        // A null for a bundle counts as not found, so the search goes on to the next collection.
        return mounted.origin == Origin::BUILT_IN ? mounted.collection->Load(path, type) : nullptr;
    });
}

AssetList AssetLibrary::LoadAllBuiltIn(std::string_view path, const TypeInfo& type) const
{
    // Lists are not merged: the first built-in collection with any match supplies the whole
    // result, and the matches of earlier mounts stay hidden.
    for (const Mounted& mounted : _mounted) {
        if (mounted.origin != Origin::BUILT_IN) {
            continue;
        }
        if (AssetList assets = mounted.collection->LoadAll(path, type); !assets.empty()) {
            return assets;
        }
    }
    return {};
}

Ref<Asset> AssetLibrary::Load(std::string_view path, const TypeInfo& type) const
{
    return FindFirst([&](const Mounted& mounted) { return mounted.collection->Load(path, type); });
}

Ref<Asset> AssetLibrary::LoadByFileName(std::string_view fileName) const
{
    return FindFirst([&](const Mounted& mounted) { return mounted.collection->LoadByFileName(fileName); });
}

bool AssetLibrary::Contains(std::string_view path) const
{
    return std::ranges::any_of(_mounted, [&](const Mounted& mounted) { return mounted.collection->Contains(path); });
}

bool AssetLibrary::IsDamaged(std::string_view path) const
{
    return std::ranges::any_of(_mounted, [&](const Mounted& mounted) { return mounted.collection->IsDamaged(path); });
}

void AssetLibrary::Unload(const Asset& asset) const
{
    // The collections may hold the last Refs to the asset. Without this one, the first Unload
    // could destroy it while the loop still passes it to the others.
    const Ref<const Asset> keep = &asset;
    for (const Mounted& mounted : _mounted) {
        mounted.collection->Unload(asset);
    }
}

void AssetLibrary::UnloadUnused() const
{
    for (const Mounted& mounted : _mounted) {
        mounted.collection->UnloadAll();
    }
}

Ref<Asset> AssetLibrary::FindFirst(FunctionRef<Ref<Asset>(const Mounted&)> load) const
{
    for (const Mounted& mounted : _mounted) {
        if (Ref<Asset> asset = load(mounted)) {
            return asset;
        }
    }
    return nullptr;
}

} // namespace Engine
