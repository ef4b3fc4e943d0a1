#pragma once

#include "ai/runtime/perception/AbstractSensorModule.h"
#include "ai/runtime/perception/Vision.h"
#include "base/containers/OrderedSet.h"

namespace Quillon {

/// Keeps the agents that its owner sees, and tells when one comes into sight or leaves it.
class VisionModule : public AbstractSensorModule
{
    DECLARE_TYPE(VisionModule, AbstractSensorModule);

public:
    /// Carries nothing for an agent that has left the world.
    using SightSignal = Signal<const Ref<Agent>&>;
    using SightCallback = SightSignal::Listener;

    static constexpr float NOT_ON_SIGHT = -1.0f;

    const Ref<Vision> vision;

    /// The latest answer, nearest first. Distances run from the eye to the other body's centre.
    std::vector<AgentId> nearAgentsId;
    std::vector<float> nearAgentsDistance;

    /// Raised for every answer, before the sight signals.
    Signal<VisionModule&> changed;

    /// These are silent about an agent that has ever been watched with BindOnSight or BindOffSight, respectively.
    SightSignal onSightChanged;
    SightSignal offSightChanged;

    explicit VisionModule(Ref<Vision> settings) : vision(std::move(settings)) {}

    void ComputeVision() { Ask(&AiThreadDecorator::ComputeVision); }

    /// The agent's distance in the latest answer, or NOT_ON_SIGHT.
    float IsOnSight(const Agent& agent) const;

    /// The agent counts as coming into sight only within the distance, which holds for all its callbacks. A negative
    /// one means the whole range.
    void BindOnSight(AgentId agentId, SightCallback callback, float visionDistance = -1.0f);
    void BindOffSight(AgentId agentId, SightCallback callback);
    bool HasOnSight(AgentId agentId, const SightCallback& callback) const;
    bool HasOffSight(AgentId agentId, const SightCallback& callback) const;

    /// Both throw InvalidOperationError for an agent that was never watched.
    void UnbindOnSight(AgentId agentId, const SightCallback& callback);
    void UnbindOffSight(AgentId agentId, const SightCallback& callback);

    void Initialize(Environment& environment) override;
    void Update(Environment& environment) override { ComputeVision(); }

protected:
    void Disconnect() override;

private:
    void SynchronizedVision(uint32_t feedbackId);
    void NoticeArrival(AgentId agentId, float distance);
    void NoticeDeparture(AgentId agentId);

    AgentTable<SightSignal> _agentIdToOnSightCallback;
    AgentTable<float> _agentIdToOnSightDistance;
    AgentTable<SightSignal> _agentIdToOffSightCallback;
    OrderedSet<AgentId> _onSightAgents;
    std::vector<AgentId> _offSightAgentsCache;
};

} // namespace Quillon
