/*
 * Makes bevel materials on demand, one for each height, by copying a source material and setting
 * the height on the copy.
 */
#include "game/presentation/materials/MaterialModel.h"

#include "base/text/Numbers.h"
#include "game/presentation/materials/ShaderModel.h"

namespace Halberd {

void MaterialModel::AddMaterial(const Material& source, float height)
{
    if (Exists(height)) {
        return;
    }
    const Ref<Material> material = source.Copy();
    material->name = BEVEL_MATERIAL_NAME + Numbers::ToText(height);
    material->SetFloat(ShaderModel::spriteHeight, height);
    _materials.Set(height, material);
    // Sent after storing, so that a listener already finds the material through GetMaterial.
    materialCreated.Execute(*material);
}

void MaterialModel::Destroy()
{
    materialCreated.Dispose();
    _materials.Clear();
}

} // namespace Halberd
