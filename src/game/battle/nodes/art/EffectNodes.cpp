/*
 * Behaviour-tree nodes that play visual effects through the effect modules of agents, with the
 * running agent passed as the source. Complete() reads the parameters, checks them, and only then
 * calls PlayInGameFxBehaviour, on each target or on the running agent itself. Nodes whose effects
 * can be cut short bind to the tree's interruption and end in Start(), and their stop method finds
 * the effect again by the same path or type that played it. Values that belong to one kind of
 * effect travel in FxParameters, where their order matters.
 */
#include "game/battle/nodes/art/EffectNodes.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/nodes/AgentOperands.h"
#include "game/battle/nodes/art/EffectParameters.h"

namespace Halberd {

namespace {

using Quillon::Agent;
using Quillon::WarnOn;

} // namespace

void PlayFxActionNode::Start()
{
    // Complete() finishes in one update while the effect may run on. These bindings tie the node
    // to the tree's later interruption or end, where Interrupt() and Terminate() call Stop().
    BindTreeInteruption();
    BindTreeTerminate();
}

bool PlayFxActionNode::Complete()
{
    const std::string path = Parameter<std::string>(0);
    const float lifetime = EffectParameters::Lifetime(*this, 2);
    const std::optional<Vector3> position = EffectParameters::Position(*this, 3);
    const Quillon::AgentList targets = AgentsWithBodyParameter(*this, 1);
    // Checked after the read and before the loop, so nothing is played when parameter 1 is
    // refused.
    if (!RequireValidParameter(1, WarnOn::CONSOLE)) {
        return false;
    }
    for (const Ref<Agent>& target : targets) {
        PlayFx(*target, path, lifetime, position);
    }
    return true;
}

void PlayFxActionNode::PlayFx(Agent& target, const std::string& path, float lifetime, std::optional<Vector3> position)
{
    // A target without the module is skipped, and the others still get their effect.
    if (const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(&target)) {
        fx->PlayInGameFxBehaviour(path, &CurrentAgent(), lifetime, position, {});
    }
}

void PlayFxActionNode::Stop()
{
    // The path and parameter 1 are read again here and not kept from Complete(), so for a set the
    // stop goes to its members at this moment.
    EffectParameters::StopOnHeldAgents<AbilityFxModule>(*this, 1, Parameter<std::string>(0));
}

void PlayOrderFxActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

bool PlayOrderFxActionNode::Complete()
{
    const std::string path = Parameter<std::string>(0);
    const float lifetime = EffectParameters::Lifetime(*this, 2);
    const Quillon::AgentList targets = AgentsWithBodyParameter(*this, 1);
    if (!RequireValidParameter(1, WarnOn::CONSOLE)) {
        return false;
    }
    for (const Ref<Agent>& target : targets) {
        PlayFx(*target, path, lifetime);
    }
    return true;
}

void PlayOrderFxActionNode::PlayFx(Agent& target, const std::string& path, float lifetime)
{
    // Checked for each target, because CurrentAgent() is dereferenced below as the effect's
    // source.
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return;
    }
    if (const Ref<OrderFxModule> fx = GetModuleFromAgent<OrderFxModule>(&target)) {
        fx->PlayInGameFxBehaviour(path, &CurrentAgent(), lifetime, std::nullopt, {});
    }
}

void PlayOrderFxActionNode::Stop()
{
    // Names OrderFxModule, the module type that PlayFx() used; the same path on an agent's
    // AbilityFxModule is left alone.
    EffectParameters::StopOnHeldAgents<OrderFxModule>(*this, 1, Parameter<std::string>(0));
}

void PlayAnchorFxActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
    // The result is not used here: Complete() goes through its own checks before it plays.
    RequireValidAgent(WarnOn::LOGGER);
}

bool PlayAnchorFxActionNode::Complete()
{
    const std::string path = Parameter<std::string>(0);
    const float lifetime = EffectParameters::Lifetime(*this, 2);
    const Ref<Quillon::SmartObject> anchor = Quillon::SceneParameter<Quillon::SmartObject>(*this, 1);
    // Covers all the parameters at once and must precede the dereference of the anchor.
    if (!RequireValidParameters(WarnOn::LOGGER)) {
        return false;
    }
    PlayFx(path, lifetime, *anchor);
    return true;
}

void PlayAnchorFxActionNode::PlayFx(const std::string& path, float lifetime, const Quillon::SmartObject& anchor)
{
    if (!RequireValidAgent(WarnOn::LOGGER)) {
        return;
    }
    if (const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(&CurrentAgent())) {
        // The anchor's position goes in as an effect parameter, while the effect's own position
        // stays unset. It is read once, at the moment of the call.
        fx->PlayInGameFxBehaviour(path, &CurrentAgent(), lifetime, std::nullopt, {anchor.actor->transform.Position()});
    }
}

