#pragma once

#include "base/Namespaces.h"
#include "engine/render/materials/Material.h"
#include "engine/ui/graphics/Graphic.h"
#include "framework/tessel/AbstractView.h"

namespace Halberd {

/// What a halo shader needs to know of a graphic's place on the screen.
struct HaloValues
{
    /// The halo's width and height, then the screen's width and height.
    Vector4 haloSize;
    float width = 0;
    float height = 0;
    float center = 0;
};

/// The offsets add to the rectangle's size, and `centerOffsetRatio` moves the centre by a share of the screen's width.
HaloValues MeasureHalo(const Graphic& graphic, float haloSize, Vector2 sizeOffset = {}, float centerOffsetRatio = 0);

/// Gives a graphic a private copy of its material, with a bevelled frame and a halo fitted to its place on screen.
class BevelAndHaloGraphicView final : public Tessel::AbstractView
{
    DECLARE_TYPE(BevelAndHaloGraphicView, AbstractView);

public:
    static void Describe(TypeBuilder<BevelAndHaloGraphicView>& type);

private:
    void Initialize() override;
    void OnUpdate() override;

    float _haloSize = 0;
    Handle<RectTransform> _rectTransform;
    Handle<Graphic> _graphic;
    float _width = 0;
    float _height = 0;
    float _center = 0;
    Ref<Material> _material;
};

/// Feeds the shared bevel-and-halo material's values to a private copy of it, for a graphic that draws with the copy.
class BeveledHaloGraphicView final : public Tessel::AbstractView
{
    DECLARE_TYPE(BeveledHaloGraphicView, AbstractView);

public:
    static constexpr char BEVEL_HALO_MATERIAL[] = "Materials/UI/BevelHaloMaterial2";

    static void Describe(TypeBuilder<BeveledHaloGraphicView>& type);

    void InitializationComplete();

    /// "(" + the copy's name + ")" once the copy exists: the mark by which a variant made from it is known.
    const std::string& MaterialNameCheck() const { return _materialNameCheck; }
    const Ref<Material>& PrivateMaterial() const { return _material; }

private:
    void Initialize() override { InitializationComplete(); }
    void OnUpdate() override;
    void SetMaterialValues();
    void AdoptMask();

    float _haloSize = 0;
    float _heightOffset = 0;
    float _widthOffset = 0;
    float _centerOffsetRatio = 0;
    Handle<RectTransform> _rectTransform;
    Handle<Graphic> _graphic;
    float _width = 0;
    float _height = 0;
    float _center = 0;
    Ref<Material> _material;
    std::string _materialNameCheck;
};

} // namespace Halberd
