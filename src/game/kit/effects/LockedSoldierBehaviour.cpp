/*
 * Once OnStart has found the mesh renderer on the same object, OnUpdate writes the locked look to
 * it by two routes, a keyword on its material and values in its property block.
 */
#include "game/kit/effects/LockedSoldierBehaviour.h"

#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/presentation/materials/ShaderModel.h"

namespace Halberd {

void LockedSoldierBehaviour::Describe(TypeBuilder<LockedSoldierBehaviour>& type)
{
    type.Field("lockedTex", &Self::lockedTex);
    type.Field("lockedColor", &Self::lockedColor);
    type.Field("lockedSpeed1", &Self::lockedSpeed1);
    type.Field("lockedSpeed2", &Self::lockedSpeed2);
}

void LockedSoldierBehaviour::OnStart()
{
    _renderer = Owner().GetComponent<Engine::MeshRenderer>();
}

void LockedSoldierBehaviour::OnUpdate()
{
    // A model without a mesh renderer is left as it is.
    if (!_renderer) {
        return;
    }
    // The material is fetched anew each time, so one that is swapped in later gets the keyword
    // too.
    _renderer->OwnMaterial().EnableKeyword(ShaderModel::LOCKED_FX_KEYWORD);
    Engine::PropertyBlock& properties = _renderer->properties;
    properties.SetTexture(ShaderModel::lockedTex, lockedTex);
    properties.SetColor(ShaderModel::lockedColor, lockedColor);
    properties.SetFloat(ShaderModel::lockedSpeed1, lockedSpeed1);
    properties.SetFloat(ShaderModel::lockedSpeed2, lockedSpeed2);
}

} // namespace Halberd
