#pragma once

#include "framework/tessel/AbstractView.h"
#include "game/battle/fx/AbstractFxBehaviour.h"
#include "game/battle/fx/WeaponPresentation.h"
#include "game/data/battle/BattleStateType.h"

namespace Engine {
class ParticleSystem;
}

namespace Quillon {
class Agent;
class AgentSet;
class Environment;
} // namespace Quillon

namespace Halberd {

class BattleModel;
class HB_FxService;
class InGameFxCollection;
class ParticleSystemFxComponent;

/// A scene view that plays pooled battle effects of its own, bound to the AI world of layer 0: they pause with it,
/// and each goes back to its pool when it stops, when the view releases its type or when the view goes.
class AbstractFxView : public Tessel::AbstractView
{
    DECLARE_TYPE(AbstractFxView, AbstractView);

public:
    /// Only once the world is bound; an effect the service lacks is skipped.
    void PlayInGameFxBehaviour(const std::string& fxPath, Quillon::Agent* sourceAgent, Quillon::Agent* targetAgent,
                               float lifetime, std::optional<Vector3> position, const FxParameters& parameters);
    void PlayInGameFxBehaviour(FxType fxType, Quillon::Agent* sourceAgent, Quillon::Agent* targetAgent, float lifetime,
                               std::optional<Vector3> position, const FxParameters& parameters);

    /// Stops and gives back every effect of the type; nothing before the world is bound.
    virtual void ReleaseFxBehaviour(FxType fxType);

    const Ref<InGameFxCollection>& Collection() const { return _fxCollection; }

protected:
    void Initialize() override;
    void OnDestroy() override;
    virtual void OnEnvironmentAdded(int layerId);

    void OnFxBehaviourStopped(int uId);
    /// Makes the collection once the world has its effect service; false until then.
    bool BindService();

    Handle<HB_FxService> _fxService;
    Handle<Quillon::Environment> _environment;
    Ref<InGameFxCollection> _fxCollection;

private:
    bool _isEnvironmentAwaited = false;
};

/// An effect view that follows the soldiers of the AI world, from the end of their assembly until they leave, and the
/// battle's intro, end of wave and clean-up. Soldiers that joined before the view bound to the world are not told.
class HB_AbstractFxView : public AbstractFxView
{
    DECLARE_TYPE(HB_AbstractFxView, AbstractFxView);

public:
    /// The soldiers of a team, "Blue" or "Red", or of both for an empty name; null before the world is bound.
    Ref<Quillon::AgentSet> GetSoldiers(const std::string& teamName) const;

protected:
    /// Once per soldier.
    virtual void OnSoldierInitialized(Quillon::Agent& agent) = 0;
    virtual void OnSoldierRemoved(Quillon::Agent& agent) = 0;
    virtual void OnBattleReady() = 0;
    virtual void OnBattleWaveEnded() = 0;
    virtual void OnBattleCleaned() = 0;

    void Initialize() override;
    void OnDestroy() override;
    void OnEnvironmentAdded(int layerId) override;

    Handle<BattleModel> _battleModel;

private:
    void InitializationComplete();
    void OnBattleStateChanged(BattleStateType state);
    void BindEnvironment();
    void OnAgentAdded(Quillon::Agent& agent);
    void OnAgentInitialized(Quillon::Agent& agent);
    void OnAgentRemoved(Quillon::Agent& agent);
};

/// Pauses and plays the particle system of its object with the AI world.
class SimpleFxView : public Tessel::AbstractView
{
    DECLARE_TYPE(SimpleFxView, AbstractView);

public:
    static void Describe(TypeBuilder<SimpleFxView>& type) {}

protected:
    void Initialize() override;
    void OnDestroy() override;
    virtual void OnEnvironmentAdded(int layerId);

private:
    void OnEnvironmentPaused(Quillon::Environment& world);
    void OnEnvironmentResumed(Quillon::Environment& world);

    Handle<Quillon::Environment> _environment;
    Handle<Engine::ParticleSystem> _particle;
    bool _isEnvironmentAwaited = false;
};

/// A pooled particle effect that a cinematic plays outside the AI world, with no agents and no timer: whoever fetched
/// it stops it and gives it back.
class CinematicFxView final : public AbstractFxBehaviour
{
    DECLARE_TYPE(CinematicFxView, AbstractFxBehaviour);

public:
    static void Describe(TypeBuilder<CinematicFxView>& type) {}

    void Initialize() override;
    /// The lifetime becomes that of the particles, for information only.
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

private:
    Handle<ParticleSystemFxComponent> _particleSystemFxComponent;
};

} // namespace Halberd
