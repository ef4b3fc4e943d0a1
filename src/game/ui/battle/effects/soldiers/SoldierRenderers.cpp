/*
 * Keeps a soldier's renderers and changes their shader and keyword on behalf of one effect. `Take`
 * sets the list and the agent id, and the push, pop, hold and release calls then walk that list
 * and address the agent's shader stack by that id. `Take` neither pops nor releases, so both
 * belong before the next `Take`, while the list still names the renderers that were changed.
 * Searches of a body go through a cache shared by all callers of `Collect`.
 */
#include "game/ui/battle/effects/soldiers/SoldierRenderers.h"

#include "ai/runtime/agents/Agent.h"
#include "base/object/Global.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/KeptComponents.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "game/presentation/materials/ShaderModel.h"

#include <algorithm>

namespace Halberd {
namespace {

/// Every renderer under each body that has been searched, kept while the body's subtree stays as it was: a soldier is
/// lit at every shot that strikes it, and its body seldom changes.
struct SearchedBodies
{
    const std::vector<Handle<Engine::Renderer>>& RenderersUnder(Engine::SceneObject& body)
    {
        const auto isThisBody = [&](const Renderers& searched) { return searched.Root() == &body; };
        auto found = std::find_if(bodies.begin(), bodies.end(), isThisBody);
        if (found == bodies.end()) {
            // Entries whose body is gone are dropped only when a new body comes in, so the list
            // cannot keep growing with dead soldiers and a hit costs no cleanup.
            std::erase_if(bodies, [](const Renderers& searched) { return !searched.Root(); });
            found = bodies.emplace(bodies.end(), Engine::Inactive::INCLUDE);
        }
        return found->Under(body);
    }

    using Renderers = Engine::KeptComponents<Engine::Renderer>;
    std::vector<Renderers> bodies;
};

} // namespace

void SoldierRenderers::Collect(Engine::SceneObject& body, std::vector<Handle<Engine::Renderer>>& renderers)
{
    const int effectsLayer = Engine::Layer::Named(ShaderModel::FX_LAYER_NAME).index;
    const std::vector<Handle<Engine::Renderer>>& under = Global<SearchedBodies>().RenderersUnder(body);
    // Clearing keeps the vector's capacity, so a caller that reuses its vector seldom allocates.
    // The cached list is copied, not handed out, because the layer filter must run afresh each
    // time.
    renderers.clear();
    renderers.reserve(under.size());
    for (const Handle<Engine::Renderer>& renderer : under) {
        // An object may change its layer at any time.
        if (renderer->Owner().layer != effectsLayer) {
            renderers.push_back(renderer);
        }
    }
}

void SoldierRenderers::Take(const Quillon::Agent* agent)
{
    _agentId = agent ? agent->id : 0;
    _renderers.clear();
    if (agent && agent->HasBody()) {
        Collect(*agent->actor->sceneObject, _renderers);
    }
}

void SoldierRenderers::Take(std::vector<Handle<Engine::Renderer>> renderers, uint32_t agentId)
{
    _agentId = agentId;
    _renderers = std::move(renderers);
}

void SoldierRenderers::PushShader(const Ref<Engine::Shader>& shader, int priority)
{
    // A second push before a pop is ignored, even with another shader; `SwapShader` is the way to
    // replace one.
    if (_pushedShader || !shader) {
        return;
    }
    _pushedShader = shader;
    for (const Handle<Engine::Renderer>& renderer : _renderers) {
        if (!renderer || !renderer->sharedMaterial) {
            continue;
        }
        // The renderer's present shader has to be registered before the push, while the material
        // still shows it.
        ShaderModel::InitAgentShader(_agentId, *renderer, renderer->sharedMaterial->shader);
        ShaderModel::PushAgentShader(_agentId, *renderer, shader, priority);
        ShowTop(*renderer);
    }
}

void SoldierRenderers::PopShader()
{
    if (!_pushedShader) {
        return;
    }
    // The local reference keeps the shader at hand for the loop after the member is cleared.
    // Naming the shader in each pop takes out this effect's entry even when another effect's lies
    // above it.
    const Ref<Engine::Shader> shader = std::move(_pushedShader);
    _pushedShader = nullptr;
    for (const Handle<Engine::Renderer>& renderer : _renderers) {
        if (renderer && renderer->sharedMaterial) {
            ShaderModel::PopAgentShader(_agentId, *renderer, shader);
            ShowTop(*renderer);
        }
    }
}

void SoldierRenderers::SwapShader(const Ref<Engine::Shader>& shader, int priority)
{
    // With a null shader this only pops, since the push then returns at once.
    PopShader();
    PushShader(shader, priority);
}

void SoldierRenderers::HoldKeyword(std::string_view keyword)
{
    if (HoldsKeyword()) {
        return;
    }
    _keyword = keyword;
    for (const Handle<Engine::Renderer>& renderer : _renderers) {
        if (renderer && renderer->sharedMaterial) {
            ShaderModel::EnableKeyWord(*renderer, keyword);
        }
    }
}

void SoldierRenderers::ReleaseKeyword(std::string_view keyword)
{
    if (_keyword != keyword) {
        return;
    }
    _keyword.clear();
    for (const Handle<Engine::Renderer>& renderer : _renderers) {
        if (renderer && renderer->sharedMaterial) {
            ShaderModel::DisableKeyWord(*renderer, keyword);
        }
    }
}

void SoldierRenderers::ShowTop(Engine::Renderer& renderer) const
{
    // The top need not be the shader just pushed: another effect's entry may outrank it. With
    // nothing on the stack the material stays as it is.
    if (const Ref<Engine::Shader> top = ShaderModel::PeekAgentShader(_agentId, renderer)) {
        renderer.OwnMaterial().shader = top;
    }
}

} // namespace Halberd
