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

/// A bundle's files by the paths that content gives them, each inflated when it is read.
class BundleSource final : public AssetSource
{
public:
    explicit BundleSource(BundleFile file) : _file(std::move(file))
    {
        for (std::string& path : _file.Paths()) {
            _projectPaths.Set(ToContentPath(path), std::move(path));
        }
    }

    std::vector<std::string> Paths() const override { return _projectPaths.Keys(); }
    std::string Read(const std::string& path) const override { return _file.Read(_projectPaths.At(path)); }

private:
    BundleFile _file;
    /// By the content's path.
    OrderedMap<std::string, std::string> _projectPaths;
};

} // namespace

Ref<AssetBundle> AssetBundle::Load(BundleFile file)
{
    Ref<AssetBundle> bundle = FindLoaded(file.Name());
    if (!bundle) {
        bundle = New<AssetBundle>(std::move(file));
        Global<AssetLibrary>().Mount(bundle->_assets, AssetLibrary::Origin::BUNDLE);
        Global<LoadedBundles>().byName.Add(bundle->_name, bundle);
    }
    return bundle;
}

Ref<AssetBundle> AssetBundle::FindLoaded(std::string_view name)
{
    return Global<LoadedBundles>().byName.GetOr(name, nullptr);
}

AssetBundle::AssetBundle(BundleFile file) : _name(file.Name())
{
    _assets = New<AssetCollection>(std::make_unique<BundleSource>(std::move(file)));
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
