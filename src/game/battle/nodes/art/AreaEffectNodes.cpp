/*
 * Reads the geometry of an ability's ground area from a node's parameters and hands it, as an
 * ordered list of values, to the AbilityFxModule of the agent that is to show it. The running
 * agent goes along with every effect as well, whichever agent's module plays it. An agent without
 * the module is passed over and does not fail the node. The rectangular node also stops its effect
 * when the tree is interrupted or ends, and the air-support area reuses it with another direction.
 */
#include "game/battle/nodes/art/AreaEffectNodes.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/agents/Actor.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/nodes/AgentOperands.h"
#include "game/battle/nodes/art/EffectParameters.h"

namespace Halberd {

namespace {

using Quillon::Agent;
using Quillon::WarnOn;

Vector3 BodyPosition(const Agent& agent)
{
    // Expects the agent to have an actor with a scene object; neither is checked here.
    return agent.actor->sceneObject->transform.Position();
}

} // namespace

bool PlayCircleAreaFxActionNode::Complete()
{
    const std::string path = Parameter<std::string>(0);
    const float radius = Parameter<float>(2);
    const float lifetime = EffectParameters::Lifetime(*this, 3);
    // Index 4 exists from five parameters on; with four or fewer the position stays empty and the
    // disc falls to each soldier.
    const std::optional<Vector3> position =
        GetNumParameters() > 4 ? EffectParameters::Position(*this, 4) : std::nullopt;
    const Quillon::AgentList targets = AgentsWithBodyParameter(*this, 1);
    if (!RequireValidParameter(1, WarnOn::LOGGER)) {
        return false;
    }
    for (const Ref<Agent>& target : targets) {
        PlayCircleAreaFx(*target, path, radius, lifetime, position);
    }
    return true;
}

void PlayCircleAreaFxActionNode::PlayCircleAreaFx(Agent& target, const std::string& path, float radius, float lifetime,
                                                  std::optional<Vector3> position)
{
    if (const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(&target)) {
        fx->PlayInGameFxBehaviour(path, &CurrentAgent(), lifetime, position, {radius});
    }
}

bool PlayConeAreaFxActionNode::Complete()
{
    // The running agent comes first because it is the default apex and is handed to every effect
    // below.
    if (!RequireValidAgent(WarnOn::LOGGER)) {
        return false;
    }
    const Cone cone{
        .path = Parameter<std::string>(0),
        .targetPoint = Quillon::AgentOrPointParameter(*this, 1),
        .radius = Parameter<float>(2),
        .angle = Parameter<float>(3),
        .lifetime = EffectParameters::Lifetime(*this, 4),
    };
    Agent& caster = CurrentAgent();
    // The type of parameter 5 chooses both the apex and the module that plays. An agent or a set
    // plays on the apex agents themselves, while a point or an absent parameter plays on the
    // running agent.
    if (HasParameter<Agent>(5)) {
        const Ref<Agent> apex = Quillon::SceneParameter<Agent>(*this, 5);
        if (!HasFailed()) {
            PlayConeAreaFx(*apex, cone, BodyPosition(*apex));
        }
    } else if (HasParameter<Quillon::AgentSet>(5)) {
        const Quillon::AgentList apexes = AgentsWithBodyParameter(*this, 5);
        // After a failed read an empty list takes the place of the apexes, so the loop runs zero
        // times.
        for (const Ref<Agent>& apex : HasFailed() ? Quillon::AgentList() : apexes) {
            PlayConeAreaFx(*apex, cone, BodyPosition(*apex));
        }
    } else if (HasParameter<Vector3>(5)) {
        if (!HasFailed()) {
            PlayConeAreaFx(caster, cone, Parameter<Vector3>(5));
        }
    } else {
        PlayConeAreaFx(caster, cone, BodyPosition(caster));
    }
    return RequireValidParameter(1, WarnOn::LOGGER);
}

void PlayConeAreaFxActionNode::PlayConeAreaFx(Agent& player, const Cone& cone, Vector3 apex)
{
    if (const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(&player)) {
        // The position argument stays empty because the apex travels as the last of the four
        // values, and their order is what tells them apart.
        fx->PlayInGameFxBehaviour(cone.path, &CurrentAgent(), cone.lifetime, std::nullopt,
                                  {cone.radius, cone.angle, cone.targetPoint, apex});
    }
}

void PlayRectangularAreaFxActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

PlayRectangularAreaFxActionNode::Rectangle PlayRectangularAreaFxActionNode::GetParameters()
{
    // Designated initialisers must follow the order in which Rectangle declares its fields.
    // Parameter 6 is read only if present, so an absent one means not centred.
    return {
        .path = Parameter<std::string>(0),
        .offset = Parameter<Vector3>(2),
        .width = Parameter<float>(3),
        .length = Parameter<float>(4),
        .centred = HasParameter<bool>(6) && Parameter<bool>(6),
        .lifetime = EffectParameters::Lifetime(*this, 7),
    };
}

bool PlayRectangularAreaFxActionNode::Complete()
{
    const Rectangle area = GetParameters();
    const Quillon::AgentList targets = AgentsWithBodyParameter(*this, 1);
    for (const Ref<Agent>& target : HasFailed() ? Quillon::AgentList() : targets) {
        // Worked out for each soldier, since each has its own start. The call is virtual and reads
        // parameter 5, hence the second look at HasFailed before anything plays.
        const Vector2 direction = GetAreaDirection(*target, area.offset);
        if (!HasFailed()) {
            PlayRectangularAreaFx(*target, area, direction);
        }
    }
    return RequireValidParameter(1, WarnOn::CONSOLE);
}

Vector3 PlayRectangularAreaFxActionNode::DirectionPoint()
{
    return Quillon::AgentOrPointParameter(*this, 5);
}

Vector2 PlayRectangularAreaFxActionNode::GetAreaDirection(const Agent& target, Vector3 offset)
{
    // Gives a heading without the distance: from a start at the origin to a point at (3, 0, 4) the
    // result is (0.6, 0.8).
    const Vector3 direction = Math::Normalize(DirectionPoint() - (BodyPosition(target) + offset));
    return {direction.x, direction.z};
}

void PlayRectangularAreaFxActionNode::PlayRectangularAreaFx(Agent& target, const Rectangle& area, Vector2 direction)
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return;
    }
    if (const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(&target)) {
        fx->PlayInGameFxBehaviour(area.path, &CurrentAgent(), area.lifetime, std::nullopt,
                                  {area.width, area.length, area.offset, direction, area.centred});
    }
}