void PlayAnchorFxActionNode::Stop()
{
    // The trail is held by the running agent's own module, whatever parameter 1 names.
    EffectParameters::StopOnRunner(*this, Parameter<std::string>(0));
}

bool PlayExplosionFxActionNode::Complete()
{
    const std::string path = Parameter<std::string>(0);
    const float lifetime = EffectParameters::Lifetime(*this, 2);
    const std::optional<Vector3> position = EffectParameters::Position(*this, 3);
    // Comes before the validity check on purpose of order: a parameter that holds no agents ends
    // the node here with true and does not reach the check that returns false.
    if (!HoldsAgents(*this, 1)) {
        return true;
    }
    const Quillon::AgentList targets = AgentsWithBodyParameter(*this, 1);
    if (!RequireValidParameter(1, WarnOn::CONSOLE)) {
        return false;
    }
    for (const Ref<Agent>& target : targets) {
        PlayFx(*target, path, lifetime, position);
    }
    return true;
}

void PlayExplosionFxActionNode::PlayFx(Agent& target, const std::string& path, float lifetime,
                                       std::optional<Vector3> position)
{
    // Left out, the radius is 0, and it is still passed, so the effect gets one value in either
    // case.
    const float radius = HasParameter<float>(4) ? Parameter<float>(4) : 0.0f;
    if (const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(&target)) {
        fx->PlayInGameFxBehaviour(path, &CurrentAgent(), lifetime, position, {radius});
    }
}

bool PlayFlashFxActionNode::Complete()
{
    const Quillon::AgentList targets = AgentsWithBodyParameter(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    for (const Ref<Agent>& target : targets) {
        PlayFx(*target);
    }
    return true;
}

void PlayFlashFxActionNode::PlayFx(Agent& target)
{
    Vector3 flashPoint;
    // Parameter 1 may be of two types. The agent is tried first, and anything else is read as a
    // point.
    if (HasParameter<Agent>(1)) {
        const Ref<Agent> facing = Quillon::SceneParameter<Agent>(*this, 1);
        if (!RequireValidParameter(1, WarnOn::CONSOLE)) {
            return;
        }
        const Engine::Transform& transform = facing->actor->sceneObject->transform;
        // The forward vector is turned by the agent's rotation and added to its position. An
        // unrotated agent at the origin gives FORWARD itself.
        flashPoint = transform.Position() + transform.Rotation() * Math::FORWARD;
    } else {
        flashPoint = Parameter<Vector3>(1);
    }
    // The flags let the effect tell a value that was given from one that was not: an intensity of
    // 0 arrives as true and 0, a missing one as false and 0. The magenta and the zeros are only
    // fillers for values whose flag is false.
    const bool hasIntensity = HasParameter<float>(2);
    const bool hasColour = HasParameter<Color>(3);
    const bool hasLifetime = HasParameter<float>(4);
    const FxParameters parameters{
        flashPoint,
        hasIntensity,
        hasColour,
        hasLifetime,
        hasIntensity ? float(Parameter<float>(2)) : 0.0f,
        hasColour ? Color(Parameter<Color>(3)) : Color::MAGENTA,
        hasLifetime ? float(Parameter<float>(4)) : 0.0f,
    };
    if (const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(&target)) {
        // The lifetime argument stays -1 even when parameter 4 is set; that value travels in the
        // parameters with its flag.
        fx->PlayInGameFxBehaviour(FxType::FLASH, &CurrentAgent(), -1, std::nullopt, parameters);
    }
}

bool PlayEmpExplosionFxActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return false;
    }
    const Ref<Agent> target = Quillon::SceneParameter<Agent>(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    // A set that is gone still fails the node, once the explosion has been played.
    const Ref<Quillon::AgentSet> targeted = Parameter<Quillon::AgentSet>(1);
    const Ref<OrderFxModule> ownFx = GetModuleFromAgent<OrderFxModule>(&CurrentAgent());
    // The set goes to the running agent's module, while the explosion plays on the target's; the
    // two are the same when the agent targets itself. It is stored before the play call, so the
    // module already holds it when the effect starts. A null set leaves the earlier one in place.
    if (ownFx && targeted) {
        ownFx->targetedAgents = targeted;
    }
    if (const Ref<OrderFxModule> fx = GetModuleFromAgent<OrderFxModule>(target.Get())) {
        const FxParameters parameters{false, Vector3(Math::ZERO), float(Parameter<float>(2))};
        fx->PlayInGameFxBehaviour(FxType::ORDER_EMP_EXPLOSION, &CurrentAgent(), -1, std::nullopt, parameters);
    }
    return true;
}

void PlayDroneStrikeFxActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

bool PlayDroneStrikeFxActionNode::Complete()
{
    const Vector3 point = Parameter<Vector3>(0);
    const float length = Parameter<float>(1);
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return false;
    }
    if (const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(&CurrentAgent())) {
        // Played on the running agent's own module, which is why StopFx() looks there and needs
        // only the type.
        fx->PlayInGameFxBehaviour(FxType::DRONE_STRIKE, &CurrentAgent(), -1, std::nullopt, {point, length});
    }
    return true;
}

void PlayDroneStrikeFxActionNode::StopFx()
{
    EffectParameters::StopOnRunner(*this, FxType::DRONE_STRIKE);
}

bool PlayConeBulletFxActionNode::Complete()
{
    const std::string path = Parameter<std::string>(0);
    const float radius = Parameter<float>(2);
    const float angle = Parameter<float>(3);
    const float lifetime = EffectParameters::Lifetime(*this, 4);
    const Quillon::AgentList targets = AgentsWithBodyParameter(*this, 1);
    if (!RequireValidParameter(1, WarnOn::LOGGER)) {
        return false;
    }
    for (const Ref<Agent>& target : targets) {
        if (const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(target.Get())) {
            // Radius first, then angle. The same two values go to each target, and this node binds
            // no stop, so the effect ends by its lifetime or by itself.
            fx->PlayInGameFxBehaviour(path, &CurrentAgent(), lifetime, std::nullopt, {radius, angle});
        }
    }
    return true;
}

void AbstractSpreadBulletFxActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

// Shared by the derived nodes, which supply only the effect type. Unlike the nodes with an
// optional lifetime, this one reads parameter 2 directly, with no fallback to -1.
bool AbstractSpreadBulletFxActionNode::Complete()
{
    const float width = Parameter<float>(0);
    const float length = Parameter<float>(1);
    const float lifetime = Parameter<float>(2);
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return false;
    }
    if (const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(&CurrentAgent())) {
        fx->PlayInGameFxBehaviour(BulletFxType(), &CurrentAgent(), lifetime, std::nullopt, {width, length});
    }
    return true;
}

void AbstractSpreadBulletFxActionNode::StopFx()
{
    // Asks BulletFxType() again, so a derived node must return the same type each time or the stop
    // would miss what Complete() played.
    EffectParameters::StopOnRunner(*this, BulletFxType());
}

void LineFxActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
    RequireValidAgent(WarnOn::LOGGER);
}

// Gathers one agent or a whole set into a single list. A null agent, a null set or a parameter of
// another type returns true before the validity check, so having nobody to link does not stop the
// tree here.
bool LineFxActionNode::Complete()
{
    Quillon::AgentList targets;
    if (HasParameter<Agent>(0)) {
        const Ref<Agent> target = Parameter<Agent>(0);
        if (!target) {
            return true;
        }
        targets.push_back(target);
    } else if (!HasParameter<Quillon::AgentSet>(0)) {
        return true;
    } else {
        const Ref<Quillon::AgentSet> set = Parameter<Quillon::AgentSet>(0);
        if (!set) {
            return true;
        }
        targets = set->Agents();
    }
    if (!RequireValidParameter(0, WarnOn::LOGGER)) {
        return false;
    }
    // An empty set gets this far, and no line is played for it.
    if (!targets.empty()) {
        PlayFx(FxType::ABILITY_LINE_FEEDBACK, -1, targets);
    }
    return true;
}

void LineFxActionNode::PlayFx(FxType fxType, float lifetime, const Quillon::AgentList& targets)
{
    if (!RequireValidAgent(WarnOn::LOGGER)) {
        return;
    }
    Agent& caster = CurrentAgent();
    const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(&caster);
    // May stay null, when the caster has no ability module or no ability is running; the effect is
    // played all the same.
    const Ref<const AbilityConfig> running = abilities ? abilities->GetRunningAbilityConfig() : nullptr;
    if (const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(&caster)) {
        // One call carries the whole list: a set of three agents gives one effect with three ends,
        // where the nodes that loop over targets would play three effects.
        fx->PlayInGameFxBehaviour(fxType, &caster, lifetime, std::nullopt, {FxAgents(targets), running});
    }
}

void LineFxActionNode::StopFx(FxType fxType)
{
    EffectParameters::StopOnRunner(*this, fxType);
}

} // namespace Halberd
