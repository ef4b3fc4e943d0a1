#pragma once

#include "base/math/Vector.h"
#include "game/battle/fx/WeaponPresentation.h"
#include "game/data/effects/FxType.h"

namespace Quillon {
class Agent;
class Environment;
} // namespace Quillon

namespace Halberd {

class AbstractInGameFxBehaviour;
class HB_FxService;

/// The effects that one module runs. They pause and resume with the AI world, and go back to the service's pools
/// when they are removed.
class InGameFxCollection final : public Object
{
public:
    InGameFxCollection(Handle<HB_FxService> fxService, Handle<Quillon::Environment> environment);

    /// Null when the service has no such effect.
    AbstractInGameFxBehaviour* AddFxBehaviour(const std::string& fxPath, Quillon::Agent* sourceAgent,
                                              Quillon::Agent* targetedAgent, float lifetime,
                                              std::optional<Vector3> position, const FxParameters& parameters);

    /// Silences it, stops it and gives it back; returns it, or null for null.
    AbstractInGameFxBehaviour* RemoveFxBehaviour(AbstractInGameFxBehaviour* effect);

    /// Every effect of the path, in the order they were added.
    std::vector<Handle<AbstractInGameFxBehaviour>> RemoveFxBehaviourByType(const std::string& fxPath);
    std::vector<Handle<AbstractInGameFxBehaviour>> RemoveFxBehaviourByType(FxType fxType);

    /// The first with the id, or null.
    AbstractInGameFxBehaviour* RemoveFxBehaviourById(int uniqueId);

    // The first match, or null.
    AbstractInGameFxBehaviour* GetFxBehaviourByType(FxType fxType) const;
    AbstractInGameFxBehaviour* GetFxBehaviourByPath(const std::string& fxPath) const;
    AbstractInGameFxBehaviour* GetFxBehaviourById(int uniqueId) const;

    int Count() const { return static_cast<int>(_effects.size()); }

    /// Removes every effect. The collection goes on following its world, and can be used again.
    void Clear();

    /// Removes every effect, stops following the world and forgets the service.
    void Dispose();

private:
    void OnPaused(Quillon::Environment& environment);
    void OnResumed(Quillon::Environment& environment);

    Handle<HB_FxService> _fxService;
    Handle<Quillon::Environment> _environment;
    std::vector<Handle<AbstractInGameFxBehaviour>> _effects;
};

} // namespace Halberd
