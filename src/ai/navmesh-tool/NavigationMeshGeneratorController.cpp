/*
 * Generates a navigation mesh through a fixed table of steps that share the controller's
 * heightfields and region set. BuildNavMesh clears the last results and sets the step to 1; each
 * Step call then runs one entry and advances, and Run loops until the run ends. Scene components
 * become solid spans, those become open spans, which are linked, trimmed and measured, and these
 * become the regions from which ComputeNavMesh makes the graph. An exception ends the run and
 * leaves the step at the entry that failed.
 */
#include "ai/navmesh-tool/NavigationMeshGeneratorController.h"

#include "ai/navmesh-tool/NavigationMarkers.h"
#include "ai/navmesh-tool/regions/ConvexSubRegions.h"
#include "ai/navmesh-tool/regions/MandatoryVertices.h"
#include "ai/navmesh-tool/regions/RegionBuilding.h"
#include "ai/navmesh-tool/regions/RegionContours.h"
#include "base/log/Console.h"
#include "engine/terrain/Terrain.h"

#include <fmt/format.h>

namespace Quillon {

void NavigationMeshGeneratorController::Describe(TypeBuilder<NavigationMeshGeneratorController>& type)
{
    type.Field("settings", &Self::settings).Required();
    type.Field("mask", &Self::mask);
}

std::span<const NavigationMeshGeneratorController::StepInfo> NavigationMeshGeneratorController::Steps()
{
    // The order is binding. Trimming counts the links between spans, border detection must see the
    // edge that trimming leaves, the distance field follows links that only spans inside the
    // border are sure to have, and ordering sorts by those distances. Linking frees the column
    // starts, so it runs once per open heightfield.
    static constexpr StepInfo STEPS[] = {
        {"Compute solid heightfield.", [](Self& self) { self.ComputeSolidHeightfield(); }},
        {"Compute open heightfield.", [](Self& self) { self.ComputeOpenHeightfield(); }},
        {"Compute span neighbours.", [](Self& self) { self._openHeighfield->LinkNeighboursSpans(); }},
        {"Trim borders.", [](Self& self) { self.ComputeTrimBorders(); }},
        {"Compute borders.", [](Self& self) { self._openHeighfield->BorderDetection(); }},
        {"Compute distance field.", [](Self& self) { self._openHeighfield->ComputeDistanceField(); }},
        {"Order spans.", [](Self& self) { self._openHeighfield->OrderSpans(); }},
        {"Compute regions.", [](Self& self) { self.ComputeRegions(); }},
        {"Merge small regions.", [](Self& self) { MergeSmallRegions(*self._regions, self.settings.regionMinSize); }},
        {"Search one path spans.", [](Self& self) { FixOnePathSpans(*self._openHeighfield, *self._regions); }},
        {"Fix orphans spans.", [](Self& self) { FixOrphansSpans(*self._openHeighfield, *self._regions); }},
        {"Compute regions' borders.", [](Self& self) { ComputeRegionBorder(*self._regions); }},
        {"Compute regions' contours.", [](Self& self) { ComputeRegionsContours(*self._regions); }},
        {"Search holes and island.", [](Self& self) { ComputeHolesAndIslands(*self._regions); }},
        {"Detect mandatories vertices.",
         [](Self& self) { ComputeMandatoriesVertices(*self._regions, self.settings.maxEdgeDistance); }},
        {"Find convex subregions.",
         [](Self& self) { self._unfinishedRegionCount = FindSubRegions(*self._regions, self.settings.cellSize); }},
        {"Finalizing.", [](Self& self) { self.Finish(); }},
    };
    return STEPS;
}

void NavigationMeshGeneratorController::BuildNavMesh(const std::vector<Ref<SceneObject>>& roots)
{
    // The last run's results go first, the regions before the spans that they hold, so that this run's arrays take
    // their memory rather than more of it.
    _regions = std::make_unique<RegionSet>();
    _openHeighfield.reset();
    _solidHeightfield.reset();
    _roots.assign(roots.begin(), roots.end());
    _failure.reset();
    _computing = true;
    // Steps count from 1; 0 means that no run was ever started, and Message is then empty.
    _step = 1;
}

void NavigationMeshGeneratorController::Step()
{
    if (!_computing) {
        return;
    }
    try {
        // The number goes up only after the step returns, so a failure still names its own step,
        // as in "Step 4 (Trim borders.) failed". Finish clears `_computing` itself, yet the number
        // still moves past the table's end, which ComputeNavMesh takes as success.
        At(Steps(), _step - 1).run(*this);
        ++_step;
    } catch (const std::exception& exception) {
        _failure = fmt::format("Step {} ({}) failed: {}", _step, Message(), exception.what());
        _computing = false;
    }
}

void NavigationMeshGeneratorController::Run(const std::vector<Ref<SceneObject>>& roots)
{
    BuildNavMesh(roots);
    while (_computing) {
        Step();
    }
}

Ref<Graph<Polygon>> NavigationMeshGeneratorController::ComputeNavMesh() const
{
    // With 17 entries, a finished run stands at 18. A lower number is a run that failed, is still
    // going or never began; only the first has a reason of its own to give.
    if (_step <= Count(Steps())) {
        throw InvalidOperationError(_failure.value_or("The generation has not finished"));
    }
    const Ref<Graph<Polygon>> mesh = GenerateConvexNavMesh(*_regions);
    if (mesh->GetNumNodes() == 0) {
        throw InvalidOperationError("Nothing within the volume is walkable");
    }
    return mesh;
}

std::string_view NavigationMeshGeneratorController::Message() const
{
    return _step == 0 ? "" : Steps()[std::min(_step, Count(Steps())) - 1].message;
}

template <class T>
std::vector<T*> NavigationMeshGeneratorController::FindSources() const
{
    std::vector<T*> found;
    for (const Handle<SceneObject>& root : _roots) {
        if (root && root->IsActiveSelf()) {
            std::ranges::copy_if(root->GetComponentsInChildren<T>(), std::back_inserter(found), &Component::IsEnabled);
        }
    }
    return found;
}

void NavigationMeshGeneratorController::ComputeSolidHeightfield()
{
    // The clock starts with the first step, not in BuildNavMesh, and counts the pauses between
    // Step calls.
    _startTime = std::chrono::steady_clock::now();
    const std::vector<Terrain*> terrains = FindSources<Terrain>();
    const Vector3 origin = terrains.empty() ? GetTransform().Position() : terrains.front()->Position();
    _solidHeightfield = std::make_unique<SolidHeighfield>(settings, origin);

    if (!terrains.empty()) {
        _solidHeightfield->FillFromTerrain(*terrains.front(), mask ? &mask->Pixels() : nullptr);
    }
    for (const SceneObjectMapController* map : FindSources<SceneObjectMapController>()) {
        for (const Handle<SceneObject>& ground : map->walkable) {
            _solidHeightfield->AddStaticFromTrianglesMeshObject(*ground, true);
        }
    }
    for (const StaticNavigationController* marker : FindSources<StaticNavigationController>()) {
        _solidHeightfield->AddStaticFromTrianglesMeshObject(marker->Owner(), marker->walkable);
    }
    for (const HoleNavigationController* marker : FindSources<HoleNavigationController>()) {
        _solidHeightfield->AddStaticFromHole(marker->holes);
    }
}

void NavigationMeshGeneratorController::ComputeOpenHeightfield()
{
    // The open heightfield takes the next span in a column as the ceiling of the one below, so the
    // solid spans must be in order first.
    _solidHeightfield->OrderSolidSpan();
    _openHeighfield = std::make_unique<OpenHeighfield>(*_solidHeightfield);
    _regions->positions = _openHeighfield->OriginalPositions();
}

void NavigationMeshGeneratorController::ComputeTrimBorders()
{
    // Each pass removes the spans that lack one of four neighbours. A long floor five cells wide
    // with `numBorderTrim` 2 loses its outer cells, then the next ones in, and keeps one; with 0
    // nothing goes.
    for (int ring = 0; ring < settings.numBorderTrim; ++ring) {
        _openHeighfield->Trimspans();
    }
}

void NavigationMeshGeneratorController::ComputeRegions()
{
    FindRegions(*_regions, *_openHeighfield);
    MixRegionsConnection(*_regions);
}

void NavigationMeshGeneratorController::Finish()
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - _startTime;
    _computing = false;
    Console::Log(fmt::format("NavMesh generation : {:.3f}s", elapsed.count()));
}

} // namespace Quillon