void PlayRectangularAreaFxActionNode::Stop()
{
    // Nothing is kept from the play call, so the effect is found again by its path and by the
    // agents of parameter 1.
    EffectParameters::StopOnHeldAgents<AbilityFxModule>(*this, 1, Parameter<std::string>(0));
}

Vector2 PlayAirSupportAreaFxActionNode::GetAreaDirection(const Agent& target, Vector3 offset)
{
    // Left unnormalised so that the length carries the distance: from the origin to (3, 0, 4) the
    // result is (3, 4), of length 5. Height plays no part.
    const Vector3 start = BodyPosition(target) + offset;
    const Vector3 point = DirectionPoint();
    return {point.x - start.x, point.z - start.z};
}

bool PlayAirSupportFxActionNode::Complete()
{
    const std::string path = Parameter<std::string>(0);
    const Ref<Agent> agent = Quillon::SceneParameter<Agent>(*this, 1);
    const Vector3 offset = Parameter<Vector3>(2);
    const float lifetime = Parameter<float>(4);
    // Checked before the agent is dereferenced and before GetDirection reads parameter 3.
    if (!RequireValidParameters(WarnOn::LOGGER)) {
        return false;
    }
    const Vector3 direction = GetDirection(*agent, offset);
    if (const Ref<AbilityFxModule> fx = GetModuleFromAgent<AbilityFxModule>(agent.Get())) {
        // The ground vector is split into its length and its unit direction, with the offset
        // between them.
        fx->PlayInGameFxBehaviour(path, &CurrentAgent(), lifetime, std::nullopt,
                                  {Math::Length(direction), offset, Math::Normalize(direction)});
    }
    return true;
}

Vector3 PlayAirSupportFxActionNode::GetDirection(const Agent& agent, Vector3 offset)
{
    const Vector3 start = BodyPosition(agent) + offset;
    const Vector3 target = Parameter<Vector3>(3);
    // Height is dropped before the length is taken. From a start at (1, 0, 1) to a point at (4, 2,
    // 5) this gives (3, 0, 4), so the pass is 5 long and heads along (0.6, 0, 0.8).
    return {target.x - start.x, 0.0f, target.z - start.z};
}

} // namespace Halberd
