/*
 * Swaps an image's material and colour for a configured pair and puts the saved pair back on
 * request. The flag _areDefaultValuesSet guards what was saved, so a second swap in a row cannot
 * overwrite the image's own look with the swapped one.
 */
#include "game/kit/effects/SwapColorMaterialBehaviour.h"

#include "base/types/MathCodecs.h"

namespace Halberd {

void SwapColorMaterialBehaviour::Describe(TypeBuilder<SwapColorMaterialBehaviour>& type)
{
    type.Field("image", &Self::image).Required();
    type.Field("colorToApply", &Self::colorToApply);
    type.Field("materialToApply", &Self::materialToApply);
    type.Method("SaveAndSetColorMaterial", &Self::SaveAndSetColorMaterial);
    type.Method("ResetColorMaterial", &Self::ResetColorMaterial);
    type.Method("SaveDefaultValues", &Self::SaveDefaultValues);
}

void SwapColorMaterialBehaviour::SaveAndSetColorMaterial()
{
    if (!_areDefaultValuesSet) {
        _defaultColor = image->GetColor();
        _defaultMaterial = image->OwnMaterial();
        _areDefaultValuesSet = true;
    }
    image->SetMaterial(materialToApply);
    image->SetColor(colorToApply);
}

void SwapColorMaterialBehaviour::ResetColorMaterial()
{
    // The flag stays set after a reset, so later swaps keep returning to the pair that was saved
    // first.
    if (_areDefaultValuesSet) {
        image->SetMaterial(_defaultMaterial);
        image->SetColor(_defaultColor);
    }
}

void SwapColorMaterialBehaviour::SaveDefaultValues()
{
    // Clearing the flag makes the call below save again.
    _areDefaultValuesSet = false;
    SaveAndSetColorMaterial();
}

} // namespace Halberd
