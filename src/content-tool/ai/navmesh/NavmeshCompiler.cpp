#include "content-tool/ai/navmesh/NavmeshCompiler.h"

#include "ai/navmesh-tool/NavigationMarkers.h"
#include "ai/navmesh-tool/NavigationMeshGeneratorController.h"
#include "ai/runtime/navigation/assets/NavmeshWriter.h"
#include "ai/runtime/navigation/supports/NavigationMesh.h"
#include "base/files/Files.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "content-tool/ai/navmesh/TopView.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneAsset.h"
#include "engine/scene/SceneReader.h"

#include <fmt/format.h>

namespace ContentTool {
namespace {

using namespace Quillon;
using Roots = std::vector<Ref<SceneObject>>;

struct NavmeshSource
{
    static void Describe(TypeBuilder<NavmeshSource>& type)
    {
        type.Field("scene", &NavmeshSource::scene).Required();
        type.Field("name", &NavmeshSource::name);
    }

    std::string scene;

    /// The name of the navigation support. That of the scene when absent.
    std::optional<std::string> name;
};

/// The scene may well refer to the mesh that is about to be baked, and name the game's classes, which the content tool
/// does not know. The bake needs only those of the engine and the AI, which no class of the game derives from, so it
/// goes on without the rest; the scene's own check reports what is really missing or faulty.
class BakeReader final : public SceneReader
{
    Ref<Asset> LoadAsset(const std::string& path, const TypeInfo& type) override
    {
        return Global<AssetLibrary>().Load(path, type);
    }
};

Roots ReadScene(const YamlNode& name)
{
    const Ref<SceneAsset> scene = Cast<SceneAsset>(Global<AssetLibrary>().LoadByFileName(name.Text() + ".scene"));
    if (!scene) {
        name.Fail(fmt::format("there is no scene '{}'", name.Text()));
    }
    return BakeReader().ReadScene(scene->document);
}

template <class T>
std::vector<T*> FindAll(const Roots& roots)
{
    std::vector<T*> found;
    for (const Ref<SceneObject>& root : roots) {
        std::ranges::copy(root->GetComponentsInChildren<T>(), std::back_inserter(found));
    }
    return found;
}

void WritePictures(const NavigationMeshGeneratorController& generator, const Roots& roots,
                   const std::filesystem::path& folder)
{
    const SolidHeighfield* solid = generator.GetSolidHeightfield();
    if (folder.empty() || !solid) {
        return;
    }
    for (const GenerationDrawing drawing : EnumValues<GenerationDrawing>()) {
        TopView view({solid->Origin().x, solid->Origin().z, generator.settings.width, generator.settings.depth});
        DisplayGeneration(generator, drawing, view);
        for (const HoleNavigationController* marker : FindAll<HoleNavigationController>(roots)) {
            DisplayHoles(*marker, view);
        }
        const std::string name = fmt::format("{:02} {}.png", static_cast<int>(drawing) + 1, EnumName(drawing));
        Files::Write(folder / name, view.Picture().ToPng());
    }
}

} // namespace

void NavmeshCompiler::Compile(SourceFile& source) const
{
    const YamlNode yaml = source.Yaml();
    const auto navmesh = SourceFile::Read<NavmeshSource>(yaml);
    const Roots roots = ReadScene(yaml.At("scene"));
    const auto generators = FindAll<NavigationMeshGeneratorController>(roots);
    if (generators.size() != 1) {
        yaml.At("scene").Fail("the scene needs exactly one NavigationMeshGeneratorController");
    }

    NavigationMeshGeneratorController& generator = *generators.front();
    generator.Run(roots);
    WritePictures(generator, roots, _pictureFolder.empty() ? _pictureFolder : _pictureFolder / source.Name());

    const NavigationMesh mesh(navmesh.name.value_or(navmesh.scene), generator.ComputeNavMesh());
    if (generator.UnfinishedRegionCount() > 0) {
        Console::Warning(
            fmt::format("{}: {} regions are incomplete", source.Path(), generator.UnfinishedRegionCount()));
    }
    const NavigationAsset asset = NavmeshWriter::Write(mesh);
    source.WriteAt(source.Stem() + "_header.json", asset.header.ToText());
    source.WriteAt(source.Stem() + "_data.bytes", asset.payload);
}

} // namespace ContentTool
