#include "engine/bundles/AssetBundle.h"

#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/assets/AssetLibrary.h"

#include <algorithm>

namespace Engine {
namespace {

struct LoadedBundles
{
    OrderedMap<std::string, Ref<AssetBundle>> byName;
};

/// Content refers to an asset by the same path whether that is bundled or built in.
std::string ToContentPath(std::string_view projectPath)
{
    constexpr std::string_view ROOT = BundleArchive::CONTENT_ROOT;
    const std::string path = Strings::Replace(projectPath, "\\", "/");
    const bool isContent = Unicode::ToLower(path).starts_with(Unicode::ToLower(ROOT));
    return isContent ? path.substr(ROOT.size()) : path;
}

} // namespace

Ref<AssetBundle> AssetBundle::Load(BundleArchive archive)
{
    Ref<AssetBundle> bundle = FindLoaded(archive.name);
    if (!bundle) {
        bundle = New<AssetBundle>(std::move(archive));
        Global<AssetLibrary>().Mount(bundle->_assets, AssetLibrary::Origin::BUNDLE);
        Global<LoadedBundles>().byName.Add(bundle->_name, bundle);
    }
    return bundle;
}

Ref<AssetBundle> AssetBundle::FindLoaded(std::string_view name)
{
    return Global<LoadedBundles>().byName.GetOr(name, nullptr);
}

AssetBundle::AssetBundle(BundleArchive archive) : _name(std::move(archive.name))
{
    OrderedMap<std::string, std::string> files;
    for (auto& [path, bytes] : archive.bytesByPath) {
        files.Set(ToContentPath(path), std::move(bytes));
    }
    _assets = New<AssetCollection>(std::make_unique<MemorySource>(std::move(files)));
}

Ref<Asset> AssetBundle::LoadAsset(std::string_view path, const TypeInfo& type) const
{
    return _assets->Load(ToContentPath(path), type);
}

AssetList AssetBundle::LoadAssetWithSubAssets(std::string_view path, const TypeInfo& type) const
{
    return _assets->LoadAll(ToContentPath(path), type);
}

bool AssetBundle::ContainsScene(std::string_view sceneName) const
{
    return std::ranges::any_of(_assets->Paths(), [&](const std::filesystem::path& path) {
        return path.extension() == ".scene" && path.stem() == sceneName;
    });
}

} // namespace Engine
