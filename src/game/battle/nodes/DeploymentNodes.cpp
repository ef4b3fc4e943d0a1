/*
 * Takes agents out of the deployed-agent pool and gives them back, and offers small nodes that
 * query or change an agent's position, parent, health or cover. The two pool nodes spread their
 * work over several calls: Start requests pool objects and binds to their events, the handlers set
 * completion flags, and Complete returns false until those flags are set and the agents are in a
 * world. Flags must be reset before anything that can fire a handler, since some handlers run
 * inside Start itself. FreeAgent hands live agents back to the pool, and OnDispose unbinds the
 * handlers, which point at the node. The remaining nodes do their work within a single call.
 */
#include "game/battle/nodes/DeploymentNodes.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/Team.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/assembly/DeployedAgentPostAgentCreationController.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/nodes/AgentOperands.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/pools/DeployedAgentModel.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

namespace {

using Quillon::Agent;
using Quillon::WarnOn;

/// True once the pool object's agent exists and is in a world.
bool HasLiveAgent(const DeployedAgentPoolObject& poolObject)
{
    // Complete uses this to know when to stop waiting, and FreeAgent uses it to leave alone an
    // object whose agent is not in a world yet.
    const Ref<Agent>& agent = poolObject.Agent();
    return agent && agent->GetEnvironment();
}

} // namespace

void DeployAgentActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
    if (!RequireValidAgent()) {
        return;
    }
    Agent& agent = CurrentAgent();
    const std::string name = Parameter<std::string>(0);
    // The zero vector stands in when no place is found. The check that follows stops the run
    // before the pool is asked if parameter 2 is invalid.
    const Vector3 position =
        Quillon::FindPlace<Vector3, Agent, Quillon::SmartObject>(*this, 2).value_or(Vector3(Math::ZERO));
    if (!RequireValidParameter(2)) {
        return;
    }
    const Ref<DeployedAgentPoolObject> poolObject =
        GetTesselModel<DeployedAgentModel>(this)->Instance(name, position, false);
    _agentIdToDeployedAgent.Current() = poolObject;
    // This reset has to come before UpdateParent below. A prepared agent sets the flag to true
    // during that call, and a later reset would wipe it out and leave Complete waiting.
    _agentIdToDeployedAgentCompletion.Current() = false;
    // Starts as true, meaning nothing to wait for. It turns false only once a smart object is
    // wanted and a controller that can supply it has been found.
    _agentIdToSmartObjectCreation.Current() = true;
    poolObject->agentInitialized.Bind({this, &DeployAgentActionNode::OnAgentAdded});

    // A prepared agent is attached, and announces it, within this call.
    if (const auto controller = poolObject->Instance()->GetComponent<DeployedAgentPostAgentCreationController>()) {
        controller->UpdateParent(agent, ParameterOr<bool>(1, false));
    }

    if (!IsSmartObjectWanted()) {
        return;
    }
    Quillon::SmartObjectController* smartObjects =
        poolObject->Instance()->GetComponent<Quillon::SmartObjectController>();
    _agentIdToSmartObjectController.For(agent) = smartObjects;
    // The creation flag is still true here, so Complete does not hang: it delivers the agent, logs
    // the missing controller and finishes.
    if (!smartObjects) {
        return;
    }
    // Lowered before either branch, because the handler raises it again at once when the smart
    // object already exists.
    _agentIdToSmartObjectCreation.For(agent) = false;
    if (smartObjects->smartObject) {
        OnSmartObjectCreated(*smartObjects->smartObject);
    } else {
        smartObjects->smartObjectCreated.Bind({this, &DeployAgentActionNode::OnSmartObjectCreated});
    }
}

bool DeployAgentActionNode::IsSmartObjectWanted()
{
    // The output must both exist and be bound to a symbol. An empty symbol counts as not wanted,
    // which spares the wait for a smart object that nobody reads.
    return OutputExist(1) && !std::holds_alternative<std::monostate>(GetOutputSymbol(1).content);
}

void DeployAgentActionNode::OnAgentAdded(DeployedAgentPoolObject& poolObject)
{
    // The event carries only the pool object, so the agent that ran Start is recovered as the
    // family parent of the new agent. Without a parent no flag is raised and the node goes on
    // waiting.
    const Ref<FamilyModule> family = poolObject.Agent()->GetModule<FamilyModule>();
    Agent* parent = family ? family->Parent().Get() : nullptr;
    if (!parent) {
        return;
    }
    // The binding has served its purpose. Left in place, a later initialisation of the same pool
    // object would call this node again.
    if (const Ref<DeployedAgentPoolObject> recorded = _agentIdToDeployedAgent.GetOr(parent->id, nullptr)) {
        recorded->agentInitialized.UnbindAll(this);
    }
    _agentIdToDeployedAgentCompletion.For(*parent) = true;
}

