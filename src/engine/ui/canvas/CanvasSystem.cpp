/*
 * Takes the root canvases through each frame: they are fitted to the screen, layout is flushed,
 * and then meshes are filled, since a mesh depends on the size that layout gives. Drawing and
 * raycasts go over the same list of roots, which is rebuilt at the first visit after the nesting
 * was marked dirty.
 */
#include "engine/ui/canvas/CanvasSystem.h"

#include "engine/loop/FrameLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/drawing/CanvasContents.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

/// Enough for the glyph atlas to grow to its full size and then shed what is no longer shown.
constexpr int MAX_MESH_PASSES = 4;

int AtlasGeneration()
{
    const GlyphAtlas* atlas = FindGlobal<GlyphAtlas>();
    return atlas ? atlas->Generation() : 0;
}

// A null camera selects the overlay canvases and no world space ones. A world space canvas can be
// seen by several cameras, another canvas only by its own.
bool IsSeenBy(Canvas& canvas, const Camera* camera)
{
    if (canvas.renderMode == CanvasRenderMode::WORLD_SPACE) {
        return camera && camera->cullingMask.Contains(canvas.Owner().layer);
    }
    return camera == (canvas.IsOverlay() ? nullptr : canvas.worldCamera.Get());
}

/// Of two hits, the one with the greater rank is drawn later.
auto RankOf(const CanvasHit& found)
{
    // A hit without a camera ranks above those of all cameras. Distance is negated so that the
    // nearer canvas wins: 2 and 5 rank as -2 and -5.
    const float cameraDepth = found.hit.camera ? found.hit.camera->depth : Math::INFINITE;
    return std::tuple(cameraDepth, found.sortingOrder, -found.canvasDistance);
}

} // namespace

template <class Visit>
void CanvasSystem::ForEachRoot(Visit visit)
{
    if (std::exchange(_isNestingDirty, false)) {
        FindRoots();
    }
    // The index and the size are read afresh each time because a visitor may cause the roots to be
    // rebuilt, which would invalidate iterators. A handle is null if its canvas was destroyed
    // since the last rebuild.
    for (size_t index = 0; index < _roots.size(); ++index) {
        if (Canvas* root = _roots[index].Get(); root && root->Owner().IsActiveInHierarchy()) {
            visit(*root);
        }
    }
}

CanvasSystem::CanvasSystem()
{
    Global<FrameLoop>().Add(FramePhase::LAYOUT, {this, &CanvasSystem::Update});
    Global<Screen>().resized.Add({this, &CanvasSystem::FitToScreen});
    Global<RenderSystem>().collectingDrawCalls.Add({this, &CanvasSystem::CollectDrawCalls});
    Global<EventSystem>();
}

void CanvasSystem::Update()
{
    FitToScreen();
    Layout::Flush();
    laidOut.Raise();
    // Filling one mesh can change the atlas that earlier meshes were filled from, so passes repeat
    // until one leaves the generation as it found it.
    for (int pass = 0; pass < MAX_MESH_PASSES; ++pass) {
        const int generation = AtlasGeneration();
        UpdateMeshes();
        if (generation == AtlasGeneration()) {
            break;
        }
    }
    meshesFilled.Raise();
}

std::optional<PointerHit> CanvasSystem::Raycast(Vector2 screenPoint)
{
    std::optional<CanvasHit> top;
    ForEachRoot([&](Canvas& root) {
        const Camera* camera = root.EventCamera();
        const bool isShown = root.IsEnabled() && IsSeenBy(root, camera) && (!camera || camera->IsActiveAndEnabled());
        const std::optional<CanvasHit> found = isShown ? root.Contents().Raycast(screenPoint) : std::nullopt;
        // On a tie the root visited later wins.
        if (found && (!top || RankOf(*found) >= RankOf(*top))) {
            top = found;
        }
    });
    return top ? std::optional(top->hit) : std::nullopt;
}

void CanvasSystem::Add(Canvas& canvas)
{
    _canvases.emplace_back(&canvas);
    MarkNestingDirty();
}

void CanvasSystem::FindRoots()
{
    // The null handles must go first, because the filter below dereferences each one that is left.
    std::erase(_canvases, nullptr);
    _roots = _canvases;
    std::erase_if(_roots, [](const Handle<Canvas>& canvas) { return !canvas->IsRoot(); });
}

void CanvasSystem::FitToScreen()
{
    ForEachRoot([](Canvas& root) { root.FitToScreen(); });
}

void CanvasSystem::UpdateMeshes()
{
    ForEachRoot([](Canvas& root) {
        if (root.IsEnabled()) {
            root.Contents().UpdateMeshes();
        }
    });
}

void CanvasSystem::CollectDrawCalls(DrawList& list)
{
    ForEachRoot([&](Canvas& root) {
        if (root.IsEnabled() && IsSeenBy(root, list.camera)) {
            root.Contents().Draw(list);
        }
    });
}

} // namespace Engine
