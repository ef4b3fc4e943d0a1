/*
 * Swaps a graphic's material when its rectangle takes a new height. GetMaterial either applies the
 * model's existing material at once or binds to materialCreated and dispatches a request, which
 * OnMaterialCreated answers. _isDirty marks the wait and holds OnUpdate back until Apply clears
 * it.
 */
#include "game/kit/effects/BeveledGraphicView.h"

#include "engine/ui/graphics/Graphic.h"
#include "game/flow/events/RenderingEvents.h"
#include "game/presentation/materials/MaterialModel.h"
#include "game/presentation/materials/ShaderModel.h"

#include <limits>

namespace Halberd {

namespace {

bool IsSameHeight(float a, float b)
{
    // No positive float is below denorm_min, so this holds only for equal heights.
    return std::abs(a - b) < std::numeric_limits<float>::denorm_min();
}

} // namespace

void BeveledGraphicView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _materialModel = GetTesselModel<MaterialModel>(this);
    _rectTransform = GetComponent<RectTransform>();
    _graphic = GetComponent<Graphic>();
    if (_materialModel && _rectTransform && _graphic) {
        GetMaterial(_rectTransform->Size().y);
    }
}

void BeveledGraphicView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    // The signal must not keep a handler of a view that is gone.
    if (_materialModel) {
        _materialModel->materialCreated.Unbind({this, &Self::OnMaterialCreated});
    }
}

void BeveledGraphicView::GetMaterial(float height)
{
    if (const Ref<Material> existing = _materialModel->GetMaterial(height)) {
        Apply(*existing, height);
        return;
    }
    // Bound before the request, so that a material created during the dispatch is not missed.
    _materialModel->materialCreated.Bind({this, &Self::OnMaterialCreated});
    Dispatch(New<CreateMaterialEvent>(CreateMaterialEvent::CREATE_NEW, &_graphic->GetMaterial(), height));
}

void BeveledGraphicView::OnMaterialCreated(Material& material)
{
    const float height = _rectTransform->Size().y;
    // A material made for another height is passed over, and the handler stays bound.
    if (!material.HasProperty(ShaderModel::spriteHeight) ||
        !IsSameHeight(material.GetFloat(ShaderModel::spriteHeight), height)) {
        return;
    }
    _materialModel->materialCreated.Unbind({this, &Self::OnMaterialCreated});
    Apply(material, height);
}

void BeveledGraphicView::Apply(Material& material, float height)
{
    _graphic->SetMaterial(&material);
    _height = height;
    _isDirty = false;
}

/// The rectangle's size is looked at once a frame: a new height asks for its material, unless one is awaited.
void BeveledGraphicView::OnUpdate()
{
    if (_isDirty || !_rectTransform || !_materialModel) {
        return;
    }
    const float height = _rectTransform->Size().y;
    if (height != _height) {
        // Set before the call, because a material that already exists clears it there; set
        // afterwards, it would block later updates.
        _isDirty = true;
        GetMaterial(height);
    }
}

} // namespace Halberd
