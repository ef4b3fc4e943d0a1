#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Vector.h"
#include "base/types/Type.h"
#include "game/battle/fx/WeaponPresentation.h"
#include "game/data/effects/FxType.h"

namespace Engine {
class SceneObject;
}

namespace Quillon {
class Agent;
}

namespace Halberd {

class AbstractFxBehaviour;
class AbstractInGameFxBehaviour;
class FxLibrary;
class FxPool;

/// The effects of one battle: a pool of effect objects for each effect template, made on first use, and the table of
/// the templates of the effects that code names by type.
class HB_FxService final : public Object
{
    DECLARE_TYPE(HB_FxService, Object);

public:
    static constexpr char FXLIBRARIES_CONFIG_PATH[] = "JSON/Config/FxLibraryConfig";

    /// Effects are made beneath the root, when there is one.
    explicit HB_FxService(Handle<Engine::SceneObject> root = nullptr) : _root(root) {}

    /// Which template each type plays.
    void SetFxPath(FxType type, std::string templatePath) { _fxTypeToFxPath.Set(type, std::move(templatePath)); }

    /// Loads the configured libraries into the table, once. A library that cannot be loaded is skipped.
    void InitLibraries();

    /// Adds the library's entries to the table. Unused entries, types already in the table and entries without a
    /// template are skipped, with a warning or an error.
    void LoadFxLibrary(const FxLibrary& library);

    /// Null for a type that has no template. The path is the table's own, kept until the table next changes.
    const std::string* ConvertFxTypeToFxPath(FxType type) const;

    /// A free effect of that template, reset for the agents and activated; null when there is no such template.
    AbstractInGameFxBehaviour* GetInGameFxBehaviour(const std::string& fxPath, Quillon::Agent* sourceAgent,
                                                    Quillon::Agent* targetedAgent, float lifetime,
                                                    std::optional<Vector3> position, const FxParameters& parameters);

    /// A free effect of that template played outside the battle's world, such as a cinematic's, reset and activated; it
    /// has no agents and no lifetime timer, and its caller stops it and gives it back. Null when there is no template.
    AbstractFxBehaviour* GetFxBehaviour(const std::string& fxPath, float lifetime);
    AbstractFxBehaviour* GetFxBehaviour(FxType fxType, float lifetime);

    /// Back to its pool, hidden.
    void ReleaseFxBehaviour(AbstractFxBehaviour& effect);

    /// Effects made so far for the path, in use or free.
    int PoolSize(const std::string& fxPath) const;

    /// Destroys the free effects of every pool and forgets the pools; effects in use are left to their owners.
    void ClearFxPools();

    void Dispose();

private:
    static void ResetFxBehaviour(AbstractFxBehaviour& effect, const std::string& fxPath, float lifetime);
    static void ResetInGameFxBehaviour(AbstractInGameFxBehaviour& effect, const std::string& fxPath,
                                       Quillon::Agent* sourceAgent, Quillon::Agent* targetedAgent, float lifetime,
                                       std::optional<Vector3> position, const FxParameters& parameters);
    static void Activate(AbstractFxBehaviour& effect);
    FxPool* FindOrCreatePool(const std::string& fxPath);

    Handle<Engine::SceneObject> _root;
    bool _librariesLoaded = false;
    std::vector<Ref<FxLibrary>> _fxDefaultLibraries;
    OrderedMap<FxType, std::string> _fxTypeToFxPath;
    OrderedMap<std::string, Ref<FxPool>> _fxPathToFxPools;
};

} // namespace Halberd
