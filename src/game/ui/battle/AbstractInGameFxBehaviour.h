#pragma once

#include "base/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/signals/Signal.h"
#include "game/battle/modules/WeaponPresentation.h"

namespace Quillon {
class Agent;
class Environment;
class Timer;
} // namespace Quillon

namespace Halberd {

/// A pooled effect of the battle, played on a soldier: the root of an effect template. A lifetime above 0 stops it on
/// the AI clock of its soldier's world; any other lasts until stopped. It tells of its end twice: `Ended` when its
/// visual has played out, `stopped` when it is stopped, by its lifetime or by its owner.
class AbstractInGameFxBehaviour : public Component
{
    DECLARE_TYPE(AbstractInGameFxBehaviour, Component);

public:
    static constexpr char TIMER_NAME[] = "AbstractInGameFxBehaviour";

    static void Describe(TypeBuilder<AbstractInGameFxBehaviour>& type);

    /// Both carry the unique id.
    Signal<int> stopped;
    Signal<int> Ended;

    int uniqueId() const { return _uniqueId; }
    /// Set once by the pool that makes the effect: the instance id of its scene object.
    void SetUniqueId(int uniqueId) { _uniqueId = uniqueId; }
    const std::string& fxPath() const { return _fxPath; }
    const Handle<Quillon::Agent>& sourceAgent() const { return _sourceAgent; }
    const Handle<Quillon::Agent>& targetedAgent() const { return _targetedAgent; }
    float lifetime() const { return _lifetime; }
    const FxParameters& parameters() const { return _parameters; }
    bool IsInitialized() const { return _isInitialized; }

    /// Places the effect on its position, or else under the targeted agent, and starts its lifetime.
    virtual void Reset(std::string fxPath, Quillon::Agent* sourceAgent, Quillon::Agent* targetedAgent, float lifetime,
                       std::optional<Vector3> position, FxParameters parameters);
    virtual void Stop();
    virtual void Pause();
    virtual void Resume();

protected:
    /// Raises `Ended`, once a play.
    void NotifyEnded();

    void OnUpdate() override;
    void OnDestroy() override;

private:
    void StopTimer();
    void OnLifetimeOver(Quillon::Timer& timer);

    int _uniqueId = 0;
    std::string _fxPath;
    Handle<Quillon::Agent> _sourceAgent;
    Handle<Quillon::Agent> _targetedAgent;
    float _lifetime = -1;
    FxParameters _parameters;
    Ref<Quillon::Timer> _timer;
    bool _isInitialized = false;
    bool _isPlaying = false;
    bool _hasEnded = false;
};

} // namespace Halberd