void DeployAgentActionNode::OnSmartObjectCreated(Quillon::SmartObject& smartObject)
{
    // The event does not say which agent was waiting, so every recorded controller is compared
    // with the new smart object. The loop writes to the flag table and not to the one it walks, so
    // the iteration stays valid.
    for (auto& [agentId, controller] : _agentIdToSmartObjectController) {
        if (controller && controller->smartObject.Get() == &smartObject) {
            controller->smartObjectCreated.UnbindAll(this);
            _agentIdToSmartObjectCreation.Set(agentId, true);
        }
    }
}

bool DeployAgentActionNode::Complete()
{
    const Ref<DeployedAgentPoolObject> poolObject = _agentIdToDeployedAgent.GetOr(CurrentAgent().id, nullptr);
    // All four conditions must hold at once: a recorded pool object, its agent in a world, the
    // agent announced through OnAgentAdded, and the smart object present or not needed.
    if (!poolObject || !HasLiveAgent(*poolObject) || !_agentIdToDeployedAgentCompletion.Current() ||
        !_agentIdToSmartObjectCreation.Current()) {
        return false;
    }
    if (OutputExist(0)) {
        SetOutput<Agent>(0, poolObject->Agent());
    }
    if (!IsSmartObjectWanted()) {
        return true;
    }
    const Quillon::SmartObjectController* smartObjects = _agentIdToSmartObjectController.Current().Get();
    // A missing smart object is logged but does not hold the node back or fail it: output 0 has
    // been set by now and output 1 is left unset.
    if (!smartObjects || !smartObjects->smartObject) {
        LiveLogger::LogError("Can't assign New Smart Object from deployed agent " + poolObject->name +
                             " as SmartObjectController is missing");
        return true;
    }
    SetOutput<Quillon::SmartObject>(1, smartObjects->smartObject);
    return true;
}

void DeployAgentActionNode::FreeAgent()
{
    if (!IsCurrentAgentValid()) {
        return;
    }
    // GetOr copes with an agent that has no entry, such as one whose Start stopped at a bad
    // parameter on its first run.
    const Ref<DeployedAgentPoolObject> poolObject = _agentIdToDeployedAgent.GetOr(CurrentAgent().id, nullptr);
    if (poolObject && HasLiveAgent(*poolObject)) {
        poolObject->Free();
    }
}

void DeployAgentActionNode::OnDispose()
{
    // Goes through the entries of every agent and not just the current one, as each pending event
    // holds a raw pointer to this node. The controllers are kept as handles and may be gone, hence
    // the test before each one.
    for (const Ref<DeployedAgentPoolObject>& poolObject : _agentIdToDeployedAgent.Values()) {
        if (poolObject) {
            poolObject->agentInitialized.UnbindAll(this);
        }
    }
    for (const Handle<Quillon::SmartObjectController>& controller : _agentIdToSmartObjectController.Values()) {
        if (controller) {
            controller->smartObjectCreated.UnbindAll(this);
        }
    }
}

void PrepareAgentActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
    if (!RequireValidAgent()) {
        return;
    }
    Agent& agent = CurrentAgent();
    // Forgets the pool objects of the agent's previous run. Otherwise Complete would wait for them
    // and output them again.
    currentAgentIdToDeployedAgent.Current().clear();
    const std::string name = Parameter<std::string>(0);
    // One agent is prepared by default. With a count of 0 or less the loop is skipped, the list
    // stays empty and Complete succeeds on its first call.
    const int count = ParameterOr<int>(1, 1);
    // Kept in a member because OnAgentCreated needs it after Start has returned. It must be set
    // before any handler can run.
    deployedAgentModel = GetTesselModel<DeployedAgentModel>(this);
    std::vector<Ref<DeployedAgentPoolObject>> alreadyPrepared;
    for (int index = 0; index < count; ++index) {
        const Ref<DeployedAgentPoolObject> poolObject =
            deployedAgentModel->Instance(name, agent.actor->position, false);
        currentAgentIdToDeployedAgent.For(agent).push_back(poolObject);
        // Completion is tracked by pool object and not by running agent, since one run can wait
        // for several. With a count of 3 and one object already prepared, that one is handled in
        // the second loop and the other two through their event.
        deployedAgentIdToCompletion.Set(poolObject.Get(), false);
        if (poolObject->IsPrepared()) {
            alreadyPrepared.push_back(poolObject);
        } else {
            poolObject->agentCreated.Bind({this, &PrepareAgentActionNode::OnAgentCreated});
        }
    }
    // Parking one frees it, so the pool would hand it out again within the loop: the count would be met by one agent.
    for (const Ref<DeployedAgentPoolObject>& poolObject : alreadyPrepared) {
        OnAgentCreated(*poolObject);
    }
}

