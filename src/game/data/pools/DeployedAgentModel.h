#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "framework/tessel/IModel.h"
#include "game/data/pools/DeployedAgentPoolObject.h"
#include "game/data/pools/GenericPool.h"

namespace Halberd {

/// The agents that abilities put on the field, and the pool from which they come.
class DeployedAgentModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(DeployedAgentModel, Object);

public:
    /// Unless the object is prepared, its agent comes later, with its `agentCreated`.
    Ref<DeployedAgentPoolObject> Instance(const std::string& name, Vector3 position, bool forceCreate);

    /// Both ignore an agent that is not in use.
    void Free(Quillon::AgentId agentId);
    void DisableAgent(Quillon::AgentId agentId);

    /// The key is AbstractPoolObject::HashName of the name.
    int GetTypeFreeObjectsCount(int typeHashCode) const { return _pool.GetTypeFreeObjectsCount(typeHashCode); }
    void FreeAll() { _pool.FreeAll(); }

    void Reset() override;
    void Destroy() override { Reset(); }

private:
    void OnAgentCreated(DeployedAgentPoolObject& object);
    void OnUseStateChanged(AbstractPoolObject& object, bool isFree);

    GenericPool<DeployedAgentPoolObject> _pool;
    Quillon::AgentTable<Ref<DeployedAgentPoolObject>> _idToDeploy;
};

} // namespace Halberd
