/*
 * Hands out pooled agents by name and maps agent ids to the objects in use. An agent may come
 * later than its object, which then enters the map only through agentCreated. Release runs through
 * the object's own signal, which drops the entry and this model's bindings.
 */
#include "game/data/pools/DeployedAgentModel.h"

#include "ai/runtime/agents/Agent.h"

namespace Halberd {

Ref<DeployedAgentPoolObject> DeployedAgentModel::Instance(const std::string& name, Vector3 position, bool forceCreate)
{
    const Ref<DeployedAgentPoolObject> object = _pool.InstanceOf(AbstractPoolObject::HashName(name), forceCreate);
    object->name = name;
    // Bound anew at each deployment, because the handler unbinds itself when the object is freed.
    object->useStateChanged.Bind({this, &DeployedAgentModel::OnUseStateChanged});
    if (object->IsPrepared()) {
        _idToDeploy.Set(object->Agent()->id, object);
    } else {
        object->agentCreated.SetBound({this, &DeployedAgentModel::OnAgentCreated}, true);
    }

    // One that was freed before its agent came already has its scene object.
    if (object->Instance()) {
        object->Reposition(position, Math::IDENTITY, nullptr);
    } else {
        object->Instantiate(position, Math::IDENTITY, nullptr);
    }
    return object;
}

void DeployedAgentModel::Free(Quillon::AgentId agentId)
{
    // An id that is not in the map is ignored, so freeing twice does no harm.
    if (const Ref<DeployedAgentPoolObject> object = _idToDeploy.GetOr(agentId, nullptr)) {
        object->Free();
    }
}

void DeployedAgentModel::DisableAgent(Quillon::AgentId agentId)
{
    if (const Ref<DeployedAgentPoolObject> object = _idToDeploy.GetOr(agentId, nullptr)) {
        object->DisableAgent();
        object->Free();
    }
}

void DeployedAgentModel::Reset()
{
    _pool.Dispose();
    _idToDeploy.Clear();
}

void DeployedAgentModel::OnAgentCreated(DeployedAgentPoolObject& object)
{
    object.agentCreated.UnbindAll(this);
    // A freed object stays out of the map, even if its agent comes afterwards.
    if (!object.IsFree()) {
        _idToDeploy.Set(object.Agent()->id, &object);
    }
}

void DeployedAgentModel::OnUseStateChanged(AbstractPoolObject& object, bool isFree)
{
    if (!isFree) {
        return;
    }
    auto& deployed = CastOrThrow<DeployedAgentPoolObject>(object);
    deployed.useStateChanged.UnbindAll(this);
    deployed.agentCreated.UnbindAll(this);
    // An object freed before its agent came has no entry to remove.
    if (deployed.Agent()) {
        _idToDeploy.Remove(deployed.Agent()->id);
    }
}

} // namespace Halberd
