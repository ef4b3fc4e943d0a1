/*
 * Shows a carried item while it is in use, and on release hides it and returns it to the parent it
 * had at construction. The renderers are gathered once, so one added to the item later is not
 * switched.
 */
#include "game/battle/assembly/ExtraSmartObjectComponent.h"

#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

ExtraSmartObjectComponent::ExtraSmartObjectComponent(Engine::SceneObject& item) : _actor(&item), _origin(item.Parent())
{
    for (Engine::Renderer* renderer : item.GetComponentsInChildren<Engine::Renderer>()) {
        _stuffRenderers.emplace_back(renderer);
    }
}

void ExtraSmartObjectComponent::Activate(Quillon::Agent&)
{
    SetRenderersEnabled(true);
}

void ExtraSmartObjectComponent::Deactivate(Quillon::Agent&)
{
    SetRenderersEnabled(false);
    // An item still under its first parent keeps its local transform; only one that was moved
    // elsewhere is reset to zero offset, no rotation and scale 1, relative to that parent.
    if (!_actor || _actor->Parent() == _origin.Get()) {
        return;
    }
    _actor->SetParent(_origin.Get());
    _actor->transform.SetLocalPosition({});
    _actor->transform.SetLocalRotation(Math::IDENTITY);
    _actor->transform.SetLocalScale({1, 1, 1});
}

void ExtraSmartObjectComponent::Unparent()
{
    if (_actor) {
        _actor->SetParent(nullptr);
    }
}

void ExtraSmartObjectComponent::SetRenderersEnabled(bool isEnabled)
{
    for (const Handle<Engine::Renderer>& renderer : _stuffRenderers) {
        if (renderer) {
            renderer->SetEnabled(isEnabled);
        }
    }
}

void ExtraSmartObjectComponent::OnDispose()
{
    _stuffRenderers.clear();
    _actor.Reset();
    _origin.Reset();
}

} // namespace Halberd