void PrepareAgentActionNode::OnAgentCreated(DeployedAgentPoolObject& poolObject)
{
    poolObject.agentCreated.UnbindAll(this);
    // Back in the pool, hidden, for a later deployment of the same template.
    deployedAgentModel->DisableAgent(poolObject.Agent()->id);
    // Raised only after the agent has been parked, so Complete cannot finish while a new agent is
    // still in play. Complete also asks for the agent to be in a world, so a parked agent has to
    // remain in one.
    deployedAgentIdToCompletion.Set(&poolObject, true);
}

bool PrepareAgentActionNode::Complete()
{
    const std::vector<Ref<DeployedAgentPoolObject>>& prepared = currentAgentIdToDeployedAgent.Current();
    // A single unfinished object holds back the whole batch, and no output is set before all are
    // ready.
    for (const Ref<DeployedAgentPoolObject>& poolObject : prepared) {
        if (!HasLiveAgent(*poolObject) || !deployedAgentIdToCompletion.GetOr(poolObject.Get(), false)) {
            return false;
        }
    }
    if (!OutputExist(0)) {
        return true;
    }
    // The type of the output symbol decides what is delivered. With three agents prepared, a set
    // receives all three, while a single-agent output receives the first one requested and the
    // others are simply left in the pool.
    if (GetOutputSymbol(0).type == Quillon::SymbolType::AGENT_SET) {
        Quillon::AgentList agents;
        for (const Ref<DeployedAgentPoolObject>& poolObject : prepared) {
            agents.push_back(poolObject->Agent());
        }
        SetOutput<Quillon::AgentSet>(0, New<Quillon::AgentSet>(std::move(agents)));
    } else {
        // None when nothing was prepared.
        SetOutput<Agent>(0, prepared.empty() ? nullptr : prepared.front()->Agent());
    }
    return true;
}

void PrepareAgentActionNode::FreeAgent()
{
    if (!IsCurrentAgentValid()) {
        return;
    }
    // The list itself is kept and is cleared by the next Start. Objects whose agent is not in a
    // world are passed over.
    for (const Ref<DeployedAgentPoolObject>& poolObject : currentAgentIdToDeployedAgent.Current()) {
        if (HasLiveAgent(*poolObject)) {
            poolObject->Free();
        }
    }
}

void PrepareAgentActionNode::OnDispose()
{
    // Unbinding comes first: OnAgentCreated uses the model without testing it, so no handler may
    // remain once the pointer is cleared.
    for (const std::vector<Ref<DeployedAgentPoolObject>>& prepared : currentAgentIdToDeployedAgent.Values()) {
        for (const Ref<DeployedAgentPoolObject>& poolObject : prepared) {
            poolObject->agentCreated.UnbindAll(this);
        }
    }
    deployedAgentIdToCompletion.Clear();
    deployedAgentModel = nullptr;
}

bool FreeDeployedAgentActionNode::Complete()
{
    if (!RequireValidAgent()) {
        return false;
    }
    // The running agent is freed unless parameter 0 names another. It has to be valid in both
    // cases, as it is checked before the parameter is looked at.
    Ref<Agent> agent = &CurrentAgent();
    if (HasParameter<Agent>(0)) {
        agent = Quillon::SceneParameter<Agent>(*this, 0);
        if (!RequireValidParameter(0)) {
            return false;
        }
    }
    GetTesselModel<DeployedAgentModel>(this)->Free(agent->id);
    return true;
}

void DestroyAgentCoverActionNode::Start()
{
    // DestroyCover adds to this counter through the same per-agent entry, so it has to start from
    // zero for each run.
    _agentIdToCoverToDestroyCount.Current() = 0;
    const Quillon::AgentList targets = AgentsParameter(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return;
    }
    for (const Ref<Agent>& target : targets) {
        DestroyCover(*target);
    }
    // One cover is enough to succeed: with three targets of which one has a cover, the count is 1
    // and the node does not fail. An empty list of targets does fail.
    if (_agentIdToCoverToDestroyCount.Current() == 0) {
        Fail();
        return;
    }
    _agentIdToCoverToDestroyCount.Current() = 0;
}

