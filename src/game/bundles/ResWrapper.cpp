/*
 * Turns the project's path conventions into the form that each source of assets expects, then
 * loads from it. Built-in resources are looked up without a root folder, while a bundle is asked
 * first for the path under the bundled root and then for the path as given. A blank path to a
 * built-in resource ends early with nothing found.
 */
#include "game/bundles/ResWrapper.h"

#include "base/text/Strings.h"
#include "game/bundles/AssetLoadingLogger.h"

#include <fmt/format.h>

namespace Vantor::ResWrapper {
namespace {

std::string WithoutRoots(std::string_view path)
{
    return Strings::Replace(Strings::Replace(path, BUNDLED_ASSET_PATH, ""), RESOURCES_ASSET_PATH, "");
}

} // namespace

Ref<Asset> ResourcesLoad(std::string_view assetPath, const TypeInfo& type)
{
    return Strings::IsBlank(assetPath) ? nullptr : Global<AssetLibrary>().LoadBuiltIn(WithoutRoots(assetPath), type);
}

AssetList ResourcesLoadAll(std::string_view assetDirectory, const TypeInfo& type)
{
    if (Strings::IsBlank(assetDirectory)) {
        return {};
    }
    return Global<AssetLibrary>().LoadAllBuiltIn(WithoutRoots(assetDirectory), type);
}

Ref<Asset> BundleLoadAsset(const AssetBundle& bundle, std::string_view assetPath, const TypeInfo& type)
{
    Ref<Asset> asset = bundle.LoadAsset(Strings::Replace(assetPath, RESOURCES_ASSET_PATH, BUNDLED_ASSET_PATH), type);
    return asset ? asset : bundle.LoadAsset(assetPath, type);
}

std::string ConvertResourcesPathIntoFullAssetPath(std::string_view assetPath)
{
    // Slashes are unified first because RESOURCES_ASSET_PATH is written with forward ones:
    // Assets\Resources\a.png would otherwise slip past the replacement.
    std::string path = Strings::Replace(assetPath, "\\", "/");
    path = Strings::Replace(path, RESOURCES_ASSET_PATH, BUNDLED_ASSET_PATH);
    if (!path.starts_with(ASSETS_PATH)) {
        path.insert(0, BUNDLED_ASSET_PATH);
    }
    if (!std::filesystem::path(path).has_extension()) {
        AssetLoadingLogger::LogWarningLoadingAsset(fmt::format("Are you missing an asset extension? {}", path));
    }
    return path;
}

} // namespace Vantor::ResWrapper
