/*
 * Measures where a graphic stands on the screen and writes the result to halo materials.
 * MeasureHalo does the sums for both views, and ApplyHalo writes them. BevelAndHaloGraphicView
 * copies the graphic's current material and puts the copy on it at once, while
 * BeveledHaloGraphicView copies a loaded one and puts it on only in AdoptMask, in place of a
 * variant that bears the copy's name. Both measure anew in OnUpdate, since the rectangle and the
 * screen may change.
 */
#include "game/kit/effects/HaloGraphicViews.h"

#include "engine/assets/Resources.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/helpers/ui/UIHelper.h"
#include "game/kit/decoration/placement/Placement.h"
#include "game/kit/effects/NumberedMaterialCopy.h"
#include "game/presentation/materials/ShaderModel.h"

namespace Halberd {

namespace {

// The stencil values that a mask's variant of a material carries.
constexpr std::array<const char*, 5> STENCIL_PROPERTIES = {"_StencilComp", "_Stencil", "_StencilOp",
                                                           "_StencilWriteMask", "_StencilReadMask"};

// The halo's size goes to the copy and the rest to the material that the graphic draws with, which
// may be a different one; BeveledHaloGraphicView passes its copy as both.
void ApplyHalo(const HaloValues& values, Material& copy, Material& drawn)
{
    copy.SetVector(ShaderModel::HALO_SIZE, values.haloSize);
    drawn.SetFloat(ShaderModel::spriteWidth, values.width);
    drawn.SetFloat(ShaderModel::spriteHeight, values.height);
    drawn.SetFloat(ShaderModel::spriteCenter, values.center);
}

} // namespace

HaloValues MeasureHalo(const Graphic& graphic, float haloSize, Vector2 sizeOffset, float centerOffsetRatio)
{
    const RectTransform& rect = graphic.GetRectTransform();
    const auto screenWidth = static_cast<float>(Global<Screen>().Width());
    const auto screenHeight = static_cast<float>(Global<Screen>().Height());
    float width = rect.Size().x + sizeOffset.x;
    float height = rect.Size().y + sizeOffset.y;
    float x = 0;
    HaloValues values;

    Canvas* canvas = graphic.GetCanvas();
    Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    if (camera) {
        const bool isNarrowerThanReference = ScreenRatioBehaviour::MAX_RATIO > screenWidth / screenHeight;
        // The screen's share of the reference size, taken along the width on narrow screens and
        // along the height on others: at half the reference width, k is 0.5 and a width of 200
        // becomes 100.
        const float k = isNarrowerThanReference ? screenWidth / UIHelper::SCREEN_WIDTH_REF
                                                : screenHeight / UIHelper::SCREEN_HEIGHT_REF;
        width *= k;
        x = camera->WorldToScreenPoint(rect.GetTransform().Position()).x;
        values.haloSize = {k * haloSize, haloSize, screenWidth, screenHeight};
    } else {
        const Vector3 scale = rect.GetTransform().LossyScale();
        width *= scale.x;
        height *= scale.y;
        // Without a camera, the world position is taken as the screen position.
        x = rect.GetTransform().Position().x;
        values.haloSize = {haloSize * scale.x, haloSize, screenWidth, screenHeight};
    }

    values.width = width;
    values.height = height;
    // The position is the pivot's, so a pivot at the left edge needs half a width more: x 300,
    // width 100, pivot 0 and a ratio of 0.1 on a screen 1000 wide give 300 + 50 + 100 = 450.
    values.center = x + width * (0.5f - rect.Pivot().x) + centerOffsetRatio * screenWidth;
    return values;
}

void BevelAndHaloGraphicView::Describe(TypeBuilder<BevelAndHaloGraphicView>& type)
{
    type.Field("haloSize", &Self::_haloSize);
}

void BevelAndHaloGraphicView::Initialize()
{
    _rectTransform = GetComponent<RectTransform>();
    _graphic = GetComponent<Graphic>();
    if (!_graphic) {
        return;
    }
    _material = NumberedMaterialCopy<Self>(_graphic->GetMaterial());
    _graphic->SetMaterial(_material);
}

void BevelAndHaloGraphicView::OnUpdate()
{
    if (!_material || !_graphic) {
        return;
    }
    const HaloValues values = MeasureHalo(*_graphic, _haloSize);
    _width = values.width;
    _height = values.height;
    _center = values.center;
    ApplyHalo(values, *_material, _graphic->GetMaterial());
}

void BeveledHaloGraphicView::Describe(TypeBuilder<BeveledHaloGraphicView>& type)
{
    type.Field("haloSize", &Self::_haloSize);
    type.Field("heightOffset", &Self::_heightOffset);
    type.Field("widthOffset", &Self::_widthOffset);
    type.Field("centerOffsetRatio", &Self::_centerOffsetRatio);
}

void BeveledHaloGraphicView::InitializationComplete()
{
    _rectTransform = GetComponent<RectTransform>();
    _graphic = GetComponent<Graphic>();
    const Ref<Material> source = Resources::Load<Material>(BEVEL_HALO_MATERIAL);
    if (!source) {
        LiveLogger::LogError(std::string("Error: Cannot get bevelHaloMaterial from Resources: ") + BEVEL_HALO_MATERIAL);
        // The copy stays null, which keeps OnUpdate from doing anything.
        return;
    }
    _material = NumberedMaterialCopy<Self>(*source);
    if (_graphic && _graphic->GetCanvas()) {
        // The brackets keep a copy whose name ends in 3 from matching a variant of one that ends
        // in 31.
        _materialNameCheck = "(" + _material->name + ")";
        SetMaterialValues();
    }
}

void BeveledHaloGraphicView::OnUpdate()
{
    if (!_material || !_graphic || !_graphic->GetCanvas()) {
        return;
    }
    // Values come first, so that a copy adopted below already carries this frame's measures.
    SetMaterialValues();
    AdoptMask();
}

void BeveledHaloGraphicView::SetMaterialValues()
{
    const HaloValues values = MeasureHalo(*_graphic, _haloSize, {_widthOffset, _heightOffset}, _centerOffsetRatio);
    _width = values.width;
    _height = values.height;
    _center = values.center;
    ApplyHalo(values, *_material, *_material);
}

/// A variant of the copy, such as a mask's, has the copy's name in its own: the copy takes its stencil and replaces it.
void BeveledHaloGraphicView::AdoptMask()
{
    const Ref<Material>& drawn = _graphic->OwnMaterial();
    // An empty mark must stop here, because find would report it in every name.
    if (!drawn || drawn == _material || _materialNameCheck.empty() ||
        drawn->name.find(_materialNameCheck) == std::string::npos) {
        return;
    }
    // Read before SetMaterial, since drawn is a reference to the graphic's own material and may
    // name the copy afterwards.
    for (const char* property : STENCIL_PROPERTIES) {
        _material->SetFloat(property, drawn->GetFloat(property));
    }
    _graphic->SetMaterial(_material);
}

} // namespace Halberd
