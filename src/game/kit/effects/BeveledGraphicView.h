#pragma once

#include "engine/render/materials/Material.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class MaterialModel;

/// Draws a graphic with the bevel material of its height, which all graphics of that height share.
class BeveledGraphicView final : public VantorComplientView
{
    DECLARE_TYPE(BeveledGraphicView, VantorComplientView);

public:
    /// Applies the material of `height` when it exists, and asks for it otherwise.
    void GetMaterial(float height);

    /// Takes only the material of the rectangle's current height.
    void OnMaterialCreated(Material& material);

    bool IsDirty() const { return _isDirty; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;
    void Apply(Material& material, float height);

    Handle<MaterialModel> _materialModel;
    Handle<RectTransform> _rectTransform;
    Handle<Graphic> _graphic;
    float _height = -1;
    /// From creation, and from a change of height, until the material of the height arrives.
    bool _isDirty = true;
};

} // namespace Halberd
