#include "content-tool/game/bundles/BuiltInCheck.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneReader.h"

#include <fmt/format.h>

namespace ContentTool {
namespace {

/// Some of a folder's files. It notes which are read.
class WatchedSource final : public AssetSource
{
public:
    WatchedSource(std::filesystem::path folder, std::vector<std::string> paths)
        : _folder(std::move(folder)), _paths(std::move(paths))
    {
    }

    std::vector<std::string> Paths() const override { return _paths; }

    std::string Read(const std::string& path) const override
    {
        _readPaths.push_back(path);
        return _folder.Read(path);
    }

    std::vector<std::string> TakeReadPaths() { return std::exchange(_readPaths, {}); }

private:
    FolderSource _folder;
    std::vector<std::string> _paths;
    mutable std::vector<std::string> _readPaths;
};

/// False for the kinds that are slow to load and never name another asset.
bool MayRefer(const std::filesystem::path& file)
{
    constexpr std::array LEAF_EXTENSIONS{".sprite", ".mesh", ".shader", ".wav", ".mp4", ".bytes", ".json", ".txt"};
    return !Contains(LEAF_EXTENSIONS, file.extension());
}

/// A scene or template looks for what it refers to only when its objects are made.
void LoadWithReferences(const std::filesystem::path& file, const FolderSource& folder)
{
    if (file.extension() == ".scene") {
        SceneReader().ReadScene(Json::Parse(folder.Read(file)));
    } else if (file.extension() == ".template") {
        SceneReader().ReadTemplate(Json::Parse(folder.Read(file)));
    } else {
        Global<AssetLibrary>().Load(file.string(), TypeOf<Asset>());
    }
}

/// Hides what has been loaded of these files, so that their next use reads them again.
WatchedSource& MountAfresh(const std::filesystem::path& folder, std::vector<std::string> files)
{
    auto source = std::make_unique<WatchedSource>(folder, std::move(files));
    WatchedSource& watched = *source;
    Global<AssetLibrary>().Mount(New<AssetCollection>(std::move(source)));
    return watched;
}

} // namespace

void CheckBuiltInNeedsNoBundle(const BundlePlan& plan, SourceFile& declaration)
{
    const std::filesystem::path& folder = declaration.OutputFolder();
    const std::vector<std::string> referrers = Filter(plan.builtInFiles, MayRefer);
    WatchedSource& bundled = MountAfresh(folder, plan.claimsByFile.Keys());
    MountAfresh(folder, referrers);

    for (const std::string& file : referrers) {
        LoadWithReferences(file, FolderSource(folder));
        for (const std::string& needed : bundled.TakeReadPaths()) {
            const BundlePlan::Claim& claim = plan.claimsByFile.At(needed);
            declaration.Report(ContentError(
                claim.pattern, fmt::format("'{}' is built in, but needs '{}', which goes into the bundle {}", file,
                                           needed, claim.bundleName)));
        }
    }
}

} // namespace ContentTool
