/*
 * Gathers the renderers of a soldier's body and hands them, with the soldier's id, to the
 * colour-warp component that does the sweeping. `Find` has to come first, since the other calls
 * reach the component through the handle it sets.
 */
#include "game/ui/battle/effects/soldiers/SoldierColorSweep.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/ui/battle/effects/soldiers/ColorWarpFx.h"

namespace Halberd {

void SoldierColorSweep::Find(Engine::SceneObject& owner)
{
    _component = owner.GetComponent<ColorWarpFxComponent>();
}

bool SoldierColorSweep::IsFound() const
{
    return static_cast<bool>(_component);
}

void SoldierColorSweep::Start(AbstractInGameFxBehaviour& fx, const Handle<Quillon::Agent>& agent)
{
    // Cleared before the test, so a start without an agent or a body leaves an empty list instead
    // of the last soldier's renderers.
    _renderers.clear();
    if (agent && agent->HasBody()) {
        Engine::SceneObject& body = *agent->actor->sceneObject;
        for (Engine::Renderer* renderer : body.GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::INCLUDE)) {
            _renderers.emplace_back(renderer);
        }
    }
    if (_component) {
        // A lifetime of 3 loops the sweep, a lifetime of 0 plays it once.
        _component->isLooping = fx.lifetime > 0;
        _component->Reset(fx, agent ? agent->id : 0, _renderers);
    }
}

void SoldierColorSweep::Stop()
{
    if (_component) {
        _component->Stop();
    }
}

void SoldierColorSweep::Pause()
{
    if (_component) {
        _component->Pause();
    }
}

void SoldierColorSweep::Resume()
{
    if (_component) {
        _component->Resume();
    }
}

} // namespace Halberd
