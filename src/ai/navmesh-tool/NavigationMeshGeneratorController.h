#pragma once

#include "ai/navmesh-tool/heightfield/OpenHeighfield.h"
#include "ai/navmesh-tool/regions/Region.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/scene/Component.h"

#include <chrono>

namespace Quillon {

/// Turns a scene's terrain, meshes and boxes into a navigation mesh, one step at a time, and keeps what each step made
/// so that it can be drawn. It does nothing in play: the content tool drives it.
class NavigationMeshGeneratorController final : public Component
{
    DECLARE_TYPE(NavigationMeshGeneratorController, Component);

public:
    static void Describe(TypeBuilder<NavigationMeshGeneratorController>& type);

    /// Starts a run, also in the middle of another, over the active objects among `roots` and beneath them. The volume
    /// begins at the corner of their first terrain, or else at this object.
    void BuildNavMesh(const std::vector<Ref<SceneObject>>& roots);

    /// Does nothing unless computing. A step that fails ends the run, and leaves its reason in `Failure`.
    void Step();

    /// Starts a run and takes it to its end.
    void Run(const std::vector<Ref<SceneObject>>& roots);

    /// A new graph over the polygons of the finished run. Throws when that has failed or made no polygon.
    Ref<Graph<Polygon>> ComputeNavMesh() const;

    bool Computing() const { return _computing; }

    /// The step that runs next, from 1, and what it does.
    int StepNumber() const { return _step; }
    std::string_view Message() const;
    const std::optional<std::string>& Failure() const { return _failure; }

    /// How many regions are missing from the mesh in part.
    int UnfinishedRegionCount() const { return _unfinishedRegionCount; }

    // Null until their steps have run.
    const SolidHeighfield* GetSolidHeightfield() const { return _solidHeightfield.get(); }
    OpenHeighfield* GetOpenHeighfield() const { return _openHeighfield.get(); }
    bool HeighfieldComputed() const { return _openHeighfield != nullptr; }
    const RegionSet& Regions() const { return *_regions; }

    NavmeshSettings settings;

    /// Says where the terrain is walkable; see SolidHeighfield::FillFromTerrain.
    Ref<Texture2D> mask;

private:
    struct StepInfo
    {
        std::string_view message;
        void (*run)(NavigationMeshGeneratorController& self);
    };

    static std::span<const StepInfo> Steps();

    template <class T>
    std::vector<T*> FindSources() const;

    void ComputeSolidHeightfield();
    void ComputeOpenHeightfield();
    void ComputeTrimBorders();
    void ComputeRegions();
    void Finish();

    std::vector<Handle<SceneObject>> _roots;
    std::unique_ptr<SolidHeighfield> _solidHeightfield;
    std::unique_ptr<OpenHeighfield> _openHeighfield;
    std::unique_ptr<RegionSet> _regions = std::make_unique<RegionSet>();
    std::chrono::steady_clock::time_point _startTime;
    std::optional<std::string> _failure;
    int _step = 0;
    int _unfinishedRegionCount = 0;
    bool _computing = false;
};

} // namespace Quillon
