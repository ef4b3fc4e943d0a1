/*
 * Tracks what overlapping effects have asked of each renderer, in one global set of tables.
 * Keywords are counted and go straight to the renderer's own material, while shader stacks are
 * only recorded, for the caller to peek and apply. A stack must be opened with InitAgentShader;
 * until then pushes and pops for it do nothing. Areas of effect share one sorted list, from which
 * their render queues are numbered.
 */
#include "game/presentation/materials/ShaderModel.h"

#include "base/object/Global.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/scene/Renderer.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace Halberd::ShaderModel {

namespace {

constexpr int FIRST_AREA_OF_EFFECT_QUEUE = 3001;

struct StackedShader
{
    Ref<Shader> shader;
    int priority = 0;
};

struct RendererState
{
    // How many effects hold each keyword at present; never below zero.
    std::map<std::string, int, std::less<>> keywords;
    // Each stack is sorted by rising priority, so its last entry is the one to show.
    std::map<uint32_t, std::vector<StackedShader>> agentIdToShaders;
};

struct AreaOfEffect
{
    Handle<Renderer> renderer;
    int priority = 0;
};

struct Tables
{
    std::unordered_map<Handle<Renderer>, RendererState> renderers;
    std::vector<AreaOfEffect> areaOfEffectRenderers;
};

/// Each new renderer sweeps out the destroyed ones, so the table does not grow from battle to battle.
RendererState& StateOf(Renderer& renderer)
{
    auto& renderers = Global<Tables>().renderers;
    if (!renderers.contains(&renderer)) {
        std::erase_if(renderers, [](const auto& entry) { return !entry.first; });
    }
    return renderers[&renderer];
}

std::vector<StackedShader>* FindStack(uint32_t agentId, Renderer& renderer)
{
    auto& stacks = StateOf(renderer).agentIdToShaders;
    const auto found = stacks.find(agentId);
    return found != stacks.end() ? &found->second : nullptr;
}

} // namespace

void EnableKeyWord(Renderer& renderer, std::string_view keyword)
{
    ++StateOf(renderer).keywords[std::string(keyword)];
    renderer.OwnMaterial().EnableKeyword(keyword);
}

void DisableKeyWord(Renderer& renderer, std::string_view keyword)
{
    int& holders = StateOf(renderer).keywords[std::string(keyword)];
    // Two enables count 2, so the first disable leaves 1 and the keyword stays on, and the second
    // reaches 0 and switches it off. The lower bound keeps a surplus disable from swallowing a
    // later enable.
    holders = std::max(holders - 1, 0);
    if (holders == 0) {
        renderer.OwnMaterial().DisableKeyword(keyword);
    }
}

void InitAgentShader(uint32_t agentId, Renderer& renderer, Ref<Shader> shader)
{
    std::vector<StackedShader>& stack = StateOf(renderer).agentIdToShaders[agentId];
    if (stack.empty()) {
        stack.push_back({std::move(shader)});
    }
}

void PushAgentShader(uint32_t agentId, Renderer& renderer, Ref<Shader> shader, int priority)
{
    if (std::vector<StackedShader>* stack = FindStack(agentId, renderer)) {
        // Goes behind entries of equal priority, so the newest of them wins: with priorities 0, 5,
        // 5, another 5 lands at the end, while a 3 lands right after the 0.
        const auto place = std::ranges::upper_bound(*stack, priority, {}, &StackedShader::priority);
        stack->insert(place, {std::move(shader), priority});
    }
}

void PopAgentShader(uint32_t agentId, Renderer& renderer, const Ref<Shader>& shader)
{
    std::vector<StackedShader>* stack = FindStack(agentId, renderer);
    // The last entry stays, which is why PeekAgentShader may call back() without testing for an
    // empty stack.
    if (!stack || stack->size() == 1) {
        return;
    }
    if (const auto found = std::ranges::find(*stack, shader, &StackedShader::shader); found != stack->end()) {
        stack->erase(found);
    }
}

Ref<Shader> PeekAgentShader(uint32_t agentId, Renderer& renderer)
{
    const std::vector<StackedShader>* stack = FindStack(agentId, renderer);
    return stack ? stack->back().shader : nullptr;
}

void PushAreaOfEffectRenderer(Renderer& renderer, int priority)
{
    std::vector<AreaOfEffect>& areas = Global<Tables>().areaOfEffectRenderers;
    // Destroyed renderers must go first, since the loop below uses each one left in the list.
    std::erase_if(areas, [](const AreaOfEffect& area) { return !area.renderer; });
    // Sorted by falling priority, with a newcomer behind its equals: pushing 3 onto 5, 3 gives 5,
    // 3, 3 with the queues 3001, 3002 and 3003.
    const auto place = std::ranges::upper_bound(areas, priority, std::greater(), &AreaOfEffect::priority);
    areas.insert(place, {&renderer, priority});

    int queue = FIRST_AREA_OF_EFFECT_QUEUE;
    for (const AreaOfEffect& area : areas) {
        area.renderer->OwnMaterial().SetQueue(queue++);
    }
}

void PopAreaOfEffectRenderer(Renderer& renderer)
{
    std::vector<AreaOfEffect>& areas = Global<Tables>().areaOfEffectRenderers;
    // The remaining areas keep their queues. A gap does not change their order, and the next push
    // closes it.
    if (const auto found = std::ranges::find(areas, Handle(&renderer), &AreaOfEffect::renderer); found != areas.end()) {
        areas.erase(found);
    }
}

void Reset()
{
    // Only the records are dropped; keywords and queues already set on materials stay as they are.
    Global<Tables>() = {};
}

} // namespace Halberd::ShaderModel
