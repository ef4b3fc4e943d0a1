#include "engine/bundles/AssetBundle.h"

#include "base/containers/Lists.h"
#include "base/files/Files.h"
#include "base/object/Global.h"
#include "base/tasks/Background.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/bundles/BundleCache.h"

#include <algorithm>
#include <future>
#include <optional>

namespace Engine {
namespace {

/// A file of a cached bundle file, inflated before the bundle is loaded.
struct CachedReadAhead
{
    std::filesystem::path cachedFile;
    std::string projectPath;
    std::future<std::string> inflation;
};

struct LoadedBundles
{
    OrderedMap<std::string, Ref<AssetBundle>> byName;
    /// By the name of a bundle that is not loaded yet.
    OrderedMap<std::string, std::vector<std::string>> readAheadsByName;
    OrderedMap<std::string, std::vector<CachedReadAhead>> cachedReadAheadsByName;
};

/// Content refers to an asset by the same path whether that is bundled or built in.
std::string ToContentPath(std::string_view projectPath)
{
    constexpr std::string_view ROOT = BundleArchive::CONTENT_ROOT;
    const std::string path = Strings::Replace(projectPath, "\\", "/");
    const bool isContent = Unicode::ToLower(path).starts_with(Unicode::ToLower(ROOT));
    return isContent ? path.substr(ROOT.size()) : path;
}

/// The file that a load of the bundle from its cache would read: the newest version, which the pack names unless it
/// has changed since.
std::optional<std::filesystem::path> NewestCachedFile(std::string_view bundleName)
{
    const BundleCache* cache = FindGlobal<BundleCache>();
    if (!cache || !cache->IsReady() || !IsValidBundleName(bundleName)) {
        return std::nullopt;
    }
    const std::vector<Hash128> versions = cache->CachedVersions(bundleName);
    if (versions.empty()) {
        return std::nullopt;
    }
    return cache->VersionFile(bundleName, versions.back());
}

/// On the threads of background work, whose results may be let go of unfinished without waiting for them.
std::future<std::string> InflateFromFile(std::filesystem::path file, std::string projectPath)
{
    return StartInBackground([file = std::move(file), projectPath = std::move(projectPath)] {
        return BundleFile(Files::Read(file)).Read(projectPath);
    });
}

} // namespace

/// A bundle's file, with the project path of each file by the path that content gives it.
struct BundleFiles
{
    explicit BundleFiles(BundleFile packed) : file(std::move(packed))
    {
        for (std::string& path : file.Paths()) {
            projectPaths.Set(ToContentPath(path), std::move(path));
        }
    }

    BundleFile file;
    OrderedMap<std::string, std::string> projectPaths;
};

namespace {

/// A bundle's files by the paths that content gives them, each inflated when it is read.
class BundleSource final : public AssetSource
{
public:
    explicit BundleSource(std::shared_ptr<BundleFiles> files) : _files(std::move(files)) {}

    std::vector<std::string> Paths() const override { return _files->projectPaths.Keys(); }
    std::string Read(const std::string& path) const override
    {
        return _files->file.Read(_files->projectPaths.At(path));
    }

private:
    std::shared_ptr<BundleFiles> _files;
};

} // namespace

Ref<AssetBundle> AssetBundle::Load(BundleFile file, const std::filesystem::path& origin)
{
    Ref<AssetBundle> bundle = FindLoaded(file.Name());
    if (bundle) {
        return bundle;
    }
    LoadedBundles& loaded = Global<LoadedBundles>();
    for (CachedReadAhead& readAhead : loaded.cachedReadAheadsByName.GetOrAdd(file.Name())) {
        if (!origin.empty() && readAhead.cachedFile == origin) {
            file.TakeReadAhead(readAhead.projectPath, std::move(readAhead.inflation));
        }
    }
    for (const std::string& path : ReadAheadsOf(file.Name())) {
        file.ReadAhead(path);
    }
    bundle = New<AssetBundle>(std::move(file));
    Global<AssetLibrary>().Mount(bundle->_assets, AssetLibrary::Origin::BUNDLE);
    loaded.byName.Add(bundle->_name, bundle);
    loaded.readAheadsByName.Remove(bundle->_name);
    loaded.cachedReadAheadsByName.Remove(bundle->_name);
    return bundle;
}

Ref<AssetBundle> AssetBundle::FindLoaded(std::string_view name)
{
    return Global<LoadedBundles>().byName.GetOr(name, nullptr);
}

void AssetBundle::ReadAheadWhenLoaded(std::string_view bundleName, std::string projectPath)
{
    if (FindLoaded(bundleName)) {
        return;
    }
    LoadedBundles& loaded = Global<LoadedBundles>();
    std::vector<std::string>& paths = loaded.readAheadsByName.GetOrAdd(bundleName);
    if (Contains(paths, projectPath)) {
        return;
    }
    if (std::optional<std::filesystem::path> cachedFile = NewestCachedFile(bundleName)) {
        std::future<std::string> inflation = InflateFromFile(*cachedFile, projectPath);
        loaded.cachedReadAheadsByName.GetOrAdd(bundleName)
            .push_back(
                {.cachedFile = std::move(*cachedFile), .projectPath = projectPath, .inflation = std::move(inflation)});
    }
    paths.push_back(std::move(projectPath));
}

std::vector<std::string> AssetBundle::ReadAheadsOf(std::string_view bundleName)
{
    return Global<LoadedBundles>().readAheadsByName.GetOr(bundleName, {});
}

AssetBundle::AssetBundle(BundleFile file) : _name(file.Name()), _files(std::make_shared<BundleFiles>(std::move(file)))
{
    _assets = New<AssetCollection>(std::make_unique<BundleSource>(_files));
}

Ref<Asset> AssetBundle::LoadAsset(std::string_view path, const TypeInfo& type) const
{
    const std::string contentPath = ToContentPath(path);
    Ref<Asset> asset = _assets->Load(contentPath, type);
    // What was inflated ahead for a load that found its asset loaded already is let go of.
    if (const std::string* projectPath = _files->projectPaths.Find(contentPath)) {
        _files->file.Forget(*projectPath);
    }
    return asset;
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
