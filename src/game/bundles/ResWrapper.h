#pragma once

#include "base/tasks/Waits.h"
#include "engine/assets/Resources.h"
#include "engine/bundles/AssetBundle.h"

/// The built-in resources and single bundles, by the project's conventions for paths.
namespace Vantor::ResWrapper {

inline constexpr std::string_view ASSETS_PATH = "Assets/";
inline constexpr std::string_view BUNDLED_ASSET_PATH = BundleArchive::CONTENT_ROOT;
inline constexpr std::string_view RESOURCES_ASSET_PATH = "Assets/Resources/";

// The path of a resource may begin with either of the two folders above. A blank one names nothing.

Ref<Asset> ResourcesLoad(std::string_view assetPath, const TypeInfo& type);
AssetList ResourcesLoadAll(std::string_view assetDirectory, const TypeInfo& type);

/// Prefers the bundled form of a resource's path.
Ref<Asset> BundleLoadAsset(const AssetBundle& bundle, std::string_view assetPath, const TypeInfo& type);

/// The project path that a resource has in a bundle. Warns when it has no extension.
std::string ConvertResourcesPathIntoFullAssetPath(std::string_view assetPath);

template <class T>
Ref<T> ResourcesLoad(std::string_view assetPath)
{
    return Cast<T>(ResourcesLoad(assetPath, TypeOf<T>()));
}

template <class T>
Task<Ref<T>> ResourcesLoadAsync(std::string assetPath)
{
    co_await NextFrame();
    co_return ResourcesLoad<T>(assetPath);
}

template <class T>
std::vector<Ref<T>> ResourcesLoadAll(std::string_view assetDirectory)
{
    std::vector<Ref<T>> assets;
    for (const Ref<Asset>& asset : ResourcesLoadAll(assetDirectory, TypeOf<T>())) {
        assets.emplace_back(Cast<T>(asset));
    }
    return assets;
}

template <class T>
Ref<T> BundleLoadAsset(const AssetBundle& bundle, std::string_view assetPath)
{
    return Cast<T>(BundleLoadAsset(bundle, assetPath, TypeOf<T>()));
}

} // namespace Vantor::ResWrapper
