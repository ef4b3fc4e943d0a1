#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "base/object/Ref.h"
#include "base/signals/Signal.h"
#include "game/data/effects/FxType.h"
#include "game/data/weapons/WeaponEnums.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillon {
class Agent;
}

namespace Halberd {

class AbilityConfig;

// What the weapon asks of a soldier's presentation. The soldier's animation and effect modules give these, and the
// weapon finds them among its agent's modules.

/// The agents that an effect links, such as the targets of a line.
using FxAgents = std::vector<Ref<Quillon::Agent>>;

using FxAlternatives = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Color, FxAgents,
                                    Ref<const AbilityConfig>>;

/// One value handed to an in-game effect; each kind of effect reads its own. It is made from each of its kinds, copied,
/// moved and destroyed in its own file: a variant's own are inline, and its constructor from a value is a template, so
/// each file that held or made one instantiated them again.
class FxParameter : public FxAlternatives
{
public:
    FxParameter(std::monostate value);
    FxParameter(bool value);
    FxParameter(int value);
    FxParameter(float value);
    FxParameter(std::string value);
    /// A text, not the truth of a pointer.
    FxParameter(const char* value);
    FxParameter(Vector2 value);
    FxParameter(Vector3 value);
    FxParameter(Color value);
    FxParameter(FxAgents value);
    FxParameter(Ref<const AbilityConfig> value);

    FxParameter();
    FxParameter(const FxParameter& other);
    FxParameter(FxParameter&& other) noexcept;
    FxParameter& operator=(const FxParameter& other);
    FxParameter& operator=(FxParameter&& other) noexcept;
    ~FxParameter();
};

using FxParameters = std::vector<FxParameter>;

} // namespace Halberd

/// Made once, so that each file that hands parameters to an effect does not compile their copy and destruction again.
extern template class std::variant<std::monostate, bool, int, float, std::string, Base::Vector2, Base::Vector3,
                                   Base::Color, Halberd::FxAgents, Base::Ref<const Halberd::AbilityConfig>>;
extern template class std::vector<Halberd::FxParameter>;

namespace Halberd {

/// The parameter at `index` when it holds a T; null when the list is shorter or holds another kind there.
template <class T>
const T* FxParameterAt(const FxParameters& parameters, size_t index)
{
    return index < parameters.size() ? std::get_if<T>(&parameters[index]) : nullptr;
}

/// The same, or `fallback`.
template <class T>
T FxParameterOr(const FxParameters& parameters, size_t index, T fallback)
{
    const T* value = FxParameterAt<T>(parameters, index);
    return value ? *value : fallback;
}

/// Knows whether the soldier waits to turn on the spot before it may aim again.
class ITurnOnSpotSource
{
public:
    virtual ~ITurnOnSpotSource() = default;

    virtual bool IsWaitingTurnOnSpot() const = 0;

    /// Raised whenever IsWaitingTurnOnSpot changes.
    Signal<ITurnOnSpotSource&> soldierTurnOnSpotChangedHandler;
};

/// Plays the effects of one shot at the current target, from the weapon's anchors.
class IShootingFxSource
{
public:
    virtual ~IShootingFxSource() = default;

    virtual void ActivateShootingFX(bool criticalShot, bool hasMissed) = 0;

    /// Null when the slot has no anchor.
    virtual Engine::SceneObject* GetWeaponBulletAnchor(WeaponSlot slot) const = 0;
};

/// Starts pooled in-game effects on the soldier. A lifetime of 0 or less lasts until stopped.
class IInGameFxPlayer
{
public:
    virtual ~IInGameFxPlayer() = default;

    virtual void PlayInGameFxBehaviour(FxType fxType, Quillon::Agent& sourceAgent, float lifetime,
                                       std::optional<Vector3> position, const FxParameters& parameters) = 0;
};

} // namespace Halberd
