#pragma once

#include "base/object/Handle.h"
#include "base/object/Ref.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {
class Renderer;
class SceneObject;
class Shader;
} // namespace Engine

namespace Quillon {
class Agent;
}

namespace Halberd {

/// An effect that redraws the renderers of a soldier's body: the shield, stealth, colour sweeps, heal and flash.
class IUpdatableRenderer
{
public:
    virtual ~IUpdatableRenderer() = default;

    /// Those the effect took at its last reset.
    virtual const std::vector<Handle<Engine::Renderer>>& Renderers() const = 0;
};

/// The renderers of a soldier's body as the effects on it see them, with the soldier's stack of shaders. An effect
/// pushes a shader once and pops it once: a stack shared by several effects must not lose another's entry.
class SoldierRenderers
{
public:
    /// Every renderer under the body, inactive ones included, but those on the effects layer, in place of what
    /// `renderers` held and in its memory: a flash collects them at every shot.
    static void Collect(Engine::SceneObject& body, std::vector<Handle<Engine::Renderer>>& renderers);

    /// Takes the renderers of the agent's body; none without an agent or a body.
    void Take(const Quillon::Agent* agent);
    /// Takes the given renderers as the agent's.
    void Take(std::vector<Handle<Engine::Renderer>> renderers, uint32_t agentId);

    /// Registers each renderer's own shader at the bottom of the agent's stack, pushes `shader` and shows the top.
    void PushShader(const Ref<Engine::Shader>& shader, int priority);
    /// Pops the shader pushed last, when there is one, and shows the top.
    void PopShader();
    /// Pops the pushed shader and pushes another in its place.
    void SwapShader(const Ref<Engine::Shader>& shader, int priority);

    /// Holds the counted keyword on every renderer, once.
    void HoldKeyword(std::string_view keyword);
    /// Releases the keyword, when it is held.
    void ReleaseKeyword(std::string_view keyword);
    bool HoldsKeyword() const { return !_keyword.empty(); }

    const std::vector<Handle<Engine::Renderer>>& List() const { return _renderers; }
    bool IsEmpty() const { return _renderers.empty(); }
    const Ref<Engine::Shader>& PushedShader() const { return _pushedShader; }

private:
    void ShowTop(Engine::Renderer& renderer) const;

    std::vector<Handle<Engine::Renderer>> _renderers;
    uint32_t _agentId = 0;
    Ref<Engine::Shader> _pushedShader;
    std::string _keyword;
};

} // namespace Halberd
