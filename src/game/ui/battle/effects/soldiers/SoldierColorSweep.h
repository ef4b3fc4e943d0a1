#pragma once

#include "base/object/Handle.h"

#include <vector>

namespace Engine {
class Renderer;
class SceneObject;
} // namespace Engine

namespace Quillon {
class Agent;
}

namespace Halberd {

class AbstractInGameFxBehaviour;
class ColorWarpFxComponent;

/// The colour sweep that an effect plays over one soldier through the colour-warp component beside it: every renderer
/// of the soldier's body, inactive ones included, swept once, or again and again while the effect has a lifetime.
/// Without the component it does nothing.
class SoldierColorSweep
{
public:
    /// The component on the effect's own object.
    void Find(Engine::SceneObject& owner);
    bool IsFound() const;

    /// Takes the renderers of the agent's body, none without an agent or a body, and starts sweeping them for `fx`.
    void Start(AbstractInGameFxBehaviour& fx, const Handle<Quillon::Agent>& agent);
    void Stop();
    void Pause();
    void Resume();

    /// Those taken at the last start.
    const std::vector<Handle<Engine::Renderer>>& Renderers() const { return _renderers; }

private:
    Handle<ColorWarpFxComponent> _component;
    std::vector<Handle<Engine::Renderer>> _renderers;
};

} // namespace Halberd
