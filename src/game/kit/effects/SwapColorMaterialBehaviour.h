#pragma once

#include "base/Namespaces.h"
#include "engine/render/materials/Material.h"
#include "engine/ui/graphics/Image.h"

namespace Halberd {

/// Greys out or marks an image with another material and colour, and puts its own back.
class SwapColorMaterialBehaviour final : public Component
{
    DECLARE_TYPE(SwapColorMaterialBehaviour, Component);

public:
    static void Describe(TypeBuilder<SwapColorMaterialBehaviour>& type);

    /// Only the first call saves.
    void SaveAndSetColorMaterial();

    /// Does nothing until something has been saved.
    void ResetColorMaterial();

    /// Saves what the image shows now, and swaps.
    void SaveDefaultValues();

    Handle<Image> image;
    Color colorToApply = Color::WHITE;
    Ref<Material> materialToApply;

private:
    Color _defaultColor = Color::WHITE;
    Ref<Material> _defaultMaterial;
    bool _areDefaultValuesSet = false;
};

} // namespace Halberd
