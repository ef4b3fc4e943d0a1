#pragma once

#include "engine/render/materials/Material.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The base of every component that shows something to cameras. A subclass says where that is and adds its calls.
class Renderer : public Component
{
    DECLARE_TYPE(Renderer, Component);

public:
    static constexpr int NO_LIGHT_MAP = -1;

    static void Describe(TypeBuilder<Renderer>& type);

    /// A material that nobody else uses: on the first call `sharedMaterial` is replaced by a copy. Throws when there is
    /// none.
    Material& OwnMaterial();
    /// Draws with a material that nobody else uses, which OwnMaterial then gives without a copy.
    void SetOwnMaterial(Ref<Material> material);

    virtual Bounds WorldBounds() const = 0;
    /// Called for each camera that sees the renderer's layer, and only in frames that are drawn: move nothing here.
    /// Calls that lie out of view are dropped afterwards.
    virtual void AddDrawCalls(DrawList& list) = 0;

    Ref<Material> sharedMaterial;
    /// These hold over the material's values, for this renderer alone.
    PropertyBlock properties;
    bool castsShadows = true;
    bool receivesShadows = true;
    int sortingOrder = 0;

    /// The renderer's place in BakedLighting.
    int lightMapIndex = NO_LIGHT_MAP;
    Vector4 lightMapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    bool isPartOfStaticBatch = false;

protected:
    /// A call for `mesh` in the object's own space, with all that the renderer's fields say.
    DrawCall MakeDrawCall(Mesh& mesh) const;

    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<Material> _ownMaterial;
};

} // namespace Engine
