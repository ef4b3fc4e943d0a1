#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/agents/AgentSet.h"
#include "game/battle/modules/InGameFxCollection.h"

namespace Halberd {

/// Plays pooled effects on its soldier, stops them, and gives back those that stop by themselves. The effects pause
/// with the AI world.
class AbstractFxModule : public Quillon::AbstractModule
{
    DECLARE_TYPE(AbstractFxModule, AbstractModule);

public:
    explicit AbstractFxModule(Handle<HB_FxService> fxService) : _fxService(fxService) {}

    /// The soldier is the targeted agent. A lifetime of 0 or less lasts until stopped.
    virtual AbstractInGameFxBehaviour* PlayInGameFxBehaviour(const std::string& fxPath, Quillon::Agent* sourceAgent,
                                                             float lifetime, std::optional<Vector3> position,
                                                             const FxParameters& parameters);
    virtual AbstractInGameFxBehaviour* PlayInGameFxBehaviour(FxType fxType, Quillon::Agent* sourceAgent, float lifetime,
                                                             std::optional<Vector3> position,
                                                             const FxParameters& parameters);

    /// Every running effect of the path.
    virtual void StopInGameFxBehaviour(const std::string& fxPath);
    virtual void StopInGameFxBehaviour(FxType fxType);

    bool IsInGameFxBehaviourRunning(FxType fxType) const;
    bool IsInGameFxBehaviourRunning(const std::string& fxPath) const;
    int RunningCount() const { return _fxCollection ? _fxCollection->Count() : 0; }

    void Initialize(Quillon::Environment& environment) override;
    void Reset() override;

protected:
    virtual void OnFxBehaviourStopped(int uniqueId);
    void OnDispose() override;

    Handle<HB_FxService> _fxService;
    Handle<Quillon::Environment> _environment;
    Ref<InGameFxCollection> _fxCollection;
};

/// The effects of abilities, weapon flashes and scenarios. It tells when the visual of each effect it started has
/// played out, which the tree's "Wait End Effect" waits for.
class AbilityFxModule final : public AbstractFxModule, public IInGameFxPlayer
{
    DECLARE_TYPE(AbilityFxModule, AbstractFxModule);

public:
    explicit AbilityFxModule(Handle<HB_FxService> fxService) : AbstractFxModule(fxService) {}

    /// With the effect's path.
    Signal<AbilityFxModule&, const std::string&> fxEnded;

    using AbstractFxModule::PlayInGameFxBehaviour;
    AbstractInGameFxBehaviour* PlayInGameFxBehaviour(const std::string& fxPath, Quillon::Agent* sourceAgent,
                                                     float lifetime, std::optional<Vector3> position,
                                                     const FxParameters& parameters) override;
    void PlayInGameFxBehaviour(FxType fxType, Quillon::Agent& sourceAgent, float lifetime,
                               std::optional<Vector3> position, const FxParameters& parameters) override;

    /// As the battle interface plays the ready marker: where the soldier stands.
    void PlayInGameFxBehaviour(FxType fxType, Quillon::Agent& sourceAgent, float lifetime,
                               const FxParameters& parameters);

    void Reset() override;

protected:
    void OnDispose() override;

private:
    void OnFxBehaviourEnded(int uniqueId);
};

/// The effects of team orders. Their start and end become the signals that the order views follow.
class OrderFxModule final : public AbstractFxModule
{
    DECLARE_TYPE(OrderFxModule, AbstractFxModule);

public:
    explicit OrderFxModule(Handle<HB_FxService> fxService) : AbstractFxModule(fxService) {}

    Signal<OrderFxModule&, bool> againActivated;
    Signal<OrderFxModule&, bool> fireSupportActivated;
    Signal<OrderFxModule&, bool> focusedActivated;
    Signal<OrderFxModule&, bool> holdActivated;

    /// With the explosion's effect, or null when there was none to play.
    Signal<OrderFxModule&, AbstractInGameFxBehaviour*> empActivated;

    /// The soldiers that the EMP order aims at, by which its view scales the explosion.
    Ref<Quillon::AgentSet> targetedAgents = New<Quillon::AgentSet>();

    using AbstractFxModule::PlayInGameFxBehaviour;
    using AbstractFxModule::StopInGameFxBehaviour;
    AbstractInGameFxBehaviour* PlayInGameFxBehaviour(const std::string& fxPath, Quillon::Agent* sourceAgent,
                                                     float lifetime, std::optional<Vector3> position,
                                                     const FxParameters& parameters) override;
    void StopInGameFxBehaviour(const std::string& fxPath) override;

    void Reset() override;

protected:
    void OnFxBehaviourStopped(int uniqueId) override;
    void OnDispose() override;

private:
    bool IsPathOf(const std::string& fxPath, FxType type) const;
    void StopOrderFx(const std::string& fxPath);
    void DisposeSignals();
};

} // namespace Halberd
