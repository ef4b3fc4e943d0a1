/*
 * Rebuilds a subclass's mesh for each draw list and adds it as a single draw call. Lists without a
 * camera arrive through the render system's event, which is joined on enabling and left on
 * disabling. The handler turns away lists that have a camera, so those reach AddDrawCalls only by
 * a direct call.
 */
#include "engine/effects/EffectRenderer.h"

#include "engine/assets/Resources.h"
#include "engine/render/materials/RenderQueue.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasSystem.h"

namespace Engine {
namespace {

// No camera gives the default view. An orthographic one leaves the eye empty, so that ToEye
// answers the same direction for every point.
EffectView ViewOf(const Camera* camera)
{
    if (!camera) {
        return {};
    }
    const Transform& lens = camera->GetTransform();
    return {lens.Rotation(), camera->isOrthographic ? std::nullopt : std::optional(lens.Position())};
}

} // namespace

EffectRenderer::EffectRenderer(std::string_view defaultMaterial)
{
    sharedMaterial = Resources::Load<Material>(defaultMaterial);
    castsShadows = false;
    receivesShadows = false;
}

Bounds EffectRenderer::WorldBounds() const
{
    // Filling a separate mesh leaves `_mesh`, which draw calls point to, untouched by a mere
    // query.
    const Ref<Mesh> mesh = New<Mesh>();
    FillMesh(*mesh, {});
    return mesh->Vertices().empty() ? Bounds(GetTransform().Position(), {}) : mesh->LocalBounds();
}

void EffectRenderer::AddDrawCalls(DrawList& list)
{
    Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    const bool isOnOverlay = canvas && canvas->Root().IsOverlay();
    // An overlay effect goes only into lists without a camera, and any other only into lists with
    // one, so equal flags mean the wrong list.
    if (isOnOverlay == (list.camera != nullptr) || (canvas && !canvas->IsShown())) {
        return;
    }

    _mesh->Clear();
    FillMesh(*_mesh, ViewOf(list.camera));
    if (_mesh->Indices().empty()) {
        return;
    }
    // Sorting order 2 beneath a canvas of draw order 10 gives 12. The call points at this
    // renderer's own mesh and properties, so they must outlive its use.
    list.calls.push_back({.mesh = _mesh.Get(),
                          .material = sharedMaterial.Get(),
                          .properties = &properties,
                          .mainTexture = MainTexture(),
                          .bounds = _mesh->LocalBounds(),
                          .sortingOrder = sortingOrder + (canvas ? canvas->DrawOrder() : 0),
                          .queue = canvas ? std::optional(RenderQueue::TRANSPARENT + 1) : std::nullopt,
                          .sortPosition = _mesh->LocalBounds().center});
}

void EffectRenderer::AddQuad(Mesh& mesh, Vector3 center, Vector3 right, Vector3 up, Color color, Rect uv)
{
    // Maps 0 and 1 to -1 and 1: corner(0, 1) is center - right + up, with the left end of `uv` and
    // its far y.
    const auto corner = [&](float x, float y) {
        return Vertex{center + right * (2 * x - 1) + up * (2 * y - 1), color, uv.Min() + uv.Size() * Vector2(x, y)};
    };
    mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void EffectRenderer::OnEnable()
{
    Renderer::OnEnable();
    // The canvases must listen first, to lie beneath the effects of their own sorting order.
    Global<CanvasSystem>();
    Global<RenderSystem>().collectingDrawCalls.Add({this, &EffectRenderer::OnCollectingDrawCalls});
}

void EffectRenderer::OnDisable()
{
    Renderer::OnDisable();
    Global<RenderSystem>().collectingDrawCalls.Remove({this, &EffectRenderer::OnCollectingDrawCalls});
}

void EffectRenderer::OnCollectingDrawCalls(DrawList& list)
{
    if (!list.camera) {
        AddDrawCalls(list);
    }
}

} // namespace Engine
