/*
 * Starts, ends and queries the use of smart objects through an agent's SmartObjectModule. The
 * using node settles on a user in Start and keeps it per agent, so Step and Release act on that
 * same user even if the parameter changes meanwhile. The ceasing node can act on several agents at
 * once, and the querying node changes nothing. The module is looked up anew for each operation
 * instead of being stored.
 */
#include "ai/nodes/trees/SmartObjectNodes.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "engine/logging/LiveLogger.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

Ref<SmartObjectModule> ModuleOf(const Ref<Agent>& agent)
{
    // Null means either that the agent is out of the scene or that it has no such module.
    return IsInScene(agent) ? agent->GetModule<SmartObjectModule>() : nullptr;
}

std::string NameOf(const Ref<Agent>& agent)
{
    return agent ? agent->Name() : std::string();
}

} // namespace

void UseSmartObjectBehaviourNode::Start()
{
    const Ref<Agent> user = TargetOrSelf(3);
    // Returning before the bindings leaves a rejected use with no release bound to the tree.
    if (!ModuleOf(user)) {
        FailInvalidUse(user);
        return;
    }
    BindTreeInteruption();
    BindTreeTerminate();
    _agentIdToTargetAgent.Current() = user;
}

void UseSmartObjectBehaviourNode::Step()
{
    const bool isAnchored = Parameter<bool>(1);
    const Ref<SmartObject> smartObject = Parameter<SmartObject>(0);
    const Ref<Agent> user = _agentIdToTargetAgent.Current();
    // The flag and the object have been read by now, so a failed read is caught before the module
    // is touched. The anchor's name is read only when the flag is set.
    if (HasFailed()) {
        FailInvalidUse(user);
    } else if (smartObject) {
        ModuleOf(user)->Use(smartObject, isAnchored ? Parameter<std::string>(2) : std::string());
    }
}

void UseSmartObjectBehaviourNode::Release()
{
    const Ref<SmartObject> smartObject = Parameter<SmartObject>(0);
    const Ref<SmartObjectModule> module = ModuleOf(_agentIdToTargetAgent.Current());
    // The user or the object may have left the scene since the use began, and then there is
    // nothing to cease.
    if (module && IsInScene(smartObject)) {
        module->Cease(smartObject);
    }
}

void UseSmartObjectBehaviourNode::FailInvalidUse(const Ref<Agent>& user)
{
    FailAsInvalid(
        fmt::format("{} current agent {} or target agent {}", TypeName(), CurrentAgent().Name(), NameOf(user)));
}

void CeaseSmartObjectBehaviourNode::Step()
{
    const AgentList targets = ReadTargets();
    if (HasFailed()) {
        return;
    }
    const bool hasLayerName = HasParameter<std::string>(0);
    const std::string layerName = hasLayerName ? Parameter<std::string>(0) : std::string();
    // A string in parameter 0 decides the mode, and the object is then not looked for.
    const Ref<SmartObject> smartObject = hasLayerName ? nullptr : ParameterOr<SmartObject>(0, nullptr);

    // An object that is gone fails the node, but its users are still released.
    if (layerName.empty() && !IsInScene(smartObject)) {
        LiveLogger::LogWarning(
            fmt::format("{} Layer Name or Smart Object was deemed invalid therefore the bt has failed for agent {}.",
                        TypeName(), CurrentAgent().Name()));
        Fail();
    }
    for (const Ref<Agent>& target : targets) {
        if (const Ref<SmartObjectModule> module = ModuleOf(target)) {
            // By layer, each target ceases whatever it is using there, which can differ from one
            // to the next. Without a layer name, all of them cease the same object.
            module->Cease(layerName.empty() ? smartObject : module->GetCurrentSmartObject(layerName));
        }
    }
}

AgentList CeaseSmartObjectBehaviourNode::ReadTargets()
{
    if (!ParametersExist(1)) {
        return {&CurrentAgent()};
    }
    if (HasParameter<Agent>(1)) {
        return {Parameter<Agent>(1)};
    }
    // Anything but an agent or a set yields an empty list, so the loop in Step has nobody to act
    // on.
    return HasParameter<AgentSet>(1) ? Parameter<AgentSet>(1)->Agents() : AgentList();
}

void HasSmartObjectBehaviourNode::Step()
{
    const Ref<Agent> user = TargetOrSelf(1);
    // A user that cannot be queried gets a message, while an object that is just not in use fails
    // the node quietly.
    if (!ModuleOf(user)) {
        FailAsInvalid(
            fmt::format("{} current agent {} target agent {}", TypeName(), CurrentAgent().Name(), NameOf(user)));
    } else if (!IsInUse(user)) {
        Fail();
    }
}

bool HasSmartObjectBehaviourNode::IsInUse(const Ref<Agent>& user)
{
    // Used below without a null check, so callers must have made sure that the user has a module,
    // as Step does.
    const Ref<SmartObjectModule> module = ModuleOf(user);
    if (const Ref<SmartObject> smartObject = ParameterOr<SmartObject>(0, nullptr)) {
        // A given object must be the very one in use on its own layer. For a layer name, whatever
        // object is in use there will do.
        return module->GetCurrentSmartObject(smartObject->layer) == smartObject;
    }
    return HasParameter<std::string>(0) && module->GetCurrentSmartObject(Parameter<std::string>(0));
}

} // namespace Quillon
