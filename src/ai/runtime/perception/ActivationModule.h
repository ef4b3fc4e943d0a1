#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/sensors/SensorRanges.h"

namespace Quillon {

/// Whether an agent wakes others or is woken, and whether it is awake.
class Activation final : public Object, public ActivationRole
{
    DECLARE_TYPE(Activation, Object);

public:
    bool active = true;

    static void Describe(TypeBuilder<Activation>& type);
};

/// Lets a world run only the agents near those that matter. The modules of a passive agent are paused while no active
/// character covers it; an active character has its cover computed whenever it moves. Both need a body module, and an
/// active character a locomotion module. This module itself is never paused.
class ActivationModule : public AbstractModule
{
    DECLARE_TYPE(ActivationModule, AbstractModule);

public:
    const Ref<Activation> activation;

    /// Raised a tick before the other modules are paused or resumed, while Active() still has its old value.
    Signal<ActivationModule&> paused;
    Signal<ActivationModule&> resumed;

    explicit ActivationModule(Ref<Activation> settings) : activation(std::move(settings)) {}

    bool Active() const { return activation->active; }

    void Initialize(Environment& environment) override;

    /// Has the cover of an active character computed.
    void Update(Environment& environment) override;
    void Reset() override { Disconnect(); }

protected:
    void OnDispose() override;

private:
    void ModuleAddedHandler(Agent& agent, AbstractModule& module);
    void RegisterOnceComplete();
    void ComputeActivationHandler(uint32_t activeCount);
    void ScheduleModuleState(bool isScheduled);
    void UpdateModuleState(Environment& environment);
    void Disconnect();

    Handle<Environment> _environment;
    bool _isRegistered = false;
    std::vector<Ref<AbstractModule>> _toPauseModule;
    std::vector<Ref<AbstractModule>> _toResumeModule;
};

} // namespace Quillon
