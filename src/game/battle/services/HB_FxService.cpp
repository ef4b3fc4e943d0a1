#include "game/battle/services/HB_FxService.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/ui/battle/AbstractInGameFxBehaviour.h"

namespace Halberd {

std::optional<std::string> HB_FxService::ConvertFxTypeToFxPath(FxType type) const
{
    const std::string* path = _typeToPath.Find(type);
    return path ? std::optional(*path) : std::nullopt;
}

AbstractInGameFxBehaviour* HB_FxService::GetInGameFxBehaviour(const std::string& fxPath, Quillon::Agent* sourceAgent,
                                                              Quillon::Agent* targetedAgent, float lifetime,
                                                              std::optional<Vector3> position,
                                                              const FxParameters& parameters)
{
    AbstractInGameFxBehaviour* effect = Fetch(fxPath);
    if (!effect) {
        return nullptr;
    }
    effect->Owner().SetActive(true);
    effect->Reset(fxPath, sourceAgent, targetedAgent, lifetime, position, parameters);
    return effect;
}

AbstractInGameFxBehaviour* HB_FxService::Fetch(const std::string& fxPath)
{
    Pool* pool = _pools.Find(fxPath);
    if (!pool) {
        // A path without a template gets no pool, and so no effect, now or later.
        if (!Engine::Resources::Load<Engine::Template>(fxPath)) {
            return nullptr;
        }
        pool = &_pools.GetOrAdd(fxPath);
    }
    while (!pool->free.empty()) {
        const Handle<AbstractInGameFxBehaviour> effect = pool->free.back();
        pool->free.pop_back();
        if (effect) {
            return effect.Get();
        }
    }
    const Ref<Engine::Template> original = Engine::Resources::Load<Engine::Template>(fxPath);
    if (!original) {
        return nullptr;
    }
    Engine::SceneObject& made = Engine::Instantiate(*original, _root.Get());
    auto* effect = made.GetComponent<AbstractInGameFxBehaviour>();
    if (!effect) {
        made.Destroy();
        return nullptr;
    }
    pool->all.emplace_back(effect);
    return effect;
}

void HB_FxService::ReleaseFxBehaviour(AbstractInGameFxBehaviour& effect)
{
    Pool* pool = _pools.Find(effect.fxPath());
    if (!pool) {
        return;
    }
    const Handle<AbstractInGameFxBehaviour> handle = &effect;
    if (std::ranges::find(pool->free, handle) != pool->free.end()) {
        return;
    }
    effect.Owner().SetActive(false);
    pool->free.push_back(handle);
}

int HB_FxService::PoolSize(const std::string& fxPath) const
{
    const Pool* pool = _pools.Find(fxPath);
    return pool ? static_cast<int>(pool->all.size()) : 0;
}

void HB_FxService::Dispose()
{
    for (const auto& [path, pool] : _pools) {
        for (const Handle<AbstractInGameFxBehaviour>& effect : pool.all) {
            if (effect) {
                effect->Owner().Destroy();
            }
        }
    }
    _pools.Clear();
}

} // namespace Halberd
