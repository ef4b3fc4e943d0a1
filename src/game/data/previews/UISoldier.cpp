/*
 * Reads a preview's soldier id from its configuration and moves the objects of its renderers to a
 * given layer, skipping empty handles.
 */
#include "game/data/previews/UISoldier.h"

#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/data/soldiers/SoldierConfig.h"

namespace Halberd {

uint32_t UISoldier::SoldierId() const
{
    return soldierConfig ? soldierConfig->id : 0;
}

void UISoldier::SetLayerOnRenderers(int layer)
{
    for (const Handle<Renderer>& renderer : soldierRenderers) {
        if (renderer) {
            renderer->Owner().layer = layer;
        }
    }
}

} // namespace Halberd