void DestroyAgentCoverActionNode::DestroyCover(Agent& target)
{
    const Ref<Quillon::BlackboardModule> blackboard = target.GetModule<Quillon::BlackboardModule>();
    const Ref<Quillon::SmartObject> cover =
        blackboard ? blackboard->data->Get<Quillon::SmartObject>(BlackboardHelper::COVER, nullptr) : nullptr;
    if (!cover) {
        return;
    }
    // The cover is only marked here, through its data. The mark is set before the target ceases to
    // use the cover, so whatever reacts to that release can already see it.
    cover->data->Set<bool>(CoverSmartObjectComponent::DESTROY, true);
    if (const Ref<Quillon::SmartObjectModule> smartObjects = target.GetModule<Quillon::SmartObjectModule>()) {
        smartObjects->Cease(cover);
    }
    // Counts targets that had a cover, not distinct covers: two soldiers recorded on the same one
    // add 2. A target without a smart object module counts too.
    ++_agentIdToCoverToDestroyCount.Current();
}

bool GetSmartObjectPositionActionNode::Complete()
{
    const Ref<Quillon::SmartObject> smartObject = Parameter<Quillon::SmartObject>(0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    // A smart object can be a valid parameter and still not be in the scene. The position is taken
    // from its actor, so this has to be ruled out first.
    if (!Quillon::IsInScene(smartObject)) {
        Fail();
        return false;
    }
    SetOutput<Vector3>(0, smartObject->actor->transform.Position());
    return true;
}

bool GetAgentPositionActionNode::Complete()
{
    const Ref<Agent> agent = Quillon::SceneParameter<Agent>(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    SetOutput<Vector3>(0, agent->actor->position);
    return true;
}

bool SetAgentOriginActionNode::Complete()
{
    const Ref<Agent> moved = Quillon::SceneParameter<Agent>(*this, 0);
    // Both parameters are read before either is checked, so that one call validates the pair and
    // nothing moves when one of them is bad.
    const Vector3 destination = Quillon::AgentOrPointParameter(*this, 1);
    if (!RequireValidParameters(WarnOn::CONSOLE)) {
        return false;
    }
    moved->actor->position = destination;
    if (const Ref<Quillon::BodyModule> body = GetModuleFromAgent<Quillon::BodyModule>(moved.Get())) {
        // Must follow the move, as the body takes its origin from the actor; the other way round
        // it would keep the old place. An agent without a body just has its actor moved.
        body->SetOriginFromActor();
    }
    return true;
}

bool GetParentAgentActionNode::Complete()
{
    Ref<Agent> agent;
    // Parameter 0 is optional, so its existence is tested before its type. Without it the running
    // agent's parent is looked up.
    if (ParametersExist(0) && HasParameter<Agent>(0)) {
        agent = Quillon::SceneParameter<Agent>(*this, 0);
        if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
            return false;
        }
    } else if (RequireValidAgent(WarnOn::CONSOLE)) {
        agent = &CurrentAgent();
    } else {
        return false;
    }
    const Ref<FamilyModule> family = GetModuleFromAgent<FamilyModule>(agent.Get());
    const Ref<Agent> parent = family ? family->Parent().Get() : nullptr;
    // Having no parent, or no family module, gives false and leaves the output unset, but does not
    // call Fail as the other checks in these nodes do.
    if (!parent) {
        return false;
    }
    SetOutput<Agent>(0, parent);
    return true;
}

bool IsAliveActionNode::Complete()
{
    const Ref<Agent> agent = Parameter<Agent>(0);
    const Ref<HealthModule> health = agent ? agent->GetModule<HealthModule>() : nullptr;
    // An agent without a health module is neither alive nor dead: this node fails for it, and so
    // does IsDeadActionNode.
    if (HasFailed() || !health || !health->IsAlive()) {
        Fail();
        return false;
    }
    return true;
}

bool IsDeadActionNode::Complete()
{
    const Ref<Agent> agent = Parameter<Agent>(0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    const Ref<HealthModule> health = agent ? agent->GetModule<HealthModule>() : nullptr;
    if (!health || health->IsAlive()) {
        Fail();
        return false;
    }
    return true;
}

bool RegisterEfficiencyAchievedNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return false;
    }
    Agent& agent = CurrentAgent();
    // An agent without a team counts as not red, so its efficiency is registered. Red agents
    // complete without registering anything.
    const bool isRed = agent.team && agent.team->name == TeamHelper::RED;
    // A soldier without feedback has nobody to tell.
    const Ref<FeedbackModule> feedback = GetModuleFromAgent<FeedbackModule>(&agent);
    if (!isRed && feedback) {
        feedback->RegisterEfficiency(Parameter<int>(0));
    }
    return true;
}

} // namespace Halberd
