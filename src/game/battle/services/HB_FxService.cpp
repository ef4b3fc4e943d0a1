/*
 * Turns effect types into template paths and hands out pooled effects by path. LoadFxLibrary fills
 * the type table, ConvertFxTypeToFxPath reads it, and GetInGameFxBehaviour takes the resulting
 * path and fetches an effect from that path's pool, creating the pool on first use. A finished
 * effect goes back through ReleaseFxBehaviour, which finds the pool by the effect's own path.
 */
#include "game/battle/services/HB_FxService.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/logging/LiveLogger.h"
#include "game/ui/battle/AbstractInGameFxBehaviour.h"
#include "game/ui/battle/FxLibrary.h"
#include "game/ui/battle/FxPool.h"

#include <fmt/format.h>

namespace Halberd {

std::optional<std::string> HB_FxService::ConvertFxTypeToFxPath(FxType type) const
{
    const std::string* path = _typeToPath.Find(type);
    return path ? std::optional(*path) : std::nullopt;
}

// Adds to the table without clearing it, so several libraries can be loaded in turn. The first
// path given for a type stays, and a later one is logged and skipped.
void HB_FxService::LoadFxLibrary(const FxLibrary& library)
{
    // Types and templates are paired by index, so the loop ends with the shorter list: five types
    // and four templates give at most four entries.
    const size_t count = std::min(library.fxTypes.size(), library.templatePaths.size());
    if (library.fxTypes.size() != library.templatePaths.size()) {
        LiveLogger::LogError(fmt::format("FX library {} has {} types for {} templates; the extra entries are skipped",
                                         library.path, library.fxTypes.size(), library.templatePaths.size()));
    }
    for (size_t i = 0; i < count; ++i) {
        const int typeValue = library.fxTypes[i];
        const std::string& path = library.templatePaths[i];
        if (typeValue == FxLibrary::INVALID_TYPE) {
            LiveLogger::LogWarning(fmt::format("FX library {} entry {} has no type", library.path, i));
            continue;
        }
        const auto type = static_cast<FxType>(typeValue);
        if (_typeToPath.Find(type)) {
            LiveLogger::LogWarning(fmt::format("FX type {} is already loaded", EnumName(type)));
            continue;
        }
        // A type without a path is not stored, so a later entry or library can still supply it.
        if (path.empty()) {
            LiveLogger::LogError(fmt::format("FX type {} has no template in library {}", EnumName(type), library.path));
            continue;
        }
        _typeToPath.Set(type, path);
    }
}

AbstractInGameFxBehaviour* HB_FxService::GetInGameFxBehaviour(const std::string& fxPath, Quillon::Agent* sourceAgent,
                                                              Quillon::Agent* targetedAgent, float lifetime,
                                                              std::optional<Vector3> position,
                                                              const FxParameters& parameters)
{
    FxPool* pool = FindOrCreatePool(fxPath);
    if (!pool) {
        return nullptr;
    }
    AbstractInGameFxBehaviour& effect = pool->Fetch();
    effect.Owner().SetActive(true);
    effect.Reset(fxPath, sourceAgent, targetedAgent, lifetime, position, parameters);
    return &effect;
}

// A failed load is not remembered, so the next request for the same path tries again and logs
// again.
FxPool* HB_FxService::FindOrCreatePool(const std::string& fxPath)
{
    if (Ref<FxPool>* pool = _pools.Find(fxPath)) {
        return pool->Get();
    }
    // A path without a template gets no pool, and so no effect.
    const Ref<Engine::Template> original = Engine::Resources::Load<Engine::Template>(fxPath);
    if (!original) {
        LiveLogger::LogError(fmt::format("FX service can't load the effect template {}", fxPath));
        return nullptr;
    }
    // Pools start empty and grow as more effects of the path run at once.
    const Ref<FxPool> pool = New<FxPool>(fxPath, original, -1, _root);
    _pools.Set(fxPath, pool);
    return pool.Get();
}

// An effect whose path has no pool, as after ClearFxPools, is ignored.
void HB_FxService::ReleaseFxBehaviour(AbstractInGameFxBehaviour& effect)
{
    if (Ref<FxPool>* pool = _pools.Find(effect.fxPath())) {
        (*pool)->Store(effect);
    }
}

int HB_FxService::PoolSize(const std::string& fxPath) const
{
    const Ref<FxPool>* pool = _pools.Find(fxPath);
    return pool ? (*pool)->CreatedCount() : 0;
}

// Empties the pools before dropping them. The type table stays, so paths still resolve and new
// pools can be made.
void HB_FxService::ClearFxPools()
{
    for (const auto& [path, pool] : _pools) {
        pool->Clear();
    }
    _pools.Clear();
}

void HB_FxService::Dispose()
{
    ClearFxPools();
}

} // namespace Halberd
