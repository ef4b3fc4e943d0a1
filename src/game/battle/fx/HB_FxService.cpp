/*
 * Turns an effect type or template path into a ready effect object. A type is first looked up in
 * the table filled from the libraries; the path then selects a pool, made on demand, which
 * supplies an instance. The instance receives its path and values before it is activated, and that
 * path later leads it back to the same pool on release. Callers own an effect between the fetch
 * and the release.
 */
#include "game/battle/fx/HB_FxService.h"

#include "ai/runtime/agents/Agent.h"
#include "base/Error.h"
#include "base/log/Console.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/battle/fx/FxLibrary.h"
#include "game/battle/fx/FxLibraryParser.h"
#include "game/battle/fx/FxPool.h"

#include <fmt/format.h>

#include <filesystem>

namespace Halberd {

namespace {

/// A library names its templates as project files under the resource folder; resources are named without it and
/// without the extension. A path outside that folder is a resource path already.
std::string ResourcePathOf(const std::string& templatePath)
{
    constexpr std::string_view RESOURCE_FOLDER = "Assets/Resources/";
    // For example, "Assets/Resources/FX/Hit.prefab" becomes "FX/Hit", while "FX/Hit" passes
    // unchanged.
    if (!templatePath.starts_with(RESOURCE_FOLDER)) {
        return templatePath;
    }
    const std::filesystem::path path(templatePath.substr(RESOURCE_FOLDER.size()));
    const std::filesystem::path parent = path.parent_path();
    // A file directly in the resource folder has no parent, so its stem is the whole name. The
    // generic form keeps forward slashes on every platform.
    return parent.empty() ? path.stem().string() : (parent / path.stem()).generic_string();
}

} // namespace

const std::string* HB_FxService::ConvertFxTypeToFxPath(FxType type) const
{
    return _fxTypeToFxPath.Find(type);
}

void HB_FxService::InitLibraries()
{
    if (_librariesLoaded) {
        return;
    }
    // Set before loading, so a configuration that failed to load is not tried again by a later
    // call.
    _librariesLoaded = true;
    const Ref<TextAsset> config = Engine::Resources::Load<TextAsset>(FXLIBRARIES_CONFIG_PATH);
    if (!config) {
        LiveLogger::LogError(
            fmt::format("Cannot load the effect libraries' configuration ({})", FXLIBRARIES_CONFIG_PATH));
        return;
    }
    // Libraries load in the configuration's order, and an earlier one wins when two name the same
    // type.
    for (const std::string& path : FxLibraryParser::Parse(config->Text(), FxLibraryParser::DEFAULT_ROOT)) {
        const Ref<FxLibrary> library = Engine::Resources::Load<FxLibrary>(path);
        if (!library) {
            Console::Error("Cannot load this FxLibrary (" + path + ")");
            continue;
        }
        LoadFxLibrary(*library);
        _fxDefaultLibraries.push_back(library);
    }
}

void HB_FxService::LoadFxLibrary(const FxLibrary& library)
{
    // Only indexes present in both lists can be paired: five types and three paths give three
    // entries.
    const size_t count = std::min(library.fxTypes.size(), library.templatePaths.size());
    if (library.fxTypes.size() != library.templatePaths.size()) {
        LiveLogger::LogError(fmt::format("FX library {} has {} types for {} templates; the extra entries are skipped",
                                         library.path, library.fxTypes.size(), library.templatePaths.size()));
    }
    for (size_t i = 0; i < count; ++i) {
        const int typeValue = library.fxTypes[i];
        const std::string& path = library.templatePaths[i];
        if (typeValue == FxLibrary::INVALID_TYPE) {
            LiveLogger::LogWarning(fmt::format("Invalid entry ({};{})", typeValue, path.empty() ? "null" : path));
            continue;
        }
        const auto type = static_cast<FxType>(typeValue);
        // The first path for a type stays, including one set through SetFxPath before the
        // libraries load.
        if (_fxTypeToFxPath.Find(type)) {
            LiveLogger::LogWarning(fmt::format("FxType already loaded ({})", EnumName(type)));
            continue;
        }
        // The type stays out of the table, so a later entry with a path can still supply it.
        if (path.empty()) {
            LiveLogger::LogError(fmt::format("FX Type {} cannot be load, path is missing in the library {}",
                                             EnumName(type), library.name));
            continue;
        }
        // The table stores its own copy of the path and does not depend on the library staying
        // loaded.
        _fxTypeToFxPath.Set(type, path);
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
    AbstractFxBehaviour& pooled = pool->Fetch();
    auto* inGame = Engine::ComponentAs<AbstractInGameFxBehaviour>(&pooled);
    if (!inGame) {
        LiveLogger::LogError("FX " + fxPath + " is no effect of the battle's world");
        // The instance has already left the queue, so it goes back before the failure is reported
        // to the caller.
        pool->Store(pooled);
        return nullptr;
    }
    // The values must be in place before activation, because an effect used before is reset there
    // and reads its agents, position and lifetime.
    ResetInGameFxBehaviour(*inGame, fxPath, sourceAgent, targetedAgent, lifetime, position, parameters);
    Activate(*inGame);
    return inGame;
}

AbstractFxBehaviour* HB_FxService::GetFxBehaviour(const std::string& fxPath, float lifetime)
{
    FxPool* pool = FindOrCreatePool(fxPath);
    if (!pool) {
        return nullptr;
    }
    AbstractFxBehaviour& effect = pool->Fetch();
    ResetFxBehaviour(effect, fxPath, lifetime);
    Activate(effect);
    return &effect;
}

AbstractFxBehaviour* HB_FxService::GetFxBehaviour(FxType fxType, float lifetime)
{
    const std::string* path = ConvertFxTypeToFxPath(fxType);
    // A type missing from the table ends here, without a pool lookup or a logged error.
    return path ? GetFxBehaviour(*path, lifetime) : nullptr;
}

void HB_FxService::ResetFxBehaviour(AbstractFxBehaviour& effect, const std::string& fxPath, float lifetime)
{
    // ReleaseFxBehaviour finds the pool by this path, so it must stay unchanged while the effect
    // is out.
    effect.fxPath = fxPath;
    // A fetch without a lifetime of its own keeps that of the previous use, or the template's.
    if (lifetime > 0) {
        // After a fetch with 2.5, one with 0 leaves 2.5 in force.
        effect.lifetime = lifetime;
    }
}

void HB_FxService::ResetInGameFxBehaviour(AbstractInGameFxBehaviour& effect, const std::string& fxPath,
                                          Quillon::Agent* sourceAgent, Quillon::Agent* targetedAgent, float lifetime,
                                          std::optional<Vector3> position, const FxParameters& parameters)
{
    ResetFxBehaviour(effect, fxPath, lifetime);
    // Agents, position and parameters are overwritten even when empty, so nothing of them carries
    // over from the previous use.
    effect.sourceAgent = sourceAgent;
    effect.targetedAgent = targetedAgent;
    effect.position = position;
    // Each kind of effect takes its own values from the list, in the order fixed for its kind.
    effect.parameters = parameters;
}

void HB_FxService::Activate(AbstractFxBehaviour& effect)
{
    // A new instance is reset by its first start, once its owner has bound to it.
    if (effect.initialized) {
        // A reused effect is still hidden at this point, so it appears with its new values already
        // applied.
        effect.Reset();
    }
    effect.Owner().SetActive(true);
}

FxPool* HB_FxService::FindOrCreatePool(const std::string& fxPath)
{
    // Pools are keyed by the path exactly as given. The project path and the resource path of one
    // template therefore lead to two separate pools.
    if (Ref<FxPool>* pool = _fxPathToFxPools.Find(fxPath)) {
        return pool->Get();
    }
    // A path without a template gets no pool, and so no effect.
    const Ref<Engine::Template> original = Engine::Resources::Load<Engine::Template>(ResourcePathOf(fxPath));
    if (!original) {
        LiveLogger::LogError("FX " + fxPath + " cannot be load, name is incorrect or is missing in bundles",
                             KeyNotFoundError("No effect template at " + fxPath));
        // The failure is not remembered: each later request for this path tries the load again and
        // logs again.
        return nullptr;
    }
    // Pools start empty and grow as more effects of the path run at once.
    const Ref<FxPool> pool = New<FxPool>(fxPath, original, -1, _root);
    _fxPathToFxPools.Set(fxPath, pool);
    return pool.Get();
}

void HB_FxService::ReleaseFxBehaviour(AbstractFxBehaviour& effect)
{
    // An effect whose path has no pool, for instance after ClearFxPools, is left as it is, neither
    // hidden nor destroyed.
    if (Ref<FxPool>* pool = _fxPathToFxPools.Find(effect.fxPath)) {
        (*pool)->Store(effect);
    }
}

int HB_FxService::PoolSize(const std::string& fxPath) const
{
    const Ref<FxPool>* pool = _fxPathToFxPools.Find(fxPath);
    // Asking does not create a pool, so a path not yet fetched counts 0.
    return pool ? (*pool)->CreatedCount() : 0;
}

void HB_FxService::ClearFxPools()
{
    for (const auto& [path, pool] : _fxPathToFxPools) {
        // A pool holds mere handles to its instances, so dropping it without this call would leave
        // the idle objects in the scene.
        pool->Clear();
    }
    _fxPathToFxPools.Clear();
}

void HB_FxService::Dispose()
{
    ClearFxPools();
    _fxDefaultLibraries.clear();
    _fxTypeToFxPath.Clear();
}

} // namespace Halberd
