#pragma once

#include "ai/runtime/sensors/operations/AbstractThreadOperation.h"

namespace Quillon {

/// Finds the emitting agents within an agent's reception range, itself included.
class AuditionThreadOperation final : public AbstractThreadOperation
{
public:
    AuditionThreadOperation(SensorExchange& exchange, float size);

    void Execute(const ThreadMessage& message) override;

private:
    void UnsyncAudio(AgentId agentId);
    void Update(AgentId agentId);
    void ComputeAudio(const ThreadMessage& request);

    SyncCounts _syncCounts;
};

} // namespace Quillon
