#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/agents/AgentId.h"
#include "base/containers/OrderedMap.h"

namespace Halberd {

class Threat;
class ThreatConfig;

/// The threat that other agents represent for a soldier, by agent id. Nothing in the game fills the table: targets
/// are picked from the grid, so every lookup finds nothing and the highest threat stays none.
class ThreatModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(ThreatModule, Quillon::AbstractModule);

public:
    Signal<Quillon::Agent*> highestThreatAgentChanged;

    /// Read and changed in place by the threat nodes.
    OrderedMap<Quillon::AgentId, Ref<Threat>> threats;

    explicit ThreatModule(Ref<ThreatConfig> threatConfig);

    const Ref<ThreatConfig>& GetThreatConfig() const { return _threatConfig; }
    const Handle<Quillon::Agent>& HighestThreatAgent() const { return _highestThreatAgent; }

    /// Has no effect: nothing picks targets by threat.
    void SetAgentAsHighestThreat(Quillon::Agent* agent) {}

protected:
    void OnDispose() override;

private:
    Ref<ThreatConfig> _threatConfig;
    Handle<Quillon::Agent> _highestThreatAgent;
};

} // namespace Halberd
