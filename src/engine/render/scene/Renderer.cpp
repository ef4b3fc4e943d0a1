/*
 * Lists renderers with the render system while they are enabled, and turns their fields into draw
 * calls. It also tracks which material belongs to one renderer alone, so that a shared one is
 * copied before it is changed.
 */
#include "engine/render/scene/Renderer.h"

#include "base/types/MathCodecs.h"
#include "engine/render/pipeline/RenderSystem.h"

namespace Engine {

void Renderer::Describe(TypeBuilder<Renderer>& type)
{
    type.Field("material", &Renderer::sharedMaterial);
    type.Field("castsShadows", &Renderer::castsShadows);
    type.Field("receivesShadows", &Renderer::receivesShadows);
    type.Field("sortingOrder", &Renderer::sortingOrder);
    type.Field("lightMapIndex", &Renderer::lightMapIndex);
    type.Field("lightMapScaleOffset", &Renderer::lightMapScaleOffset);
    type.Field("isPartOfStaticBatch", &Renderer::isPartOfStaticBatch);
}

Material& Renderer::OwnMaterial()
{
    // Assigning another material to `sharedMaterial` makes the two differ, so the next call copies
    // again; otherwise the same copy is returned.
    if (!_ownMaterial || _ownMaterial != sharedMaterial) {
        sharedMaterial = sharedMaterial->Copy();
        _ownMaterial = sharedMaterial;
    }
    return *sharedMaterial;
}

void Renderer::SetOwnMaterial(Ref<Material> material)
{
    // The handle is set first because the move below empties `material`.
    _ownMaterial = material;
    sharedMaterial = std::move(material);
}

DrawCall Renderer::MakeDrawCall(Mesh& mesh) const
{
    const Bounds bounds = WorldBounds();
    return {.mesh = &mesh,
            .material = sharedMaterial.Get(),
            .properties = &properties,
            .objectToWorld = GetTransform().LocalToWorld(),
            .bounds = bounds,
            .sortingOrder = sortingOrder,
            .sortPosition = bounds.center,
            .castsShadows = castsShadows,
            .receivesShadows = receivesShadows};
}

void Renderer::OnEnable()
{
    Global<RenderSystem>().renderers.push_back(this);
}

void Renderer::OnDisable()
{
    std::erase(Global<RenderSystem>().renderers, this);
}

} // namespace Engine
